#pragma once
#include <string>
#include <vector>

#include "image/image_map.h"
#include "image/setting_values.h"
#include "platform/error.h"

// Setting values into the bytes of a configuration image.
namespace image {

// What a write fills in before the image is built, for the user to see: an
// access code of fewer than two characters becomes the default "5j", and
// every name shorter than four characters is filled up with "x". Only the
// settings that change, the access code first, then the names in image order.
std::vector<Assignment> fillInsForWrite(const SettingValues& values);

// The image of the settings; `values` holds every setting of the image map.
// Spare bits and bytes, and the bytes after a text's terminator, are 0. A
// two-entry list stored as one bit is on only with entry 1 selected. A
// value that has no byte form (nothing selected in a list stored as a whole
// byte, a number that is not a whole number or out of range, a text longer
// than its room) raises UnwritableValue naming the setting.
Image encodeSettings(const SettingValues& values);

// What encodeSettings raises: the refusal with the key of the setting at fault.
class UnwritableValue : public platform::Error {
public:
    UnwritableValue(std::string key, std::string reason, const std::string& description)
        : platform::Error(platform::errc::InvalidPropertyValue, description), key_(std::move(key)),
          reason_(std::move(reason)) {}
    const std::string& key() const { return key_; }
    // Why the value has no byte form, without what that keeps from happening.
    const std::string& reason() const { return reason_; }

private:
    std::string key_;
    std::string reason_;
};

}  // namespace image
