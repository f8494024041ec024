#include "portable/Panel/customs/CustomControlClick.h"

#include "Vostrane/Core/app/CClickSpec.h"
#include "Vostrane/Core/app/CModifierKeyStatus.h"
#include "Vostrane/Core/app/CTimer.h"

namespace CustomControlClick
{

void PassToChild(NSVostrane::CGroupView& item, short x, short y)
{
    const NSVostrane::CClickSpec spec(NSVostrane::CClickSpec::kClick, x, y,
                                      NSVostrane::CTimer::GetSystemMS(),
                                      NSVostrane::CModifierKeyStatus::GetCurrentStatus());
    // The group's own routing: a panel item's Click takes nothing itself.
    item.NSVostrane::CGroupView::Click(spec);
}

} // namespace CustomControlClick
