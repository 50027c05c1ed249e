/*
 * Gives each error number named in errc its text through say, in the language spoken, and gives
 * any other number one general text that carries the number.
 */
#include "platform/error.h"

#include "platform/say.h"

namespace platform {

std::string describe(int number)
{
    // The texts are looked up on every call rather than stored, so each one follows the language
    // spoken at that moment.
    switch (number) {
    case errc::InvalidPropertyValue: return say("platform", "Недопустимое значение свойства");
    case errc::SubscriptOutOfRange: return say("platform", "Индекс вне допустимого диапазона");
    case errc::TypeMismatch: return say("platform", "Несоответствие типа");
    case errc::Overflow: return say("platform", "Переполнение");
    case errc::FileNotFound: return say("platform", "Файл не найден");
    case errc::PathNotFound: return say("platform", "Путь не найден");
    case errc::PermissionDenied: return say("platform", "Доступ запрещен");
    case errc::DeviceIo: return say("platform", "Ошибка ввода-вывода устройства");
    case errc::DiskFull: return say("platform", "Диск заполнен");
    case errc::PathFileAccess: return say("platform", "Ошибка доступа к пути или файлу");
    case errc::DialogCancelled: return say("platform", "Выбрана отмена.");
    case errc::InvalidPortNumber: return say("platform", "Неверный номер порта");
    case errc::PortAlreadyOpen: return say("platform", "Порт уже открыт");
    case errc::PortOpenFailed: return say("platform", "Не удается открыть порт");
    case errc::PortNotOpen: return say("platform", "Операция допустима только при открытом порте");
    // A number with no case of its own, InvalidPicture included, gets the general text with the
    // number placed at %1: 481 reads as that text with 481 in it.
    default: return say("platform", "Ошибка %1").arg(number);
    }
}

}  // namespace platform
