#pragma once

#include "portable/Panel/items/CPnlKnobSliderABC.h"

class CSeqSliderGUI;

// The note slider: 11 x 75, all body, showing a window of the range chosen
// by zoom and octave offset (the sequencer's zoom and offset controls set
// them). A click jumps to the note under it (the morph end point with the
// drag-copy key), then drags.
class CPnlSeqSlider : public CPnlKnobSliderABC
{
public:
    CPnlSeqSlider(NSVostrane::CGroupView* container, int x, int y);

    void IdleHandler() override;
    int MapToTargetArea(short x, short y) const override;

    void SetZoom(NSVostrane::u8 zoom);
    void SetOffset(NSVostrane::u8 octave);
    // The lowest note shown and the number of notes shown.
    NSVostrane::s8 GetLowLimit() const;
    NSVostrane::u8 GetRange() const;

protected:
    bool ClickStep(short x, short y) override;

private:
    // Invalidates once the panel is shown.
    void Reshow();

    CSeqSliderGUI* fSeqGUI = nullptr;
};
