#include "tests/fakes/CSynthFake.h"

#include "messages/CBubble.h"
#include "messages/CMolecule.h"
#include "portable/Utility/XMStreamOverflow.h"

#include <algorithm>
#include <iterator>

namespace NSSynthFake
{

SFake gFake;

void Reset()
{
    gFake = SFake();
}

SSynthState& State(CSynth const* synth)
{
    return gFake.fSynths[synth];
}

std::vector<SCall> Calls(EOp op)
{
    std::vector<SCall> found;
    std::copy_if(gFake.fCalls.begin(), gFake.fCalls.end(), std::back_inserter(found),
                 [op](SCall const& c) { return c.fOp == op; });
    return found;
}

namespace
{

SCall BubbleCall(EOp op, CSynth const* synth, CBubble const& bubble)
{
    SCall call{op, synth, {}, bubble.fSlot.fValue, {}};
    for (auto const& molecule : bubble.fMolecules)
        call.fMolecules.emplace_back(typeid(*molecule));
    return call;
}

} // namespace

} // namespace NSSynthFake

using namespace NSSynthFake;

void CSynth::SendPerformanceCleanerBubble(CBubble& bubble)
{
    gFake.fCalls.push_back(BubbleCall(EOp::kSendPerformanceCleanerBubble, this, bubble));
}

CPerformance* CSynth::GetPerformance() const
{
    return State(this).fPerformance;
}

NSVostrane::u8 CSynth::GetPortNumber() const
{
    return State(this).fPortNumber;
}

void CSynth::SendPatchUserBubble(CBubble& bubble) const
{
    gFake.fCalls.push_back(BubbleCall(EOp::kSendPatchUserBubble, this, bubble));
    if (State(this).fOverflowUserBubble)
        throw XMStreamOverflow();
}

void CSynth::SendPatchRealTimeBubble(CBubble& bubble) const
{
    gFake.fCalls.push_back(BubbleCall(EOp::kSendPatchRealTimeBubble, this, bubble));
}

void CSynth::SendPatchCleanerBubble(CBubble& bubble) const
{
    gFake.fCalls.push_back(BubbleCall(EOp::kSendPatchCleanerBubble, this, bubble));
}

bool CSynth::IsSlotLocked(TSlot slot) const
{
    return slot.fValue < 4 && State(this).fSlotLocked[slot.fValue];
}

bool CSynth::IsInPerformanceMode() const
{
    return State(this).fPerformanceMode;
}

bool CSynth::IsSynthNameAvailable() const
{
    return State(this).fNameAvailable;
}

std::string CSynth::GetSynthName() const
{
    return State(this).fName;
}

void CSynth::FlushLedBlinkData(TSlot slot)
{
    gFake.fCalls.push_back(SCall{EOp::kFlushLedBlinkData, this, {}, slot.fValue, {}});
}

void CSynth::SetSlotPatchName(TSlot slot, std::string const& name)
{
    gFake.fCalls.push_back(SCall{EOp::kSetSlotPatchName, this, {}, slot.fValue, name});
}
