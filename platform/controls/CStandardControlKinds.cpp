/*
 * Pairs control definition ids with the static `Make` functions of the control classes and hands
 * each pair to the registry. Several ids can lead to one class, as with the pop-up buttons and the
 * scroll bars.
 */
#include "platform/controls/CStandardControlKinds.h"

#include "platform/controls/CCheckBoxControl.h"
#include "platform/controls/CControlRegistry.h"
#include "platform/controls/CEditTextControl.h"
#include "platform/controls/CLittleArrowsControl.h"
#include "platform/controls/CPopupButtonControl.h"
#include "platform/controls/CProgressBarControl.h"
#include "platform/controls/CPushButtonControl.h"
#include "platform/controls/CRadioButtonControl.h"
#include "platform/controls/CScrollBarControl.h"
#include "platform/controls/CStaticTextControl.h"
#include "platform/controls/ControlTypes.h"

namespace NSPlatform
{

void CStandardControlKinds::RegisterAll(CControlRegistry& registry)
{
    registry.Register(kProgressBarProc, &CProgressBarControl::Make);
    registry.Register(kLittleArrowsProc, &CLittleArrowsControl::Make);
    registry.Register(kStaticTextProc, &CStaticTextControl::Make);
    registry.Register(kPushButtonProc, &CPushButtonControl::Make);
    registry.Register(kCheckBoxProc, &CCheckBoxControl::Make);
    registry.Register(kRadioButtonProc, &CRadioButtonControl::Make);
    // Each pop-up base takes sixteen consecutive ids: 400 to 415 for `kPopupButtonProc`, which
    // covers `kFixedWidthPopupButtonProc` (401). The sum is an int, hence the cast.
    for (std::int16_t variant = 0; variant < 16; ++variant)
    {
        registry.Register(static_cast<std::int16_t>(kPopupButtonProc + variant),
                          &CPopupButtonControl::Make);
        registry.Register(static_cast<std::int16_t>(kPopupMenuCDEFProc + variant),
                          &CPopupButtonControl::Make);
    }
    // Both scroll bar ids make the same class; it tells live from non-live by its feature bits.
    registry.Register(kScrollBarProc, &CScrollBarControl::Make);
    registry.Register(kLiveScrollBarProc, &CScrollBarControl::Make);
    registry.Register(kEditTextProc, &CEditTextControl::Make);
}

} // namespace NSPlatform
