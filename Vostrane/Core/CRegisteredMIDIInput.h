#pragma once

#include "Vostrane/Core/IntTypes.h"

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
    static constexpr int kMaxNameLength = 32;

    CRegisteredMIDIInput() = default;
    virtual ~CRegisteredMIDIInput() = default;
    CRegisteredMIDIInput(const CRegisteredMIDIInput&) = delete;
    CRegisteredMIDIInput& operator=(const CRegisteredMIDIInput&) = delete;

    // Opens the port for the parser (observed); the caller owns the input.
    virtual std::unique_ptr<CMIDIInput> Open(CMIDIInputParser* parser) = 0;

    // Cut to kMaxNameLength characters.
    void SetNames(const char* name, const char* secondName);
    const char* GetName() const { return fName; }
    const char* GetSecondName() const { return fSecondName; }
    // Both names are equal.
    bool IsEqual(const CRegisteredMIDIInput* other) const;

private:
    char fName[kMaxNameLength + 1] = {};
    char fSecondName[kMaxNameLength + 1] = {};
};

} // namespace NSVostrane
