#pragma once

#include "portable/Panel/parts/CABCKnobGUI.h"

// The vertical slider's drawing part: 12 x 63, the rail and handle over two
// stacked step buttons (increment on top).
class CVerticalSliderGUI : public CABCKnobGUI
{
public:
    static constexpr NSVostrane::s16 kWidth = 12;
    static constexpr NSVostrane::s16 kHeight = 63;
    static constexpr NSVostrane::s16 kTopOfUpButton = 46;
    static constexpr NSVostrane::s16 kTopOfDownButton = 55;

    explicit CVerticalSliderGUI(NSVostrane::CView* view);

    void Draw(NSVostrane::CLocalRect const& r) override;
};
