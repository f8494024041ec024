/*
 * Logs what happens to each button part in gCalls and keeps the last state per part in gStates, so
 * that a drop-down draw can be logged with the state it was drawn in. Construction adds the map
 * entry and destruction removes it, while the log entries stay until Reset().
 */
#include "tests/fakes/CFrameButtonGUIFake.h"

#include <algorithm>
#include <map>

namespace NSFrameButtonGUIFake
{

std::vector<SCall> gCalls;

namespace
{
// The state each living part was last given.
std::map<CFrameButtonGUI const*, int> gStates;
} // namespace

void Reset()
{
    gCalls.clear();
    gStates.clear();
}

std::vector<SCall> Calls(SCall::EOp op)
{
    std::vector<SCall> found;
    std::copy_if(gCalls.begin(), gCalls.end(), std::back_inserter(found),
                 [op](SCall const& c) { return c.fOp == op; });
    return found;
}

} // namespace NSFrameButtonGUIFake

using NSFrameButtonGUIFake::gCalls;
using NSFrameButtonGUIFake::SCall;

CFrameButtonGUI::CFrameButtonGUI(NSVostrane::CView*, EFrameSize frameSize)
{
    NSFrameButtonGUIFake::gStates[this] = kFlat;
    gCalls.push_back(SCall{SCall::kConstruct, this, frameSize, {}});
}

CFrameButtonGUI::~CFrameButtonGUI()
{
    NSFrameButtonGUIFake::gStates.erase(this);
}

void CFrameButtonGUI::SetState(EButtonState state)
{
    NSFrameButtonGUIFake::gStates[this] = state;
    gCalls.push_back(SCall{SCall::kSetState, this, state, {}});
}

void CFrameButtonGUI::DrawDropDown(NSVostrane::CLocalRect const& rect)
{
    // The lookup inserts 0 for a part without an entry, as happens when Reset() ran after the part
    // was made.
    gCalls.push_back(SCall{SCall::kDrawDropDown, this, NSFrameButtonGUIFake::gStates[this], rect});
}
