#pragma once

#include "portable/Panel/parts/CABCKnobGUI.h"

// The note slider's drawing part: 11 x 75, a window of the 0..127 range
// (values are kept unhalved) chosen by zoom and octave offset, with markers
// when the value lies above or below the window. Its face is "CBMP" 874; with
// a morph group the editor's own images 3329 (3331 for morph group 3) and,
// for the rows between the morph start and end, 3330.
class CSeqSliderGUI : public CABCKnobGUI
{
public:
    static constexpr NSVostrane::s16 kWidth = 11;
    static constexpr NSVostrane::s16 kHeight = 75;

    explicit CSeqSliderGUI(NSVostrane::CView* view);

    void Draw(NSVostrane::CLocalRect const& r) override;
    void SetValue(int v) override;
    void SetMorphStartValue(int v) override;
    void SetMorphEndValue(int v) override;

    // Zoom 0 shows three octaves, 1 two, 2 and above one, ending one octave
    // above the offset's.
    void SetZoom(NSVostrane::u8 zoom);
    void SetOffset(NSVostrane::u8 octave);
    // The lowest value shown, the number of values shown, pixels per value
    // and the correction of a click's row.
    NSVostrane::s8 GetLowLimit() const { return fLowLimit; }
    NSVostrane::u8 GetRange() const;
    NSVostrane::u8 GetResolution() const;
    NSVostrane::s8 GetTopCorr() const;

    static void InitBitmaps();
    static void DisposeBitmaps();

private:
    void UpdateWindow();
    int ZoomIndex() const { return fZoom < 2 ? fZoom : 2; }
    // Image rows [from, from + count) drawn at row y, from the morph images
    // when there is a group (the range image between the morph points).
    void Rows(NSVostrane::CCanvas& canvas, NSVostrane::CLocalRect const& r, int from, int count,
              int y) const;

    NSVostrane::u8 fZoom = 0;
    NSVostrane::u8 fOffset = 1;
    NSVostrane::u8 fHighLimit = 24;
    NSVostrane::s8 fLowLimit = 0;

    static std::unique_ptr<NSVostrane::CBitmap32> fFace;
};
