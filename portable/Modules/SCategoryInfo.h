#pragma once

#include "Vostrane/Core/support/IntTypes.h"

// One category (tab) of the module toolbar.
struct SCategoryInfo
{
    char const* name;
    NSVostrane::u16 red; // 16-bit colour components
    NSVostrane::u16 green;
    NSVostrane::u16 blue;
    NSVostrane::u8 itemCount; // toolbar positions: module types and spacings
};
