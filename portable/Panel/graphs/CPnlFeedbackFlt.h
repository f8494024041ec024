#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "portable/Panel/graphs/CPnlGraphABC.h"

// The base of the comb and phaser graphs: a row of teeth about the middle
// row, as many as the teeth count (0 to 5; above 5 every tooth at one
// point), as wide as the spacing, their tips and joins shaped by the
// feedback (64 neutral) as the mode says, outlined in the border colour and
// filled below. No text. 52 x 28 pixels.
//
// The members copy their dependencies into the fields below in their
// UpdateGraphics; a field whose dependency the layout did not give keeps the
// value the constructor gave it: four teeth, spacing 120, feedback 64, mode
// 0. Main thread only.
class CPnlFeedbackFlt : public CPnlGraphABC
{
public:
    static constexpr NSVostrane::s16 kWidth = 52;
    static constexpr NSVostrane::s16 kHeight = 28;

    CPnlFeedbackFlt(CPanel* panel, int x, int y, unsigned char reserve);

    void Draw() override;
    void UpdateGraphics() override = 0;

    NSVostrane::u8 GetTeethCount() const { return fTeethCount; }
    NSVostrane::u8 GetSpacing() const { return fSpacing; }
    NSVostrane::u8 GetFeedback() const { return fFeedback; }
    NSVostrane::u8 GetMode() const { return fMode; }

protected:
    // The redraw cycle's end: the update request cleared, the values seen
    // recorded, the whole graph invalid.
    void EndUpdate();

    NSVostrane::u8 fTeethCount = 4;
    // 0 to 127: the width of the teeth.
    NSVostrane::u8 fSpacing = 120;
    // 0 to 127, 64 neutral.
    NSVostrane::u8 fFeedback = 64;
    // 0, 1, 2, or 3 and above: how the feedback shapes the teeth.
    NSVostrane::u8 fMode = 0;
};
