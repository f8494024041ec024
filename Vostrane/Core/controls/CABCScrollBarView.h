#pragma once

#include "Vostrane/Core/controls/CNativeControlView.h"

// What every scroll bar of the framework shares over the platform's live
// scroll bar: its direction and system sizes, the parking place outside the
// window of a bar built without a dialog item (until its owner positions it),
// the black outline of a bar too small for its parts, and the turning of the
// user's clicks and keys into one-shot change requests. What a request holds
// and how the bar shows its position (a 16-bit thumb on a fixed scale, or a
// 32-bit scroll-axis state) is the derived bar's. Main thread only.
namespace NSVostrane
{

class CKeySpec;

class CABCScrollBarView : public CNativeControlView
{
public:
    enum EDirection
    {
        kVertical = 0,
        kHorizontal = 1
    };

    // The width of a vertical and the height of a horizontal system scroll
    // bar, in pixels.
    static constexpr s16 GetSystemScrollBarWidth() { return 15; }
    static constexpr s16 GetSystemScrollBarHeight() { return 15; }
    // The shortest bar that still shows its parts.
    static constexpr s16 GetSystemMinScrollBarWidth() { return 48; }
    static constexpr s16 GetSystemMinScrollBarHeight() { return 48; }

    EDirection GetDirection() const { return fDirection; }

    // Each raises a change request and runs the set-up pass that reads it.
    virtual void RequestTop() = 0;
    virtual void RequestBottom() = 0;
    virtual void RequestLineUp() = 0;
    virtual void RequestLineDown() = 0;
    virtual void RequestPageUp() = 0;
    virtual void RequestPageDown() = 0;
    // Key-down or repeat of Home, End, Page Up or Page Down; other keys and
    // key-ups do nothing.
    void RequestFromKeySpec(const CKeySpec* key);

    // Whether the bar is large enough to draw its parts; else Draw draws the
    // outline.
    virtual bool IsBigEnough() const = 0;

    void Draw() override;
    void PositionChanged(const CLocalRect* oldRect, const CLocalRect* newRect) override;
    // Arrows and page areas raise line and page requests (the set-up pass may
    // move the thumb while the mouse is held); a thumb drag raises
    // RequestThumb with the control's value.
    void MacActionCallback(s16 part) override;

protected:
    // Makes the platform control with value and minimum 0 and the maximum.
    CABCScrollBarView(CGroupView* parent, EDirection direction, s16 maximum);
    CABCScrollBarView(CGroupView* parent, const CDialogItemInfo* item, EDirection direction,
                      s16 maximum);

    // The user drags the thumb to the control's value; the control's value is
    // left alone.
    virtual void RequestThumb(s32 value) = 0;

private:
    // A black outline, the inside erased.
    void DrawOutline() const;

    EDirection fDirection;
};

} // namespace NSVostrane
