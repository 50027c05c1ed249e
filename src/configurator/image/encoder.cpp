#include "configurator/image/encoder.h"

#include "configurator/editor/setting_controls.h"

namespace image {

const editor::Setting& settingOf(const Field& f)
{
    static const std::vector<const editor::Setting*> settings = [] {
        std::vector<const editor::Setting*> byField;
        for (const Field& field : imageMap())
            byField.push_back(&editor::setting(settingKey(field)));
        return byField;
    }();
    return *settings.at(static_cast<std::size_t>(&f - imageMap().data()));
}

SettingValues imageSettings(const editor::MainWindow& w)
{
    SettingValues values;
    for (const Field& f : imageMap())
        values.emplace(settingKey(f), editor::readValue(w, settingOf(f)));
    return values;
}

void prepareForWrite(editor::MainWindow& w)
{
    for (const Assignment& a : fillInsForWrite(imageSettings(w)))
        editor::applyValue(w, settingOf(*a.field), a.value);
}

Image imageForWrite(editor::MainWindow& w)
{
    prepareForWrite(w);
    return encode(w);
}

Image encode(const editor::MainWindow& w) { return encodeSettings(imageSettings(w)); }

}  // namespace image
