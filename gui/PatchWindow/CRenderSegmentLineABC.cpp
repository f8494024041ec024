/*
 * Builds a cable shape from straight pieces and joints and passes each operation on to them. A
 * chain is made by calling Add3DSegmentLine piece by piece, handing each returned direction to the
 * next call so that it can choose a joint. The parts are owned by the list, and the shape's own
 * box, colour and flag are kept in step with theirs. Adding or clearing parts does not update that
 * box; GetBoundingRectFromSegments computes the union for it.
 */
#include "gui/PatchWindow/CRenderSegmentLineABC.h"

#include "gui/PatchWindow/CRender3DPie.h"
#include "gui/PatchWindow/CRender3DSegment.h"
#include "gui/PatchWindow/CRenderSlimSegment.h"

using namespace NSVostrane;
using NSFile_V11::ECableColor;

namespace
{

CRenderSegmentLineABC::ESegmentDir DirectionOf(ESegmentClass segmentClass,
                                               const CRenderLineABC::CCableSpec& piece)
{
    // A steep piece is judged by y alone and a shallow one by x alone, so a steep piece from (10,
    // 10) to (14, 40) heads down although it also drifts right.
    if (CSegmentScanData::IsSteep(segmentClass))
        return piece.fY1 < piece.fY2 ? CRenderSegmentLineABC::kSegmentDirDown
                                     : CRenderSegmentLineABC::kSegmentDirUp;
    return piece.fX1 < piece.fX2 ? CRenderSegmentLineABC::kSegmentDirRight
                                 : CRenderSegmentLineABC::kSegmentDirLeft;
}

// The joint between a piece heading `previous` and one heading `next`,
// anchored at the next piece's first point; none for any other turn.
std::unique_ptr<CRenderABC> MakeJoint(CRenderSegmentLineABC::ESegmentDir previous,
                                      CRenderSegmentLineABC::ESegmentDir next, short x, short y,
                                      ECableColor colour)
{
    using E = CRenderSegmentLineABC;
    // Each joint serves two turns because they are one corner walked both ways: right then down,
    // reversed, is up then left.
    if ((previous == E::kSegmentDirRight && next == E::kSegmentDirDown) ||
        (previous == E::kSegmentDirUp && next == E::kSegmentDirLeft))
        return std::make_unique<CRender3DPie12>(x, y, colour);
    if ((previous == E::kSegmentDirRight && next == E::kSegmentDirUp) ||
        (previous == E::kSegmentDirDown && next == E::kSegmentDirLeft))
        return std::make_unique<CRender3DPie45>(x, y, colour);
    if ((previous == E::kSegmentDirLeft && next == E::kSegmentDirUp) ||
        (previous == E::kSegmentDirDown && next == E::kSegmentDirRight))
        return std::make_unique<CRender3DPie78>(x, y, colour);
    // Covers equal directions, reversals, and the turns left to down and up to right.
    return nullptr;
}

// Maps the runtime class to a template argument, so shaded and slim pieces share one switch.
template <template <ESegmentClass> class TPiece>
std::unique_ptr<CRenderABC> MakePiece(ESegmentClass segmentClass,
                                      const CRenderLineABC::CCableSpec& piece, ECableColor colour)
{
    switch (segmentClass)
    {
    case ESegmentClass::k1And7:
        return std::make_unique<TPiece<ESegmentClass::k1And7>>(piece, colour);
    case ESegmentClass::k5And11:
        return std::make_unique<TPiece<ESegmentClass::k5And11>>(piece, colour);
    case ESegmentClass::k2And8:
        return std::make_unique<TPiece<ESegmentClass::k2And8>>(piece, colour);
    case ESegmentClass::k4And10:
        return std::make_unique<TPiece<ESegmentClass::k4And10>>(piece, colour);
    }
    // A new segment class needs its own case above, since the loops over the list call each part
    // without a null test.
    return nullptr;
}

} // namespace

CRenderSegmentLineABC::~CRenderSegmentLineABC() = default;

void CRenderSegmentLineABC::Render(const CLocalRect& clip, CBitmap32* target) const
{
    // Relies on the shape's box enclosing all parts; a part outside it would vanish whenever the
    // box misses the clip.
    if (!DoesIntersect(clip))
        return;
    for (const auto& part : fSegments)
        part->Render(clip, target);
}

void CRenderSegmentLineABC::Transpose(const TPixel& delta)
{
    for (const auto& part : fSegments)
        part->Transpose(delta);
    CRenderLineABC::Transpose(delta);
}

void CRenderSegmentLineABC::Invalidate(CABCWindow& window) const
{
    // Goes part by part because the union box of a slanting cable covers much area that the cable
    // never touches. With no parts, nothing is invalidated.
    for (const auto& part : fSegments)
        part->Invalidate(window);
}

void CRenderSegmentLineABC::SetHighlight(bool highlight)
{
    // Assumes the parts already share the shape's flag, and saves walking the list when nothing
    // changes.
    if (highlight == fHighlighted)
        return;
    for (const auto& part : fSegments)
        part->SetHighlight(highlight);
    CRenderLineABC::SetHighlight(highlight);
}

void CRenderSegmentLineABC::Recolor(ECableColor colour)
{
    for (const auto& part : fSegments)
        part->Recolor(colour);
    CRenderLineABC::Recolor(colour);
}

CCableExtent CRenderSegmentLineABC::GetBoundingRectFromSegments() const
{
    if (fSegments.empty())
        return CCableExtent{};
    // Starts from a real part, as an all-zero box would stretch the union to the origin.
    CCableExtent box = fSegments.front()->GetBoundingExtent();
    for (const auto& part : fSegments)
        box.Add(part->GetBoundingExtent());
    return box;
}

void CRenderSegmentLineABC::ClearSegmentList()
{
    // Destroys the parts, so pointers obtained through GetSegments become invalid.
    fSegments.clear();
}

CRenderSegmentLineABC::ESegmentDir CRenderSegmentLineABC::Add3DSegmentLine(const CCableSpec& piece,
                                                                           ECableColor colour,
                                                                           ESegmentDir previous)
{
    const ESegmentClass segmentClass =
        CSegmentScanData::Classify(piece.fX1, piece.fY1, piece.fX2, piece.fY2);
    const ESegmentDir direction = DirectionOf(segmentClass, piece);
    if (previous != kSegmentDirNone)
    {
        // The joint goes in before its piece, so it is drawn over the previous piece and under the
        // new one. Right followed by down leaves the list as piece, k12 joint, piece.
        if (auto joint = MakeJoint(previous, direction, piece.fX1, piece.fY1, colour))
            fSegments.push_back(std::move(joint));
    }
    fSegments.push_back(MakePiece<CRender3DSegment>(segmentClass, piece, colour));
    return direction;
}

void CRenderSegmentLineABC::AddSlimSegmentLine(const CCableSpec& piece, ECableColor colour)
{
    const ESegmentClass segmentClass =
        CSegmentScanData::Classify(piece.fX1, piece.fY1, piece.fX2, piece.fY2);
    // Slim chains have no joints, so no direction is passed in or returned.
    fSegments.push_back(MakePiece<CRenderSlimSegment>(segmentClass, piece, colour));
}
