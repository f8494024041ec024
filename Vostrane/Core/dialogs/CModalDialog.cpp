#include "Vostrane/Core/dialogs/CModalDialog.h"

#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/app/CKeySpec.h"
#include "Vostrane/Core/app/CTimer.h"
#include "Vostrane/Core/controls/CCheckableControlView.h"
#include "Vostrane/Core/controls/CPushButtonView.h"
#include "Vostrane/Core/menus/CMenuBar.h"
#include "Vostrane/Core/support/CScopeExit.h"
#include "Vostrane/Core/support/FrameworkLog.h"
#include "Vostrane/Core/views/CWindowRootGroupView.h"
#include "Vostrane/Core/windows/CWindowHold.h"

#include <exception>
#include <new>

namespace NSVostrane
{

namespace
{

// How long a button pushed from the keyboard stays pushed.
constexpr s32 kPushTicks = 8;

} // namespace

CModalDialog::CModalDialog(CApplication*, EStyle style, s16 dialogID)
{
    MacCreateNativeWindow(style, "");
    InitFromDialogResource(dialogID);
    AddWindow();
}

CModalDialog::CModalDialog(CApplication*, EStyle style, const char* title)
{
    MacCreateNativeWindow(style, title);
    AddWindow();
}

CModalDialog::CModalDialog(CABCWindow*, EStyle style, s16 dialogID)
{
    MacCreateNativeWindow(style, "");
    InitFromDialogResource(dialogID);
    AddWindow();
}

CModalDialog::CModalDialog(CABCWindow*, EStyle style, const char* title)
{
    MacCreateNativeWindow(style, title);
    AddWindow();
}

CModalDialog::~CModalDialog()
{
    *fAlive = false;
}

void CModalDialog::MacCreateNativeWindow(EStyle style, const char* title)
{
    switch (style)
    {
    case kMovableModalStyle:
    case kMovableModalStyleAlternate:
        MacCreateNativeDialog(kMovableModalDialogProc, title, false);
        return;
    case kFixedModalStyle:
        MacCreateNativeDialog(kModalDialogProc, title, false);
        return;
    }
    Dispose();
    throw std::bad_alloc();
}

void CModalDialog::SetDefaultItem(CPushButtonView* button)
{
    if (button == fDefaultButton)
        return;
    if (fDefaultButton != nullptr)
        fDefaultButton->SetDefault(false);
    fDefaultButton = button;
    if (fDefaultButton != nullptr)
        fDefaultButton->SetDefault(true);
}

void CModalDialog::PushFor8Ticks(CPushButtonView* button)
{
    // The push runs the set-up cycle, whose handlers may run a nested loop
    // (another dialog) after marking this one for closing: held, the dialog
    // and its buttons outlive that loop's idle passes until the key is done.
    const CWindowHold hold(this);
    button->Push(true);
    CTimer::WaitForTicks(kPushTicks);
    button->Push(false);
}

void CModalDialog::EndForQuit()
{
    if (fCancelButton != nullptr && IsEnabledByDialog(*fCancelButton))
    {
        // Held as for a key's push: the cancel handler may run a nested loop.
        const CWindowHold hold(this);
        fCancelButton->RequestChange();
        return;
    }
    TryClosing();
}

void CModalDialog::HandleCloseBox()
{
    CPushButtonView* escape = GetEscapeItem();
    if (escape == nullptr || !IsEnabledByDialog(*escape))
        return;
    // Held as for a key's push: the handler may run a nested loop.
    const CWindowHold hold(this);
    escape->RequestChange();
}

bool CModalDialog::IsEnabledByDialog(const CView& view) const
{
    for (const CView* v = &view; v != nullptr && v != GetRootView(); v = v->GetSuperView())
    {
        if (!v->GetOwnEnabledFlag())
            return false;
    }
    return true;
}

void CModalDialog::HandleKeyDownUp(const CKeySpec* key)
{
    if (key->fState == CKeySpec::kDown)
    {
        const CKeySpec::EVirtualKey k = key->fVirtualKey;
        if (k == CKeySpec::kEscape)
        {
            if (CPushButtonView* escape = GetEscapeItem())
                PushFor8Ticks(escape);
        }
        else if (k == CKeySpec::kReturn || k == CKeySpec::kNumberPadEnter)
        {
            if (fDefaultButton != nullptr)
                PushFor8Ticks(fDefaultButton);
        }
        else if (k == CKeySpec::kSpace)
        {
            // Space pushes the focused button, or clicks the focused check
            // box or radio button, and goes no further.
            if (auto* button = dynamic_cast<CPushButtonView*>(GetFocusView()))
            {
                PushFor8Ticks(button);
                return;
            }
            if (auto* box = dynamic_cast<CCheckableControlView*>(GetFocusView());
                box != nullptr && box->IsEnabled())
            {
                box->RequestChange();
                box->ForceSetup();
                return;
            }
        }
        else if (k == CKeySpec::kTab)
        {
            // Tab moves the focus and goes no further.
            if (key->fModifiers.IsShiftKeyDown())
                PreviousFocusItem();
            else
                NextFocusItem();
            return;
        }
        else if (k == CKeySpec::kArrowLeft)
        {
            PreviousFocusItem();
        }
        else if (k == CKeySpec::kArrowRight)
        {
            NextFocusItem();
        }
    }
    CABCWindow::HandleKeyDownUp(key);
}

void CModalDialog::RunCentred(std::unique_ptr<CModalDialog> made,
                              std::function<void()> const& prepare)
{
    CModalDialog* dialog = Adopt(std::move(made));
    {
        bool shown = false;
        const CScopeExit drop(
            [&shown, dialog]
            {
                if (!shown)
                    Take(dialog).reset();
            });
        if (prepare)
            prepare();
        dialog->PrimeAtCentre();
        shown = true;
    }
    DoModalDialog(dialog);
}

void CModalDialog::DoModalDialog(CModalDialog* dialog)
{
    CApplication* app = CApplication::Get();
    if (app == nullptr || dialog == nullptr)
        return;
    // The disabling is counted: nested dialogs keep the bar disabled until
    // the outermost one ends.
    CMenuBar* bar = app->GetMenuBar();
    if (bar != nullptr)
        bar->Disable();
    const std::shared_ptr<bool> alive = dialog->fAlive;
    dialog->SetModalFlag(true);
    while (*alive && CABCWindow::IsWindow(dialog))
    {
        // Before the pass, so that a dialog opened while a quit request
        // waits ends without an idle pass of its own.
        if (!dialog->IsMarkedForClosing() && app->IsQuitRequestWaiting())
        {
            try
            {
                dialog->EndForQuit();
            }
            catch (...)
            {
                // A cancel that fails still ends the dialog: the quit must
                // not wait on it.
                LogException(std::current_exception());
                if (*alive)
                    dialog->MarkForClosing();
            }
        }
        app->DriveEventLoop();
        // Idle, which runs the closing pass, only runs while the event loop
        // runs: a dialog shown during start-up or while a quit is being
        // requested is deleted here once marked, or the loop would never end.
        if (!app->IsRunningEventLoop())
            CABCWindow::CloseAllMarkedForClosing();
    }
    if (bar != nullptr)
        bar->Enable();
}

} // namespace NSVostrane
