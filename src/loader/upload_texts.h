#pragma once
#include <string>

#include "loader/upload.h"

// What the loader tells the user about an upload, in plain Russian: the
// question before a file that does not look like firmware, and the result
// line after every upload.
namespace loader {

// Asks whether to send the file all the same.
std::string wrongFileQuestion(const WrongFile& file);

// The result line: success with the units sent, or what went wrong and
// what to do.
std::string resultLine(const UploadReport& report, const UploadLimits& limits);

// "1 единица", "3 единицы", "25 единиц".
std::string unitsText(int count);

}  // namespace loader
