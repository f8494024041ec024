#pragma once

#include "Vostrane/Core/controls/CNativeControlView.h"

#include <string>

// A text field of many lines on the platform's edit text (the notes window).
// Every key-down and repeat that types something goes to the edit text, marks
// the text as changed and runs the application's setup cycle, so that menus
// and buttons see the edit; key-ups are ignored. The edit text lies 5 pixels
// inside the view. The text is Mac Roman with CR line ends; at most
// kMaxLength bytes of it are read back. Main thread only.
class CEditTextView : public NSVostrane::CNativeControlView
{
public:
    static constexpr NSVostrane::s32 kMaxLength = 1024;
    static constexpr NSVostrane::s16 kInset = 5;

    // An empty field; it sits outside the window until its owner positions
    // it. It can take the keyboard focus.
    explicit CEditTextView(NSVostrane::CGroupView* parent);

    std::string GetString() const;
    void SetString(std::string const& text);
    // True once after the text was edited: the call clears it.
    bool HasStringChanged();
    void Dispose() {}

    void HandleKeyDownUp(const NSVostrane::CKeySpec* key) override;
    void UpdateGraphics() override;
    void PositionChanged(const NSVostrane::CLocalRect* oldRect,
                         const NSVostrane::CLocalRect* newRect) override;

private:
    bool fStringChanged = false;
};
