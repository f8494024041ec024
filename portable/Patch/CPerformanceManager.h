#pragma once

#include "portable/Port/CPortManager.h"

class CPatch;
class CPerformance;
class CSynth;

// The owner of every performance of the editor. It makes performances in the
// ways the editor needs them, answers the performance of the front patch
// window, and deletes a performance once nothing holds it. Every synth gets
// its performance through it.
//
// It has no instance: its list is private to its source file. The list owns
// its performances; one leaves it only through Idle, which deletes a
// performance that is not loading, not bound and has no slot patch with a
// window, or through DeleteAll. Its slot patches are the patch manager's
// (CPatchManager::gManager, which must exist to make a performance). Every
// CPerformance* handed out observes one of the list and stays valid until
// then.
//
// Idle runs before the patch manager's, so that the slot patches a deleted
// performance leaves behind are deleted in the same pass. Main thread only.
class CPerformanceManager
{
public:
    using TPort = CPortManager::TPortNumber;

    CPerformanceManager() = delete;

    // The top patch's performance; none without a top patch or when it sits
    // in no performance.
    static CPerformance* GetTopPerformance();
    // A new default performance appended to the list.
    static CPerformance* CreateEmptyPerformance();
    // A new performance read in from the synth: its four slot patches are
    // left dirty and it is bound as an upload.
    static CPerformance* CreateInitialPerformanceForSynth(CSynth& synth);

    // Deletes every deletable performance.
    static void Idle();
    // Deletes every performance.
    static void DeleteAll();
};
