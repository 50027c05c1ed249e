/*
 * Collects the dialled numbers from a configuration's bytes for the book's search. The set of keys
 * that hold dial records is built once from the image map and then reused; each line of the bytes
 * is kept only when its key is in that set and its value is not empty.
 */
#include "configurator/book/numbers_in_configuration.h"

#include <set>

#include "configurator/files/config_reader.h"
#include "image/image_map.h"

namespace configurator::book {
namespace {

// The settings the image keeps as dial records.
const std::set<std::string>& dialledSettings()
{
    // Built on the first call and kept for the program's life, so the image map is walked only
    // once.
    static const std::set<std::string> keys = [] {
        std::set<std::string> found;
        for (const ::image::Field& f : ::image::imageMap())
            if (f.kind == ::image::FieldKind::OwnerRecord || f.kind == ::image::FieldKind::DataOwnerRecord ||
                f.kind == ::image::FieldKind::BalanceRecord || f.target.starts_with("phone("))
                found.insert(f.key);
        return found;
    }();
    return keys;
}

}  // namespace

std::string numbersInConfiguration(std::string_view bytes)
{
    std::string numbers;
    for (const files::ConfigLine& line : files::splitConfiguration(bytes))
        if (!line.value.empty() && dialledSettings().contains(line.key))
            numbers += (numbers.empty() ? "" : " ") + line.value;
    return numbers;
}

}  // namespace configurator::book
