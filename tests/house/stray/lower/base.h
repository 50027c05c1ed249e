#pragma once
// A shared header that reaches up into a feature.
#include "upper/feature.h"
