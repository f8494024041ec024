#pragma once

#include "Vostrane/Core/IntTypes.h"

#include <memory>

// A MIDI output that a platform layer registers: two names (each at most
// 32 characters, both empty when made) and a way to open it.
namespace NSVostrane
{

class CMIDIOutput;

class CRegisteredMIDIOutput
{
public:
    static constexpr int kMaxNameLength = 32;

    CRegisteredMIDIOutput() = default;
    virtual ~CRegisteredMIDIOutput() = default;
    CRegisteredMIDIOutput(const CRegisteredMIDIOutput&) = delete;
    CRegisteredMIDIOutput& operator=(const CRegisteredMIDIOutput&) = delete;

    // Opens the port; the caller owns the output.
    virtual std::unique_ptr<CMIDIOutput> Open() = 0;

    // Cut to kMaxNameLength characters.
    void SetNames(const char* name, const char* secondName);
    const char* GetName() const { return fName; }
    const char* GetSecondName() const { return fSecondName; }
    // Both names are equal.
    bool IsEqual(const CRegisteredMIDIOutput* other) const;

private:
    char fName[kMaxNameLength + 1] = {};
    char fSecondName[kMaxNameLength + 1] = {};
};

} // namespace NSVostrane
