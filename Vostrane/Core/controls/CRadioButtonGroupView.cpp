/*
 * Keeps one position for a set of radio buttons and passes it on as check marks. A button's
 * request reaches the owner through fRequest, and the owner answers with SetPos; UpdateGraphics
 * then compares fPos with fDrawnPos, the position last handed to the buttons, and calls Check only
 * when that or the enabled state differs.
 */
#include "Vostrane/Core/controls/CRadioButtonGroupView.h"

#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/controls/CControlView.h"
#include "Vostrane/Core/controls/CRadioButtonView.h"

namespace NSVostrane
{

void CRadioButtonGroupView::RequestChange(s16 pos)
{
    fRequest.Offer(pos, fPos, [] { CApplication::ForceSetupIfRunning(); });
}

bool CRadioButtonGroupView::GetRequestedChange(s16* pos)
{
    return fRequest.Take(pos);
}

void CRadioButtonGroupView::AutoPositionToSubViews()
{
    if (CountSubViews() == 0)
        return;
    // Seeded with the first child, so the group's old bounds don't count in the union.
    CLocalRect r = GetSubView(0)->GetRect();
    for (std::size_t i = 1; i < CountSubViews(); ++i)
        r.Add(GetSubView(i)->GetRect());
    Position(&r);
}

s16 CRadioButtonGroupView::IndexOf(const CView* view) const
{
    for (std::size_t i = 0; i < CountSubViews(); ++i)
    {
        if (GetSubView(i) == view)
            return static_cast<s16>(i);
    }
    return -1;
}

s16 CRadioButtonGroupView::RadioButtonToPos(const CRadioButtonView* button) const
{
    return button != nullptr ? IndexOf(button) : -1;
}

CRadioButtonView* CRadioButtonGroupView::PosToRadioButton(s16 pos) const
{
    if (pos < 0)
        return nullptr;
    return dynamic_cast<CRadioButtonView*>(GetSubView(static_cast<std::size_t>(pos)));
}

void CRadioButtonGroupView::UpdateGraphics()
{
    if (fDrawnPos != fPos || fDrawnEnabledFlag != IsEnabled())
    {
        fDrawnPos = fPos;
        fDrawnEnabledFlag = IsEnabled();
        for (std::size_t i = 0; i < CountSubViews(); ++i)
        {
            if (auto* button = dynamic_cast<CRadioButtonView*>(GetSubView(i)))
                button->Check(static_cast<s16>(i) == fDrawnPos);
        }
    }
    CGroupView::UpdateGraphics();
}

// Forgetting the drawn position makes the next update pass check the buttons again, even if fPos
// stays the same. This comes before the base call, while the view can still be found in the child
// list.
void CRadioButtonGroupView::RemoveSubView(CView* view)
{
    // A leaving button may be half destroyed already: found by address only.
    if (fDrawnPos >= 0 && IndexOf(view) == fDrawnPos)
        fDrawnPos = -1;
    CGroupView::RemoveSubView(view);
}

} // namespace NSVostrane
