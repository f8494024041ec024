#pragma once

#include "Vostrane/Core/geometry/CDimensionState.h"
#include "Vostrane/Core/geometry/CLocalRect.h"
#include "Vostrane/Core/views/CGroupView.h"

// A group view whose content (module panels, cables) may be larger than the
// view and is shifted by a scroll offset, and which scrolls by itself while
// the mouse rests near one of its edges during a drag.
//
// Offsets are in pixels, 0 with the content's top-left at the view's
// top-left. Every operation only sets the requested offsets and forces a
// set-up pass; the drawing pass (UpdateGraphics) moves the pixels and makes
// the requested offsets the shown ones, which place the content
// (GetInnerRect). The content's extent is the union of the children,
// enlarged by extras while a drag runs so that it can go past the present
// content. Timing of the automatic scrolling is in system ticks. Main thread
// only.
class CScrollViewEx : public NSVostrane::CGroupView
{
public:
    explicit CScrollViewEx(NSVostrane::CGroupView* parent);

    // ---- Operations of a view
    // The automatic scrolling near the edges, after the group's idle.
    void Idle() override;
    void Draw() override;
    void UpdateGraphics() override;
    // Vertical only: whole notches of 120 move one panel row each, away from
    // the user towards the content's top. Smaller deltas move nothing.
    void DoMouseWheel(NSVostrane::u16 modifiers, NSVostrane::s16 delta,
                      NSVostrane::CLocalPoint const& point) override;
    void PositionChanged(NSVostrane::CLocalRect const* oldRect,
                         NSVostrane::CLocalRect const* newRect) override;
    // The outer rectangle with its top-left moved back by the shown offsets.
    NSVostrane::CLocalRect GetInnerRect() const override;

    // ---- Operations of a scroll view
    // The content's extent, in the view's coordinates.
    virtual NSVostrane::CLocalRect GetContextRect() const;
    // Around every scroll of the pixels; nothing here.
    virtual void PreScroll() {}
    virtual void PostScroll() {}
    // The content moves right (left, down, up) under the view by n pixels:
    // Left and Up raise the requested offset, at most to the content's end;
    // Right and Down lower it, not below 0.
    virtual void AutoScrollLeft(unsigned char n);
    virtual void AutoScrollRight(unsigned char n);
    virtual void AutoScrollUp(unsigned char n);
    virtual void AutoScrollDown(unsigned char n);

    // From the start of a drag (or its entering this view) to its end.
    void EnableAutoScroll(NSVostrane::s16 extraWidth, NSVostrane::s16 extraHeight);
    void DisableAutoScroll();
    // Pulls the requested offsets back inside the content once the extras are
    // gone, and forces a set-up pass.
    void RestoreAutoScroll();
    // Lowers the requested offsets so that the view shows no space past the
    // content's right and bottom edges, never below 0.
    void LimitScrollViewToContext(NSVostrane::CLocalRect const* content,
                                  NSVostrane::CLocalRect const* view);

    // Content 0 .. its width (height), visible part from the requested offset.
    NSVostrane::CDimensionState GetHorizontalDimensionState() const;
    NSVostrane::CDimensionState GetVerticalDimensionState() const;
    // Lays out the container that holds this view, when it is one.
    void RePositionContainer();

    NSVostrane::s32 GetRequestedX() const { return fRequestedX; }
    NSVostrane::s32 GetRequestedY() const { return fRequestedY; }
    NSVostrane::s32 GetShownX() const { return fShownX; }
    NSVostrane::s32 GetShownY() const { return fShownY; }
    // The set-up pass's way to scroll: the requested offset in one direction.
    void SetRequestedX(NSVostrane::s32 x) { fRequestedX = x; }
    void SetRequestedY(NSVostrane::s32 y) { fRequestedY = y; }
    bool IsAutoScrollOn() const { return fAutoScroll; }

    // The width of the bands along the edges in which the view scrolls by
    // itself, the wait after entering one, the least time between two steps
    // (more than that many ticks) and a step's length.
    static constexpr int kEdgeBand = 25;
    static constexpr NSVostrane::u32 kEdgeDelayTicks = 30;
    static constexpr NSVostrane::u32 kStepIntervalTicks = 1;
    static constexpr unsigned char kStepPixels = 5;
    // A wheel notch.
    static constexpr int kWheelNotch = 120;

private:
    enum class EZone : NSVostrane::u32
    {
        kNone = 0,
        kTop = 1,
        kBottom = 2,
        kLeft = 3,
        kRight = 4
    };

    EZone ZoneAt(NSVostrane::s16 x, NSVostrane::s16 y) const;
    void Step(EZone zone);
    // A set-up pass when the requested offsets differ from the shown ones.
    void SetupWhenMoved();
    NSVostrane::s32 MaxX() const;
    NSVostrane::s32 MaxY() const;

    NSVostrane::s32 fRequestedX = 0;
    NSVostrane::s32 fRequestedY = 0;
    NSVostrane::s32 fShownX = 0;
    NSVostrane::s32 fShownY = 0;
    NSVostrane::s16 fExtraWidth = 0;
    NSVostrane::s16 fExtraHeight = 0;
    bool fAutoScroll = false;
    NSVostrane::u32 fZoneEntered = 0;
    NSVostrane::u32 fLastStep = 0;
    EZone fZone = EZone::kNone;
};
