/*
 * Answers for a performance from a map in gFake keyed by its address, and logs the connect,
 * disconnect and edit requests in one list. Connecting a patch is logged without changing any
 * state, whereas SetEdited also makes IsEdited answer true.
 */
#include "tests/fakes/CPerformanceFake.h"

#include <algorithm>
#include <iterator>

namespace NSPerformanceFake
{

SFake gFake;

void Reset()
{
    gFake = SFake();
}

SPerformanceState& State(CPerformance const* performance)
{
    // A performance not seen before gets an entry with the defaults: no synth, an empty name,
    // neither void nor edited.
    return gFake.fPerformances[performance];
}

std::vector<SCall> Calls(EOp op)
{
    std::vector<SCall> found;
    std::copy_if(gFake.fCalls.begin(), gFake.fCalls.end(), std::back_inserter(found),
                 [op](SCall const& c) { return c.fOp == op; });
    return found;
}

} // namespace NSPerformanceFake

using namespace NSPerformanceFake;

void CPerformance::ConnectPatch(TSlot slot, CPatch* patch, bool download)
{
    gFake.fCalls.push_back(SCall{EOp::kConnectPatch, this, slot.fValue, patch, download});
}

void CPerformance::DisconnectPatch(TSlot slot)
{
    gFake.fCalls.push_back(SCall{EOp::kDisconnectPatch, this, slot.fValue, nullptr, false});
}

CSynth* CPerformance::GetSynth() const
{
    return State(this).fSynth;
}

std::string CPerformance::GetName() const
{
    return State(this).fName;
}

bool CPerformance::IsVoidPerformance() const
{
    return State(this).fVoid;
}

bool CPerformance::IsEdited() const
{
    return State(this).fEdited;
}

void CPerformance::SetEdited()
{
    // The 4 equals SCall's default for fSlot, as this request names no slot.
    gFake.fCalls.push_back(SCall{EOp::kSetEdited, this, 4, nullptr, false});
    State(this).fEdited = true;
}
