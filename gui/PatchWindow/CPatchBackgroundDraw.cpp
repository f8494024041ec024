/*
 * Paints the canvas in pieces no larger than the shared bitmap. Draw cuts the clip area into
 * pieces, DrawPiece points the window at the bitmap, DrawPieceContent paints the layers, and the
 * finished piece is copied to the window, so that the layers do not appear one by one. The rubber
 * band is an XOR frame: drawing it again at the same place removes it, and the scroll hooks rely
 * on this.
 */
#include "gui/PatchWindow/CPatchBackground.h"

#include "Vostrane/Core/draw/CCanvas.h"
#include "Vostrane/Core/draw/CClipRect.h"
#include "Vostrane/Core/images/CBitmap32.h"
#include "Vostrane/Core/images/TBitmapID.h"
#include "Vostrane/Core/support/CScopeExit.h"
#include "Vostrane/Core/windows/CABCWindow.h"
#include "gui/PatchWindow/CPatchBkgBitmap.h"
#include "gui/clipboard/CClipboard.h"
#include "gui/hints/CHintViewList.h"

#include <algorithm>

using namespace NSVostrane;

namespace
{
// The band's frame colours (16-bit channels).
const CRGBColor kBandOuter(0, 0, 0);
const CRGBColor kBandInner(0x2800, 0x2800, 0x2800);
} // namespace

void CPatchBackground::DrawExceptSubViews()
{
    CABCWindow* window = GetMotherWindow();
    if (window == nullptr)
        return;
    const CLocalRect inner = GetInnerRect();
    const CLocalRect outer = GetOuterRect();
    CCanvas canvas(GetCanvasSpec());
    bool first = true;
    // The grid starts at the inner rectangle and not at the piece, so the tiles of neighbouring
    // pieces line up.
    for (int y = inner.fTop; y < inner.fBottom; y += kTileSize)
    {
        for (int x = inner.fLeft; x < inner.fRight; x += kTileSize)
        {
            // The flag is spent on the first tile even when that tile is then skipped as
            // invisible; otherwise the corner bitmap would move on to the next visible tile.
            const bool corner = first && fCornerBitmap != 0;
            first = false;
            const CLocalRect tile(static_cast<s16>(x), static_cast<s16>(y),
                                  static_cast<s16>(x + kTileSize), static_cast<s16>(y + kTileSize));
            // Pixels outside the window's clip are never shown.
            if (!tile.DoesIntersect(outer) || !window->IsVisible(tile))
                continue;
            const TBitmapID id = corner             ? TBitmapID(fCornerBitmap, 1)
                                 : fTileBitmap != 0 ? TBitmapID(fTileBitmap, 1)
                                                    : TBitmapID(kDefaultTileBitmap);
            canvas.DrawBitmap(tile.fLeft, tile.fTop, id);
        }
    }
}

void CPatchBackground::DrawRubberBand()
{
    // Left and top hold the press, right and bottom the mouse, so they may be reversed: a drag
    // from (50, 60) to (20, 90) gives left 20, top 60, right 50, bottom 90.
    CLocalRect band(std::min(fRubberBand.fLeft, fRubberBand.fRight),
                    std::min(fRubberBand.fTop, fRubberBand.fBottom),
                    std::max(fRubberBand.fLeft, fRubberBand.fRight),
                    std::max(fRubberBand.fTop, fRubberBand.fBottom));
    if (!band.Intersect(GetOuterRect()))
        return;
    CCanvas canvas(GetCanvasSpec());
    canvas.DrawFrameXOR(&band, kBandOuter);
    band.Shrink(1);
    canvas.DrawFrameXOR(&band, kBandInner);
}

void CPatchBackground::DrawOverlays()
{
    if (CClipboard::gClipboard != nullptr)
        CClipboard::gClipboard->DrawSelectionBoxes(this, true);
    fCDDManager.DrawCableConnectionLine(true);
    if (fMouseMode == 1)
        DrawRubberBand();
}

void CPatchBackground::PreScroll()
{
    // With a band on screen this draw takes it off before the pixels move, and the one in
    // PostScroll puts it back.
    DrawOverlays();
}

void CPatchBackground::PostScroll()
{
    DrawOverlays();
}

void CPatchBackground::DrawPieceContent(CLocalRect const& piece)
{
    // The order is back to front: tiles, panels, cables over the panels, hints over the cables.
    // The overlays come last because an XOR frame needs the finished picture beneath it.
    DrawExceptSubViews();
    DrawSubViewsOnly();
    if (CPatchBkgBitmap::gBitmap != nullptr)
        fRenderer.Render(piece, CPatchBkgBitmap::gBitmap);
    fHintList->Draw();
    DrawOverlays();
}

void CPatchBackground::DrawPiece(CLocalRect const& piece)
{
    CABCWindow* window = GetMotherWindow();
    const CABCWindow::CClipRect clip(window, piece);
    CBitmap32* buffer = CPatchBkgBitmap::gBitmap;
    if (buffer == nullptr)
    {
        // Without the shared buffer the canvas draws straight into the
        // window; cables are drawn only into the buffer.
        DrawPieceContent(piece);
        return;
    }
    // With the origin at the piece's corner the layers can keep using view coordinates, and that
    // corner lands on the bitmap's pixel (0, 0).
    buffer->SetOriginPos(piece.fLeft, piece.fTop);
    window->AttachOffscreen(buffer);
    {
        // This runs at the end of the inner block, also when drawing throws, so the copy below
        // goes to the window and not into the bitmap.
        const CScopeExit detach(
            [&]
            {
                window->DetachOffscreen();
                buffer->SetOriginPos(0, 0);
            });
        DrawPieceContent(piece);
    }
    CCanvas canvas(window->GetCanvasSpec());
    canvas.DrawBitmap(piece.fLeft, piece.fTop, buffer, 0, 0, piece.GetWidth(), piece.GetHeight());
}

void CPatchBackground::Draw()
{
    CABCWindow* window = GetMotherWindow();
    if (window == nullptr)
        return;
    CLocalRect area = window->GetClipRect();
    if (!area.Intersect(GetOuterRect()))
        return;
    // Columns of pieces from the left, each from the top.
    for (int x = area.fLeft; x < area.fRight; x += CPatchBkgBitmap::kWidth)
    {
        for (int y = area.fTop; y < area.fBottom; y += CPatchBkgBitmap::kHeight)
        {
            // The last column and row are cut to the area: if kWidth were 200, an area from 0 to
            // 500 would give 0 to 200, 200 to 400 and 400 to 500.
            const CLocalRect piece(
                static_cast<s16>(x), static_cast<s16>(y),
                static_cast<s16>(std::min<int>(x + CPatchBkgBitmap::kWidth, area.fRight)),
                static_cast<s16>(std::min<int>(y + CPatchBkgBitmap::kHeight, area.fBottom)));
            DrawPiece(piece);
        }
    }
}

void CPatchBackground::UpdateGraphics()
{
    CScrollViewEx::UpdateGraphics();
}
