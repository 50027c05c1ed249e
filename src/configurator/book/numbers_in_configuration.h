#pragma once
#include <string>
#include <string_view>

namespace configurator::book {

// The numbers a configuration file's bytes dial (the owners' numbers and
// the balance request's), blank-separated, in the image's order: what the
// book of panels searches.
std::string numbersInConfiguration(std::string_view bytes);

}  // namespace configurator::book
