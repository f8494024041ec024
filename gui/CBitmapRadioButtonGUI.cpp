/*
 * Cuts one vertical strip of pictures into equal slices, one per button, and draws each slice
 * centred on its button over what the base class has drawn. The constructor fills fBitmaps from
 * the top of the strip down, so a slice's index is row times columns plus column. Without a usable
 * strip the list stays empty.
 */
#include "gui/CBitmapRadioButtonGUI.h"

#include "Vostrane/Core/draw/CCanvas.h"
#include "Vostrane/Core/views/CView.h"

using NSVostrane::CLocalRect;
using NSVostrane::s16;

CBitmapRadioButtonGUI::CBitmapRadioButtonGUI(NSVostrane::CView* owner, int columns, int rows,
                                             int buttonWidth, int buttonHeight,
                                             NSVostrane::CBitmap32 const* strip, ERowOrder order)
    : CABCRadioButtonGUI(owner, columns, rows, buttonWidth, buttonHeight, order)
{
    if (strip == nullptr)
        return;
    const int count = GetColumns() * GetRows();
    const s16 width = strip->GetWidth();
    // Integer division: a strip 62 high for 3 buttons gives slices of 20, and the last 2 pixel
    // rows are not used.
    const s16 sliceHeight = static_cast<s16>(strip->GetHeight() / count);
    if (width < 1 || sliceHeight < 1)
        return;
    fBitmaps.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
    {
        auto slice = std::make_unique<NSVostrane::CBitmap32>(width, sliceHeight);
        slice->DrawBitmap(0, 0, strip, 0, static_cast<s16>(i * sliceHeight), width, sliceHeight);
        fBitmaps.push_back(std::move(slice));
    }
}

CBitmapRadioButtonGUI::~CBitmapRadioButtonGUI()
{
    Dispose();
}

void CBitmapRadioButtonGUI::Draw(CLocalRect const& rect)
{
    CABCRadioButtonGUI::Draw(rect);
    NSVostrane::CCanvas canvas(GetOwner()->GetCanvasSpec());
    const s16 w = GetButtonWidth();
    const s16 h = GetButtonHeight();
    ForEachButton(rect,
                  [&](CLocalRect const& button, int r, int c)
                  {
                      // Slices are numbered from the top row, so any other order flips the row:
                      // with 3 rows, r = 0 takes row 2.
                      const int row = GetRowOrder() == kTopDown ? r : GetRows() - r - 1;
                      NSVostrane::CBitmap32 const* bitmap =
                          GetBitmap(static_cast<std::size_t>(row * GetColumns() + c));
                      if (bitmap == nullptr)
                          return;
                      // Half the size difference centres the picture; a larger one starts outside
                      // the button, e.g. width 24 on 20 starts at -2.
                      canvas.DrawTransparentBitmap(
                          static_cast<s16>(button.fLeft + (w - bitmap->GetWidth()) / 2),
                          static_cast<s16>(button.fTop + (h - bitmap->GetHeight()) / 2), bitmap);
                  });
}
