#pragma once
#include <map>
#include <string>

#include "image/image_map.h"

// Settings as the image codec sees them: each by its key (SettingKey), its
// value as text in the form the configuration file writes it ("1" for a
// checked box, "143" for a mark mask, "-30" for a temperature, "v" for a
// marked cell, the colour code of a highlight).
namespace image {

using SettingValues = std::map<std::string, std::string>;

// One value given to one setting; a read is a sequence of them, in order,
// since each assignment runs its control's reaction.
struct Assignment {
    const Field* field;  // of the image map; settingKey names the setting
    std::string value;
    // Taken only while the setting's control is enabled (it is left as it
    // is otherwise).
    bool whileEnabled = false;
    bool operator==(const Assignment&) const = default;
};

}  // namespace image
