#include "Vostrane/Core/controls/CRadioButtonView.h"

#include "Vostrane/Core/controls/CRadioButtonGroupView.h"
#include "Vostrane/Core/dialogs/CDialogItemInfo.h"

namespace NSVostrane
{

CRadioButtonView::CRadioButtonView(CGroupView* parent, const char* title)
    : CNativeControlView(parent)
{
    *GetRectPtr() = CLocalRect(-100, -16, 0, 0);
    Build(title);
}

CRadioButtonView::CRadioButtonView(CGroupView* parent, long textID) : CNativeControlView(parent)
{
    *GetRectPtr() = CLocalRect(-100, -16, 0, 0);
    char title[kMaxIdTitleLength + 1];
    GetIdTitle(textID, title);
    Build(title);
}

CRadioButtonView::CRadioButtonView(CGroupView* parent, const CDialogItemInfo* item)
    : CNativeControlView(parent, item)
{
    Build(item->fString);
}

void CRadioButtonView::Build(const char* title)
{
    SetTransparentMode(kViewRectAllOpaque);
    CreateNative(kRadioButtonProc, title, GetRect(), 0, 0, 1);
}

void CRadioButtonView::RequestChange()
{
    if (CRadioButtonGroupView* group = GetRadioButtonGroup())
        group->RequestChange(group->RadioButtonToPos(this));
}

CRadioButtonGroupView* CRadioButtonView::GetRadioButtonGroup() const
{
    return dynamic_cast<CRadioButtonGroupView*>(GetSuperView());
}

void CRadioButtonView::UpdateGraphics()
{
    MacUpdateGraphics(fCheckedFlag ? 1 : 0);
}

void CRadioButtonView::PositionChanged(const CLocalRect*, const CLocalRect* newRect)
{
    PositionNative(*newRect);
}

void CRadioButtonView::MacControlClicked(s16 part)
{
    if (part != 0)
        RequestChange();
}

} // namespace NSVostrane
