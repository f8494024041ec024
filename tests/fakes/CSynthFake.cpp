#include "tests/fakes/CSynthFake.h"

#include "messages/CBubble.h"
#include "messages/CMolecule.h"

namespace NSSynthFake
{

SFake gFake;

void Reset()
{
    gFake = SFake();
}

} // namespace NSSynthFake

void CSynth::SendPerformanceCleanerBubble(CBubble& bubble)
{
    NSSynthFake::SCall call{NSSynthFake::EOp::kSendPerformanceCleanerBubble, this, {}};
    for (auto const& molecule : bubble.fMolecules)
        call.fMolecules.emplace_back(typeid(*molecule));
    NSSynthFake::gFake.fCalls.push_back(std::move(call));
}
