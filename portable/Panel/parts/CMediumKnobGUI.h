#pragma once

#include "portable/Panel/parts/CABCKnobGUI.h"

namespace NSVostrane
{
class CTransparentBitmap;
}

// The medium knob's drawing part: 23 x 25, a 21-pixel knob over its step buttons.
class CMediumKnobGUI : public CABCKnobGUI
{
public:
    static constexpr NSVostrane::s16 kWidth = 23;
    static constexpr NSVostrane::s16 kHeight = 25;
    // The first row of the step buttons.
    static constexpr NSVostrane::s16 kTopOfUpDown = 16;

    explicit CMediumKnobGUI(NSVostrane::CView* view);

    // Composes the knob into the scratch bitmap, draws it with its key colour
    // transparent, then the step buttons while hovered or focused.
    void Draw(NSVostrane::CLocalRect const& r) override;

    // The knob image ("CBMP" 205) and the scratch bitmap of this size.
    static void InitBitmaps();
    static void DisposeBitmaps();

private:
    static std::unique_ptr<NSVostrane::CBitmap32> fKnob;
    // The knob is composed into the image of a transparent bitmap, whose
    // mask is rebuilt after each composition: one copy a draw.
    static std::unique_ptr<NSVostrane::CTransparentBitmap> fScratchPad;
};
