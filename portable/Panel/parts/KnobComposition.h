#pragma once

#include "portable/Panel/PanelTypes.h"

namespace NSVostrane
{
class CBitmap32;
}

// The pixel-by-pixel composition of a knob from the position strip, the
// knob image and a scratch bitmap, shared by the three knob sizes.
namespace KnobComposition
{

// Where a knob size reads and writes.
struct SLayout
{
    int fSquare;      // n: the knob image's layers are n x n
    int fScratchX;    // scratch column of knob column 0
    int fFrameOffset; // strip column of knob column 0 in frame 0
    int fRowOffset;   // strip row of knob row 0
    int fLastLow;     // L: last column scanned when both points are low
    int fFirstHigh;   // R: first column scanned when both points are high
    int fLastLeft;    // H: last column of the left half when the arc crosses the top
    bool fSoftYellow; // red and green of groups 3 and 7 use -0.55 for the pointer
};

// What the knob shows: positions 0..63, the group (8 none), the morph state.
struct SState
{
    int fValue;
    int fMorphStart;
    int fMorphEnd;
    PanelTypes::TMorphGroup fGroup;
    unsigned char fMorphState;
};

// Fills the scratch with the key colour and composes the knob's n x n
// square into it. The caller has checked the bitmaps' sizes.
void Compose(SLayout const& layout, SState const& state, NSVostrane::CBitmap32 const& strip,
             NSVostrane::CBitmap32 const& knob, NSVostrane::CBitmap32& scratch, bool keyFromImage);

} // namespace KnobComposition
