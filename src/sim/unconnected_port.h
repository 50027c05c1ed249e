#pragma once
#include "platform/unconnected_port.h"

namespace sim {

using UnconnectedPort = platform::UnconnectedPort;

}  // namespace sim
