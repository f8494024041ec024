#pragma once

#include "Vostrane/Core/draw/CRGBColor.h"
#include "Vostrane/Core/geometry/CLocalRect.h"
#include "Vostrane/Core/views/CView.h"
#include "portable/Patch/mutator/CMutaBoxSpec.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace NSVostrane
{
class CABCCanvas;
class CBitmap32;
} // namespace NSVostrane

// One box of the patch mutator's window: a 40 x 40 square that shows one
// individual of the top patch's mutator data (a box type and a slot) as a
// line figure drawn from its voice-area and FX-area values, framed, filled
// with its back colour or, while focused, the selection colour. It draws
// into its own off-screen bitmap and copies that to the window.
//
// The box redraws when its focused mark changes and when the slot's redraw
// flag of the mutator data is set (read and cleared in its set-up pass).
// The context menu of a filled storage box offers "Delete". Main thread
// only.
class CDialogMutaBox : public NSVostrane::CView
{
public:
    static constexpr NSVostrane::s16 kSize = 40;
    // The command of the context menu's "Delete".
    static constexpr unsigned long kDeleteCommand = 42;

    // A point of the figure's path before it is fitted to the box.
    struct SPathPoint
    {
        float fX;
        float fY;
        friend bool operator==(SPathPoint const&, SPathPoint const&) = default;
    };
    // The path of a sequence and its extremes (each starting at 0).
    struct SPath
    {
        std::vector<SPathPoint> fPoints;
        double fMinX = 0;
        double fMaxX = 0;
        double fMinY = 0;
        double fMaxY = 0;
    };

    // The colours are observed; they live for the program run.
    CDialogMutaBox(NSVostrane::CGroupView* parent, CMutaBoxSpec box,
                   NSVostrane::CRGBColor const& line, NSVostrane::CRGBColor const& back);
    ~CDialogMutaBox() override;

    CMutaBoxSpec GetSpec() const { return fSpec; }
    void SetColor(NSVostrane::CRGBColor const& line, NSVostrane::CRGBColor const& back);
    NSVostrane::CRGBColor const& GetLineColor() const { return *fLineColor; }
    NSVostrane::CRGBColor const& GetBackColor() const { return *fBackColor; }
    // Redraws when the mark changes.
    void SetFocused(bool focused);
    bool IsFocused() const { return fFocused; }

    void Click(NSVostrane::CClickSpec const& spec) override;
    void Draw() override;
    void DoContextMenu(NSVostrane::CLocalPoint const& point) override;
    void SetupState() override;

    // The slot's figure sequence: for the voice area, then the FX area, when
    // the table holds the slot, a 0 followed by the whole part of (value + 1)
    // of every parameter, modules in ascending id. Empty while the mutator
    // data is unavailable.
    std::vector<std::uint8_t> MakeParamArray() const;

    // cos(angle degrees) from a table of whole degrees; any int angle.
    static double CosLookup(int angle);
    // The turtle walk of a sequence: element i turns (even i: heading +=
    // e - 63 degrees) or steps e along the heading (odd i); a point is
    // recorded before each element and once at the end.
    static SPath WalkChromosome(std::vector<std::uint8_t> const& sequence);
    // The fitted scale of a path in a rectangle: 0.9 of the smaller ratio of
    // the rectangle's sides to the path's extents (an extent of 0 counts 1).
    static double ScaleOf(SPath const& path, NSVostrane::CLocalRect const& rect);
    // The path's points centred and scaled into the rectangle, each held
    // within it (a degenerate path with a huge scale stays inside).
    static std::vector<NSVostrane::CLocalPoint> FitChromosome(SPath const& path,
                                                              NSVostrane::CLocalRect const& rect);
    // Draws the slot's figure into the rectangle in the line colour; nothing
    // for an empty sequence.
    void DrawChromosome(NSVostrane::CABCCanvas& canvas, NSVostrane::CLocalRect const& rect) const;

private:
    CMutaBoxSpec fSpec;
    bool fFocused = false;
    NSVostrane::CRGBColor const* fLineColor;
    NSVostrane::CRGBColor const* fBackColor;
    std::unique_ptr<NSVostrane::CBitmap32> fOffscreen;
};
