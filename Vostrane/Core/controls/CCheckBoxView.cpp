#include "Vostrane/Core/controls/CCheckBoxView.h"

#include "Vostrane/Core/dialogs/CDialogItemInfo.h"
#include "Vostrane/Core/support/CScopeExit.h"

namespace NSVostrane
{

CCheckBoxView::CCheckBoxView(CGroupView* parent, const char* title) : CNativeControlView(parent)
{
    *GetRectPtr() = CLocalRect(-100, -16, 0, 0);
    Build(title);
}

CCheckBoxView::CCheckBoxView(CGroupView* parent, long textID) : CNativeControlView(parent)
{
    *GetRectPtr() = CLocalRect(-100, -16, 0, 0);
    char title[kMaxIdTitleLength + 1];
    GetIdTitle(textID, title);
    Build(title);
}

CCheckBoxView::CCheckBoxView(CGroupView* parent, const CDialogItemInfo* item)
    : CNativeControlView(parent, item)
{
    Build(item->fString);
}

void CCheckBoxView::Build(const char* title)
{
    SetTransparentMode(kViewRectAllOpaque);
    CreateNative(kCheckBoxProc, title, GetRect(), 0, 0, 1);
}

void CCheckBoxView::RequestChange()
{
    fRequestFlag = true;
    const CScopeExit clearRequest([this] { fRequestFlag = false; });
    ForceSetup();
}

bool CCheckBoxView::GetRequestedChange()
{
    const bool requested = fRequestFlag;
    fRequestFlag = false;
    return requested;
}

void CCheckBoxView::UpdateGraphics()
{
    MacUpdateGraphics(fCheckedFlag ? 1 : 0);
}

void CCheckBoxView::PositionChanged(const CLocalRect*, const CLocalRect* newRect)
{
    PositionNative(*newRect);
}

void CCheckBoxView::MacControlClicked(s16 part)
{
    if (part != 0)
        RequestChange();
}

} // namespace NSVostrane
