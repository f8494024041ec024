#pragma once

// A recording stand-in for the connected instrument while it is not built: it
// defines what portable/Port/CSynth.h declares. Every bubble handed to a synth
// is recorded with the synth and the molecules' types, in order. Call Reset()
// before each test.

#include "portable/Port/CSynth.h"

#include <typeindex>
#include <vector>

namespace NSSynthFake
{

enum class EOp
{
    kSendPerformanceCleanerBubble
};

struct SCall
{
    EOp fOp;
    CSynth const* fSynth = nullptr;
    // The dynamic types of the bubble's molecules, in order.
    std::vector<std::type_index> fMolecules;
};

struct SFake
{
    std::vector<SCall> fCalls;
};

extern SFake gFake;

void Reset();

} // namespace NSSynthFake
