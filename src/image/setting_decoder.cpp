/*
 * Turns a received dump into the ordered list of assignments that the editor applies, and reads
 * the serial number and password from the information block. A Reader visits the fields in
 * decodeOrder and reads each field's byte or bytes at its image offset. It turns them into the
 * text form of that field's control, and panel text goes from the panel's code page to UTF-8. The
 * read order is built from decodeOrder on first use and then cached.
 */
#include "image/setting_decoder.h"

#include "image/codes.h"
#include "ui/control_row.h"
#include "platform/cp1251.h"

namespace image {
namespace {

// Ends the owner records in the dump.
constexpr std::uint8_t CR = 0x0D;

class Reader {
public:
    explicit Reader(const ReceivedDump& dump) : dump_(dump) {}

    std::vector<Assignment> assignments;

    void read(const Field& f)
    {
        // at() goes through std::array::at, so an offset outside the image throws
        // std::out_of_range.
        const std::uint8_t byte = dump_.at(f.offset);
        const int bit = (byte >> f.bit) & 1;
        switch (f.kind) {
        case FieldKind::CheckBit:
        case FieldKind::ListBit: assign(f, std::to_string(bit)); break;
        // Marked whileEnabled, so the value is dropped while the output mode has disabled the
        // control.
        case FieldKind::PowerUpBit: assignments.push_back({&f, std::to_string(bit), true}); break;
        case FieldKind::CellBit: assign(f, bit ? "v" : ""); break;
        // A set flag becomes the highlight colour code, a clear one the button face colour, not 0
        // or 1.
        case FieldKind::FlagBit: assign(f, std::to_string(bit ? ui::color::Highlight : ui::color::ButtonFace)); break;
        case FieldKind::Mask:
        case FieldKind::Number:
        case FieldKind::ModeList: assign(f, std::to_string(byte)); break;
        case FieldKind::Voltage: assign(f, std::to_string(voltageTenths(byte))); break;
        case FieldKind::Temperature: assign(f, std::to_string(temperatureDegrees(byte))); break;
        // A byte beyond the list reads as entry 0: with maxIndex 23, byte 30 gives "0".
        case FieldKind::HourList: assign(f, std::to_string(byte > f.maxIndex ? 0 : byte)); break;
        case FieldKind::ShortBeepList:
            // Bytes 1 to 3 become list indices 0 to 2. Any other byte adds no assignment, so the
            // control keeps its value.
            if (byte >= 1 && byte <= 3)
                assign(f, std::to_string(byte - 1));
            break;
        // Bit 4 wins over bit 3: 0x18 gives 2, 0x08 gives 0, and neither bit gives 1. This matches
        // the encoder's bits.
        case FieldKind::MicList: assign(f, std::to_string((byte & 0x10) ? 2 : (byte & 0x08) ? 0 : 1)); break;
        case FieldKind::Pin: assignBytes(f, dump_.bytes(f.offset, f.offset + 2)); break;
        case FieldKind::Name: assignBytes(f, dump_.bytes(f.offset, f.offset + 4)); break;
        case FieldKind::BalanceRecord: {
            // The prefix is not looked at; the number ends before the ";".
            auto end = dump_.find(f.offset, ';');
            // The number starts 3 bytes into the record. With no ";" after the offset, the value
            // is empty.
            assignBytes(f, end ? dump_.bytes(f.offset + 3, *end) : std::string());
            break;
        }
        case FieldKind::OwnerRecord:
        case FieldKind::DataOwnerRecord: {
            // The field is emptied first, so a record that does not start with 'a', or has no CR
            // after it, leaves the number empty.
            assign(f, "");
            auto cr = dump_.find(f.offset, CR);
            if (byte == 'a' && cr) {
                // A voice record's ";" before the CR is not part of the number.
                int end = f.kind == FieldKind::OwnerRecord ? *cr - 1 : *cr;
                assignBytes(f, dump_.bytes(f.offset + 3, end));
            }
            break;
        }
        case FieldKind::Text: {
            // The text runs up to the field's terminator byte. With no terminator anywhere after
            // it, the value is empty.
            auto end = dump_.find(f.offset, f.terminator);
            assignBytes(f, end ? dump_.bytes(f.offset, *end) : std::string());
            break;
        }
        }
    }

private:
    void assign(const Field& f, std::string value) { assignments.push_back({&f, std::move(value)}); }
    void assignBytes(const Field& f, const std::string& bytes) { assign(f, platform::cp1251::toUtf8(bytes)); }

    const ReceivedDump& dump_;
};

// The fields in the read order.
const std::vector<const Field*>& fieldsInReadOrder()
{
    // Built once. fieldOf maps each key of decodeOrder to its image-map field.
    static const std::vector<const Field*> fields = [] {
        std::vector<const Field*> inOrder;
        for (const std::string& target : decodeOrder())
            inOrder.push_back(&fieldOf(target));
        return inOrder;
    }();
    return fields;
}

}  // namespace

std::vector<Assignment> decodeSettings(const ReceivedDump& dump)
{
    Reader reader(dump);
    reader.assignments.reserve(fieldsInReadOrder().size() + 9);  // and the emptied owner numbers
    for (const Field* f : fieldsInReadOrder())
        reader.read(*f);
    return std::move(reader.assignments);
}

DeviceInfo deviceInfo(const ReceivedDump& dump)
{
    const auto& info = dump.info();
    auto chars = [&info](int first, int length) {
        // The information bytes are read as characters at fixed positions, with no terminator
        // check.
        return platform::cp1251::toUtf8(std::string_view(reinterpret_cast<const char*>(info.data()) + first, length));
    };
    return {chars(info::SerialFirst, info::SerialLength), chars(info::PasswordFirst, info::PasswordLength)};
}

}  // namespace image
