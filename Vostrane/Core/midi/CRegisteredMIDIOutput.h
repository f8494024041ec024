#pragma once

#include "Vostrane/Core/midi/CMIDIPortNames.h"
#include "Vostrane/Core/support/IntTypes.h"

#include <memory>

// A MIDI output that a platform layer registers: two names (each at most
// 32 characters, both empty when made) and a way to open it.
namespace NSVostrane
{

class CMIDIOutput;

class CRegisteredMIDIOutput
{
public:
    static constexpr int kMaxNameLength = CMIDIPortNames::kMaxNameLength;

    CRegisteredMIDIOutput() = default;
    virtual ~CRegisteredMIDIOutput() = default;
    CRegisteredMIDIOutput(const CRegisteredMIDIOutput&) = delete;
    CRegisteredMIDIOutput& operator=(const CRegisteredMIDIOutput&) = delete;

    // Opens the port; the caller owns the output.
    virtual std::unique_ptr<CMIDIOutput> Open() = 0;

    // Cut to kMaxNameLength characters.
    void SetNames(const char* name, const char* secondName) { fNames.Set(name, secondName); }
    const char* GetName() const { return fNames.GetName(); }
    const char* GetSecondName() const { return fNames.GetSecondName(); }
    // Both names are equal.
    bool IsEqual(const CRegisteredMIDIOutput* other) const { return fNames.IsEqual(other->fNames); }

private:
    CMIDIPortNames fNames;
};

} // namespace NSVostrane
