#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "portable/Panel/graphs/CPnlGraphABC.h"

// The base of the filter response graphs: a flat pass band at 0 dB (row
// base = 0.4 of the inner height), a resonance bump at the cutoff and a
// falling flank as steep as the slope, outlined in the border colour and
// filled below, with the slope in decibels in the top-right corner. A band
// stop shows a notch instead. An inactive graph shows a flat line at the
// pass band; a filter type outside 1 to 4 shows no curve. 52 x 28 pixels.
//
// The members copy their dependencies into the fields below in their
// UpdateGraphics; a field whose dependency the layout did not give keeps the
// value the constructor gave it: level-drop factor 0, resonance 0, cutoff
// 64, low-pass, slope 12, low-pass variant 0, active. Main thread only.
class CPnlFilterGraphABC : public CPnlGraphABC
{
public:
    enum ETypes : NSVostrane::u8
    {
        kLowPass = 1,
        kBandPass = 2,
        kHighPass = 3,
        kBandStop = 4
    };

    // Full size of the response graphs, pixels.
    static constexpr NSVostrane::s16 kWidth = 52;
    static constexpr NSVostrane::s16 kHeight = 28;

    CPnlFilterGraphABC(CPanel* panel, int x, int y, unsigned char reserve);

    // The response of the fields (the small graph draws its own).
    void Draw() override;
    void UpdateGraphics() override = 0;

    NSVostrane::u8 GetLevelDrop() const { return fLevelDrop; }
    NSVostrane::u8 GetResonance() const { return fResonance; }
    NSVostrane::u8 GetCutoff() const { return fCutoff; }
    NSVostrane::u8 GetFilterType() const { return fFilterType; }
    NSVostrane::u8 GetSlope() const { return fSlope; }
    NSVostrane::u8 GetLowPassVariant() const { return fLowPassVariant; }
    NSVostrane::u8 GetActive() const { return fActive; }

protected:
    // The redraw cycle's end: the update request cleared, the values seen
    // recorded, the whole graph invalid.
    void EndUpdate();
    // The slope as decimal text, its base line at row 7 and its right end
    // three pixels left of the full width W.
    void DrawSlopeText(float width);

    // g: how far the pass band sinks as the resonance rises.
    NSVostrane::u8 fLevelDrop = 0;
    NSVostrane::u8 fResonance = 0;
    NSVostrane::u8 fCutoff = 64;
    // An ETypes value, or any other (no curve).
    NSVostrane::u8 fFilterType = kLowPass;
    // dB per octave; 8 bits, as the factor of its dependency leaves it.
    NSVostrane::u8 fSlope = 12;
    // 0: the low-pass knee follows the slope; 1: a fixed knee.
    NSVostrane::u8 fLowPassVariant = 0;
    // 0 draws the flat line.
    NSVostrane::u8 fActive = 1;

private:
    void DrawLowPass(float W, float h, int base, int drop, float fc);
    void DrawHighPass(float W, float h, int base, int drop, float fc);
    void DrawBandPass(float W, float h, int base, int drop, float fc);
    void DrawBandStop(float W, float H, int base, int drop, float fc);
};
