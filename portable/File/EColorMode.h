#pragma once

// The button-face scheme of parameters in no morph group, chosen in the
// preferences: 0 is the start-up one. Kept in the preferences by number.
enum EColorMode : int
{
    kColorModeStandard = 0,
    kColorModeGrey = 1
};
