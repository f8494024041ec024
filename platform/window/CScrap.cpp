/*
 * Keeps the program's own clipboard flavours in a map that lasts as long as the process, and
 * passes text on to the installed window system. The two stores never mix: a request for text does
 * not look in the map, and clearing the map leaves the text alone.
 */
#include "platform/window/CScrap.h"

#include "platform/window/CWindowSystem.h"

#include <map>
#include <string>

namespace NSPlatform
{

namespace
{

std::map<std::uint32_t, std::vector<std::uint8_t>>& Private()
{
    static std::map<std::uint32_t, std::vector<std::uint8_t>> flavors;
    return flavors;
}

} // namespace

bool CScrap::HasFlavor(std::uint32_t type)
{
    if (type == kTextFlavor)
    {
        const CWindowSystem* system = CWindowSystem::Current();
        return system != nullptr && !system->ClipboardText().empty();
    }
    return Private().contains(type);
}

bool CScrap::GetFlavor(std::uint32_t type, std::vector<std::uint8_t>& out)
{
    out.clear();
    if (type == kTextFlavor)
    {
        const CWindowSystem* system = CWindowSystem::Current();
        if (system == nullptr)
            return false;
        const std::string text = system->ClipboardText();
        out.assign(text.begin(), text.end());
        // An empty text counts as no flavour, whereas a private flavour put with zero bytes does
        // exist.
        return !out.empty();
    }
    const auto found = Private().find(type);
    if (found == Private().end())
        return false;
    out = found->second;
    return true;
}

void CScrap::PutFlavor(std::uint32_t type, const std::uint8_t* data, std::size_t size)
{
    if (type == kTextFlavor)
    {
        if (CWindowSystem* system = CWindowSystem::Current())
            system->SetClipboardText(data != nullptr
                                         ? std::string(reinterpret_cast<const char*>(data), size)
                                         : std::string());
        return;
    }
    // Null data stores an empty flavour whatever the size, and no offset is added to a null
    // pointer.
    Private()[type].assign(data, data != nullptr ? data + size : data);
}

void CScrap::ClearPrivateFlavors()
{
    Private().clear();
}

} // namespace NSPlatform
