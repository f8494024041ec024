#pragma once

// A recording stand-in for the performance while it is not built: it defines
// what portable/Patch/CPerformance.h declares. Each performance answers what
// the test set in its state; ConnectPatch, DisconnectPatch and SetEdited are
// recorded in order, from any performance, and SetEdited marks the state
// edited. Call Reset() before each test.

#include "portable/Patch/CPerformance.h"

#include <map>
#include <string>
#include <vector>

namespace NSPerformanceFake
{

enum class EOp
{
    kConnectPatch,    // fSlot, fPatch, fDownload
    kDisconnectPatch, // fSlot
    kSetEdited
};

struct SCall
{
    EOp fOp;
    CPerformance const* fPerformance = nullptr;
    unsigned char fSlot = 4;
    CPatch* fPatch = nullptr;
    bool fDownload = false;
};

// What one performance answers.
struct SPerformanceState
{
    CSynth* fSynth = nullptr;
    std::string fName;
    bool fVoid = false;
    bool fEdited = false;
};

struct SFake
{
    std::vector<SCall> fCalls;
    std::map<CPerformance const*, SPerformanceState> fPerformances;
};

extern SFake gFake;

void Reset();
SPerformanceState& State(CPerformance const* performance);
// The calls of one kind, in order.
std::vector<SCall> Calls(EOp op);

} // namespace NSPerformanceFake
