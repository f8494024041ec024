#pragma once

#include "Vostrane/Core/controls/CControlView.h"
#include "portable/Panel/parts/CTextViewGUI.h"

#include <string>

// A one-line text field that its owner fills, colours, focuses, hides and
// polls for clicks. A click stores a one-shot flag and runs the setup cycle;
// the owner writes the field's state back there, and the field redraws only
// through its own dirty flag (its invalidate mode is none). A hidden field
// lies 1000 pixels out of sight to the upper left. Main thread only.
class CTextView : public NSVostrane::CControlView
{
public:
    CTextView(NSVostrane::CGroupView* parent, std::string const& text);
    // Leaves the parent first.
    ~CTextView() override;

    // A different text is stored and redrawn. Drops a pending click.
    void SetString(std::string const& text);
    void SetFocused(bool focused);
    // A change of either colour stores both and redraws; drops a pending
    // click.
    void SetBackgroundColor(NSVostrane::CRGBColor const& normal,
                            NSVostrane::CRGBColor const& focused);
    void SetTextColor(NSVostrane::CRGBColor const& normal, NSVostrane::CRGBColor const& focused);
    // Moves the field out of sight, remembering where it was; a second Hide
    // keeps the first place. Drops a pending click.
    void Hide();
    // Puts a hidden field back where it was hidden. Drops a pending click.
    void Show();
    bool IsHidden() const { return fHidden; }
    std::string const& GetString() const { return fText.GetString(); }
    CTextViewGUI const& GetGUI() const { return fText; }
    // True once after a click.
    bool IsClicked();

    void UpdateGraphics() override;
    void Draw() override;
    // Takes no mouse capture.
    void Click(NSVostrane::CClickSpec const& spec) override;

private:
    NSVostrane::CLocalRect fRememberedRect{0, 0, 0, 0};
    bool fHidden = false;
    CTextViewGUI fText;
    bool fDirty = false;
    bool fClicked = false;
};
