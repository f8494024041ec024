#pragma once

#include "Vostrane/Core/dialogs/CModalDialog.h"
#include "portable/Port/CFlashEntry.h"
#include "portable/Port/CPortManager.h"
#include "portable/Port/EFlashFileType.h"

#include <functional>
#include <memory>
#include <string>

namespace NSVostrane
{
class CFileSpec;
class CMenu;
class CPopupButtonView;
class CProgressBarView;
class CPushButtonView;
class CRadioButtonGroupView;
class CRadioButtonView;
class CSolidColorGroupView;
class CStaticTextView;
class CStringList;
} // namespace NSVostrane

class CFlashDumper;

// What the two bank transfer dialogs share: a modal dialog over one synth
// port that starts, stops and watches the port's bank transfer worker
// (CFlashDumper), which runs in idle time and writes its lines into the
// dialog's log. The dialog shows the worker's state at every set-up pass:
// the bank and type chosen, the file being handled and the progress while
// a transfer runs, the result ("Dump OK", "Dump Error") afterwards. Close
// is refused while a transfer runs; a dialog destroyed all the same (the
// program ending, or a quit request, which closes it with Close disabled)
// first ends its transfer, so the worker never writes into a log that is
// gone. With the port gone every control but Close is
// disabled.
//
// Items both layouts share: 1 Close (default and cancel), 2 Start, 3 Stop,
// 4 Show Log, 5 the bank label, 6 the bank pop-up, 7 the frame drawn around
// the status and the progress, 8 the progress bar, 9 the status, 10 the list
// file's name, 11 Browse; the two type radio buttons (performances first)
// are given by the dialog. Main thread only.
class CBankTransferDialog : public NSVostrane::CModalDialog
{
public:
    using TPortNumber = CPortManager::TPortNumber;
    using TBank = CFlashEntry::TBank;

    // The log: the newest 100 lines of at most 60 characters.
    static constexpr NSVostrane::u16 kLogLines = 100;
    static constexpr long kLogLineLength = 60;

    ~CBankTransferDialog() override;

    void Draw() override;

    // Opens the log window over the dialog's log and runs it modally. Its
    // title tells the last transfer's result.
    void ShowLog();

    TPortNumber GetPort() const { return fPort; }
    TBank GetBank() const { return fBank; }
    EFlashFileType GetFileType() const { return fFileType; }
    NSVostrane::CStringList& GetLog() const { return *fLog; }
    // The log window's title: "Log" unless the port is active and its last
    // transfer ended (done or failed).
    std::string GetLogTitle() const;

    // The controls, for what drives the dialog as a user would.
    NSVostrane::CPushButtonView& GetCloseButton() const { return *fClose; }
    NSVostrane::CPushButtonView& GetStartButton() const { return *fStart; }
    NSVostrane::CPushButtonView& GetStopButton() const { return *fStop; }
    NSVostrane::CPushButtonView& GetShowLogButton() const { return *fShowLog; }
    NSVostrane::CPushButtonView& GetBrowseButton() const { return *fBrowse; }
    NSVostrane::CPopupButtonView& GetBankPopup() const { return *fBankPopup; }
    NSVostrane::CRadioButtonGroupView& GetTypeRadios() const { return *fTypeRadios; }
    NSVostrane::CProgressBarView& GetProgressBar() const { return *fProgress; }
    NSVostrane::CStaticTextView& GetStatusText() const { return *fStatus; }
    NSVostrane::CStaticTextView& GetFileText() const { return *fFileText; }
    // The bank menu of a type: items 1 to N, N the synth's banks of it.
    const NSVostrane::CMenu& GetBankMenu(EFlashFileType type) const;

protected:
    struct SLayout
    {
        NSVostrane::s16 fDialogID;
        // The title's start; the synth's status text follows.
        const char* fTitle;
        // What the log window's title says of a finished transfer.
        const char* fLogName;
        NSVostrane::s16 fPerformancesItem;
        NSVostrane::s16 fPatchesItem;
    };

    // The port must have a synth: the bank menus are read from its flash
    // directories. The type starts as patches, the bank as the worker's
    // current bank (held to the patch menu); the worker's result is reset.
    CBankTransferDialog(TPortNumber port, SLayout const& layout);

    // The parent of the dialog's views.
    NSVostrane::CSolidColorGroupView& GetBackground() const { return *fBackground; }

    // The synth of the focused port, if any, is in performance mode.
    static bool IsFocusedSynthInPerformanceMode();
    // The port's worker while the port is active; otherwise none.
    CFlashDumper* ActiveDumper() const;
    // A transfer of the active port runs.
    bool IsRunning() const;
    // The worker's result back to none and the log emptied.
    void ResetResultAndClearLog();

    // The type chosen, the bank held to its menu and its menu connected at
    // the next set-up pass without a running transfer.
    void ChangeType(EFlashFileType type);
    // The bank held to the last item of the current type's menu.
    void LimitBankToMenu();
    // The pop-up shows the current type's banks from now on.
    void ConnectMenuOfType();
    void SetMenuChanged() { fMenuChanged = true; }

    // A new pop-up selection, then a radio change; whether either came.
    bool HandleBankAndTypeRequests();
    // Close, Start, Show Log and Stop, in that order, each when pushed.
    void HandleCommonButtons();
    // Runs a browse; any failure shows "Could not browse." and closes the
    // dialog.
    void Browsing(std::function<void()> const& browse);

    // The shared part of the set-up pass; the dialog's own part comes
    // through the hooks below.
    void SetupCommonState();

    virtual void StartTransfer() = 0;
    virtual void StopTransfer();
    // A source (download) or a destination (upload) is chosen.
    virtual bool HasTransferFile() const = 0;
    // The text of item 10 with the port active.
    virtual std::string TransferFileText() const = 0;
    // The dialog's own controls: enabled as the port and the transfer say;
    // running only with the port active.
    virtual void SetupOwnControls(bool active, bool running) = 0;

    // The user-friendly name of a file.
    static std::string FriendlyName(NSVostrane::CFileSpec const& file);

private:
    void BuildMenu(NSVostrane::CMenu& menu, EFlashFileType type) const;

    // Views first: they go before the menus and the log they show.
    std::unique_ptr<NSVostrane::CMenu> fPatchMenu;
    std::unique_ptr<NSVostrane::CMenu> fPerformanceMenu;
    std::unique_ptr<NSVostrane::CStringList> fLog;
    std::unique_ptr<NSVostrane::CSolidColorGroupView> fBackground;
    std::unique_ptr<NSVostrane::CPushButtonView> fClose;
    std::unique_ptr<NSVostrane::CPushButtonView> fStart;
    std::unique_ptr<NSVostrane::CPushButtonView> fStop;
    std::unique_ptr<NSVostrane::CPushButtonView> fShowLog;
    std::unique_ptr<NSVostrane::CPushButtonView> fBrowse;
    std::unique_ptr<NSVostrane::CStaticTextView> fBankLabel;
    std::unique_ptr<NSVostrane::CStaticTextView> fStatus;
    std::unique_ptr<NSVostrane::CStaticTextView> fFileText;
    std::unique_ptr<NSVostrane::CProgressBarView> fProgress;
    std::unique_ptr<NSVostrane::CPopupButtonView> fBankPopup;
    std::unique_ptr<NSVostrane::CRadioButtonGroupView> fTypeRadios;
    std::unique_ptr<NSVostrane::CRadioButtonView> fPerformancesRadio;
    std::unique_ptr<NSVostrane::CRadioButtonView> fPatchesRadio;

    std::string fLogName;
    TPortNumber fPort;
    TBank fBank;
    EFlashFileType fFileType = EFlashFileType::kPatch;
    bool fMenuChanged = false;
};
