/*
 * Searches and prunes the queued records by a mask of kinds or by window. Take, Peek and Flush
 * share Passes, so a mask picks out the same records in each.
 */
#include "platform/window/CEventQueue.h"

#include <algorithm>

namespace NSPlatform
{

namespace
{
bool Passes(std::uint16_t mask, const SEventRecord& r)
{
    return (mask & EventMaskBit(r.what)) != 0;
}
} // namespace

bool CEventQueue::Take(std::uint16_t mask, SEventRecord& out)
{
    // The search starts at the front, where the oldest record is; without a match, out is left as
    // it was.
    const auto it = std::find_if(fRecords.begin(), fRecords.end(),
                                 [mask](const SEventRecord& r) { return Passes(mask, r); });
    if (it == fRecords.end())
        return false;
    out = *it;
    fRecords.erase(it);
    return true;
}

bool CEventQueue::Peek(std::uint16_t mask, SEventRecord& out) const
{
    const auto it = std::find_if(fRecords.begin(), fRecords.end(),
                                 [mask](const SEventRecord& r) { return Passes(mask, r); });
    if (it == fRecords.end())
        return false;
    out = *it;
    return true;
}

void CEventQueue::Flush(std::uint16_t mask)
{
    std::erase_if(fRecords, [mask](const SEventRecord& r) { return Passes(mask, r); });
}

void CEventQueue::Forget(const CNativeWindow* window)
{
    // Key records, which CInputTranslator stamps with a null window, stay queued when a real
    // window goes.
    std::erase_if(fRecords, [window](const SEventRecord& r) { return r.window == window; });
}

} // namespace NSPlatform
