/*
 * Adds images to the radio grid. The constructor cuts the strip into one bitmap per button, and
 * Draw lets the base paint the grid, then walks the same buttons again to centre an image on each.
 */
#include "portable/Panel/parts/CBitmapRadioButtonGUI.h"

#include "portable/Panel/parts/BitmapStrip.h"

#include "Vostrane/Core/draw/CCanvas.h"
#include "Vostrane/Core/views/CView.h"

using NSVostrane::CLocalRect;
using NSVostrane::s16;

CBitmapRadioButtonGUI::CBitmapRadioButtonGUI(NSVostrane::CView* owner, int columns, int rows,
                                             int buttonWidth, int buttonHeight,
                                             NSVostrane::CBitmap32 const* strip, ERowOrder order)
    : CABCRadioButtonGUI(owner, columns, rows, buttonWidth, buttonHeight, order)
{
    // The counts come from the getters because the base has already put them in range: 0 columns
    // asked for means 1 here.
    fBitmaps = BitmapStrip::Slice(strip, GetColumns() * GetRows());
}

CBitmapRadioButtonGUI::~CBitmapRadioButtonGUI()
{
    Dispose();
}

void CBitmapRadioButtonGUI::Draw(CLocalRect const& rect)
{
    // The base fills the button faces, so it would cover images drawn before it.
    CABCRadioButtonGUI::Draw(rect);
    NSVostrane::CCanvas canvas(GetOwner()->GetCanvasSpec());
    const s16 w = GetButtonWidth();
    const s16 h = GetButtonHeight();
    ForEachButton(rect,
                  [&](CLocalRect const& button, int r, int c)
                  {
                      // Undoes the bottom-up order, so that slices follow the screen: with 3 rows,
                      // r = 0 is the bottom row and takes slice row 2.
                      const int row = GetRowOrder() == kTopDown ? r : GetRows() - r - 1;
                      NSVostrane::CBitmap32 const* bitmap =
                          GetBitmap(static_cast<std::size_t>(row * GetColumns() + c));
                      if (bitmap == nullptr)
                          return;
                      canvas.DrawTransparentBitmap(
                          static_cast<s16>(button.fLeft + (w - bitmap->GetWidth()) / 2),
                          static_cast<s16>(button.fTop + (h - bitmap->GetHeight()) / 2), bitmap);
                  });
}
