#pragma once

#include "platform/window/SEventRecord.h"

#include <deque>

namespace NSPlatform
{

// The records made at the edge and not yet taken, oldest first. Taking by
// mask leaves the records of other kinds queued in their order.
class CEventQueue
{
public:
    void Push(const SEventRecord& record) { fRecords.push_back(record); }
    // The oldest record that the mask lets through, removed; false when none.
    bool Take(std::uint16_t mask, SEventRecord& out);
    // The same, left in the queue.
    bool Peek(std::uint16_t mask, SEventRecord& out) const;
    // Removes every record that the mask lets through.
    void Flush(std::uint16_t mask);
    // Removes the records that concern a window (it is going away).
    void Forget(const CNativeWindow* window);
    bool IsEmpty() const { return fRecords.empty(); }

private:
    std::deque<SEventRecord> fRecords;
};

} // namespace NSPlatform
