/*
 * Builds the panel's configuration image from the window's controls. encode walks the image map in
 * order and hands each field to encodeField, which reads the field's control (check value, list
 * index, grid mark, mask, decimal text or cp1251 text) and writes it through a Writer whose image
 * starts all-zero. A value with no byte form goes to refuse, which throws UnwritableValue carrying
 * the field's setting key. The image is a local Writer that is returned only at the end, so a
 * throw yields no image. imageForWrite first runs prepareForWrite, which edits the window itself,
 * so encode reads the adjusted pin and names.
 */
#include "image/encoder.h"

#include <cctype>
#include <optional>
#include <string>

#include "editor/catalogue.h"
#include "image/codes.h"
#include "platform/cp1251.h"
#include "platform/error.h"
#include "platform/utf8.h"

namespace image {
namespace {

constexpr const char* DefaultPin = "5j";
constexpr std::size_t NameLength = 4;

// Written by the array overload of putBytes, which writes exactly the N listed bytes. DataEnd is
// VoiceEnd without the leading ';'.
const std::uint8_t VoiceEnd[] = {';', '\r', ','};
const std::uint8_t DataEnd[] = {'\r', ','};

// Never returns. The setting key travels in the exception so a caller can point at the control at
// fault.
[[noreturn]] void refuse(const Field& f, const std::string& why)
{
    throw UnwritableValue(settingKey(f), "Настройки не записаны: " + why);
}

// A whole number written as an optional sign and decimal digits.
std::optional<long> integerOf(const std::string& text)
{
    // Accepts no spaces. An empty text or a lone sign gives nullopt, and so does any non-digit,
    // e.g. "12a". A leading '+' or '-' is consumed first, so "-" reaches i == size and is refused.
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    if (i == text.size())
        return std::nullopt;
    long value = 0;
    for (; i < text.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i])))
            return std::nullopt;
        // Digits after the cap are still checked but no longer added. For "99999999" the value
        // stops at 999999, which the range checks refuse, and long cannot overflow.
        if (value < 100000)  // beyond any range; stop growing
            value = value * 10 + (text[i] - '0');
    }
    return negative ? -value : value;
}

// Both bounds are inclusive. With 0 to 255, "256" and "" are refused, while "-0" is accepted as 0.
int numberIn(const editor::MainWindow& w, const Field& f, int low, int high)
{
    const std::string& text = w.text(f.target).text();
    std::optional<long> v = integerOf(text);
    if (!v || *v < low || *v > high)
        refuse(f, "настройка " + settingKey(f) + " содержит \"" + text +
               "\", а в память устройства записывается только целое число от " + std::to_string(low) + " до " +
               std::to_string(high) + ".");
    return static_cast<int>(*v);
}

int selectedIn(const editor::MainWindow& w, const Field& f)
{
    // A negative index means nothing is selected. It is refused here rather than written as a
    // byte.
    int index = w.list(f.target).listIndex();
    if (index < 0)
        refuse(f, "в списке " + settingKey(f) + " ничего не выбрано.");
    return index;
}

// The field's text in the code page of the panel, within its room.
std::string bytesOf(const editor::MainWindow& w, const Field& f)
{
    // Converts to cp1251 before measuring, so room counts single-byte cp1251 characters. With room
    // 13, a 14-digit number is refused.
    std::string bytes = platform::cp1251::fromUtf8(w.text(f.target).text());
    if (static_cast<int>(bytes.size()) > f.room)
        refuse(f, "текст настройки " + settingKey(f) + " длиннее " + std::to_string(f.room) +
               " символов, отведённых для него в памяти устройства.");
    return bytes;
}

const editor::Setting& settingOf(const Field& f)
{
    const editor::Setting* s = editor::findSetting(f.target);
    // An unknown target raises std::out_of_range here, not UnwritableValue.
    if (!s)
        throw std::out_of_range("no setting " + f.target);
    return *s;
}

// put goes through std::array::at, so an offset outside 0 to 1023 throws instead of writing.
class Writer {
public:
    Image image{};

    void put(int offset, std::uint8_t value) { image.at(offset) = value; }
    // Only ORs a bit in and never clears one. This relies on the zeroed image, so fields that
    // share a byte (all of byte 267, for example) combine.
    void setBit(int offset, int bit, bool on)
    {
        if (on)
            image.at(offset) |= static_cast<std::uint8_t>(1u << bit);
    }
    // Bytes from the offset on; returns the offset after them.
    int putBytes(int offset, std::string_view bytes)
    {
        for (char c : bytes)
            put(offset++, static_cast<std::uint8_t>(c));
        return offset;
    }
    template <std::size_t N>
    void putBytes(int offset, const std::uint8_t (&bytes)[N])
    {
        for (std::uint8_t b : bytes)
            put(offset++, b);
    }
};

void encodeField(const editor::MainWindow& w, const Field& f, Writer& out)
{
    switch (f.kind) {
    case FieldKind::CheckBit:
    // Only a Value of exactly 1 sets the bit; any other value leaves it 0.
    case FieldKind::PowerUpBit: out.setBit(f.offset, f.bit, w.check(f.target).value() == 1); break;
    // A two-entry list with nothing selected is simply not on. Refusing it
    // would block every write over a hidden list (inputs 5 to 7) that a
    // configuration file left without a selection.
    case FieldKind::ListBit: out.setBit(f.offset, f.bit, w.list(f.target).listIndex() == 1); break;
    case FieldKind::CellBit: {
        const editor::Setting& s = settingOf(f);
        // The grid is the setting's control, read at the setting's row and column.
        out.setBit(f.offset, f.bit, w.grid(s.control).marked(s.row, s.col));
        break;
    }
    case FieldKind::FlagBit: break;  // the panel's own flag: never written
    // The mask is cut to its low 8 bits by the cast.
    case FieldKind::Mask: out.put(f.offset, static_cast<std::uint8_t>(editor::readMask(w, settingOf(f)))); break;
    case FieldKind::Number: out.put(f.offset, static_cast<std::uint8_t>(numberIn(w, f, 0, 255))); break;
    case FieldKind::Voltage:
        // The 0 to 255 check applies to the entered number before voltageCode converts it.
        out.put(f.offset, static_cast<std::uint8_t>(voltageCode(numberIn(w, f, 0, 255))));
        break;
    case FieldKind::Temperature:
        out.put(f.offset, static_cast<std::uint8_t>(temperatureCode(numberIn(w, f, -128, 127))));
        break;
    case FieldKind::ModeList:
    // The index is written unchecked; HourList's maxIndex is not consulted on write.
    case FieldKind::HourList: out.put(f.offset, static_cast<std::uint8_t>(selectedIn(w, f))); break;
    // Index 0 is stored as byte 1, index 2 as byte 3.
    case FieldKind::ShortBeepList: out.put(f.offset, static_cast<std::uint8_t>(selectedIn(w, f) + 1)); break;
    case FieldKind::MicList: {
        int index = selectedIn(w, f);
        // Index 1, or any index above 2, sets neither bit. The other bits of the byte are left to
        // the fields that own them.
        out.setBit(f.offset, 3, index == 0);
        out.setBit(f.offset, 4, index == 2);
        break;
    }
    case FieldKind::Pin: {
        std::string code = platform::cp1251::fromUtf8(w.text(f.target).text());
        // Characters past two are dropped without refusal. A shorter code writes fewer bytes and
        // leaves zeros behind; imageForWrite avoids that through prepareForWrite.
        out.putBytes(f.offset, std::string_view(code).substr(0, 2));
        break;
    }
    case FieldKind::Name: {
        std::string name = platform::cp1251::fromUtf8(w.text(f.target).text());
        // Padding here as well means encode alone still writes four bytes. A longer name is cut to
        // four.
        if (name.size() < NameLength)
            name.append(NameLength - name.size(), 'x');
        out.putBytes(f.offset, std::string_view(name).substr(0, NameLength));
        break;
    }
    case FieldKind::BalanceRecord: {
        // The prefix is "atd" even for an empty number. Text_charge1 (room 4) holding "1234" fills
        // 36 to 45: 3 prefix + 4 digits + 3 terminator bytes, ending just before the next record
        // at 46.
        int end = out.putBytes(f.offset, "atd");
        end = out.putBytes(end, bytesOf(w, f));
        out.putBytes(end, VoiceEnd);
        break;
    }
    case FieldKind::OwnerRecord:
    case FieldKind::DataOwnerRecord: {
        std::string number = bytesOf(w, f);
        // An empty number gives "ftd" followed directly by the terminator, e.g. "ftd;\r,".
        int end = out.putBytes(f.offset, number.empty() ? "ftd" : "atd");
        end = out.putBytes(end, number);
        if (f.kind == FieldKind::OwnerRecord)
            out.putBytes(end, VoiceEnd);
        else
            out.putBytes(end, DataEnd);
        break;
    }
    case FieldKind::Text: {
        int end = out.putBytes(f.offset, bytesOf(w, f));
        // The terminator is written even when it is 0.
        out.put(end, f.terminator);
        break;
    }
    }
}

}  // namespace

std::string settingKey(const Field& f)
{
    // Mask and CellBit targets are already full keys and are returned as they stand.
    switch (f.kind) {
    case FieldKind::Mask:
    case FieldKind::CellBit: return f.target;
    case FieldKind::CheckBit:
    case FieldKind::PowerUpBit: return "Form1." + f.target + ".Value";
    case FieldKind::FlagBit: return "Form1." + f.target + ".BackColor";
    case FieldKind::ListBit:
    case FieldKind::ModeList:
    case FieldKind::HourList:
    case FieldKind::ShortBeepList:
    case FieldKind::MicList: return "Form1." + f.target + ".ListIndex";
    default: return "Form1." + f.target + ".Text";
    }
}

void prepareForWrite(editor::MainWindow& w)
{
    // fieldOf throws std::out_of_range if the map has no Text_pin field.
    ui::TextField& pin = w.text(fieldOf("Text_pin").target);
    // The length counts UTF-8 characters. A single character is replaced by the whole default
    // rather than extended.
    if (platform::utf8::length(pin.text()) < 2)
        pin.setText(DefaultPin);
    for (const Field& f : imageMap()) {
        if (f.kind != FieldKind::Name)
            continue;
        ui::TextField& name = w.text(f.target);
        std::size_t length = platform::utf8::length(name.text());
        // Padding in the window lets the user see the same four characters that encode writes.
        if (length < NameLength)
            name.setText(name.text() + std::string(NameLength - length, 'x'));
    }
}

Image imageForWrite(editor::MainWindow& w)
{
    // prepareForWrite must come first, because encode only reads the window.
    prepareForWrite(w);
    return encode(w);
}

Image encode(const editor::MainWindow& w)
{
    Writer out;
    // Map order. The first refusal leaves the loop through its exception.
    for (const Field& f : imageMap())
        encodeField(w, f, out);
    return out.image;
}

}  // namespace image
