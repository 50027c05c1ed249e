#pragma once
#include "configurator/editor/main_window.h"
#include "configurator/link/session.h"
#include "link/line.h"
