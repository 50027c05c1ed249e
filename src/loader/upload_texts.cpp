#include "loader/upload_texts.h"

namespace loader {
namespace {

std::string number(long long n) { return std::to_string(n); }

// The word after "из N": "из 1 единицы", "из 5 единиц", "из 21 единицы".
std::string ofUnits(int count)
{
    return number(count) + (count % 10 == 1 && count % 100 != 11 ? " единицы" : " единиц");
}

// "отправлено 24 из 24 единиц по 130 байт"
std::string sentOf(const UploadReport& r) { return number(r.units) + " из " + ofUnits(r.total) + " по 130 байт"; }

std::string quoted(const std::string& name) { return "«" + name + "»"; }

// A description as a sentence of its own.
std::string sentence(const std::string& text)
{
    return text.empty() || text.back() == '.' ? text : text + ".";
}

}  // namespace

std::string unitsText(int count)
{
    const int last = count % 10, lastTwo = count % 100;
    const char* word = lastTwo >= 11 && lastTwo <= 14 ? " единиц"
                       : last == 1                    ? " единица"
                       : last >= 2 && last <= 4       ? " единицы"
                                                      : " единиц";
    return number(count) + word;
}

std::string wrongFileQuestion(const WrongFile& f)
{
    std::string text = "Файл " + quoted(f.name) + " не похож на прошивку для этого устройства: его целые блоки "
                       "не сходятся с тем, что объявляет заголовок файла.\n\n";
    text += "Размер файла: " + number(static_cast<long long>(f.bytes)) + " байт\n";
    text += "Семейство загрузчика: " + std::string(familyName(f.family)) + "\n";
    text += "Единиц по 130 байт в файле: " + number(f.fit.fileUnits) + "\n";
    text += "Единиц по заголовку файла: " + number(f.fit.total) + "\n\n";
    if (f.plan.completes)
        text += "Будет отправлено " + unitsText(f.plan.units) + ", остальные " +
                number(static_cast<long long>(f.plan.restBytes)) + " байт файла не отправятся.\n";
    else
        text += "Файл кончится раньше: устройство получит " + number(f.plan.units) + " из " + ofUnits(f.fit.total) +
                ", и прошивка в нём останется неполной.\n";
    return text + "\nОтправить файл всё же?";
}

std::string resultLine(const UploadReport& r, const UploadLimits& limits)
{
    const std::string again = " и загрузите файл снова.";
    switch (r.end) {
    case UploadEnd::Completed:
        if (r.units == r.total)
            return "Готово: прошивка загружена, отправлено " + sentOf(r) + ".";
        return "Готово: прошивка загружена, отправлено " + unitsText(r.units) + " по 130 байт (заголовок объявляет " +
               number(r.total) + (r.units >= LastUnit ? "; память загрузчика кончается на " + number(LastUnit) : "") +
               ").";
    case UploadEnd::FileEnded:
        return "Загрузка не завершена: файл кончился, отправлено " + sentOf(r) +
               ". Прошивка в устройстве неполная: загрузите полный файл прошивки.";
    case UploadEnd::Refused:
        if (r.wrongFile)
            return "Файл " + quoted(r.wrongFile->name) + " не отправлен: единиц по 130 байт в файле " +
                   number(r.wrongFile->fit.fileUnits) + ", а заголовок объявляет " + number(r.wrongFile->fit.total) +
                   ". Выберите файл прошивки для этого устройства.";
        return sentence(r.message) + " Выберите файл прошивки (*.vyq).";
    case UploadEnd::FileError:
        return sentence(r.message) + " Выберите другой файл.";
    case UploadEnd::PortError:
        return "Загрузка прервана ошибкой порта. " + sentence(r.message) + " Проверьте кабель и порт" + again;
    case UploadEnd::CallFailed:
        return sentence(r.message);
    case UploadEnd::ConnectionLost:
        return "Связь с устройством потеряна" + (r.total > 0 ? ", отправлено " + sentOf(r) : std::string()) +
               ". Проверьте кабель или вызов" + again;
    case UploadEnd::NoAnnouncement:
        return "Загрузчик устройства не ответил за " + number(limits.announcementMs / 1000) +
               " с. Проверьте порт и кабель, включите загрузчик устройства и начните снова.";
    case UploadEnd::NoAnswer:
        return "Устройство не ответило за " + number(limits.answerMs / 1000) + " с" +
               (r.total > 0 ? ", отправлено " + sentOf(r) : std::string()) + ". Проверьте кабель" + again;
    }
    return {};
}

}  // namespace loader
