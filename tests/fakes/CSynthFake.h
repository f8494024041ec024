#pragma once

// A recording stand-in for the connected instrument while it is not built: it
// defines what portable/Port/CSynth.h declares. Every bubble handed to a synth
// is recorded with the synth and the molecules' types, in order. Call Reset()
// before each test.

#include "portable/Port/CSynth.h"

#include <map>
#include <string>
#include <typeindex>
#include <vector>

namespace NSSynthFake
{

enum class EOp
{
    kSendPerformanceCleanerBubble,
    // What a slot's patch asks: fSlot is the bubble's slot, or the slot
    // asked about; fName the patch name given.
    kSendPatchUserBubble,
    kSendPatchRealTimeBubble,
    kSendPatchCleanerBubble,
    kFlushLedBlinkData,
    kSetSlotPatchName
};

struct SCall
{
    EOp fOp;
    CSynth const* fSynth = nullptr;
    // The dynamic types of the bubble's molecules, in order.
    std::vector<std::type_index> fMolecules;
    unsigned char fSlot = 4;
    std::string fName;
};

// What one synth answers. fOverflowUserBubble makes the user queue throw
// XMStreamOverflow (the bubble does not fit into one message), recorded
// first.
struct SSynthState
{
    CPerformance* fPerformance = nullptr;
    unsigned char fPortNumber = 0;
    bool fSlotLocked[4] = {false, false, false, false};
    bool fPerformanceMode = false;
    bool fNameAvailable = false;
    std::string fName;
    bool fOverflowUserBubble = false;
};

struct SFake
{
    std::vector<SCall> fCalls;
    std::map<CSynth const*, SSynthState> fSynths;
};

SSynthState& State(CSynth const* synth);
// The calls of one kind, in order.
std::vector<SCall> Calls(EOp op);

extern SFake gFake;

void Reset();

} // namespace NSSynthFake
