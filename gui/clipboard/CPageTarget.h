#pragma once

#include "Vostrane/Core/support/IntTypes.h"

class CPatch;

// One knob page of the parameter pages floater: the source of a page drag
// onto a module panel. The floater fills the record when a page button is
// pressed; the drag only observes it.
class CPageTarget
{
public:
    // The top patch when the button was pressed; not owned.
    CPatch* fPatch = nullptr;
    // 0..14: row × 3 + column.
    NSVostrane::u8 fPage = 0;
    // The module's parameters go on into the row's following pages.
    bool fWholeRow = false;
};
