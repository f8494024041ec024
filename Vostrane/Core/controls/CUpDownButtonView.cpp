/*
 * Turns the arrow parts reported by the platform's tracking into steps of +1 or -1 and offers each
 * to the owner during one forced setup pass. The step is dropped if GetRequestedChange does not
 * take it in that pass.
 */
#include "Vostrane/Core/controls/CUpDownButtonView.h"

namespace NSVostrane
{

CUpDownButtonView::CUpDownButtonView(CGroupView* parent) : CNativeControlView(parent)
{
    *GetRectPtr() = CLocalRect(-13, -24, 0, 0);
    Build();
}

CUpDownButtonView::CUpDownButtonView(CGroupView* parent, const CDialogItemInfo* item)
    : CNativeControlView(parent, item)
{
    Build();
}

void CUpDownButtonView::Build()
{
    CreateNative(kLittleArrowsProc, "", GetRect(), 0, -32768, 32767);
}

void CUpDownButtonView::RequestChange(s16 step)
{
    fStep = step;
    fRequestPending = true;
    ForceSetup();
    fStep = kNoRequestValue;
    fRequestPending = false;
}

bool CUpDownButtonView::GetRequestedChange(s16* out)
{
    if (!fRequestPending)
        return false;
    *out = fStep;
    // The pending flag alone says whether a step exists, so a second call in the same pass answers
    // false.
    fStep = 0;
    fRequestPending = false;
    return true;
}

void CUpDownButtonView::UpdateGraphics()
{
    MacUpdateGraphics(0);
}

void CUpDownButtonView::PositionChanged(const CLocalRect*, const CLocalRect* newRect)
{
    PositionNative(*newRect);
}

void CUpDownButtonView::MacActionCallback(s16 part)
{
    // Parts other than the two arrows offer nothing.
    if (part == NSPlatform::kControlUpButtonPart)
        RequestChange(1);
    else if (part == NSPlatform::kControlDownButtonPart)
        RequestChange(-1);
}

} // namespace NSVostrane
