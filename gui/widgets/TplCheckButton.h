#pragma once

#include "Vostrane/Core/controls/CControlView.h"

#include <string>
#include <utility>

// The behaviour the check buttons share, over their drawing part TGUI (a
// product-styled button part). A click asks for the opposite of the check
// state and runs the application's request cycle; the button never shows a
// new state by itself: it shows the check state its owner writes (down
// while checked). Main thread only.
template <class TGUI> class TplCheckButton : public NSVostrane::CControlView
{
public:
    // Written by the owner in its setup pass.
    bool fCheckState = false;

    // True once after a click, with the state asked for.
    bool GetRequestedChange(bool& state)
    {
        if (!fClicked)
            return false;
        fClicked = false;
        state = fRequestedState;
        return true;
    }

    // Takes the mouse capture; a click that cannot take it posts nothing.
    void Click(NSVostrane::CClickSpec const& spec) override
    {
        if (BeginMouseCapture())
        {
            fRequestedState = !fCheckState;
            fClicked = true;
            ForceSetup();
        }
        NSVostrane::CControlView::Click(spec);
    }
    // Posts nothing.
    void Release() override
    {
        if (DoesViewHaveMouseCapture())
            EndMouseCapture();
        NSVostrane::CControlView::Release();
    }
    void Draw() override { fGUI.Draw(GetRect()); }
    void UpdateGraphics() override
    {
        if (fGUI.IsUp() == !fCheckState)
            return;
        fGUI.SetUpDownState(!fCheckState);
        Invalidate(true);
    }

    TGUI const& GetGUI() const { return fGUI; }

protected:
    // guiArgs: the drawing part's arguments after its owner view. An empty
    // tooltip sets none.
    template <class... TArgs>
    TplCheckButton(NSVostrane::CGroupView* parent, std::string const& tooltip, TArgs&&... guiArgs)
        : NSVostrane::CControlView(parent), fGUI(this, std::forward<TArgs>(guiArgs)...)
    {
        if (!tooltip.empty())
            SetToolTipText(tooltip.c_str());
    }

    TGUI& GUI() { return fGUI; }

private:
    TGUI fGUI;
    bool fClicked = false;
    bool fRequestedState = false;
};
