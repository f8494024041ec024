/*
 * Paints a filled box and one line of text, both placed from the same rectangle, so moving that
 * moves both.
 */
#include "portable/Panel/popups/CFloaterTextGroup.h"

#include "Vostrane/Core/draw/CCanvas.h"
#include "gui/Color.h"
#include "gui/Font.h"

#include <utility>

using NSVostrane::CRGBColor;
using NSVostrane::s16;

CFloaterTextGroup::CFloaterTextGroup(std::string text) : fText(std::move(text)) {}

void CFloaterTextGroup::PositionXY(short dx, short dy)
{
    fRect.Offset(dx, dy);
}

void CFloaterTextGroup::Position(NSVostrane::CLocalRect const* rect)
{
    fRect = *rect;
}

void CFloaterTextGroup::Draw(NSVostrane::CCanvas& canvas) const
{
    canvas.DrawRect(&fRect, fSelected ? CRGBColor::kGray : CRGBColor::kLightGray);
    // In the default rectangle at (0, 0) the text is drawn at (10, 11), 3 pixels above the bottom
    // edge at 14.
    canvas.DrawText(static_cast<s16>(fRect.fLeft + 10), static_cast<s16>(fRect.fTop + 11),
                    fText.c_str(), Font::kSmallTextViewFont,
                    fSelected ? Color::kTextViewTextColor : Color::kTextViewBackColor);
}
