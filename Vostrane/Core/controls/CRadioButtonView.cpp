/*
 * Ties a radio button to its group: its request becomes the group's, carrying the button's place
 * among the children.
 */
#include "Vostrane/Core/controls/CRadioButtonView.h"

#include "Vostrane/Core/controls/CRadioButtonGroupView.h"

namespace NSVostrane
{

void CRadioButtonView::RequestChange()
{
    if (CRadioButtonGroupView* group = GetRadioButtonGroup())
        group->RequestChange(group->RadioButtonToPos(this));
}

CRadioButtonGroupView* CRadioButtonView::GetRadioButtonGroup() const
{
    return dynamic_cast<CRadioButtonGroupView*>(GetSuperView());
}

} // namespace NSVostrane
