#pragma once

#include "Vostrane/Core/geometry/CLocalRect.h"

namespace NSVostrane
{
class CView;
}

// The drawing part of a framed button: a frame in one of fourteen styles and
// a face, drawn on its owner view's canvas. A plain object owned by the view
// that draws through it; the setters only store (the owner redraws).
class CFrameButtonGUI
{
public:
    enum EButtonState : int
    {
        kFlat = 0,
        kMetallicOut = 1,
        kMetallicIn = 2,
        kThickMetallicOut = 3,
        kThickMetallicIn = 4,
        kButtonMetallicOut = 5,
        kButtonMetallicIn = 6,
        kShadowFrame = 7,
        kGroove = 8,
        kRidge = 9,
        kUp = 10,
        kDown = 11,
        kActive = 12,
        kNormal = 13
    };
    enum EFrameSize : int
    {
        kFrameWide = 0,
        kFrameNarrow = 1
    };

    // No face, state kFlat. owner: not owned.
    CFrameButtonGUI(NSVostrane::CView* owner, EFrameSize frameSize);
    virtual ~CFrameButtonGUI();
    CFrameButtonGUI(CFrameButtonGUI const&) = delete;
    CFrameButtonGUI& operator=(CFrameButtonGUI const&) = delete;

    // A button with a drop-down arrow strip, its rightmost 9 pixels; a
    // rectangle narrower than 10 pixels gets only the strip.
    virtual void DrawDropDown(NSVostrane::CLocalRect const& rect);

    void SetState(EButtonState state);
};
