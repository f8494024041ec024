#pragma once

// A recording stand-in for the focus and selection operations of the real
// patch while their bodies are not built: it defines InternalSetFocus,
// AddToSelection, RemoveFromSelection, ClearSelection and PossibleSetNewFocus of
// portable/Patch/CPatch.h, which the panels and the handlers call, for tests that link the
// real patch document. It records each call and changes nothing. Call
// Reset() before each test.

#include "messages/NSFile_V7/CParamSpec.h"

#include <vector>

class CPanel;
class CPatch;

namespace NSPatchFocusFake
{

enum class EOp
{
    kInternalSetFocus, // fSpec
    kAddToSelection,   // fPanel
    kRemoveFromSelection,
    kClearSelection,
    kPossibleSetNewFocus
};

struct SCall
{
    EOp fOp;
    CPatch const* fPatch = nullptr;
    CPanel* fPanel = nullptr;
    NSFile_V7::CParamSpec fSpec;
};

extern std::vector<SCall> gCalls;

void Reset();

} // namespace NSPatchFocusFake
