#include "tests/fakes/CPatchFocusFake.h"

#include "portable/Patch/CPatch.h"

namespace NSPatchFocusFake
{

std::vector<SCall> gCalls;

void Reset()
{
    gCalls.clear();
}

} // namespace NSPatchFocusFake

using namespace NSPatchFocusFake;

void CPatch::InternalSetFocus(NSFile_V7::CParamSpec const& spec)
{
    gCalls.push_back(SCall{EOp::kInternalSetFocus, this, nullptr, spec});
}

void CPatch::AddToSelection(CPanel* panel)
{
    gCalls.push_back(SCall{EOp::kAddToSelection, this, panel, {}});
}

void CPatch::RemoveFromSelection(CPanel* panel)
{
    gCalls.push_back(SCall{EOp::kRemoveFromSelection, this, panel, {}});
}

void CPatch::ClearSelection()
{
    gCalls.push_back(SCall{EOp::kClearSelection, this, nullptr, {}});
}

void CPatch::PossibleSetNewFocus()
{
    gCalls.push_back(SCall{EOp::kPossibleSetNewFocus, this, nullptr, {}});
}
