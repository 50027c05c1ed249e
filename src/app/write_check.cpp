#include "app/write_check.h"

#include "editor/catalogue.h"
#include "files/config_reader.h"
#include "image/dump_text.h"
#include "platform/error.h"

namespace app {
namespace {

// A message box stays readable: the settings beyond these are counted.
constexpr std::size_t kListedDifferences = 20;

}  // namespace

WriteCheck::WriteCheck(editor::MainWindow& w) : w_(w) {}

WriteCheck::~WriteCheck() { *alive_ = false; }

void WriteCheck::wire()
{
    auto transfer = w_.send_all_parameters;
    w_.send_all_parameters = [this, transfer] {
        written_.reset();
        readingBack_ = false;
        if (transfer)
            transfer();
        // The transfer has prepared the window for the write; a value
        // without a byte form means that it sent nothing.
        try {
            written_ = writtenConfiguration(w_);
            writtenFileName_ = w_.text("Text_file_name").text();
        } catch (const platform::Error&) {
            written_.reset();
        }
    };

    auto acknowledged = w_.write_acknowledged;
    w_.write_acknowledged = [this, acknowledged] {
        if (acknowledged)
            acknowledged();
        if (written_ && readBackAfterWrite)
            readBack();
    };

    auto decode = w_.decode_image;
    w_.decode_image = [this, decode] {
        if (!readingBack_) {
            if (decode)
                decode();
            return;
        }
        readingBack_ = false;
        try {
            if (decode)
                decode();
        } catch (...) {
            keepWrittenSettings();
            tell({Outcome::Result::ReadFailed, {}, {}});
            throw;
        }
        afterReadBack();
    };

    // A read the user asks for, or the first read after a connect, is no
    // read-back of an earlier write.
    ui::Button& read = w_.button("Command_receiv");
    readRequest_ = read.onClick;
    read.onClick = [this] {
        readingBack_ = false;
        if (readRequest_)
            readRequest_();
    };
    auto beforeAutomaticRead = w_.before_automatic_read;
    w_.before_automatic_read = [this, beforeAutomaticRead] {
        readingBack_ = false;
        return !beforeAutomaticRead || beforeAutomaticRead();
    };
}

void WriteCheck::readBack()
{
    readingBack_ = true;
    if (readRequest_)
        readRequest_();
}

void WriteCheck::afterReadBack()
{
    const std::string serial = w_.label("Label_ID").caption();
    if (w_.label("Label_ok").caption() != "L    OK") {
        keepWrittenSettings();
        tell({Outcome::Result::ReadFailed, serial, {}});
        return;
    }
    Outcome outcome{Outcome::Result::Verified, serial,
                    storedOtherwise(w_, *written_, image::DumpText(w_.Receive_EEPROM).image())};
    if (!outcome.differences.empty()) {
        outcome.result = Outcome::Result::StoredOtherwise;
        w_.label("Label_ok").setCaption("S    :- (");
    } else {
        w_.label("Label_ok").setCaption("S    OK");
        // The window still shows exactly the settings of the file it was loaded from.
        if (settingValues(w_) == written_->values)
            w_.text("Text_file_name").setText(writtenFileName_);
    }
    tell(outcome);
}

// The read emptied fields before its answer turned out damaged; what the
// panel acknowledged goes back into the window, so that nothing typed is
// lost and it can be written again.
void WriteCheck::keepWrittenSettings()
{
    std::vector<files::ConfigLine> lines;
    for (const editor::Setting& s : editor::catalogue())
        if (s.fileLine > 0)
            lines.push_back({s.fileLine, true, s.key, written_->values.at(s.key)});
    files::applyConfiguration(w_, lines);
    files::refreshAfterLoad(w_);
    w_.holds_configuration = true;
    w_.enableWorkingControls();
}

std::string WriteCheck::outcomeText(const Outcome& outcome)
{
    switch (outcome.result) {
    case Outcome::Result::Verified:
        return "Записано и проверено: настройки, считанные из прибора" +
               (outcome.serial.empty() ? std::string() : " " + outcome.serial) +
               " после записи, совпадают с записанными.";
    case Outcome::Result::StoredOtherwise: {
        std::string text = "Прибор подтвердил запись, но хранит не все настройки так, как они записаны. "
                           "Настройки, которые прибор хранит иначе (" +
                           std::to_string(outcome.differences.size()) + "):\n";
        for (std::size_t i = 0; i < outcome.differences.size() && i < kListedDifferences; ++i) {
            const SettingDifference& d = outcome.differences[i];
            text += "\n" + d.label + ": записано \"" + d.first + "\", в приборе \"" + d.second + "\"";
        }
        if (outcome.differences.size() > kListedDifferences)
            text += "\n… и ещё " + std::to_string(outcome.differences.size() - kListedDifferences);
        return text + "\n\nВ окне теперь настройки, считанные из прибора. Проверьте их и запишите ещё раз.";
    }
    case Outcome::Result::ReadFailed:
        return "Прибор подтвердил запись, но проверить её не удалось: настройки, считанные из прибора после "
               "записи, пришли повреждёнными. В окне оставлены записанные настройки. Нажмите \"Считать "
               "настройки\", чтобы проверить ещё раз.";
    }
    return {};
}

void WriteCheck::tell(const Outcome& outcome)
{
    const platform::MessageIcon icon = outcome.result == Outcome::Result::Verified
                                           ? platform::MessageIcon::Information
                                           : platform::MessageIcon::Exclamation;
    // Shown once the poll cycle has finished, so that the link goes on
    // while the message is open.
    w_.services.loop.callLater(0, [this, alive = alive_, icon, text = outcomeText(outcome)] {
        if (*alive)
            w_.services.host.messageBox(text, w_.form1.design().caption, icon, platform::MessageButtons::Ok);
    });
}

}  // namespace app
