#include "platform/error.h"

namespace platform {

std::string describe(int number)
{
    switch (number) {
    case errc::InvalidPropertyValue: return "Недопустимое значение свойства";
    case errc::SubscriptOutOfRange: return "Индекс вне допустимого диапазона";
    case errc::TypeMismatch: return "Несоответствие типа";
    case errc::Overflow: return "Переполнение";
    case errc::FileNotFound: return "Файл не найден";
    case errc::PathNotFound: return "Путь не найден";
    case errc::PermissionDenied: return "Доступ запрещен";
    case errc::DeviceIo: return "Ошибка ввода-вывода устройства";
    case errc::DiskFull: return "Диск заполнен";
    case errc::PathFileAccess: return "Ошибка доступа к пути или файлу";
    case errc::DialogCancelled: return "Выбрана отмена.";
    case errc::InvalidPortNumber: return "Неверный номер порта";
    case errc::PortAlreadyOpen: return "Порт уже открыт";
    case errc::PortOpenFailed: return "Не удается открыть порт";
    case errc::PortNotOpen: return "Операция допустима только при открытом порте";
    default: return "Ошибка " + std::to_string(number);
    }
}

}  // namespace platform
