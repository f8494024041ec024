#pragma once

#include "portable/Port/CPortManager.h"

#include <vector>

class CPatch;
class CPatchFileCurrent;
class CPerformance;
class CPerformanceFileCurrent;
class CSynth;

namespace NSVostrane
{
class CFileSpec;
}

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
    // A new performance "Empty perf": four empty slot patches with nothing
    // to ask for, every slot enabled, slot A with the keyboard and the focus.
    static CPerformance* CreateNewPerformance();
    // A new performance that asks for nothing.
    static CPerformance* CreateLocalPerformance();
    // A new performance sent to the port's synth; none, and nothing made,
    // without a port manager, with the port inactive or without a synth.
    static CPerformance* CreateDownloadPerformance(TPort port);
    // A new performance read in from the synth: its four slot patches are
    // left dirty and it is bound as an upload.
    static CPerformance* CreateInitialPerformanceForSynth(CSynth& synth);
    // A void performance "New perf" around the patch, in slot A with the
    // keyboard and the focus, sent to the synth; the other slots get empty
    // patches with nothing to ask for.
    static CPerformance* CreateDownloadPerformanceFromPatch(CSynth* synth, CPatch& patch);

    // ---- Performances from documents
    // Errors: a missing item shows alert 500128007 with its text and answers
    // none (the local variant passes it on); a file error passes on; any
    // other error of the editor passes on as a file error with its text. A
    // performance left unfinished stays in the list for the idle pass.
    //
    // The same as the patch variant, around a patch loaded from a document.
    // A file error of the kind "cannot use" or "corrupt" shows alert
    // 500128007 and answers none; one of another kind is shown in alert
    // 500128008 at the end.
    static CPerformance* CreateDownloadPerformanceFromPatch(CSynth* synth,
                                                            CPatchFileCurrent const& document,
                                                            NSVostrane::CFileSpec const& spec);
    // A performance document, sent to the port's synth; none, and nothing
    // made, without the synth, as for a new one.
    static CPerformance* CreateDownloadPerformanceFromFile(TPort port,
                                                           CPerformanceFileCurrent const& document,
                                                           NSVostrane::CFileSpec const& spec);
    static CPerformance* CreateLocalPerformanceFromFile(CPerformanceFileCurrent const& document,
                                                        NSVostrane::CFileSpec const& spec);

    // ---- Saving
    // To the performance's document while its name still gives the
    // performance name, else to a file chosen in the save dialog, after
    // which the performance is named after that file. False when cancelled
    // or failed; a file error is shown in an alert.
    static bool SavePerformance(CPerformance* performance);
    // Saves each performance in list order, passing over one whose synth has
    // not sent its settings or is in patch mode, and a local void one. False
    // at the first that is not saved.
    static bool SaveAll();

    // The performances of the list.
    static std::size_t GetNumberOfPerformances();
    // Deletes every deletable performance, then computes the edited marks
    // that edits left stale (CPerformance::RefreshEditedMark).
    static void Idle();
    // Deletes every performance.
    static void DeleteAll();

private:
    // The performances of the list, for a walk that may meet a modal loop.
    static std::vector<CPerformance*> Snapshot();
    // The performance is still one of the list.
    static bool Contains(CPerformance const* performance);
    // An initial patch for the slot, with nothing to ask for, its name in
    // the header.
    static void FillSlot(CPerformance& performance, unsigned char slot);
    static void GiveSlotAKeyboardAndFocus(CPerformance& performance);
    // The synth of an active port; none without a port manager.
    static CSynth* ActiveSynth(TPort port);
};
