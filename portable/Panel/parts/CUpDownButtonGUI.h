#pragma once

#include "portable/Panel/parts/CIncDecButtonGUIABC.h"

// The vertical pair: the increment half (an up arrow) on top, the decrement
// half (a down arrow) 10 pixels below it, 11 by 21 pixels in all.
class CUpDownButtonGUI : public CIncDecButtonGUIABC
{
public:
    static constexpr NSVostrane::s16 kWidth = 11;
    static constexpr NSVostrane::s16 kHeight = 21;
    static constexpr NSVostrane::u32 kIncrementImage = 536;
    static constexpr NSVostrane::u32 kDecrementImage = 535;

    explicit CUpDownButtonGUI(NSVostrane::CView* owner);

    void Draw(NSVostrane::CLocalRect const& rect) override;
};
