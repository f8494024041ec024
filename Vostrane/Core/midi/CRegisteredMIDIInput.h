#pragma once

#include "Vostrane/Core/midi/CMIDIPortNames.h"
#include "Vostrane/Core/support/IntTypes.h"

#include <memory>

// A MIDI input that a platform layer registers: two names (each at most
// 32 characters, both empty when made) and a way to open it.
namespace NSVostrane
{

class CMIDIInput;
class CMIDIInputParser;

class CRegisteredMIDIInput
{
public:
    static constexpr int kMaxNameLength = CMIDIPortNames::kMaxNameLength;

    CRegisteredMIDIInput() = default;
    virtual ~CRegisteredMIDIInput() = default;
    CRegisteredMIDIInput(const CRegisteredMIDIInput&) = delete;
    CRegisteredMIDIInput& operator=(const CRegisteredMIDIInput&) = delete;

    // Opens the port for the parser (observed); the caller owns the input.
    virtual std::unique_ptr<CMIDIInput> Open(CMIDIInputParser* parser) = 0;

    // Cut to kMaxNameLength characters.
    void SetNames(const char* name, const char* secondName) { fNames.Set(name, secondName); }
    const char* GetName() const { return fNames.GetName(); }
    const char* GetSecondName() const { return fNames.GetSecondName(); }
    // Both names are equal.
    bool IsEqual(const CRegisteredMIDIInput* other) const { return fNames.IsEqual(other->fNames); }

private:
    CMIDIPortNames fNames;
};

} // namespace NSVostrane
