#pragma once
#include "configurator/editor/catalogue.h"
#include "image/image_map.h"

// Which setting of the catalogue each field of the image map stores: the
// bridge the decoder and the encoder both cross between the image's bytes
// and the window's controls.
namespace configurator::image {

// The setting of the catalogue that a field of the image map stores.
const editor::Setting& settingOf(const ::image::Field& f);

}  // namespace configurator::image
