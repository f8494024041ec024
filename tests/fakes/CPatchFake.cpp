/*
 * Stands in for CPatch with the test data in a map in gFake keyed by the patch's address; the
 * constructor creates the entry and the destructor erases it. The focus and selection calls first
 * append to a log shared by all patches and then, if fApply is set, change the state. With fApply
 * off a test sees the requests while focus and selection stay as they were.
 */
#include "tests/fakes/CPatchFake.h"

#include "portable/Panel/CPanel.h"
// The patch's owned maps, headers, variations and load are left empty by the
// stand-in's constructor; its destructor still needs their types.
#include "portable/Patch/CCtrlMap.h"
#include "portable/Patch/CKnobMap.h"
#include "portable/Patch/CMorphMap.h"
#include "portable/Patch/CPatchHeader.h"
#include "portable/Patch/CPatchLoad.h"
#include "portable/Patch/CPatchParamSetting.h"

#include <algorithm>
#include <iterator>

namespace NSPatchFake
{

SFake gFake;

void Reset()
{
    // This also turns fApply back on and drops the states of living patches, which reappear with
    // defaults at the next lookup.
    gFake = SFake();
}

SPatchState& State(CPatch const* patch)
{
    return gFake.fPatches[patch];
}

std::vector<SCall> Calls(EOp op)
{
    std::vector<SCall> found;
    std::copy_if(gFake.fCalls.begin(), gFake.fCalls.end(), std::back_inserter(found),
                 [op](SCall const& c) { return c.fOp == op; });
    return found;
}

char const* Name(EOp op)
{
    switch (op)
    {
    case EOp::kInternalSetFocus:
        return "InternalSetFocus";
    case EOp::kAddToSelection:
        return "AddToSelection";
    case EOp::kRemoveFromSelection:
        return "RemoveFromSelection";
    case EOp::kClearSelection:
        return "ClearSelection";
    }
    return "?";
}

std::ostream& operator<<(std::ostream& out, SCall const& c)
{
    return out << Name(c.fOp) << "(" << c.fPatch << ", " << c.fPanel << ", "
               << int(c.fSpec.fContext) << "/" << int(c.fSpec.fModuleId) << "/"
               << int(c.fSpec.fParamNumber) << ")";
}

} // namespace NSPatchFake

using namespace NSPatchFake;

CPatch::CPatch(bool, NSVostrane::CGlobalRect const*)
{
    // Called for its side effect: the lookup inserts the default state for this patch.
    State(this);
}

CPatch::~CPatch()
{
    gFake.fPatches.erase(this);
}

bool CPatch::IsLocked() const
{
    return State(this).fLocked;
}

NSVostrane::u8 CPatch::GetFocusedParamSetting() const
{
    return State(this).fVariation;
}

CPatch::TMorphGroup CPatch::GetFocusedMorphGroup() const
{
    return State(this).fMorphGroup;
}

NSFile_V7::CParamSpec CPatch::GetParamFocus() const
{
    return State(this).fFocus;
}

void CPatch::InternalSetFocus(NSFile_V7::CParamSpec const& spec)
{
    gFake.fCalls.push_back(SCall{EOp::kInternalSetFocus, this, nullptr, spec});
    if (gFake.fApply)
        State(this).fFocus = spec;
}

void CPatch::AddToSelection(CPanel* panel)
{
    gFake.fCalls.push_back(SCall{EOp::kAddToSelection, this, panel, {}});
    if (!gFake.fApply)
        return;
    State(this).fSelection.push_back(panel);
    // The panel is followed here, so it must be a live one when fApply is set; with fApply off the
    // pointer is just logged.
    panel->SetSelectedAndInvalidate(true);
}

void CPatch::RemoveFromSelection(CPanel* panel)
{
    gFake.fCalls.push_back(SCall{EOp::kRemoveFromSelection, this, panel, {}});
    if (!gFake.fApply)
        return;
    std::vector<CPanel*>& selection = State(this).fSelection;
    const auto at = std::find(selection.begin(), selection.end(), panel);
    // Removing a panel that is not selected is still logged, but changes neither the list nor the
    // panel's mark.
    if (at == selection.end())
        return;
    selection.erase(at);
    panel->SetSelectedAndInvalidate(false);
}

void CPatch::ClearSelection()
{
    gFake.fCalls.push_back(SCall{EOp::kClearSelection, this, nullptr, {}});
    if (!gFake.fApply)
        return;
    // The panels are unmarked before the list is cleared, since afterwards it no longer tells
    // which ones to unmark.
    for (CPanel* panel : State(this).fSelection)
        panel->SetSelectedAndInvalidate(false);
    State(this).fSelection.clear();
}
