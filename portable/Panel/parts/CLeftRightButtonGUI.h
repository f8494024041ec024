#pragma once

#include "portable/Panel/parts/CIncDecButtonGUIABC.h"

// The horizontal pair: the decrement half (a left arrow) on the left, the
// increment half (a right arrow) 10 pixels right of it, 21 by 11 pixels in
// all.
class CLeftRightButtonGUI : public CIncDecButtonGUIABC
{
public:
    static constexpr NSVostrane::s16 kWidth = 21;
    static constexpr NSVostrane::s16 kHeight = 11;
    static constexpr NSVostrane::u32 kIncrementImage = 537;
    static constexpr NSVostrane::u32 kDecrementImage = 538;

    explicit CLeftRightButtonGUI(NSVostrane::CView* owner);

    void Draw(NSVostrane::CLocalRect const& rect) override;
};
