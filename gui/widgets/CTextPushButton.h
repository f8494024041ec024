#pragma once

#include "Vostrane/Core/controls/CControlView.h"
#include "portable/Panel/parts/CTextButtonGUI.h"

#include <string>

class CPnlCustom;

// A push button with a caption. A press and a release each run the
// request cycle; the owner polls the press with GetRequestedChange. The
// button shows itself down from the press to the release (or the loss of
// the mouse capture).
//
// The embedded form lives inside a custom panel item: it is drawn by that
// item (its invalidate mode is none), it runs the cycle through the item's
// own change-request handling and its own graphics update instead of the
// application's, and it leaves the item in its destructor. The item owns it.
// Main thread only.
class CTextPushButton : public NSVostrane::CControlView
{
public:
    // Embedded in a custom panel item.
    CTextPushButton(CPnlCustom* parent, std::string const& caption);
    // A stand-alone button; an empty tooltip sets none.
    CTextPushButton(NSVostrane::CGroupView* parent, std::string const& caption,
                    std::string const& tooltip);
    ~CTextPushButton() override;

    // True once after a press.
    bool GetRequestedChange();

    // Takes the mouse capture; a click that cannot take it posts nothing.
    void Click(NSVostrane::CClickSpec const& spec) override;
    void Release() override;
    // Counts as a release.
    void CaptureLost() override;
    void Draw() override;
    void UpdateGraphics() override;

    bool IsUp() const { return fUp; }
    bool IsEmbedded() const { return fEmbedded; }
    CTextButtonGUI const& GetGUI() const { return fGUI; }

private:
    void Notify();

    CTextButtonGUI fGUI;
    bool fUp = true;
    bool fClicked = false;
    bool fEmbedded;
};
