/*
 * Gives MIDI outputs a common interface: a derived class supplies the two sending methods, and
 * OutputSync routes an event through the short-message one.
 */
#pragma once

#include "Vostrane/Core/midi/CMIDIEvent.h"
#include "Vostrane/Core/support/IntTypes.h"

// An open MIDI output. Main thread.
namespace NSVostrane
{

class CRegisteredMIDIOutput;

class CMIDIOutput
{
public:
    // Keeps a plain pointer and never deletes the registered output.
    explicit CMIDIOutput(CRegisteredMIDIOutput* registered) : fRegistered(registered) {}
    virtual ~CMIDIOutput() = default;
    CMIDIOutput(const CMIDIOutput&) = delete;
    CMIDIOutput& operator=(const CMIDIOutput&) = delete;

    virtual void OutputShortMessage(u8 status, u8 data1, u8 data2) = 0;
    virtual void OutputSysex(const u8* bytes, u32 length) = 0;
    // Sends the event's status and data bytes.
    void OutputSync(const CMIDIEvent& event)
    {
        // The event's time is not passed on, so a caller that needs timing must handle it before
        // this call.
        OutputShortMessage(event.fStatus, event.fData1, event.fData2);
    }

    CRegisteredMIDIOutput* GetRegistered() const { return fRegistered; }

private:
    CRegisteredMIDIOutput* fRegistered;
};

} // namespace NSVostrane
