#pragma once
#include <string>

#include "configurator/doctor/doctor.h"

namespace configurator::doctor {

// The report as text for a person: for each port checked what was found,
// what shows it and what to do, then the serial devices there are.
std::string reportText(const Report& report);

}  // namespace configurator::doctor
