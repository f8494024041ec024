#pragma once

// A recording stand-in for the patch document while it is not built: it
// defines what portable/Patch/CPatch.h declares. Each patch answers the focus
// the test set in its state; every call that changes the patch is recorded
// in order, from any patch. With fApply set (the default) the selection calls
// mark the panels as the patch's selection would (SetSelectedAndInvalidate)
// and InternalSetFocus moves the focus. Call Reset() before each test.

#include "messages/NSFile_V7/CParamSpec.h"
#include "portable/Patch/CPatch.h"

#include <map>
#include <ostream>
#include <vector>

class CPanel;

namespace NSPatchFake
{

enum class EOp
{
    kInternalSetFocus, // fSpec
    kAddToSelection,   // fPanel
    kRemoveFromSelection,
    kClearSelection
};

char const* Name(EOp op);

struct SCall
{
    EOp fOp;
    CPatch const* fPatch = nullptr;
    CPanel* fPanel = nullptr;
    NSFile_V7::CParamSpec fSpec;

    friend bool operator==(SCall const&, SCall const&) = default;
};
std::ostream& operator<<(std::ostream& out, SCall const& c);

// What one patch answers, and its selection.
struct SPatchState
{
    bool fLocked = false;
    unsigned char fVariation = 0;
    CPatch::TMorphGroup fMorphGroup{CPatch::TMorphGroup::kNone};
    NSFile_V7::CParamSpec fFocus{NSFile_V7::kPatchSettings, 1, 0};
    std::vector<CPanel*> fSelection;
};

struct SFake
{
    std::vector<SCall> fCalls;
    bool fApply = true;
    std::map<CPatch const*, SPatchState> fPatches;
};

extern SFake gFake;

void Reset();
SPatchState& State(CPatch const* patch);
// The calls of one kind, in order.
std::vector<SCall> Calls(EOp op);

} // namespace NSPatchFake
