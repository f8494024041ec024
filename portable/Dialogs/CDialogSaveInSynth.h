#pragma once

#include "Vostrane/Core/dialogs/CModalDialog.h"
#include "Vostrane/Core/menus/CMenu.h"
#include "portable/Port/CPortManager.h"

#include <memory>
#include <string>

namespace NSVostrane
{
class CPopupButtonView;
class CPushButtonView;
class CSolidColorGroupView;
class CStaticTextView;
} // namespace NSVostrane

class CFlashData;

// The modal dialog that stores the patch of a synth slot, or the synth's
// current performance when the synth is in performance mode, into a location
// of the synth's flash memory. Built from dialog layout 134: the user picks a
// bank and a location (each location item shows what it holds now) and
// presses Save. The store is asked for in the dialog's idle passes, never
// blocking: the request goes out once the synth is free, then the dialog
// waits until the flash directory has no command pending, shows a refused
// store's reason in an alert and closes itself.
//
// The store goes to the synth on the caller's port, whichever synth holds
// the slot focus. The flash directory is looked up on every pass and never
// kept: it belongs
// to the synth object and goes with it. When the dialog's port goes inactive
// a requested or sent store is dropped (a synth plugged in later on the same
// port must not receive it) and Save is disabled; the dialog closes itself
// when another synth holds the slot focus, and otherwise stays open until
// cancelled. The last bank and location are remembered in the preferences
// record (in memory only) from one dialog to the next.
//
// The caller adopts it into the window list, primes it and runs it with
// CModalDialog::DoModalDialog. Main thread only.
class CDialogSaveInSynth : public NSVostrane::CModalDialog
{
public:
    using TPort = CPortManager::TPortNumber;
    using TSlot = CPortManager::TSlotNumber;

    static constexpr NSVostrane::s16 kDialogID = 134;

    enum class ESaveState : NSVostrane::u32
    {
        kIdle = 0,
        kRequested = 1, // Save was pressed; the request waits for a free synth
        kWaiting = 2,   // the request is out; waiting for the synth's answer
    };

    // The name is shown in the title line. Throws (and leaves nothing
    // behind) when the port has no synth.
    CDialogSaveInSynth(const std::string& name, TPort port, TSlot slot);
    ~CDialogSaveInSynth() override;

    void Draw() override;
    void HandleChangeRequests() override;
    void SetupState() override;
    void Idle() override;

    // "In Synth:  " and the name of the synth on the dialog's port.
    void BuildSynthName();
    // "Bank 1" to "Bank n" for the banks of the synth's flash directory;
    // closes the dialog instead when the port is not active.
    void BuildBankPopup();
    // The 128 locations of the chosen bank; closes the dialog instead when
    // the port is not active.
    void BuildPatchPopup();

    ESaveState GetSaveState() const { return fSaveState; }
    NSVostrane::u32 GetBankIndex() const { return fBankIndex; }
    NSVostrane::u32 GetLocationIndex() const { return fLocationIndex; }
    TPort GetPort() const { return fPort; }
    NSVostrane::CMenu const& GetBankMenu() const { return fBankMenu; }
    NSVostrane::CMenu const& GetLocationMenu() const { return fLocationMenu; }
    NSVostrane::CPushButtonView& GetStoreButton() const { return *fStoreButton; }
    NSVostrane::CPushButtonView& GetCancelButton() const { return *fCancelButton; }
    NSVostrane::CStaticTextView& GetTitleText() const { return *fTitleText; }
    NSVostrane::CStaticTextView& GetSynthText() const { return *fSynthText; }
    NSVostrane::CPopupButtonView& GetBankPopup() const { return *fBankPopup; }
    NSVostrane::CPopupButtonView& GetLocationPopup() const { return *fLocationPopup; }

private:
    // The frame drawn around the two pop-ups; not a control.
    static constexpr NSVostrane::s16 kFrameItem = 8;

    bool IsPortActive() const;
    // The directory of the kind the synth is in (performances in performance
    // mode, else patches); none without a synth.
    CFlashData* FlashData() const;

    NSVostrane::CMenu fBankMenu;
    NSVostrane::CMenu fLocationMenu;
    // Paints the dialog's background behind the controls, its children (the
    // root view paints none).
    std::unique_ptr<NSVostrane::CSolidColorGroupView> fBackground;
    std::unique_ptr<NSVostrane::CPushButtonView> fStoreButton;
    std::unique_ptr<NSVostrane::CPushButtonView> fCancelButton;
    std::unique_ptr<NSVostrane::CStaticTextView> fTitleText;
    std::unique_ptr<NSVostrane::CStaticTextView> fSynthText;
    std::unique_ptr<NSVostrane::CStaticTextView> fBankLabel;
    std::unique_ptr<NSVostrane::CStaticTextView> fLocationLabel;
    std::unique_ptr<NSVostrane::CPopupButtonView> fBankPopup;
    std::unique_ptr<NSVostrane::CPopupButtonView> fLocationPopup;
    NSVostrane::u32 fBankIndex = 0;
    NSVostrane::u32 fLocationIndex = 0;
    std::string fName;
    ESaveState fSaveState = ESaveState::kIdle;
    TPort fPort;
    TSlot fSlot;
};
