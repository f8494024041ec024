#pragma once

namespace NSVostrane
{
class CABCWindow;
class CView;
} // namespace NSVostrane

// The browser keeps the keyboard while the model opens patch windows or
// brings one to the front (a patch opened from the browser's disk list, a
// slot window the instrument asks for): Remember takes the browser floater
// and its focus view while the browser holds the keyboard focus, Restore
// selects it again afterwards and gives the view its focus back. It lives in
// the patch's side of its windows, the model's one door to the view.
//
// Observes the browser only from Remember to Restore, within one handler on
// the main thread: the browser keeps its focusable views (its lists, its
// check box) as long as the window itself, and Restore does nothing when the
// browser has gone or been hidden meanwhile.
class CBrowserFocus
{
public:
    // Nothing is remembered unless the browser holds the keyboard focus.
    static CBrowserFocus Remember();
    void Restore() const;

    bool IsRemembered() const { return fBrowser != nullptr; }

private:
    NSVostrane::CABCWindow* fBrowser = nullptr;
    NSVostrane::CView* fFocusView = nullptr;
};
