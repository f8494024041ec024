#pragma once

#include "Vostrane/Core/controls/CControlView.h"
#include "portable/Panel/parts/CBitmapButtonGUI.h"

#include <string>

// A push button with one of the application's images as its face, drawn
// with its key colour transparent. A press and a release each run the
// application's request cycle; the owner polls the press with
// GetRequestedChange. Shown down from the press to the release. Main thread
// only.
class CBitmapPushButton : public NSVostrane::CControlView
{
public:
    // bitmapId: an application image id (16 bits); an empty tooltip sets
    // none.
    CBitmapPushButton(NSVostrane::CGroupView* parent, unsigned long bitmapId,
                      std::string const& tooltip);

    // True once after a press.
    bool GetRequestedChange();

    // Takes the mouse capture; a click that cannot take it posts nothing.
    void Click(NSVostrane::CClickSpec const& spec) override;
    void Release() override;
    void Draw() override;
    void UpdateGraphics() override;

    bool IsUp() const { return fUp; }
    CBitmapButtonGUI const& GetGUI() const { return fGUI; }

private:
    CBitmapButtonGUI fGUI;
    bool fUp = true;
    bool fClicked = false;
};
