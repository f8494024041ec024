#pragma once

// A recording stand-in for the patch document while it is not built: it
// defines what portable/Patch/CPatch.h declares. Each patch answers the focus
// the test set in its state; every call that changes the patch is recorded
// in order, from any patch. With fApply set (the default) the selection calls
// mark the panels as the patch's selection would (SetSelectedAndInvalidate)
// and InternalSetFocus moves the focus. The edit-cycle outputs keep what
// they are given (a real-time bubble's molecules, a pair) in fOutputs, after
// the test's fOnRealTime hook has seen a real-time bubble (to apply it to its
// modules, as the patch would). Each patch has an empty morph map with
// variations 0 to 9 that the test may fill. Call Reset() before each test.

#include "messages/CBubble.h"
#include "messages/NSFile_V7/CParamSpec.h"
#include "portable/Patch/CMorphMap.h"
#include "portable/Patch/CPatch.h"
#include "portable/Patch/CPatchParamSetting.h"
#include "portable/Patch/CUndoRedoPair.h"

#include <functional>
#include <list>
#include <map>
#include <memory>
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

// The variations 0 to 9 and a morph map over them.
struct SMorphs
{
    SMorphs();
    CPatchParamSetting fSettings;
    CMorphMap fMap{fSettings};
};

// What one patch answers, and its selection.
struct SPatchState
{
    bool fLocked = false;
    unsigned char fVariation = 0;
    CPatch::TMorphGroup fMorphGroup{CPatch::TMorphGroup::kNone};
    NSFile_V7::CParamSpec fFocus{NSFile_V7::kPatchSettings, 1, 0};
    std::vector<CPanel*> fSelection;
    std::shared_ptr<SMorphs> fMorphs = std::make_shared<SMorphs>();
};

// The four edit-cycle outputs of the patch.
enum class EOutput
{
    kRealTime,     // RealTimeBubbleOutput: fMolecules
    kUndoRealTime, // UndoRealTimeBubbleOutput: fPair
    kUndoUser,     // UndoUserBubbleOutput: fPair
    kAddPair       // AddUndoRedoBubblePair: fPair
};

struct SOutput
{
    EOutput fKind;
    CPatch const* fPatch = nullptr;
    std::list<std::unique_ptr<CMolecule>> fMolecules;
    std::unique_ptr<CUndoRedoPair> fPair;
};

struct SFake
{
    std::vector<SCall> fCalls;
    bool fApply = true;
    std::map<CPatch const*, SPatchState> fPatches;
    std::vector<SOutput> fOutputs;
    std::function<void(CPatch&, CBubble const&)> fOnRealTime;
};

extern SFake gFake;

void Reset();
SPatchState& State(CPatch const* patch);
// The calls of one kind, in order.
std::vector<SCall> Calls(EOp op);
// The outputs of one kind, in order.
std::vector<SOutput const*> Outputs(EOutput kind);

} // namespace NSPatchFake
