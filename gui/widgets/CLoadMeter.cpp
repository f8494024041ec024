/*
 * Shows a short text above a load bar. The setters store a value and mark the meter dirty,
 * UpdateGraphics turns any number of such changes into one invalidation, and Draw paints
 * everything from the stored values. The text is clipped to its own area, while the bar is drawn
 * afterwards without that clip.
 */
#include "gui/widgets/CLoadMeter.h"

#include "Vostrane/Core/draw/CCanvas.h"
#include "Vostrane/Core/draw/CClipRect.h"
#include "Vostrane/Core/views/CGroupView.h"
#include "gui/Color.h"
#include "gui/Font.h"

#include <algorithm>
#include <optional>

using NSVostrane::s16;

namespace
{

constexpr s16 kTextHeight = 12;
constexpr s16 kBaseline = 10;

} // namespace

CLoadMeter::CLoadMeter(NSVostrane::CGroupView* parent, std::string const& tooltip)
    : NSVostrane::CControlView(parent), fParent(parent)
{
    SetSize(kWidth, kHeight);
    if (!tooltip.empty())
        SetToolTipText(tooltip.c_str());
}

void CLoadMeter::SetLoad(unsigned char percent)
{
    if (percent == fLoad)
        return;
    fLoad = percent;
    fDirty = true;
}

void CLoadMeter::SetBarColor(NSVostrane::CRGBColor const& colour)
{
    if (colour.IsEqual(fBarColor))
        return;
    fBarColor = colour;
    fDirty = true;
}

void CLoadMeter::SetString(std::string const& text)
{
    if (text == fText)
        return;
    fText = text;
    fDirty = true;
}

void CLoadMeter::UpdateGraphics()
{
    if (!fDirty)
        return;
    Invalidate(true);
    fDirty = false;
}

void CLoadMeter::Draw()
{
    const NSVostrane::CLocalRect r = GetRect();
    NSVostrane::CCanvas canvas(GetCanvasSpec());
    if (r.GetWidth() != 0 && r.GetHeight() != 0)
    {
        const NSVostrane::CLocalRect back(r.fLeft, r.fTop, r.fRight,
                                          static_cast<s16>(r.fTop + kTextHeight));
        canvas.DrawRect(&back, Color::kTextViewBackColor);
        const NSVostrane::CLocalRect area(
            static_cast<s16>(r.fLeft + 2), static_cast<s16>(r.fTop + 1),
            static_cast<s16>(r.fRight - 1), static_cast<s16>(r.fBottom - 1));
        // Lives until the end of this block. If it lasted longer, it would also cut the bar, which
        // reaches the view's left, right and bottom edges.
        std::optional<NSVostrane::CABCWindow::CClipRect> clip;
        if (NSVostrane::CABCWindow* window =
                fParent != nullptr ? fParent->GetMotherWindow() : GetMotherWindow())
            clip.emplace(window, area);
        NSVostrane::CFontSpec const& font = Font::kSmallTextViewFont;
        const s16 width = canvas.GetTextWidth(fText.c_str(), font);
        // At 35 pixels wide the area spans 32, so a text of 20 starts 6 pixels into it. A text of
        // 40 starts 4 pixels before it, and the clip cuts both ends evenly.
        canvas.DrawText(static_cast<s16>(area.fLeft + (area.GetWidth() - width) / 2),
                        static_cast<s16>(r.fTop + kBaseline), fText.c_str(), font,
                        Color::kTextViewTextColor);
    }
    const float f = std::min(static_cast<float>(fLoad), 100.0f);
    // The fraction is dropped: a load of 50 on 35 pixels gives 17.5, so 17 columns are coloured
    // and 18 black. The cap at 100 above keeps the split from passing the right edge.
    const auto split = static_cast<s16>(r.fLeft + static_cast<int>(r.GetWidth() * f / 100.0f));
    const auto top = static_cast<s16>(r.fTop + kTextHeight);
    const auto bottom = static_cast<s16>(r.fTop + kHeight);
    const NSVostrane::CLocalRect bar(r.fLeft, top, split, bottom);
    canvas.DrawRect(&bar, fBarColor);
    const NSVostrane::CLocalRect rest(split, top, r.fRight, bottom);
    canvas.DrawRect(&rest, NSVostrane::CRGBColor::kBlack);
}
