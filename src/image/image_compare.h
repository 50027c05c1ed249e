#pragma once
#include <vector>

#include "image/image_map.h"

namespace image {

// The fields of the image map whose stored content differs between two
// images: the bit of a bit field, the byte of a byte field, the characters
// of a text or dial record up to and including its terminator as `sent`
// holds it. Bits and bytes that no setting holds (spare ones, bytes after
// a terminator) and the flag that the panel sets itself are not compared.
std::vector<const Field*> differingFields(const Image& sent, const Image& stored);

}  // namespace image
