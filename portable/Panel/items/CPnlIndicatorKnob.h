#pragma once

#include "portable/Panel/items/CPnlKnobABC.h"

#include <memory>

namespace NSVostrane
{
class CBitmap32;
}

// A knob with a reset strip above it that lights while the value is the
// middle of the range; a click on the strip resets the value (the morph
// amount with the drag-copy key).
class CPnlIndicatorKnob : public CPnlKnobABC
{
public:
    enum EKnobType : int
    {
        kMedium = 1,
        kSmall = 2
    };

    CPnlIndicatorKnob(NSVostrane::CGroupView* container, int x, int y, EKnobType type);
    ~CPnlIndicatorKnob() override;

    void Draw() override;
    void UpdateGraphics() override;
    // The strip (reset), the knob body, the step row's halves; the strip's
    // side margins are in no area.
    int MapToTargetArea(short x, short y) const override;
    TPixel GetCenter() const override;
    short GetDiameter() const override { return static_cast<short>(fKnobWidth / 2); }

    bool IsLit() const { return fLit != 0; }

protected:
    short GetTopOfUpDown() const override { return fKnobUpDownTop; }
    short GetKnobHeight() const override { return fKnobHeight; }

private:
    // The lit and unlit strips ("CBMP" 531 and 532); one that cannot be read
    // stays missing and the cached framework images 221 and 220 stand in.
    void InitBitmaps();

    NSVostrane::u8 fLit = 0;
    std::unique_ptr<NSVostrane::CBitmap32> fLitImage;
    std::unique_ptr<NSVostrane::CBitmap32> fUnlitImage;
    NSVostrane::s16 fKnobWidth = 0;
    NSVostrane::s16 fKnobHeight = 0;
    NSVostrane::s16 fKnobUpDownTop = 0;
    NSVostrane::s16 fStripInset = 0;
    NSVostrane::s16 fStripHeight = 0;
};
