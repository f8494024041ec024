/*
 * Passes MIDI events between two threads through a ring of slots; when the mutex is busy, PutEvent
 * goes on with an older read count and GetEvent returns false.
 */
#include "Vostrane/Core/midi/CMIDIEventWriteFIFO.h"

#include "Vostrane/Core/support/Exceptions.h"

namespace NSVostrane
{

CMIDIEventWriteFIFO::CMIDIEventWriteFIFO(u32 capacity) : fCapacity(capacity)
{
    if (capacity == 0 || (capacity & (capacity - 1)) != 0)
        throw XBase();
    fEvents = std::make_unique<CMIDIEvent[]>(capacity);
}

void CMIDIEventWriteFIFO::PutEvent(const CMIDIEvent& event)
{
    if (fMutex.TryAllocate())
    {
        fWriterCopyOfRead = fRead.load();
        fMutex.Release();
    }
    const u32 written = fWritten.load(std::memory_order_relaxed);
    // Unsigned subtraction survives the wrap of the counts: written 2 and read 0xFFFFFFFE make 4
    // queued.
    if (fCapacity - (written - fWriterCopyOfRead) == 0)
        return;
    fEvents[written & (fCapacity - 1)] = event;
    // Pairs with the acquire load in GetEvent, so the reader sees the stored event.
    fWritten.store(written + 1, std::memory_order_release);
}

bool CMIDIEventWriteFIFO::GetEvent(CMIDIEvent* event)
{
    if (!fMutex.TryAllocate())
        return false;
    bool got = false;
    const u32 read = fRead.load();
    if (read != fWritten.load(std::memory_order_acquire))
    {
        *event = fEvents[read & (fCapacity - 1)];
        fRead.store(read + 1);
        got = true;
    }
    fMutex.Release();
    return got;
}

} // namespace NSVostrane
