#include "platform/controls/CStandardControlKinds.h"

#include "platform/controls/CControlRegistry.h"
#include "platform/controls/CPushButtonControl.h"
#include "platform/controls/ControlTypes.h"

namespace NSPlatform
{

void CStandardControlKinds::RegisterAll(CControlRegistry& registry)
{
    registry.Register(kPushButtonProc, &CPushButtonControl::Make);
}

} // namespace NSPlatform
