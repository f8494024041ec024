/*
 * Draws one page of a string list from the bottom line upwards. AddLine and Clear change just the
 * list; Idle sees that its write count differs from the recorded one and asks for a setup pass.
 * UpdateGraphics then records count and position and invalidates the view, and Draw works out the
 * page from the scroll position.
 */
#include "Vostrane/Core/views/CTerminalView.h"

#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/draw/CCanvas.h"
#include "Vostrane/Core/draw/CClipRect.h"
#include "Vostrane/Core/support/ArithmeticHelpers.h"
#include "Vostrane/Core/support/CStringList.h"

#include <algorithm>

namespace NSVostrane
{

CTerminalView::CTerminalView(CGroupView* parent, CStringList* list)
    : CView(parent), fStringList(list)
{
}

void CTerminalView::AddLine(const char* text)
{
    fStringList->AddString(text);
}

void CTerminalView::Clear()
{
    fStringList->Clear();
}

void CTerminalView::SetScrollPos(long pos)
{
    fScrollPos = static_cast<s32>(std::clamp<long>(pos, 0, GetMaxScrollPos()));
}

long CTerminalView::CalcLinesThatFitInView() const
{
    CCanvas canvas(GetCanvasSpec());
    // Rounded up, so a partly visible line counts: a height of 100 with 12-pixel lines gives 9.
    return DivideAndRoundUp(GetRect().GetHeight(),
                            canvas.GetTextHeight(CABCCanvas::GetDefaultTinyFontSpec()));
}

long CTerminalView::GetTotalAvailableLines() const
{
    return fStringList->CountStrings();
}

long CTerminalView::GetMaxScrollPos() const
{
    return std::max<long>(GetTotalAvailableLines() - CalcLinesThatFitInView(), 0);
}

long CTerminalView::GetVisiblePromille() const
{
    const long held = GetTotalAvailableLines();
    // Keeps the division below away from zero.
    if (held == 0)
        return 1000;
    return CalcLinesThatFitInView() * 1000 / held;
}

void CTerminalView::Idle()
{
    if (fStringList->GetTotalWriteCount() == fDrawnWriteCount)
        return;
    CApplication::ForceSetupIfRunning();
}

void CTerminalView::Draw()
{
    CABCWindow* window = GetMotherWindow();
    if (window == nullptr)
        return;
    const long max = GetMaxScrollPos();
    const CLocalRect r = GetRect();
    CABCWindow::CClipRect clip(window, r);
    CCanvas canvas(GetCanvasSpec());
    CLocalRect all = r;
    canvas.DrawRect(&all, GetBackgroundColor());
    const CFontSpec font = CABCCanvas::GetDefaultTinyFontSpec();
    const s16 lineHeight = canvas.GetTextHeight(font);
    const s16 baseline = canvas.GetTextBaseline(font);
    const long held = GetTotalAvailableLines();
    const long shown = std::min(held, CalcLinesThatFitInView());
    // A position beyond the maximum (the list shrank) shows the newest page.
    const long first = max - std::min<long>(fScrollPos, max);
    // List index 0 is the newest line and is drawn at the bottom. With 100 lines held and 10 that
    // fit, max is 90: position 90 gives first = 0 and draws 0 to 9, position 0 gives first = 90
    // and draws 90 to 99.
    for (long i = 0; i < shown; ++i)
    {
        const long back = first + i;
        if (back >= held)
            break;
        // With a bottom of 200, a line height of 12 and a baseline of 9, the lines go to 197, 185,
        // 173 and so on.
        const s32 y = r.fBottom - lineHeight + baseline - i * lineHeight;
        canvas.DrawText(static_cast<s16>(r.fLeft + kTextLeft), static_cast<s16>(y),
                        fStringList->GetString(back), font, CRGBColor::kBlack);
    }
}

void CTerminalView::UpdateGraphics()
{
    if (fStringList->GetTotalWriteCount() == fDrawnWriteCount && fScrollPos == fDrawnScrollPos)
        return;
    fDrawnWriteCount = fStringList->GetTotalWriteCount();
    fDrawnScrollPos = fScrollPos;
    Invalidate(true);
}

void CTerminalView::PositionChanged(const CLocalRect*, const CLocalRect*)
{
    // A taller view fits more lines and lowers the maximum: with 100 lines, going from 10 to 20
    // that fit takes position 90 to 80. The drawn position is held as well, so this alone does not
    // look like a scroll to UpdateGraphics.
    const s32 max = static_cast<s32>(GetMaxScrollPos());
    fScrollPos = std::min(fScrollPos, max);
    fDrawnScrollPos = std::min(fDrawnScrollPos, max);
}

} // namespace NSVostrane
