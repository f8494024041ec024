/*
 * Maps definition ids to factory functions, and fills the shared map on first use.
 */
#include "platform/controls/CControlRegistry.h"

#include "platform/controls/CStandardControlKinds.h"

#include <stdexcept>
#include <string>

namespace NSPlatform
{

CControlRegistry& CControlRegistry::Shared()
{
    // RegisterAll must use the registry it is handed: calling Shared() from there would re-enter
    // this initialisation.
    static CControlRegistry* shared = []
    {
        static CControlRegistry registry;
        CStandardControlKinds::RegisterAll(registry);
        return &registry;
    }();
    return *shared;
}

void CControlRegistry::Register(std::int16_t procID, Factory make)
{
    if (!make)
        throw std::logic_error("control kind without factory");
    // A taken id leaves the map as it was, so the first kind still answers after the throw.
    if (!fFactories.emplace(procID, make).second)
        throw std::logic_error("control definition " + std::to_string(procID) +
                               " is registered twice");
}

CControlRegistry::Factory CControlRegistry::Find(std::int16_t procID) const
{
    const auto it = fFactories.find(procID);
    return it == fFactories.end() ? nullptr : it->second;
}

} // namespace NSPlatform
