#pragma once

// A recording stand-in for the framed button drawing part while it is not
// built: it defines what gui/CFrameButtonGUI.h declares, draws nothing and
// records each part's state changes and drop-down draws in order. Call
// Reset() before each test.

#include "Vostrane/Core/geometry/CLocalRect.h"
#include "gui/CFrameButtonGUI.h"

#include <vector>

namespace NSFrameButtonGUIFake
{

struct SCall
{
    enum EOp
    {
        kConstruct,
        kSetState,
        kDrawDropDown
    };
    EOp fOp;
    CFrameButtonGUI const* fPart = nullptr;
    int fValue = 0; // the frame size, the state, or the state drawn
    NSVostrane::CLocalRect fRect;
};

extern std::vector<SCall> gCalls;

void Reset();
// The calls of one kind, in order.
std::vector<SCall> Calls(SCall::EOp op);

} // namespace NSFrameButtonGUIFake
