/*
 * Builds a configuration image from setting values, and lists what a write fills in before that. A
 * Writer starts from a zeroed image and encodes each field of the image map in map order. Bits are
 * ORed in, so fields that share a byte combine. Each value is parsed from its text form, and one
 * that has no byte form raises UnwritableValue through refuse, which ends the encode. The encoder
 * pads names and cuts the access code itself, so the image agrees with what fillInsForWrite shows.
 */
#include "image/setting_encoder.h"

#include <cctype>
#include <optional>

#include "image/codes.h"
#include "platform/cp1251.h"
#include "platform/say.h"
#include "platform/utf8.h"

namespace image {
namespace {

constexpr const char* DefaultPin = "5j";
constexpr std::size_t NameLength = 4;

// Tails written after an owner's number. The voice tail's ";" is what the decoder drops before the
// CR.
const std::uint8_t VoiceEnd[] = {';', '\r', ','};
const std::uint8_t DataEnd[] = {'\r', ','};

[[noreturn]] void refuse(const Field& f, const std::string& why)
{
    // Carries the key, the bare reason, and a translated sentence built around that reason.
    throw UnwritableValue(settingKey(f), why, platform::say("image", "Настройки не записаны: %1").arg(why));
}

// A whole number written as an optional sign and decimal digits.
std::optional<long> integerOf(const std::string& text)
{
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    // An empty text or a lone sign is no number.
    if (i == text.size())
        return std::nullopt;
    long value = 0;
    for (; i < text.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i])))
            return std::nullopt;
        // Growth stops once the value passes 100000, so long inputs cannot overflow: "9999999"
        // stops at 999999, which still fails every range check.
        if (value < 100000)  // beyond any range; stop growing
            value = value * 10 + (text[i] - '0');
    }
    return negative ? -value : value;
}

class Writer {
public:
    explicit Writer(const SettingValues& values) : values_(values) {}

    Image image{};

    // values_.at throws std::out_of_range for a missing key, so values must hold every setting
    // that is read.
    const std::string& valueOf(const Field& f) const { return values_.at(settingKey(f)); }
    // A check state, a list index or a mark mask; a value that is no whole
    // number counts as 0, which no setting stores as on.
    long stateOf(const Field& f) const { return integerOf(valueOf(f)).value_or(0); }

    int numberIn(const Field& f, int low, int high) const
    {
        const std::string& text = valueOf(f);
        std::optional<long> v = integerOf(text);
        // "-30" passes -128..127; "300", "1.5" or "" fail 0..255.
        if (!v || *v < low || *v > high)
            refuse(f, platform::say("image", "настройка %1 содержит \"%2\", а в память устройства записывается "
                                             "только целое число от %3 до %4.")
                          .arg(settingKey(f))
                          .arg(text)
                          .arg(low)
                          .arg(high));
        return static_cast<int>(*v);
    }

    int selectedIn(const Field& f) const
    {
        std::optional<long> index = integerOf(valueOf(f));
        // A negative index such as -1 means nothing is selected.
        if (!index || *index < 0)
            refuse(f, platform::say("image", "в списке %1 ничего не выбрано.").arg(settingKey(f)));
        return static_cast<int>(*index);
    }

    // The field's text in the code page of the panel, within its room.
    std::string bytesOf(const Field& f) const
    {
        std::string bytes = platform::cp1251::fromUtf8(valueOf(f));
        // The room is compared in panel bytes, after code-page conversion.
        if (static_cast<int>(bytes.size()) > f.room)
            refuse(f, platform::say("image", "текст настройки %1 длиннее %2 символов, отведённых для него в "
                                             "памяти устройства.")
                          .arg(settingKey(f))
                          .arg(f.room));
        return bytes;
    }

    // image.at throws std::out_of_range for an offset past the image.
    void put(int offset, std::uint8_t value) { image.at(offset) = value; }
    void setBit(int offset, int bit, bool on)
    {
        // Bits are only ever set. The image starts zeroed, so a false leaves a 0 unless another
        // field sets that bit.
        if (on)
            image.at(offset) |= static_cast<std::uint8_t>(1u << bit);
    }
    // Bytes from the offset on; returns the offset after them.
    int putBytes(int offset, std::string_view bytes)
    {
        for (char c : bytes)
            put(offset++, static_cast<std::uint8_t>(c));
        // Returns the next free offset so that record parts can be chained.
        return offset;
    }
    // Array overload: all N bytes are written, with no terminator added.
    template <std::size_t N>
    void putBytes(int offset, const std::uint8_t (&bytes)[N])
    {
        for (std::uint8_t b : bytes)
            put(offset++, b);
    }

    void encode(const Field& f)
    {
        switch (f.kind) {
        case FieldKind::CheckBit:
        case FieldKind::PowerUpBit:
        // A two-entry list with nothing selected is simply not on. Refusing
        // it would block every write over a hidden list (inputs 5 to 7) that
        // a configuration file left without a selection.
        case FieldKind::ListBit: setBit(f.offset, f.bit, stateOf(f) == 1); break;
        case FieldKind::CellBit: setBit(f.offset, f.bit, valueOf(f) == "v"); break;
        case FieldKind::FlagBit: break;  // the panel's own flag: never written
        // The mask is cut to its low byte; a value that is no number writes 0.
        case FieldKind::Mask: put(f.offset, static_cast<std::uint8_t>(stateOf(f))); break;
        case FieldKind::Number: put(f.offset, static_cast<std::uint8_t>(numberIn(f, 0, 255))); break;
        // The 0..255 check applies to the value as typed, before voltageCode turns it into the
        // stored byte.
        case FieldKind::Voltage: put(f.offset, static_cast<std::uint8_t>(voltageCode(numberIn(f, 0, 255)))); break;
        case FieldKind::Temperature:
            put(f.offset, static_cast<std::uint8_t>(temperatureCode(numberIn(f, -128, 127))));
            break;
        case FieldKind::ModeList:
        case FieldKind::HourList: put(f.offset, static_cast<std::uint8_t>(selectedIn(f))); break;
        // Index 0..2 is stored as 1..3, the reverse of the decoder.
        case FieldKind::ShortBeepList: put(f.offset, static_cast<std::uint8_t>(selectedIn(f) + 1)); break;
        case FieldKind::MicList: {
            int index = selectedIn(f);
            // Index 0 sets bit 3, index 2 sets bit 4, and index 1 sets neither.
            setBit(f.offset, 3, index == 0);
            setBit(f.offset, 4, index == 2);
            break;
        }
        case FieldKind::Pin: {
            std::string code = platform::cp1251::fromUtf8(valueOf(f));
            // Only the first two bytes are written. A shorter code leaves the rest at 0, which
            // fillInsForWrite avoids by giving the default.
            putBytes(f.offset, std::string_view(code).substr(0, 2));
            break;
        }
        case FieldKind::Name: {
            std::string name = platform::cp1251::fromUtf8(valueOf(f));
            // Padded with 'x' and cut to four: "AB" becomes "ABxx", and "ABCDE" becomes "ABCD".
            if (name.size() < NameLength)
                name.append(NameLength - name.size(), 'x');
            putBytes(f.offset, std::string_view(name).substr(0, NameLength));
            break;
        }
        case FieldKind::BalanceRecord: {
            // "atd" is a char array, so the string_view overload writes its 3 letters without the
            // NUL. The decoder skips these 3 bytes.
            int end = putBytes(f.offset, "atd");
            end = putBytes(end, bytesOf(f));
            putBytes(end, VoiceEnd);
            break;
        }
        case FieldKind::OwnerRecord:
        case FieldKind::DataOwnerRecord: {
            std::string number = bytesOf(f);
            // An empty number gets a prefix that does not start with 'a', which the decoder reads
            // back as empty: "" is written as "ftd" plus the tail.
            int end = putBytes(f.offset, number.empty() ? "ftd" : "atd");
            end = putBytes(end, number);
            if (f.kind == FieldKind::OwnerRecord)
                putBytes(end, VoiceEnd);
            else
                putBytes(end, DataEnd);
            break;
        }
        case FieldKind::Text: {
            // bytesOf keeps the text within room, so the terminator lands at most room bytes after
            // the offset.
            int end = putBytes(f.offset, bytesOf(f));
            put(end, f.terminator);
            break;
        }
        }
    }

private:
    const SettingValues& values_;
};

}  // namespace

std::vector<Assignment> fillInsForWrite(const SettingValues& values)
{
    std::vector<Assignment> fillIns;
    const Field& pin = fieldOf("Text_pin");
    // The length is counted in characters, not bytes.
    if (platform::utf8::length(values.at(settingKey(pin))) < 2)
        fillIns.push_back({&pin, DefaultPin});
    for (const Field& f : imageMap()) {
        if (f.kind != FieldKind::Name)
            continue;
        const std::string& name = values.at(settingKey(f));
        std::size_t length = platform::utf8::length(name);
        if (length < NameLength)
            fillIns.push_back({&f, name + std::string(NameLength - length, 'x')});
    }
    return fillIns;
}

Image encodeSettings(const SettingValues& values)
{
    Writer out(values);
    // A refused field ends the loop with an exception, and no partial image is returned.
    for (const Field& f : imageMap())
        out.encode(f);
    return out.image;
}

}  // namespace image
