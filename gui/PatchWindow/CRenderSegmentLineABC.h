#pragma once

#include "gui/PatchWindow/CRenderLineABC.h"

#include <memory>
#include <vector>

// A cable shape made of a list of parts (straight pieces and, in the shaded
// styles, joints), drawn in list order. Its bounding box is the union of the
// parts' boxes.
class CRenderSegmentLineABC : public CRenderLineABC
{
public:
    // The direction class of a piece, from its point 1 to its point 2.
    enum ESegmentDir
    {
        kSegmentDirNone = 0,  // the start of a chain
        kSegmentDirRight = 1, // shallow, x1 < x2
        kSegmentDirLeft = 2,  // shallow, x1 >= x2
        kSegmentDirDown = 3,  // steep, y1 < y2
        kSegmentDirUp = 4     // steep, y1 >= y2
    };

    ~CRenderSegmentLineABC() override;

    // Every part, when the shape's box meets the clip.
    void Render(const NSVostrane::CLocalRect& clip, NSVostrane::CBitmap32* target) const override;
    void Transpose(const TPixel& delta) override;
    // Every part invalidates its own box.
    void Invalidate(NSVostrane::CABCWindow& window) const override;
    void SetHighlight(bool highlight) override;
    void Recolor(NSFile_V11::ECableColor colour) override;

    // The union of the parts' boxes; all 0 when there are none.
    CCableExtent GetBoundingRectFromSegments() const;
    void ClearSegmentList();
    // Appends a shaded piece between the cable's two points (which differ),
    // preceded by a joint where the direction class turns from `previous`;
    // returns the piece's direction class.
    ESegmentDir Add3DSegmentLine(const CCableSpec& piece, NSFile_V11::ECableColor colour,
                                 ESegmentDir previous);
    // Appends a slim piece between the cable's two points, which differ.
    void AddSlimSegmentLine(const CCableSpec& piece, NSFile_V11::ECableColor colour);

    const std::vector<std::unique_ptr<CRenderABC>>& GetSegments() const { return fSegments; }

protected:
    using CRenderLineABC::CRenderLineABC;

private:
    std::vector<std::unique_ptr<CRenderABC>> fSegments;
};
