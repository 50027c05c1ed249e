/*
 * Builds the Russian texts the loader shows around an upload through platform::say, so that each
 * language can word every sentence on its own. Counted nouns pick their grammatical form from the
 * count's last digits. wrongFileQuestion assembles a multi-line question from a WrongFile and its
 * plan. resultLine picks one sentence for each UploadEnd, filling it from the report and, for
 * time-outs, from the limits in whole seconds.
 */
#include "loader/upload_texts.h"

#include "platform/say.h"

namespace loader {
namespace {

using platform::say;

// "из 1 единицы", "из 5 единиц", "из 21 единицы": one sentence for each
// form, so that each language words its own.
std::string ofUnits(int count)
{
    // After "из" a count ending in 1 takes the singular form, except one ending in 11: 21 and 101
    // do, 11 and 111 do not; every other count, 3 included, takes "единиц".
    if (count == 1)
        return say("loader", "из 1 единицы");
    if (count % 10 == 1 && count % 100 != 11)
        return say("loader", "из %1 единицы").arg(count);
    return say("loader", "из %1 единиц").arg(count);
}

// "24 из 24 единиц по 130 байт"
std::string sentOf(const UploadReport& r)
{
    return say("loader", "%1 %2 по 130 байт").arg(r.units).arg(ofUnits(r.total));
}

// A description as a sentence of its own.
std::string sentence(const std::string& text)
{
    // An empty text stays empty rather than becoming a lone period, and one already ending in '.'
    // is not given a second.
    return text.empty() || text.back() == '.' ? text : text + ".";
}

}  // namespace

std::string unitsText(int count)
{
    // Teens come first because they override the last digit: 12 and 111 give "единиц", 21 gives
    // "единица", 22 gives "единицы", 25 gives "единиц".
    const int last = count % 10, lastTwo = count % 100;
    if (count == 1)
        return say("loader", "1 единица");
    if (lastTwo >= 11 && lastTwo <= 14)
        return say("loader", "%1 единиц").arg(count);
    if (last == 1)
        return say("loader", "%1 единица").arg(count);
    if (last >= 2 && last <= 4)
        return say("loader", "%1 единицы").arg(count);
    return say("loader", "%1 единиц").arg(count);
}

std::string wrongFileQuestion(const WrongFile& f)
{
    std::string text = say("loader", "Файл «%1» не похож на прошивку для этого устройства: его целые блоки не сходятся "
                                     "с тем, что объявляет заголовок файла.")
                           .arg(f.name) +
                       "\n\n";
    text += say("loader", "Размер файла: %1 байт").arg(static_cast<long long>(f.bytes)) + "\n";
    text += say("loader", "Семейство загрузчика: %1").arg(familyName(f.family)) + "\n";
    text += say("loader", "Единиц по 130 байт в файле: %1").arg(f.fit.fileUnits) + "\n";
    text += say("loader", "Единиц по заголовку файла: %1").arg(f.fit.total) + "\n\n";
    // When the plan completes, the question names the units sent and the body bytes left unsent;
    // otherwise it names the units the device gets out of the header's total.
    if (f.plan.completes)
        text += say("loader", "Будет отправлено %1, остальные %2 байт файла не отправятся.")
                    .arg(unitsText(f.plan.units))
                    .arg(static_cast<long long>(f.plan.restBytes)) +
                "\n";
    else
        text += say("loader", "Файл кончится раньше: устройство получит %1 %2, и прошивка в нём останется неполной.")
                    .arg(f.plan.units)
                    .arg(ofUnits(f.fit.total)) +
                "\n";
    return text + "\n" + say("loader", "Отправить файл всё же?");
}

std::string resultLine(const UploadReport& r, const UploadLimits& limits)
{
    switch (r.end) {
    case UploadEnd::Completed:
        // Three success wordings: exactly the total; stopped at LastUnit while the header
        // announces more; or past the total because whole blocks round up, such as 24 units for a
        // total of 20.
        if (r.units == r.total)
            return say("loader", "Готово: прошивка загружена, отправлено %1.").arg(sentOf(r));
        if (r.units >= LastUnit)
            return say("loader", "Готово: прошивка загружена, отправлено %1 по 130 байт (заголовок объявляет %2; "
                                 "память загрузчика кончается на %3).")
                .arg(unitsText(r.units))
                .arg(r.total)
                .arg(LastUnit);
        return say("loader", "Готово: прошивка загружена, отправлено %1 по 130 байт (заголовок объявляет %2).")
            .arg(unitsText(r.units))
            .arg(r.total);
    case UploadEnd::FileEnded:
        return say("loader", "Загрузка не завершена: файл кончился, отправлено %1. Прошивка в устройстве неполная: "
                             "загрузите полный файл прошивки.")
            .arg(sentOf(r));
    case UploadEnd::Refused:
        // With wrongFile the refusal comes from the block check and names its counts; without it,
        // the message from the report says why.
        if (r.wrongFile)
            return say("loader", "Файл «%1» не отправлен: единиц по 130 байт в файле %2, а заголовок объявляет %3. "
                                 "Выберите файл прошивки для этого устройства.")
                .arg(r.wrongFile->name)
                .arg(r.wrongFile->fit.fileUnits)
                .arg(r.wrongFile->fit.total);
        // sentence() closes the message so that the advice after it starts a sentence of its own.
        return say("loader", "%1 Выберите файл прошивки (*.vyq).").arg(sentence(r.message));
    case UploadEnd::FileError:
        return say("loader", "%1 Выберите другой файл.").arg(sentence(r.message));
    case UploadEnd::PortError:
        return say("loader", "Загрузка прервана ошибкой порта. %1 Проверьте кабель и порт и загрузите файл снова.")
            .arg(sentence(r.message));
    case UploadEnd::CallFailed:
        return sentence(r.message);
    case UploadEnd::ConnectionLost:
        // A report whose total is still 0 gets the sentence without counts.
        if (r.total > 0)
            return say("loader", "Связь с устройством потеряна, отправлено %1. Проверьте кабель или вызов и "
                                 "загрузите файл снова.")
                .arg(sentOf(r));
        return say("loader", "Связь с устройством потеряна. Проверьте кабель или вызов и загрузите файл снова.");
    case UploadEnd::NoAnnouncement:
        // Milliseconds become whole seconds by integer division, so 2500 ms reads as 2.
        return say("loader", "Загрузчик устройства не ответил за %1 с. Проверьте порт и кабель, включите загрузчик "
                             "устройства и начните снова.")
            .arg(limits.announcementMs / 1000);
    case UploadEnd::NoAnswer:
        if (r.total > 0)
            return say("loader", "Устройство не ответило за %1 с, отправлено %2. Проверьте кабель и загрузите файл "
                                 "снова.")
                .arg(limits.answerMs / 1000)
                .arg(sentOf(r));
        return say("loader", "Устройство не ответило за %1 с. Проверьте кабель и загрузите файл снова.")
            .arg(limits.answerMs / 1000);
    case UploadEnd::Stopped:
        // A total above 0 picks the stopped-upload wording; otherwise the wording says that only
        // the wait was stopped. Both name the port that was closed.
        if (r.total > 0)
            return say("loader", "Загрузка остановлена, отправлено %1: прошивка в устройстве неполная. Порт %2 "
                                 "закрыт: откройте порт и загрузите файл снова.")
                .arg(sentOf(r))
                .arg(r.port);
        return say("loader", "Ожидание остановлено, ничего не отправлено. Порт %1 закрыт: выберите порт и откройте "
                             "его снова.")
            .arg(r.port);
    }
    // Reached only for a value outside the enumerators; it gives an empty line.
    return {};
}

}  // namespace loader
