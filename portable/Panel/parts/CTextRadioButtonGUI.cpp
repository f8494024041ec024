/*
 * Draws a radio grid and puts one caption over each of its buttons. The caption text is kept whole
 * and split again at each draw, so a new one shows at the next draw without other state to update.
 */
#include "portable/Panel/parts/CTextRadioButtonGUI.h"

#include "Vostrane/Core/draw/CCanvas.h"
#include "Vostrane/Core/views/CView.h"
#include "gui/Font.h"
#include "gui/StringFields.h"

using NSVostrane::CLocalRect;
using NSVostrane::s16;

CTextRadioButtonGUI::CTextRadioButtonGUI(NSVostrane::CView* owner, int columns, int rows,
                                         int buttonWidth, int buttonHeight,
                                         std::string const& captions, ERowOrder order)
    : CABCRadioButtonGUI(owner, columns, rows, buttonWidth, buttonHeight, order),
      fCaptions(captions)
{
}

void CTextRadioButtonGUI::Draw(CLocalRect const& rect)
{
    CABCRadioButtonGUI::Draw(rect);
    std::vector<std::string> texts = explode(fCaptions, ",");
    // Pads or cuts the list to one text per button, so that the index below stays in range
    // whatever the caption text holds.
    texts.resize(static_cast<std::size_t>(GetColumns()) * GetRows());
    NSVostrane::CCanvas canvas(GetOwner()->GetCanvasSpec());
    ForEachButton(rect,
                  [&](CLocalRect const& button, int r, int c)
                  {
                      // With 3 columns, row 1 and column 2 take text 5.
                      std::string const& text =
                          texts[static_cast<std::size_t>(r * GetColumns() + c)];
                      CLocalRect area = button;
                      area.fLeft = static_cast<s16>(area.fLeft + 2);
                      area.fRight = static_cast<s16>(area.fRight - 1);
                      // A caption exactly as wide as the area still fits and is centred.
                      if (canvas.GetTextWidth(text.c_str(), Font::kSmallButton) > area.GetWidth())
                          canvas.DrawWrappedText(area, text.c_str(), Font::kSmallButton,
                                                 NSVostrane::CRGBColor::kBlack);
                      else
                          canvas.DrawCentredText(&area, text.c_str(), Font::kSmallButton,
                                                 NSVostrane::CRGBColor::kBlack);
                  });
}
