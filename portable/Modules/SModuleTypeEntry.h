#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "portable/Modules/SConnectorInfo.h"
#include "portable/Modules/SModuleInfo.h"

// One module type of the catalogue as the toolbar and the panel layouts see it.
struct SModuleTypeEntry
{
    static constexpr NSVostrane::u8 kNone = 255;

    NSVostrane::u8 type;
    SModuleInfo const* info;       // null for the name bar, which has no record
    char const* recordName;        // e.g. "kOscA2ModuleInfo"; "" for the name bar
    NSVostrane::u8 category;       // kNone: not on the toolbar
    NSVostrane::u8 toolbarIndex;   // position within the category; kNone when not on it
    NSVostrane::s16 layoutId;      // "PANL" resource id; -1 when the panel is built by hand
    NSVostrane::s16 bitmapId;      // toolbar bitmap id; -1 when none
    char const* toolbarName;       // given name of a hand-built type; "" for layout types
    bool lockedByDefault;          // new modules start locked against the patch mutator
    SConnectorInfo const* inputs;  // [info->inputCount], null when none
    SConnectorInfo const* outputs; // [info->outputCount], null when none
    // Per parameter, the single text id that the panel layout binds; kNone for none.
    NSVostrane::u8 const* panelText;
};
