#pragma once

#include "Vostrane/Core/windows/CABCWindow.h"

#include <functional>
#include <memory>

// A dialog that blocks the rest of the program while it runs: the base of the
// alert box and of the programs' own dialogs. It has no close box (the
// window manager's close button answers it as Escape does); Return and
// Enter push its default button, Escape its escape item (the cancel
// button), Space the push button that has the keyboard focus, Tab and
// Shift-Tab and the left and right arrows move the keyboard focus. No key
// goes on to a window behind it.
//
// Life: made (it joins the window list), handed to the window list
// (CABCWindow::Adopt), shown by the caller (Prime or PrimeAtCentre), run by
// DoModalDialog, marked for closing by one of its own handlers, deleted by
// the next idle pass, which ends DoModalDialog. A quit request that arrives
// while the loop runs ends the dialog as its Cancel does (EndForQuit) and
// waits, queued, for the main loop, which then quits; nested loops all end
// that way, and so does any loop started before the main loop takes the
// request. The
// buttons are observed, never owned: the dialog's views belong to whoever
// made them (normally the derived dialog). Main thread only.
namespace NSVostrane
{

class CApplication;
class CPushButtonView;
class CView;

class CModalDialog : public CABCWindow
{
public:
    enum EStyle : u32
    {
        kMovableModalStyle = 0,
        kMovableModalStyleAlternate = 1,
        kFixedModalStyle = 2
    };

    // The first argument (the application or a parent window) is not used.
    // The forms with a dialog id take layout, title and size from that
    // dialog resource; the forms with a title leave the views to the caller.
    CModalDialog(CApplication* application, EStyle style, s16 dialogID);
    CModalDialog(CApplication* application, EStyle style, const char* title);
    CModalDialog(CABCWindow* parent, EStyle style, s16 dialogID);
    CModalDialog(CABCWindow* parent, EStyle style, const char* title);
    ~CModalDialog() override;

    void HandleKeyDownUp(const CKeySpec* key) override;
    bool WantsToBeOnWindowsMenu() const override { return false; }

    // The native window of the style; std::bad_alloc for a style outside the
    // enumeration.
    void MacCreateNativeWindow(EStyle style, const char* title);

    // The button that Return and Enter push: the old default loses its look,
    // the new one gets it; the same button again changes nothing. Null for
    // none.
    void SetDefaultItem(CPushButtonView* button);
    CPushButtonView* GetDefaultItem() const { return fDefaultButton; }
    // The button that Escape pushes; null for none.
    void SetCancelItem(CPushButtonView* button) { fCancelButton = button; }
    CPushButtonView* GetCancelItem() const { return fCancelButton; }
    // The button that Escape and the window manager's close button push:
    // the cancel item; a dialog whose only answer is OK names that button.
    // Null for none (both then do nothing).
    virtual CPushButtonView* GetEscapeItem() const { return fCancelButton; }
    // The close button answers the dialog as Escape does, without the
    // pushed look: the dialog has no close box of its own.
    void HandleCloseBox() override;

    // A quit request waits while the dialog runs: the dialog ends as its
    // Cancel does, and applies nothing. It asks the cancel item's action
    // (the dialog's own handler answers it) when the dialog has one and has
    // not disabled it, whether or not the window is active; else it closes
    // the dialog (TryClosing). DoModalDialog calls it at every pass while the
    // request waits and the dialog is not marked for closing.
    void EndForQuit();

    // Runs the shown dialog until it has been deleted; meanwhile the menu
    // bar (when the program has one) is disabled and every other window
    // refuses to be selected. The dialog object is gone when this
    // returns. Without an application nothing can run the loop and it
    // returns at once.
    static void DoModalDialog(CModalDialog* dialog);
    // The whole life of a centred dialog: adopts it, runs `prepare` (when
    // given) on it, shows it at the centre of the main screen and runs it
    // (DoModalDialog). A dialog that fails to be prepared or shown leaves the
    // window list at once and the failure passes on.
    static void RunCentred(std::unique_ptr<CModalDialog> dialog,
                           std::function<void()> const& prepare = {});

private:
    // Pushes the button for 8 ticks, the dialog held meanwhile.
    void PushFor8Ticks(CPushButtonView* button);
    // Whether the view and the groups above it are enabled, the root view
    // left out: it stands for the window's activation, and a dialog behind
    // a nested one that has just ended is not yet active again.
    bool IsEnabledByDialog(const CView& view) const;

    CPushButtonView* fDefaultButton = nullptr;
    CPushButtonView* fCancelButton = nullptr;
    // False once the destructor ran: DoModalDialog keeps a copy and so learns
    // that the dialog is gone even when the same idle pass made a new window
    // at the same address.
    std::shared_ptr<bool> fAlive = std::make_shared<bool>(true);
};

} // namespace NSVostrane
