/*
 * Shows the USB handler's state to the user and passes button presses back to it. The constructor
 * fills in the texts that stay the same, SetupState refreshes status, progress and buttons on each
 * set-up pass, and HandleChangeRequests turns presses into calls. The window keeps no run state of
 * its own: RunState reads the shared one each time, and IsCloseOK uses the same value to decide
 * whether the window may close.
 */
#include "updater/Portable/CMainWindow.h"

#include "Vostrane/Core/alerts/CAlertBox.h"
#include "Vostrane/Core/controls/CProgressBarView.h"
#include "Vostrane/Core/controls/CPushButtonView.h"
#include "Vostrane/Core/draw/CFontSpec.h"
#include "Vostrane/Core/draw/CRGBColor.h"
#include "Vostrane/Core/support/ArithmeticHelpers.h"
#include "Vostrane/Core/views/CSolidColorGroupView.h"
#include "Vostrane/Core/views/CStaticTextView.h"
#include "Vostrane/Core/views/CWindowRootGroupView.h"
#include "updater/Portable/CBaseApp.h"
#include "updater/Portable/CUSBHandler.h"
#include "updater/Portable/UpdaterState.h"

#include <string>

using namespace NSVostrane;

namespace
{
// The progress bar shows thousandths; the instrument reports percent. A
// value outside 0..100 is held to the bar's ends.
constexpr int kProgressScale = 10;
constexpr int kProgressMax = 1000;
} // namespace

CFontSpec CMainWindow::NormalFont()
{
    return CFontSpec("Arial", 11);
}

CFontSpec CMainWindow::KursivFont()
{
    return CFontSpec("Arial", 11, false, true);
}

CFontSpec CMainWindow::StorFont()
{
    return CFontSpec("Arial", 12);
}

CMainWindow::CMainWindow(CUSBHandler* updater)
    : CModelessDialog(kTitledDialog, kDialogID), fUpdater(updater)
{
    fBackground = std::make_unique<CSolidColorGroupView>(GetRootView());
    CGroupView* root = fBackground.get();
    fWelcomeText =
        std::make_unique<CStaticTextView>(root, GetDialogItemInfo(kWelcomeItem), NormalFont());
    fUpdaterVersion =
        std::make_unique<CStaticTextView>(root, GetDialogItemInfo(kVersionItem), StorFont());
    fStatusText =
        std::make_unique<CStaticTextView>(root, GetDialogItemInfo(kStatusItem), KursivFont());
    fCurrentText =
        std::make_unique<CStaticTextView>(root, GetDialogItemInfo(kCurrentItem), KursivFont());
    fProgressBar = std::make_unique<CProgressBarView>(root, GetDialogItemInfo(kProgressItem));
    fQuitButton = std::make_unique<CPushButtonView>(root, GetDialogItemInfo(kQuitItem));
    fUpdateButton = std::make_unique<CPushButtonView>(root, GetDialogItemInfo(kUpdateItem));

    for (CStaticTextView* text :
         {fWelcomeText.get(), fUpdaterVersion.get(), fStatusText.get(), fCurrentText.get()})
        text->SetColor(CRGBColor::kWhite);
    SetTitle(CBaseApp::kApplicationName);

    // Product and version are set once, in the handler's constructor, so they are read here and
    // not again in SetupState. The handler must therefore be complete before the window is made.
    if (fUpdater != nullptr)
    {
        const std::string welcome = std::string("This program will update the OS in your ") +
                                    fUpdater->GetProduct() + " to:";
        fWelcomeText->SetString(welcome.c_str());
        fUpdaterVersion->SetString(fUpdater->GetVersion());
    }
    else
    {
        fUpdaterVersion->SetString("No OS resource");
    }
}

CMainWindow::~CMainWindow()
{
    // The views go before the window's root view.
    fUpdateButton.reset();
    fQuitButton.reset();
    fProgressBar.reset();
    fCurrentText.reset();
    fStatusText.reset();
    fUpdaterVersion.reset();
    fWelcomeText.reset();
    // The background goes last because the seven items were made with it as their parent; the
    // resets run in the reverse order of the constructor.
    fBackground.reset();
    if (CApplication* application = CApplication::Get())
        application->RequestQuit();
}

void CMainWindow::PositionSubViews()
{
    CModelessDialog::PositionSubViews();
    const CLocalRect inner = GetInnerRect();
    fBackground->Position(&inner);
}

// The shared run state outlives the handler. After ForgetUpdater a leftover kURSSending would
// otherwise keep Quit disabled and the window from closing; kURSUnknown lets it close without a
// question.
EUpdaterRunState CMainWindow::RunState() const
{
    return fUpdater != nullptr ? GetUpdaterRunState() : kURSUnknown;
}

void CMainWindow::HandleChangeRequests()
{
    CModelessDialog::HandleChangeRequests();
    if (fUpdateButton->IsActionRequested() && fUpdater != nullptr)
        fUpdater->UpdatePressed();
    // The quit request closes this window first, through IsCloseOK.
    if (fQuitButton->IsActionRequested())
    {
        if (CApplication* application = CApplication::Get())
            application->RequestQuit();
    }
}

void CMainWindow::SetupState()
{
    const EUpdaterRunState state = RunState();
    if (fUpdater != nullptr)
    {
        fStatusText->SetString(fUpdater->GetStatus());
        // Clipped first, then scaled: 37 percent gives 370, and a reported 150 is held to 100 and
        // gives 1000. The instrument's progress is a 16-bit word, so scaling it unclipped could
        // exceed what u16 holds.
        fProgressBar->SetPos(static_cast<u16>(
            ClipValue(fUpdater->GetProgress(), 0, kProgressMax / kProgressScale) * kProgressScale));
    }
    if (state == kURSFinish)
        fQuitButton->SetTitle("Done");
    fQuitButton->SetEnabled(state != kURSSending);
    fUpdateButton->SetEnabled(state == kURSUpdate || state == kURSOS);
    CModelessDialog::SetupState();
}

bool CMainWindow::IsCloseOK()
{
    switch (RunState())
    {
    case kURSSending:
        return false;
    case kURSUpdate:
    case kURSOS:
        // Only the Yes button closes the window; any other answer keeps it open.
        return CAlertBox::DoDefaultAlert(kNotUpdatedAlert) == kYesAnswer;
    case kURSUnknown:
    case kURSConnected:
    case kURSReboot:
    case kURSRebooted:
    case kURSWorking:
    case kURSFinish:
        return true;
    }
    // Reached only by a value that no case lists; it does not hold the window open.
    return true;
}
