#include "configurator/app/write_check.h"

#include "configurator/editor/catalogue.h"
#include "configurator/editor/form1_controls.h"
#include "configurator/files/config_reader.h"
#include "image/received_dump.h"
#include "platform/error.h"
#include "platform/say.h"

namespace configurator::app {
namespace {

// A message box stays readable: the settings beyond these are counted.
constexpr std::size_t kListedDifferences = 20;

}  // namespace

WriteCheck::WriteCheck(editor::MainWindow& w, const link::Session& session, editor::Events& events)
    : w_(w), session_(session)
{
    followed_.push_back(events.writeSent.subscribe([this](bool complete) { writeSent(complete); }));
    followed_.push_back(events.writeAnswered.subscribe([this](editor::WriteAnswer& answer) {
        if (answer.accepted && written_ && readBackAfterWrite)
            answer.readBack = readBackAsked_ = true;
    }));
    followed_.push_back(events.readApplied.subscribe([this](const editor::ReadApplied& r) { afterRead(r); }));
}

WriteCheck::~WriteCheck() { *alive_ = false; }

// The transfer has prepared the window for the write; a value without a
// byte form means that it sent nothing.
void WriteCheck::writeSent(bool complete)
{
    written_.reset();
    readBackAsked_ = false;
    if (!complete)
        return;
    try {
        written_ = writtenConfiguration(w_);
        writtenFileName_ = w_[form1::Text_file_name].text();
    } catch (const platform::Error&) {
        written_.reset();
    }
}

// Only the read asked for after an acknowledged write is a read-back; a
// read the user asks for, or the first read after a connect, is not.
void WriteCheck::afterRead(const editor::ReadApplied& read)
{
    if (read.cause != editor::ReadCause::ReadBack || !readBackAsked_)
        return;
    readBackAsked_ = false;
    if (read.result == editor::ReadResult::Failed || read.result == editor::ReadResult::Damaged) {
        keepWrittenSettings(written_->values);
        tell({Outcome::Result::ReadFailed, {}, {}});
        return;
    }
    afterReadBack(read);
}

void WriteCheck::afterReadBack(const editor::ReadApplied& read)
{
    const std::string& serial = read.facts.serial;
    if (read.result != editor::ReadResult::Applied) {
        keepWrittenSettings(written_->values);
        tell({Outcome::Result::ReadFailed, serial, {}});
        return;
    }
    Outcome outcome{Outcome::Result::Verified, serial,
                    storedOtherwise(w_, *written_, *read.configuration)};
    if (!outcome.differences.empty()) {
        outcome.result = Outcome::Result::StoredOtherwise;
        w_[form1::Label_ok].setCaption("S    :- (");
        // The intended values go back into the window once every follower
        // of the read has taken the panel's: marked against what the panel
        // stores, they are written again by one click. The message follows
        // them, so that the marks are there while it is open.
        w_.services.loop.callLater(0, [this, alive = alive_, intended = written_->values, outcome] {
            if (!*alive)
                return;
            keepWrittenSettings(intended);
            tell(outcome);
        });
        return;
    } else {
        w_[form1::Label_ok].setCaption("S    OK");
        // The window still shows exactly the settings of the file it was loaded from.
        if (settingValues(w_) == written_->values)
            w_[form1::Text_file_name].setText(writtenFileName_);
    }
    tell(outcome);
}

// The read emptied fields before its answer turned out damaged, or brought
// values the panel stores otherwise than written; what the panel
// acknowledged goes back into the window, so that nothing typed is lost and
// it can be written again.
void WriteCheck::keepWrittenSettings(const SettingValues& written)
{
    std::vector<files::ConfigLine> lines;
    for (const editor::Setting& s : editor::catalogue())
        if (s.fileLine > 0)
            lines.push_back({s.fileLine, true, s.key, written.at(s.key)});
    files::applyConfiguration(w_, lines);
    files::refreshAfterLoad(w_);
    w_.holds_configuration = true;
    w_.enableWorkingControls();
}

std::string WriteCheck::outcomeText(const Outcome& outcome)
{
    switch (outcome.result) {
    case Outcome::Result::Verified:
        return outcome.serial.empty()
                   ? platform::say("configurator", "Записано и проверено: настройки, считанные из прибора после "
                                                   "записи, совпадают с записанными.")
                   : platform::say("configurator", "Записано и проверено: настройки, считанные из прибора %1 после "
                                                   "записи, совпадают с записанными.")
                         .arg(outcome.serial);
    case Outcome::Result::StoredOtherwise: {
        std::string listed;
        for (std::size_t i = 0; i < outcome.differences.size() && i < kListedDifferences; ++i) {
            const SettingDifference& d = outcome.differences[i];
            listed += "\n" + platform::say("configurator", "%1: записано \"%2\", в приборе \"%3\"")
                                 .arg(d.label)
                                 .arg(d.firstShown)
                                 .arg(d.secondShown);
        }
        if (outcome.differences.size() > kListedDifferences)
            listed += "\n" + platform::say("configurator", "… и ещё %1")
                                 .arg(outcome.differences.size() - kListedDifferences);
        return platform::say("configurator",
                             "Прибор подтвердил запись, но хранит не все настройки так, как они записаны. "
                             "Настройки, которые прибор хранит иначе (%1):\n%2\n\nВ окне оставлены записанные "
                             "настройки, и те, что прибор хранит иначе, отмечены. Нажмите \"%3\", чтобы записать их "
                             "ещё раз.")
            .arg(outcome.differences.size())
            .arg(listed)
            .arg(platform::shownInWindow("Form1", "Записать настройки"));
    }
    case Outcome::Result::ReadFailed:
        return platform::say("configurator",
                             "Прибор подтвердил запись, но проверить её не удалось: настройки, считанные из прибора "
                             "после записи, пришли повреждёнными. В окне оставлены записанные настройки. Нажмите "
                             "\"%1\", чтобы проверить ещё раз.")
            .arg(platform::shownInWindow("Form1", "Считать настройки"));
    }
    return {};
}

void WriteCheck::tell(const Outcome& outcome)
{
    checked.notify(outcome);
    const platform::MessageIcon icon = outcome.result == Outcome::Result::Verified
                                           ? platform::MessageIcon::Information
                                           : platform::MessageIcon::Exclamation;
    // Shown once the poll cycle has finished, so that the link goes on
    // while the message is open.
    w_.services.loop.callLater(0, [this, alive = alive_, icon, text = outcomeText(outcome)] {
        if (*alive)
            w_.services.host.messageBox(text, platform::shownInWindow("Form1", w_.form1.design().caption), icon,
                                        platform::MessageButtons::Ok);
    });
}

}  // namespace configurator::app
