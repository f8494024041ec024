#pragma once

#include "Vostrane/Core/concurrency/CUnnamedMutex.h"
#include "Vostrane/Core/midi/CMIDIEvent.h"

#include <atomic>
#include <memory>

// A FIFO of MIDI events from one writer thread to one reader thread. The
// reader guards its read count with the mutex; the writer copies the read
// count under the mutex when it can take it at once, and otherwise works
// with its previous copy, which can only make it see less room. A full FIFO
// drops the new event.
namespace NSVostrane
{

class CMIDIEventWriteFIFO
{
public:
    // The capacity must be a power of two (1 or more): positions wrap with
    // capacity - 1 as the mask. XBase otherwise.
    explicit CMIDIEventWriteFIFO(u32 capacity);
    CMIDIEventWriteFIFO(const CMIDIEventWriteFIFO&) = delete;
    CMIDIEventWriteFIFO& operator=(const CMIDIEventWriteFIFO&) = delete;

    // Writer: queues the event, or drops it when the FIFO looks full.
    void PutEvent(const CMIDIEvent& event);
    // Reader: the oldest event; false when none is queued or the mutex is
    // busy.
    bool GetEvent(CMIDIEvent* event);

private:
    CUnnamedMutex fMutex;
    u32 fCapacity;
    std::unique_ptr<CMIDIEvent[]> fEvents;
    // Both counts only grow (wrapping); the written count is published after
    // the event is stored.
    std::atomic<u32> fWritten{0};
    std::atomic<u32> fRead{0};
    u32 fWriterCopyOfRead = 0;
};

} // namespace NSVostrane
