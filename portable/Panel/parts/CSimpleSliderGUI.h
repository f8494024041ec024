#pragma once

#include "portable/Panel/parts/CABCKnobGUI.h"

// The simple slider's drawing part: 12 x 46, rail and handle only.
class CSimpleSliderGUI : public CABCKnobGUI
{
public:
    static constexpr NSVostrane::s16 kWidth = 12;
    static constexpr NSVostrane::s16 kHeight = 46;

    explicit CSimpleSliderGUI(NSVostrane::CView* view);

    void Draw(NSVostrane::CLocalRect const& r) override;
};
