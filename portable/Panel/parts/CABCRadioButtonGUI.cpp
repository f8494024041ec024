/*
 * Lays out, draws and hit-tests a grid of touching buttons. ForEachButton turns the grid's corner
 * into one rectangle per button, and Draw paints through it before adding the raised edge.
 * MapToButton goes the other way, from a point to a button number. Both step by the button size
 * minus one and number the buttons alike, so a change to one has to be made in the other.
 */
#include "portable/Panel/parts/CABCRadioButtonGUI.h"

#include "Vostrane/Core/draw/CCanvas.h"
#include "Vostrane/Core/views/CView.h"
#include "gui/Color.h"
#include "portable/Panel/parts/ButtonColors.h"

#include <algorithm>

using NSVostrane::CLocalRect;
using NSVostrane::CRGBColor;
using NSVostrane::s16;
using NSVostrane::u8;

CABCRadioButtonGUI::CABCRadioButtonGUI(NSVostrane::CView* owner, int columns, int rows,
                                       int buttonWidth, int buttonHeight, ERowOrder order)
    : fColumns(static_cast<u8>(std::clamp(columns, 1, 255))),
      fRows(static_cast<u8>(std::clamp(rows, 1, 255))),
      fButtonWidth(static_cast<s16>(std::clamp(buttonWidth, 2, 0x7FFF))),
      fButtonHeight(static_cast<s16>(std::clamp(buttonHeight, 2, 0x7FFF))), fRowOrder(order),
      fOwner(owner)
{
}

CABCRadioButtonGUI::~CABCRadioButtonGUI() = default;

s16 CABCRadioButtonGUI::GetTotalWidth() const
{
    // Each button adds its width less the shared border, and the last border is added once: 4
    // columns of 20 give 4 * 19 + 1 = 77.
    return static_cast<s16>(fColumns * (fButtonWidth - 1) + 1);
}

s16 CABCRadioButtonGUI::GetTotalHeight() const
{
    return static_cast<s16>(fRows * (fButtonHeight - 1) + 1);
}

void CABCRadioButtonGUI::ForEachButton(
    CLocalRect const& rect, std::function<void(CLocalRect const&, int r, int c)> const& visit) const
{
    const s16 w = fButtonWidth;
    const s16 h = fButtonHeight;
    CLocalRect button(rect.fLeft, rect.fTop, static_cast<s16>(rect.fLeft + w),
                      static_cast<s16>(rect.fTop + h));
    const bool bottomUp = fRowOrder == kBottomUp;
    // Row 0 starts at the bottom and the walk climbs. With 3 rows of height 10 the tops are at 18,
    // 9 and 0.
    if (bottomUp)
        button.Offset(0, static_cast<s16>((h - 1) * (fRows - 1)));
    for (int r = 0; r < fRows; ++r)
    {
        for (int c = 0; c < fColumns; ++c)
        {
            visit(button, r, c);
            button.Offset(static_cast<s16>(w - 1), 0);
        }
        // The inner loop has moved the rectangle right by a whole row of steps, so this takes it
        // back to column 0 and on to the next row.
        button.Offset(static_cast<s16>(-fColumns * (w - 1)),
                      static_cast<s16>(bottomUp ? -(h - 1) : h - 1));
    }
}

void CABCRadioButtonGUI::Draw(CLocalRect const& rect)
{
    ForEachButton(rect, [this](CLocalRect const& button, int r, int c)
                  { DrawButton(button, r * fColumns + c != fSelected); });
    // The edge goes on last because it covers the outer frames of the buttons just drawn.
    if (!fActive)
        return;
    const CLocalRect grid(rect.fLeft, rect.fTop, static_cast<s16>(rect.fLeft + GetTotalWidth()),
                          static_cast<s16>(rect.fTop + GetTotalHeight()));
    NSVostrane::CCanvas canvas(fOwner->GetCanvasSpec());
    const s16 l = grid.fLeft, t = grid.fTop, ri = grid.fRight, b = grid.fBottom;
    canvas.DrawHorizontalLine(l, t, static_cast<s16>(ri - 1), CRGBColor::kWhite);
    // The vertical lines leave out the top and bottom rows, which belong to the horizontal lines.
    canvas.DrawVerticalLine(l, static_cast<s16>(t + 1), static_cast<s16>(b - 2), CRGBColor::kWhite);
    canvas.DrawHorizontalLine(l, static_cast<s16>(b - 1), static_cast<s16>(ri - 1),
                              CRGBColor::kBlack);
    canvas.DrawVerticalLine(static_cast<s16>(ri - 1), static_cast<s16>(t + 1),
                            static_cast<s16>(b - 2), CRGBColor::kBlack);
}

void CABCRadioButtonGUI::DrawButton(CLocalRect const& rect, bool notSelected)
{
    NSVostrane::CCanvas canvas(fOwner->GetCanvasSpec());
    canvas.DrawFrame(&rect, fFocused ? Color::kBtnFrameFocused : Color::kBtnFrame);
    CRGBColor const* up = nullptr;
    CRGBColor const* down = nullptr;
    ButtonColors::GetColors(fMorphGroup, &up, &down);
    CLocalRect inside = rect;
    inside.Shrink(1);
    canvas.DrawRect(&inside, notSelected ? *up : *down);
}

u8 CABCRadioButtonGUI::MapToButton(s16 x, s16 y, CLocalRect const& rect) const
{
    // Taking 1 off gives a shared border to the button on its left. With width 20, offsets 1 to 19
    // fall in column 0 and 20 starts column 1.
    s16 column = static_cast<s16>((x - rect.fLeft - 1) / (fButtonWidth - 1));
    column = static_cast<s16>(std::clamp<int>(column, 0, fColumns - 1));
    s16 row = static_cast<s16>((y - rect.fTop - 1) / (fButtonHeight - 1));
    row = static_cast<s16>(std::clamp<int>(row, 0, fRows - 1));
    // The row was counted from the top, so it is turned round to match the row order: of 3 rows,
    // the top one becomes 2.
    if (fRowOrder == kBottomUp)
        row = static_cast<s16>(fRows - row - 1);
    return static_cast<u8>(fColumns * row + column);
}
