/*
 * Maps image-map fields to catalogue settings through a table that is built once.
 */
#include "configurator/image/field_setting.h"

#include <vector>

namespace configurator::image {

using namespace ::image;

const editor::Setting& settingOf(const Field& f)
{
    // Built on the first call, with one entry per field in image-map order.
    static const std::vector<const editor::Setting*> settings = [] {
        std::vector<const editor::Setting*> byField;
        for (const Field& field : imageMap())
            byField.push_back(&editor::setting(settingKey(field)));
        return byField;
    }();
    // f must be an element of imageMap(): its offset there is the index.
    return *settings.at(static_cast<std::size_t>(&f - imageMap().data()));
}

}  // namespace configurator::image
