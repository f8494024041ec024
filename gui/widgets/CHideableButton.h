#pragma once

#include "Vostrane/Core/controls/CControlView.h"
#include "portable/Panel/parts/CTextButtonGUI.h"

#include <string>

// A check-style button with a caption that its owner can hide: hidden, it
// lies at (kHiddenPlace, kHiddenPlace), out of sight, and comes back to the
// rectangle it last left by a move from a visible place. A click asks for
// the opposite of the check state and runs the application's request
// cycle; the button shows only what its owner writes into the public
// fields, at the next graphics update. Main thread only.
class CHideableButton : public NSVostrane::CControlView
{
public:
    static constexpr NSVostrane::s16 kHiddenPlace = -10000;

    // Written by the owner in its setup pass.
    bool fHidden = false;
    bool fFocused = false;
    bool fCheckState = false;

    // An empty tooltip sets none.
    CHideableButton(NSVostrane::CGroupView* parent, std::string const& caption,
                    std::string const& tooltip);

    // True once after a click, with the state asked for.
    bool GetRequestedChange(bool* state);

    // Takes the mouse capture; a click that cannot take it posts nothing.
    void Click(NSVostrane::CClickSpec const& spec) override;
    // Posts nothing.
    void Release() override;
    void Draw() override;
    void UpdateGraphics() override;
    // Remembers the rectangle left, unless it was the hidden place.
    void PositionChanged(NSVostrane::CLocalRect const* oldRect,
                         NSVostrane::CLocalRect const* newRect) override;

    bool IsAtHiddenPlace() const { return GetRect().fLeft == kHiddenPlace; }
    NSVostrane::CLocalRect const& GetRememberedRect() const { return fRememberedRect; }
    CTextButtonGUI const& GetGUI() const { return fGUI; }

protected:
    // Whether the view and its part show the owner's fields.
    bool IsShown() const;
    // Moves the view to where the owner's hidden flag puts it, hands check
    // state and focus to the part and redraws. A visible button already away
    // from the hidden place stays where it is.
    void Show();
    CTextButtonGUI& GUI() { return fGUI; }
    // A click's request, without the view's own click; false when the
    // mouse capture cannot be had.
    bool TakeClick();

    // The pending request: the state asked for and whether one is pending.
    bool fRequestedState = false;
    bool fClicked = false;

private:
    CTextButtonGUI fGUI;
    NSVostrane::CLocalRect fRememberedRect{0, 0, 0, 0};
};
