/*
 * Names the book's entry kinds, outcomes and connection ways twice: as translated text through
 * platform::say for the window, and as fixed English words for scripts. Each pair of functions
 * covers the same cases in the same order, so a new enumeration value needs a case in both. A
 * value outside a switch falls through to an empty string.
 */
#include "configurator/book/entry_words.h"

#include "platform/say.h"

namespace configurator::book {

using ::book::EntryKind;
using ::book::Outcome;

std::string kindText(EntryKind kind)
{
    switch (kind) {
    case EntryKind::Read: return platform::say("configurator", "чтение из прибора");
    case EntryKind::Write: return platform::say("configurator", "запись в прибор");
    case EntryKind::FileLoad: return platform::say("configurator", "загружен файл");
    case EntryKind::FileSave: return platform::say("configurator", "сохранён файл");
    case EntryKind::Backup: return platform::say("configurator", "резервная копия");
    }
    // Reached only for a value outside the enumeration; the result is an empty text rather than an
    // error.
    return {};
}

std::string outcomeText(Outcome outcome)
{
    switch (outcome) {
    // An entry without an outcome gets an empty text, the same as an unknown value, so the window
    // can leave the place blank.
    case Outcome::None: return {};
    case Outcome::Accepted: return platform::say("configurator", "принята прибором");
    case Outcome::Refused: return platform::say("configurator", "отклонена прибором");
    case Outcome::Verified: return platform::say("configurator", "проверена: прибор хранит записанное");
    case Outcome::StoredOtherwise: return platform::say("configurator", "прибор хранит иначе, чем записано");
    case Outcome::NotReadBack: return platform::say("configurator", "не проверена: не считана после записи");
    }
    return {};
}

std::string wayText(const ::book::Way& way)
{
    // A dialled number takes precedence over a port, so an entry that knows both is named by its
    // number as CSD.
    if (!way.dialled.empty())
        return platform::say("configurator", "CSD, %1").arg(way.dialled);
    if (!way.port.empty())
        return platform::say("configurator", "кабель, %1").arg(way.port);
    return {};
}

std::string kindWord(EntryKind kind)
{
    switch (kind) {
    case EntryKind::Read: return "read";
    case EntryKind::Write: return "write";
    case EntryKind::FileLoad: return "file-load";
    case EntryKind::FileSave: return "file-save";
    case EntryKind::Backup: return "backup";
    }
    return {};
}

std::string outcomeWord(Outcome outcome)
{
    switch (outcome) {
    case Outcome::None: return {};
    case Outcome::Accepted: return "accepted";
    case Outcome::Refused: return "refused";
    case Outcome::Verified: return "verified";
    case Outcome::StoredOtherwise: return "stored-otherwise";
    case Outcome::NotReadBack: return "not-read-back";
    }
    return {};
}

std::string wayWords(const ::book::Way& way)
{
    // Same precedence as wayText, but the words are never translated, so scripts can rely on the
    // "csd " and "cable " prefixes.
    if (!way.dialled.empty())
        return "csd " + way.dialled;
    if (!way.port.empty())
        return "cable " + way.port;
    return {};
}

}  // namespace configurator::book
