/*
 * Draws one line of text on a filled background, with the focus flag choosing between two colour
 * pairs. The setters change stored values that the next draw reads. The background fills the whole
 * rectangle before the clip narrows drawing to the text area, so the margins get the background
 * colour too.
 */
#include "portable/Panel/parts/CTextViewGUI.h"

#include "Vostrane/Core/draw/CCanvas.h"
#include "Vostrane/Core/draw/CClipRect.h"
#include "Vostrane/Core/views/CView.h"
#include "gui/Color.h"
#include "gui/Font.h"

#include <optional>

CTextViewGUI::CTextViewGUI(NSVostrane::CView* owner, std::string const& text)
    : fTextColor(Color::kTextViewTextColor), fFocusedTextColor(Color::kTextViewFocusedTextColor),
      fBackColor(Color::kTextViewBackColor), fFocusedBackColor(Color::kTextViewFocusColor),
      fOwner(owner), fText(text)
{
}

void CTextViewGUI::SetTextColor(NSVostrane::CRGBColor const& normal,
                                NSVostrane::CRGBColor const& focused)
{
    fTextColor = normal;
    fFocusedTextColor = focused;
}

void CTextViewGUI::SetBackgroundColor(NSVostrane::CRGBColor const& normal,
                                      NSVostrane::CRGBColor const& focused)
{
    fBackColor = normal;
    fFocusedBackColor = focused;
}

void CTextViewGUI::Draw(NSVostrane::CLocalRect const& rect)
{
    if (rect.GetHeight() == 0 || rect.GetWidth() == 0)
        return;
    NSVostrane::CFontSpec const& font =
        rect.GetHeight() == 14 ? Font::kSmallTextViewFont : Font::kTextViewFont;
    NSVostrane::CCanvas canvas(fOwner->GetCanvasSpec());
    canvas.DrawRect(&rect, fFocused ? fFocusedBackColor : fBackColor);
    // A rectangle 100 wide and 16 high leaves 97 x 14 for the text.
    const NSVostrane::CLocalRect area(static_cast<NSVostrane::s16>(rect.fLeft + 2),
                                      static_cast<NSVostrane::s16>(rect.fTop + 1),
                                      static_cast<NSVostrane::s16>(rect.fRight - 1),
                                      static_cast<NSVostrane::s16>(rect.fBottom - 1));
    std::optional<NSVostrane::CABCWindow::CClipRect> clip;
    if (NSVostrane::CABCWindow* window = fOwner->GetMotherWindow())
        clip.emplace(window, area);
    NSVostrane::CLocalRect box;
    canvas.GetTextRect(&box, fText.c_str(), font);
    box.Offset(area.fLeft, area.fTop);
    // Text at least as wide as the area keeps the area's left edge, so a longer one shows its
    // beginning and loses its end.
    if (box.GetWidth() >= area.GetWidth())
        box.CenterVertically(area);
    else
        box.Center(area);
    // The y passed is the baseline, so the font's baseline offset is added to the top of the box.
    canvas.DrawText(box.fLeft,
                    static_cast<NSVostrane::s16>(box.fTop + canvas.GetTextBaseline(font)),
                    fText.c_str(), font, fFocused ? fFocusedTextColor : fTextColor);
}
