/*
 * Builds the write image from the window: values are read for each image-map field, keyed by
 * setting key, and filled in through the controls before encoding.
 */
#include "configurator/image/encoder.h"

#include "configurator/editor/setting_controls.h"
#include "configurator/image/field_setting.h"

namespace configurator::image {

using namespace ::image;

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
    // The filled-in values go into the window first, so the image carries them.
    prepareForWrite(w);
    return encode(w);
}

Image encode(const editor::MainWindow& w) { return encodeSettings(imageSettings(w)); }

}  // namespace configurator::image
