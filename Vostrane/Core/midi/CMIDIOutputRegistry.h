#pragma once

#include "Vostrane/Core/midi/CRegisteredMIDIOutput.h"
#include "Vostrane/Core/support/IntTypes.h"

#include <memory>
#include <vector>

// The MIDI outputs a platform layer registered, in order; the registry
// owns them. gRegistry observes the program's registry: none unless a
// platform layer makes one (this system's does not). Main thread.
namespace NSVostrane
{

class CMIDIOutputRegistry
{
public:
    CMIDIOutputRegistry() = default;
    CMIDIOutputRegistry(const CMIDIOutputRegistry&) = delete;
    CMIDIOutputRegistry& operator=(const CMIDIOutputRegistry&) = delete;

    void Register(std::unique_ptr<CRegisteredMIDIOutput> item);
    // The number registered; a registry never holds more than 65535.
    u16 Count() const { return static_cast<u16>(fItems.size()); }
    // The item at the index, or null when the index is not below the count.
    CRegisteredMIDIOutput* GetRegistered(u16 index) const;
    // The index of the first item whose first name equals the name.
    bool GetIndexFromName(const char* name, u16* index) const;

    static CMIDIOutputRegistry* gRegistry;

private:
    std::vector<std::unique_ptr<CRegisteredMIDIOutput>> fItems;
};

} // namespace NSVostrane
