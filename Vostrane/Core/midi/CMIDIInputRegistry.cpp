/*
 * Keeps the registered MIDI inputs in order of registration and finds them by index or first name.
 */
#include "Vostrane/Core/midi/CMIDIInputRegistry.h"

#include "Vostrane/Core/support/Exceptions.h"

#include <cstring>

namespace NSVostrane
{

CMIDIInputRegistry* CMIDIInputRegistry::gRegistry = nullptr;

void CMIDIInputRegistry::Register(std::unique_ptr<CRegisteredMIDIInput> item)
{
    // The limit keeps positions within u16: with 65535 items the last index is 65534.
    if (!item || fItems.size() >= 0xFFFF)
        throw XBase();
    fItems.push_back(std::move(item));
}

CRegisteredMIDIInput* CMIDIInputRegistry::GetRegistered(u16 index) const
{
    return index < fItems.size() ? fItems[index].get() : nullptr;
}

bool CMIDIInputRegistry::GetIndexFromName(const char* name, u16* index) const
{
    for (std::size_t i = 0; i < fItems.size(); ++i)
    {
        // A null name matches nothing; when no item matches, *index stays as it was.
        if (name != nullptr && std::strcmp(fItems[i]->GetName(), name) == 0)
        {
            *index = static_cast<u16>(i);
            return true;
        }
    }
    return false;
}

} // namespace NSVostrane
