#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "portable/File/ECableStyle.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Port/CPortManager.h"

#include <memory>
#include <string>
#include <vector>

class CPatchBackground;
class CPatchFileCurrent;
class CPatchView;
class CPerformance;
class CSynth;

// The owner of every patch of the editor: local patches, the slot patches of
// every performance, and patches waiting to be deleted. It makes patches in
// each of the ways the editor needs them, binds them to a synth slot or a
// performance slot, keeps the top patch and saves them all.
//
// Ownership: the list owns its patches. A patch leaves it only through Idle,
// which deletes a patch that has neither a window nor a performance, or
// through DeleteAll. Every CPatch* handed out observes a patch of the list
// and stays valid until then.
//
// Ports and slots: a port is usable for a slot when the port manager
// exists, the port is active and the slot is below its synth's number of
// slots. Main thread only; no locks.
class CPatchManager
{
public:
    using TPort = CPortManager::TPortNumber;
    using TSlot = CPatch::TSlot;

    // The manager the application made; null before and after.
    static inline CPatchManager* gManager = nullptr;
    // The patch background of the patch settings floater, set and cleared by
    // that floater; the manager does not use it.
    static inline CPatchBackground* gPatchFloater = nullptr;

    CPatchManager() = default;
    // Clears gManager when it is this manager; a patch still in the list
    // goes with it.
    ~CPatchManager();
    CPatchManager(CPatchManager const&) = delete;
    CPatchManager& operator=(CPatchManager const&) = delete;

    // ---- Questions
    // The top patch while it has a window, else none.
    CPatch* GetTopPatch() const;
    NSVostrane::u16 GetNumberOfPatches() const;
    NSVostrane::u16 GetNumberOfPatchesWithView() const;
    // Patches for which CPatch::NeedToBeSaved holds.
    NSVostrane::u16 GetNrOfUnsavedPatches() const;
    // The first patch of the list connected to that port and slot, or none.
    CPatch* GetConnectedPatch(TPort port, TSlot slot) const;
    // The patch is still one of the list: a patch observed since an earlier
    // pass may have gone. Compares the address only.
    bool Contains(CPatch const* patch) const;

    // ---- Making patches
    // A new empty patch appended to the list; the first patch of an empty
    // list becomes the top patch. Failures pass on with the list unchanged.
    CPatch* CreateEmptyPatch(bool openView);
    // A new local patch with nothing to ask for; none when making it failed
    // (every exception is dropped).
    CPatch* CreateEmptyLocalPatch();
    // A new empty patch sent to (download) or filled from (upload) the
    // synth's slot; none when the port is not usable for the slot. Any
    // failure ends the port and passes on.
    CPatch* CreateEmptyDownloadPatch(TPort port, TSlot slot);
    CPatch* CreateEmptyUploadPatch(TPort port, TSlot slot, bool openView);
    // A new empty patch with nothing to ask for in a slot of the performance:
    // sent to the slot when the performance is bound to a synth.
    CPatch* CreateEmptyPerformancePatch(CPerformance& performance, TSlot slot);
    // The starting patch of a slot of a new performance: empty, left dirty,
    // put into the slot, with a window only when the header enables the
    // slot.
    CPatch* CreateInitialPatchForPerformance(CPerformance& performance, TSlot slot);

    // ---- Patches from documents
    // The patch is loaded from the document (a CFileSpec names it after the
    // file and remembers the document). Load errors: a file error of the
    // kind "cannot use" or "corrupt", a missing item and any other failure
    // show alert 500128007 with the error's text (empty for another failure)
    // and answer none, leaving the new patch to the idle pass; a file error
    // of another kind is shown in alert 500128008 once the patch is in
    // place. The slot patches of a performance pass a missing item on
    // instead.
    CPatch* CreateLocalPatchFromFile(CPatchFileCurrent const& file,
                                     NSVostrane::CFileSpec const& spec);
    CPatch* CreateLocalPatchFromFile(CPatchFileCurrent const& file, std::string const& name);
    // Sent to the synth's slot; none when the port is not usable for the
    // slot. Failures after the load end the port and pass on.
    CPatch* CreateDownloadPatchFromFile(TPort port, TSlot slot, CPatchFileCurrent const& file,
                                        NSVostrane::CFileSpec const& spec);
    CPatch* CreateDownloadPatchFromFile(TPort port, TSlot slot, CPatchFileCurrent const& file,
                                        std::string const& name);
    // Into the slot of the performance: with a CFileSpec as an empty
    // performance patch is; with a name (while a performance document loads)
    // only put into the slot, also for a bound performance.
    CPatch* CreatePerformancePatchFromFile(CPerformance& performance, TSlot slot,
                                           CPatchFileCurrent const& file,
                                           NSVostrane::CFileSpec const& spec);
    CPatch* CreatePerformancePatchFromFile(CPerformance& performance, TSlot slot,
                                           CPatchFileCurrent const& file, std::string const& name);

    // ---- Binding
    // Sends an existing patch to a synth slot; a connected patch that is
    // still dirty is refused, and the slot it leaves is filled again from the
    // synth. Nothing when the port is not usable for the slot. Any failure
    // ends the port and passes on.
    void DownLoadPatch(TPort port, TSlot slot, CPatch* patch);
    // Takes a connected patch out of its slot (it stays as a local patch)
    // and fills the slot again from the synth.
    void DisconnectPatch(CPatch* patch);
    // The patch in the synth's slot (if any) leaves the slot for the new
    // one.
    void HandlePatchConnection(CPatch* newPatch, bool openView, TPort port, TSlot slot);
    void HandlePatchConnection(CPatch* newPatch, bool openView, CPerformance& performance,
                               TSlot slot);

    // ---- Saving
    // Saves every local patch with a window (CPatch::SavePatch); false at
    // the first save that fails or is cancelled.
    bool SaveAllPatches();
    // Asks about each document that needs saving, in list order, with the
    // save alert: a lone patch (CPatch::NeedToBeSaved), and once, at its
    // first slot patch, a performance document (CPerformance::NeedToBeSaved).
    // Save it (false when the save fails), pass it over, save no more (true
    // at once), or cancel (false; also when another save alert is open).
    // True at the end.
    bool SaveAllPatchesWithAlert();
    // SaveAllPatchesWithAlert, then every patch and its performance count
    // as not edited and
    // every patch window is asked to close (none asks again). False, with
    // nothing closed, when the user cancelled or a save failed.
    bool TryClosingAllPatchViews();

    // ---- Every patch
    // Top-patch election among the patches with windows (the lowest order
    // number; the first in the list on a tie), then deletion of every
    // deletable patch, then the edited marks that edits left stale are
    // computed (CPatch::RefreshEditedMark), and the windows of the patches
    // that want to close are asked to close.
    void Idle();
    void MarkAllPatchesAsNotEdited();
    void SetFocusedMorphGroup(CPatch::TMorphGroup group) const;
    // The top patch is none; every patch is deleted.
    void DeleteAll();

    // ---- Cable style and mutator-lock display
    // The style the cables of the patches are drawn in, as the preferences
    // set it (0..3): kept, and passed to every patch's window.
    void SetCableStyle(ECableStyle style);
    ECableStyle GetCableStyle() const { return fCableStyle; }
    // Shows or hides the mutator-lock mark on every panel of every patch
    // window.
    void SetMutaLockVisible(bool visible) const;

    // ---- Window order
    // Each patch window carries an order number: 0 the front window, larger
    // further back, 10000 for a new one; the numbers need not be contiguous.
    // A window opened or activated moves to the front: every other window
    // numbered below it moves one step back, it gets 0 and its patch becomes
    // the top patch (when it is one of the list). Nothing while the manager
    // itself cycles the windows (their activations would move the order a
    // second time).
    void ZMoveToTop(CPatchView* view);
    // Cycles the front window (Ctrl+Tab, Ctrl+Shift+Tab): next sends the
    // front window to the back and brings forward the one behind it;
    // previous brings forward the rearmost. Nothing with fewer than two
    // windows or while the top patch has none.
    void SelectNextPatchView();
    void SelectPrevPatchView();
    // The window of the patch connected to the synth's slot: brought
    // forward, or opened at the default place. Nothing when the port is not
    // usable for the slot or no patch is connected there.
    void OpenPatchView(TPort port, TSlot slot) const;
    // Brings forward the window of every patch connected to the synth's
    // slot; a patch without a window is left so.
    void SelectPatchIfOpen(TPort port, TSlot slot) const;

private:
    template <class TSource>
    CPatch* LocalPatchFromFile(CPatchFileCurrent const& file, TSource const& source);
    template <class TSource>
    CPatch* DownloadPatchFromFile(TPort port, TSlot slot, CPatchFileCurrent const& file,
                                  TSource const& source);
    // The patches of the list, for a walk that may meet a modal loop.
    std::vector<CPatch*> Snapshot() const;
    // Runs a step that talks to the port: whatever it throws ends the port
    // first and passes on.
    template <class TStep> static auto OnPort(TPort port, TStep step) -> decltype(step());
    // The port manager exists, the port is active and has the slot.
    static bool IsPortUsable(TPort port, TSlot slot);
    // Makes a new empty patch and binds it to the synth's slot as an upload.
    void RefillSlotFromSynth(CSynth* synth, TSlot slot);
    // The old patch has left its slot: with openView, the new patch's window
    // opens in the old window's frame (the old window is asked to close in
    // the next idle pass), or at the default place.
    static void HandOverWindow(CPatch* old, CPatch* newPatch, bool openView);
    // A patch of a performance's slot: sent to the slot of a bound synth, or
    // put into the slot of a local performance.
    void BindToPerformance(CPatch* patch, CPerformance& performance, TSlot slot);
    static void ForceSetup();

    // The patch with a window first in the window order; the first in the
    // list on a tie. None when no patch has a window.
    CPatch* FrontPatchWithView() const;

    std::vector<std::unique_ptr<CPatch>> fPatchList;
    CPatch* fTopPatch = nullptr;
    // Set while SelectNextPatchView or SelectPrevPatchView selects a window.
    bool fSwitching = false;
    ECableStyle fCableStyle = kSnake3DStyle;
};

template <class TStep> auto CPatchManager::OnPort(TPort port, TStep step) -> decltype(step())
{
    try
    {
        return step();
    }
    catch (...)
    {
        CPortManager::gManager->PortFatalExceptionHandler(port);
        throw;
    }
}
