#pragma once
#include "configurator/editor/catalogue.h"
#include "configurator/editor/main_window.h"
#include "image/image_map.h"
#include "image/setting_encoder.h"

// The window's settings into an image for a write: read and filled in
// through the window's controls, encoded by setting_encoder.h.
namespace configurator::image {

// The values of the image's settings as the window holds them now.
::image::SettingValues imageSettings(const editor::MainWindow& w);

// What a write changes in the window before the image is built, visible to
// the user: an access code of fewer than two characters becomes the default
// "5j", and every name is filled up to four characters with "x".
void prepareForWrite(editor::MainWindow& w);

// The image of the window's settings (encodeSettings); raises
// UnwritableValue for a value that has no byte form, naming the setting.
::image::Image encode(const editor::MainWindow& w);

// The image a write sends: the window prepared for the write, then encoded.
::image::Image imageForWrite(editor::MainWindow& w);

}  // namespace configurator::image
