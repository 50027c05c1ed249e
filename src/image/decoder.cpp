/*
 * Applies a configuration image received from the device to the main window. decode_image parses
 * the dump and stops with a failed result when the checksum does not hold. Otherwise a Reader sets
 * every field in decodeOrder through its control and shows the serial and password from the
 * information block. The window's dependent procedures are then rerun and its working controls
 * enabled. Label_ok shows the outcome, and a dump that does not parse becomes
 * devlink::DamagedFrame.
 */
#include "image/decoder.h"

#include <string>

#include "editor/catalogue.h"
#include "editor/procedures.h"
#include "image/codes.h"
#include "image/dump_text.h"
#include "image/image_map.h"
#include "link/frames.h"
#include "platform/cp1251.h"
#include "platform/error.h"

namespace image {
namespace {

constexpr std::uint8_t CR = 0x0D;

// Used only by cell and mask fields, which need the setting's grid position; a target missing from
// the catalogue raises std::out_of_range.
const editor::Setting& settingOf(const Field& f)
{
    const editor::Setting* s = editor::findSetting(f.target);
    if (!s)
        throw std::out_of_range("no setting " + f.target);
    return *s;
}

class Reader {
public:
    Reader(editor::MainWindow& w, const DumpText& dump) : w_(w), dump_(dump) {}

    void apply(const Field& f)
    {
        const std::uint8_t byte = dump_.at(f.offset);
        // The field's single bit; the kinds that use the whole byte ignore it.
        const int bit = (byte >> f.bit) & 1;
        switch (f.kind) {
        case FieldKind::CheckBit: w_.check(f.target).setValue(bit); break;
        case FieldKind::PowerUpBit: {
            // A mode without a power-up state has cleared and disabled the box.
            ui::CheckBox& box = w_.check(f.target);
            if (box.enabled())
                box.setValue(bit);
            break;
        }
        case FieldKind::ListBit: w_.list(f.target).setListIndex(bit); break;
        case FieldKind::CellBit: {
            const editor::Setting& s = settingOf(f);
            w_.grid(s.control).setMarked(s.row, s.col, bit);
            break;
        }
        case FieldKind::FlagBit:
            w_.label(f.target).setBackColor(bit ? ui::color::Highlight : ui::color::ButtonFace);
            break;
        case FieldKind::Mask: editor::writeMask(w_, settingOf(f), byte); break;
        case FieldKind::Number: setText(f, std::to_string(byte)); break;
        case FieldKind::Voltage: setText(f, std::to_string(voltageTenths(byte))); break;
        case FieldKind::Temperature: setText(f, std::to_string(temperatureDegrees(byte))); break;
        case FieldKind::ModeList: w_.list(f.target).setListIndex(byte); break;
        // A byte beyond the field's last allowed index selects entry 0.
        case FieldKind::HourList: w_.list(f.target).setListIndex(byte > f.maxIndex ? 0 : byte); break;
        case FieldKind::ShortBeepList:
            // Bytes 1 to 3 select entries 0 to 2; any other byte leaves the list as it was.
            if (byte >= 1 && byte <= 3)
                w_.list(f.target).setListIndex(byte - 1);
            break;
        case FieldKind::MicList: {
            // Bit 0x10 is tested first: 0x18 gives 2, 0x08 gives 0, and a byte with neither bit
            // gives 1.
            int index = (byte & 0x10) ? 2 : (byte & 0x08) ? 0 : 1;
            w_.list(f.target).setListIndex(index);
            break;
        }
        case FieldKind::Pin: setBytes(f, dump_.bytes(f.offset, f.offset + 2)); break;
        case FieldKind::Name: setBytes(f, dump_.bytes(f.offset, f.offset + 4)); break;
        case FieldKind::BalanceRecord: {
            // The prefix is not looked at; the number ends before the ";".
            auto end = dump_.find(f.offset, ';');
            setBytes(f, end ? dump_.bytes(f.offset + 3, *end) : std::string());
            break;
        }
        case FieldKind::OwnerRecord:
        case FieldKind::DataOwnerRecord: {
            // Cleared first, so a record that does not start with 'a', or has no CR, leaves the
            // field empty.
            setText(f, "");
            auto cr = dump_.find(f.offset, CR);
            if (byte == 'a' && cr) {
                // A voice record's ";" before the CR is not part of the number.
                int end = f.kind == FieldKind::OwnerRecord ? *cr - 1 : *cr;
                setBytes(f, dump_.bytes(f.offset + 3, end));
            }
            break;
        }
        case FieldKind::Text: {
            // A text whose terminator is not found shows empty.
            auto end = dump_.find(f.offset, f.terminator);
            setBytes(f, end ? dump_.bytes(f.offset, *end) : std::string());
            break;
        }
        }
    }

    void showDeviceInfo()
    {
        const auto& info = dump_.info();
        // The information block's characters are Windows-1251.
        auto chars = [&info](int first, int length) {
            return platform::cp1251::toUtf8(
                std::string_view(reinterpret_cast<const char*>(info.data()) + first, length));
        };
        std::string serial = chars(info::SerialFirst, info::SerialLength);
        w_.label("Label_ID").setCaption(serial);
        w_.text("Label_ID_vyr_").setText(serial);
        w_.text("Label_password_").setText(chars(info::PasswordFirst, info::PasswordLength));
    }

private:
    void setText(const Field& f, const std::string& text) { w_.text(f.target).setText(text); }
    void setBytes(const Field& f, const std::string& bytes) { setText(f, platform::cp1251::toUtf8(bytes)); }

    editor::MainWindow& w_;
    const DumpText& dump_;
};

// The dump as received; a dump that does not read (cut short, so that the
// image, the information block or the checksum is missing) is a damaged
// answer, like one whose checksum fails.
DumpText readDump(editor::MainWindow& w, const std::string& Receive_EEPROM)
{
    // Only platform::Error becomes DamagedFrame. The caption is set before the throw, because the
    // throw skips decode_image's own captions.
    try {
        return DumpText(Receive_EEPROM);
    } catch (const platform::Error&) {
        w.label("Label_ok").setCaption("L    :- (");
        throw devlink::DamagedFrame("настройки пришли неполными или искажёнными и не применены. Считайте их "
                                    "ещё раз.");
    }
}

}  // namespace

editor::ReadResult decode_image(editor::MainWindow& w, const std::string& Receive_EEPROM)
{
    const DumpText dump = readDump(w, Receive_EEPROM);
    // A failed checksum leaves every field untouched and returns ChecksumFailed rather than
    // raising.
    if (!dump.checksumHolds()) {
        w.label("Label_ok").setCaption("L    :- (");
        return editor::ReadResult::ChecksumFailed;
    }
    w.label("Label_ok").setCaption("L    OK");

    Reader reader(w, dump);
    // Order matters: a PowerUpBit box is set only while it is enabled, and the reactions of fields
    // set earlier can change that.
    for (const std::string& target : decodeOrder())
        reader.apply(fieldOf(target));
    reader.showDeviceInfo();

    // The same refresh as refreshAfterLoad in the file reader; after it, the window is marked as
    // holding a configuration.
    editor::all_check(w);
    editor::csd_input_grid(w);
    editor::sxema(w);
    editor::clear_unused_inputs(w);
    w.holds_configuration = true;

    w.enableWorkingControls();
    w.services.loop.processEvents();
    return editor::ReadResult::Applied;
}

}  // namespace image
