#pragma once

#include "Vostrane/Core/support/IntTypes.h"

// The name of an instrument by the family and variant of its identity: the
// maker's lines 5 to 10, each with an "Unknown" name for a variant it does
// not have; any other family has no name (the empty text). Static texts.
const char* GetDeviceName(NSVostrane::u8 family, NSVostrane::u8 variant);
