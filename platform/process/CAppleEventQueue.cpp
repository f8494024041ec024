/*
 * Keeps events in one process-wide deque, posted at the back and taken from the front.
 */
#include "platform/process/CAppleEventQueue.h"

#include <deque>

namespace NSPlatform
{

namespace
{

std::deque<SAppleEvent>& Queue()
{
    // Built on first use, so a post during static initialisation works too.
    static std::deque<SAppleEvent> queue;
    return queue;
}

} // namespace

void CAppleEventQueue::Post(const SAppleEvent& event)
{
    Queue().push_back(event);
}

bool CAppleEventQueue::Take(SAppleEvent& out)
{
    if (Queue().empty())
        return false;
    out = std::move(Queue().front());
    Queue().pop_front();
    return true;
}

bool CAppleEventQueue::IsEmpty()
{
    return Queue().empty();
}

void CAppleEventQueue::Clear()
{
    Queue().clear();
}

} // namespace NSPlatform
