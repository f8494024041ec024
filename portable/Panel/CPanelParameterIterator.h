#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "portable/Panel/CPanel.h"

#include <vector>

class CPnlControl;

// Walks the controls of one panel in parameter order (a control stands at
// the index of its parameter number) and jumps to the next or previous
// parameter in the order the module type wants its parameters visited; both
// jumps wrap around. It owns nothing and is valid while the panel and its
// controls do not change. Navigating from the end, or from a parameter the
// type's order does not list, stays where it is. Main thread only.
class CPanel::CParameterIterator
{
public:
    // Stands on control param, or at the end when param is not below the
    // number of controls.
    CParameterIterator(CPanel const* panel, NSVostrane::u8 param);
    CParameterIterator(CPanel* panel, NSVostrane::u8 param);

    // One control on in parameter order; the last control's next is the end.
    CParameterIterator& operator++();
    // The control the iterator stands on (none for a parameter without a
    // control); not at the end.
    CPnlControl* operator*() const;
    // The distance of the position from the first control.
    NSVostrane::u8 GetParamNo() const;
    bool IsAtEnd() const;
    // To the control of the type's next (previous) parameter after (before)
    // the current one.
    void NavNextParam();
    void NavPrevParam();

private:
    void MoveTo(NSVostrane::u8 param);

    std::vector<CPnlControl*>::const_iterator fPosition;
    std::vector<CPnlControl*> const* fControls;
    CPanel const* fPanel;
};
