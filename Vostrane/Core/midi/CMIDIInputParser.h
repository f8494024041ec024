/*
 * Forms the receiving end of a MIDI input: handlers to override, one flag for each handler, and a
 * link back to the input. The flags are merely stored here, so a handler that is called directly
 * runs whatever its flag says.
 */
#pragma once

#include "Vostrane/Core/midi/CMIDIEvent.h"
#include "Vostrane/Core/support/IntTypes.h"

// Takes what an open MIDI input receives. The four flags say which handlers
// the input calls; the base handlers do nothing.
namespace NSVostrane
{

class CMIDIInput;

class CMIDIInputParser
{
public:
    CMIDIInputParser() = default;
    // The parser must outlive an input made with it, since the input's destructor still calls
    // GetMIDIInput on it.
    virtual ~CMIDIInputParser() = default;
    CMIDIInputParser(const CMIDIInputParser&) = delete;
    CMIDIInputParser& operator=(const CMIDIInputParser&) = delete;

    virtual void SafeHandleMessage(CMIDIInput*, const CMIDIEvent&) {}
    virtual void SafeHandleSysex(CMIDIInput*, u32 /*time*/, const u8*, u32 /*length*/) {}
    virtual void InterruptHandleMessage(CMIDIInput*, const CMIDIEvent&) {}
    virtual void InterruptHandleSysex(CMIDIInput*, u32 /*time*/, const u8*, u32 /*length*/) {}

    void EnableSafeHandleMessage(bool on) { fSafeMessages = on; }
    void EnableSafeHandleSysex(bool on) { fSafeSysex = on; }
    void EnableInterruptHandleMessage(bool on) { fInterruptMessages = on; }
    void EnableInterruptHandleSysex(bool on) { fInterruptSysex = on; }
    bool IsSafeHandleMessageEnabled() const { return fSafeMessages; }
    bool IsSafeHandleSysexEnabled() const { return fSafeSysex; }
    bool IsInterruptHandleMessageEnabled() const { return fInterruptMessages; }
    bool IsInterruptHandleSysexEnabled() const { return fInterruptSysex; }

    // Called by CMIDIInput's constructor. A newer input replaces the earlier one, which is not
    // told.
    void AttachMIDIInput(CMIDIInput* input) { fInput = input; }
    void DetachMIDIInput() { fInput = nullptr; }
    CMIDIInput* GetMIDIInput() const { return fInput; }

private:
    // All four start off, so a parser has to switch on what it wants to receive.
    bool fSafeMessages = false;
    bool fSafeSysex = false;
    bool fInterruptMessages = false;
    bool fInterruptSysex = false;
    CMIDIInput* fInput = nullptr;
};

} // namespace NSVostrane
