#pragma once

#include "Vostrane/Core/dialogs/CModelessDialog.h"
#include "updater/Portable/EUpdaterRunState.h"

#include <memory>

namespace NSVostrane
{
class CFontSpec;
class CProgressBarView;
class CPushButtonView;
class CSolidColorGroupView;
class CStaticTextView;
} // namespace NSVostrane

class CUSBHandler;

// The updater's one window and its main window (the menu bar strip shows at
// its top, its items below it), laid out by dialog 128: the welcome line with the
// product name, the version of the image the program carries, the dialog's
// own caption above the handler's status text, a progress bar, and the
// Update and Quit buttons. Every set-up pass (the handler forces one after
// each change) shows the handler's status and progress and enables the
// buttons for its run state.
//
// Closing the window ends the program. Whichever way the window or the
// program is asked to close (the Quit button, the Quit command, the close
// box, a quit request from outside) the same rule holds: refused while the
// image is being sent; confirmed by the user while an instrument is
// connected and not yet updated.
//
// The handler is observed, not owned, and may be null (no image: the
// version reads "No OS resource" and Update stays disabled). Main thread
// only. The window list owns the window.
class CMainWindow : public NSVostrane::CModelessDialog
{
public:
    static constexpr NSVostrane::s16 kDialogID = 128;
    // Dialog items.
    static constexpr NSVostrane::s16 kWelcomeItem = 1;
    static constexpr NSVostrane::s16 kVersionItem = 2;
    static constexpr NSVostrane::s16 kCurrentItem = 3;
    static constexpr NSVostrane::s16 kStatusItem = 4;
    static constexpr NSVostrane::s16 kProgressItem = 5;
    static constexpr NSVostrane::s16 kUpdateItem = 6;
    static constexpr NSVostrane::s16 kQuitItem = 7;
    // The answer of the confirmation alert that lets the program quit: its
    // last button, "Yes".
    static constexpr NSVostrane::s32 kYesAnswer = 33;
    static constexpr const char* kNotUpdatedAlert =
        "[WARN]The synth is not updated. Are you sure you want to quit?[Cancel][Yes]";

    // The fonts of the texts: kNormal, kKursiv and kStor.
    static NSVostrane::CFontSpec NormalFont();
    static NSVostrane::CFontSpec KursivFont();
    static NSVostrane::CFontSpec StorFont();

    explicit CMainWindow(CUSBHandler* updater);
    // Asks the application to quit: the program ends with its window.
    ~CMainWindow() override;

    void HandleChangeRequests() override;
    void SetupState() override;
    // The background group fills the window.
    void PositionSubViews() override;
    // The quit rule above; asks the user in kURSUpdate and kURSOS.
    bool IsCloseOK() override;
    // The program has no Close command (the close box and Quit close the
    // window): every menu command, Quit and About among them, goes on to
    // the application, which a dialog wanting the Close command would keep
    // from it.
    bool WantsCloseMenu() const override { return false; }

    // The handler goes away before the window (the application's clean-up):
    // the window then shows what it showed last and offers no update.
    void ForgetUpdater() { fUpdater = nullptr; }

    // The items, for their owner's checks.
    const NSVostrane::CStaticTextView& GetWelcomeText() const { return *fWelcomeText; }
    const NSVostrane::CStaticTextView& GetVersionText() const { return *fUpdaterVersion; }
    const NSVostrane::CStaticTextView& GetStatusText() const { return *fStatusText; }
    const NSVostrane::CStaticTextView& GetCurrentText() const { return *fCurrentText; }
    const NSVostrane::CProgressBarView& GetProgressBar() const { return *fProgressBar; }
    const NSVostrane::CPushButtonView& GetQuitButton() const { return *fQuitButton; }
    const NSVostrane::CPushButtonView& GetUpdateButton() const { return *fUpdateButton; }
    NSVostrane::CPushButtonView& GetQuitButton() { return *fQuitButton; }
    NSVostrane::CPushButtonView& GetUpdateButton() { return *fUpdateButton; }

private:
    // The run state the window follows: the handler's, or kURSUnknown
    // without one.
    EUpdaterRunState RunState() const;

    // The window's background, behind the items.
    std::unique_ptr<NSVostrane::CSolidColorGroupView> fBackground;
    std::unique_ptr<NSVostrane::CStaticTextView> fWelcomeText;
    std::unique_ptr<NSVostrane::CStaticTextView> fUpdaterVersion;
    std::unique_ptr<NSVostrane::CStaticTextView> fStatusText;
    std::unique_ptr<NSVostrane::CStaticTextView> fCurrentText;
    std::unique_ptr<NSVostrane::CProgressBarView> fProgressBar;
    std::unique_ptr<NSVostrane::CPushButtonView> fQuitButton;
    std::unique_ptr<NSVostrane::CPushButtonView> fUpdateButton;
    CUSBHandler* fUpdater; // not owned
};
