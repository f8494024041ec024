/*
 * Carries transfers between a host and an in-process peer through two queues under one lock. The
 * far end pushes items; an interrupt read sleeps on the condition variable until an item, an abort
 * or an unplug comes, while a bulk read that finds nothing lets the peer pass the time-out. Writes
 * go straight to the peer. The peer is called with the lock released, because it may queue on the
 * line and the mutex is not recursive.
 */
#include "platform/usb/CFakeUsbLine.h"

#include <algorithm>
#include <utility>

namespace NSPlatform
{
CFakeUsbLine::CFakeUsbLine(TUsbLocation location, CFakeUsbPeer& peer,
                           std::function<void(TUsbLocation)> onUnplug,
                           std::shared_ptr<CClock> clock)
    : fLocation(location), fPeer(peer), fOnUnplug(std::move(onUnplug)), fClock(std::move(clock))
{
}

// The waiters are woken after the lock is let go, so that a woken reader
// does not block again at once on the lock its waker still holds.
void CFakeUsbLine::QueueInterrupt(EItem item, std::span<const std::uint8_t> packet)
{
    {
        std::lock_guard lock(fLock);
        // Cutting a longer packet here keeps the copy in ReadInterrupt inside its fixed-size
        // buffer.
        const std::size_t n = std::min(packet.size(), kUsbInterruptPacketSize);
        fInterrupt.push_back(
            {item, {packet.begin(), packet.begin() + static_cast<std::ptrdiff_t>(n)}});
    }
    fChanged.notify_all();
}

void CFakeUsbLine::QueueBulkIn(EItem item, std::span<const std::uint8_t> bytes)
{
    {
        std::lock_guard lock(fLock);
        fBulkIn.push_back({item, {bytes.begin(), bytes.end()}});
    }
    fChanged.notify_all();
}

void CFakeUsbLine::Unplug()
{
    std::lock_guard lock(fLock);
    UnplugLocked();
}

void CFakeUsbLine::UnplugLocked()
{
    // The early return limits the hook to one call, so the service gets one removal event however
    // often the line is unplugged.
    if (!fPluggedIn)
        return;
    fPluggedIn = false;
    fChanged.notify_all();
    // Only queues with the service (under its own lock, never the other way
    // round), so calling it with this line's lock held is safe.
    if (fOnUnplug)
        fOnUnplug(fLocation);
}

bool CFakeUsbLine::IsPluggedIn() const
{
    std::lock_guard lock(fLock);
    return fPluggedIn;
}

void CFakeUsbLine::WaitForBlockedInterruptRead() const
{
    std::unique_lock lock(fLock);
    // A reader still counted as blocked while a packet waits has not taken
    // it yet: the pipe must be empty too.
    fChanged.wait(lock, [this] { return fBlockedInterruptReads > 0 && fInterrupt.empty(); });
}

SUsbTransfer CFakeUsbLine::ReadInterrupt(std::span<std::uint8_t, kUsbInterruptPacketSize> buffer)
{
    std::unique_lock lock(fLock);
    for (;;)
    {
        // Abort and unplug are tested before the queue, so items still waiting are not delivered
        // after either. When both hold, kAborted wins.
        if (fAborted)
            return {EUsbResult::kAborted, 0, {}};
        if (!fPluggedIn)
            return {EUsbResult::kDeviceGone, 0, {}};
        if (!fInterrupt.empty())
            break;
        // Counted and announced before the wait, so that WaitForBlockedInterruptRead can see this
        // reader parked. The loop then tests everything again, since a wake-up may be spurious or
        // meant for another waiter.
        ++fBlockedInterruptReads;
        fChanged.notify_all();
        fChanged.wait(lock);
        --fBlockedInterruptReads;
    }
    SQueued queued = std::move(fInterrupt.front());
    fInterrupt.pop_front();
    switch (queued.fItem)
    {
    case EItem::kData:
        std::fill(buffer.begin(), buffer.end(), std::uint8_t{0});
        std::copy(queued.fBytes.begin(), queued.fBytes.end(), buffer.begin());
        // The count is the full packet size whatever was queued: a 3-byte packet still reports
        // kUsbInterruptPacketSize.
        return {EUsbResult::kOk, buffer.size(), {}};
    case EItem::kStall:
        return {EUsbResult::kError, 0, "stall"};
    case EItem::kUnplug:
        // The lock is held here; Unplug would try to take it a second time.
        UnplugLocked();
        return {EUsbResult::kDeviceGone, 0, {}};
    }
    return {EUsbResult::kError, 0, "unknown item"};
}

SUsbTransfer CFakeUsbLine::ReadBulk(std::span<std::uint8_t> buffer, std::uint32_t timeoutMs)
{
    {
        std::lock_guard lock(fLock);
        if (fAborted)
            return {EUsbResult::kAborted, 0, {}};
        if (!fPluggedIn)
            return {EUsbResult::kDeviceGone, 0, {}};
        if (!fBulkIn.empty())
        {
            SQueued queued = std::move(fBulkIn.front());
            fBulkIn.pop_front();
            switch (queued.fItem)
            {
            case EItem::kData:
                // The item has already left the queue, so an oversized one is lost and the next
                // read gets the one after it.
                if (queued.fBytes.size() > buffer.size())
                    return {EUsbResult::kError, 0, "overflow"};
                std::copy(queued.fBytes.begin(), queued.fBytes.end(), buffer.begin());
                if (queued.fBytes.empty())
                    return {EUsbResult::kNoData, 0, {}};
                return {EUsbResult::kOk, queued.fBytes.size(), {}};
            case EItem::kStall:
                return {EUsbResult::kError, 0, "stall"};
            case EItem::kUnplug:
                UnplugLocked();
                return {EUsbResult::kDeviceGone, 0, {}};
            }
        }
    }
    // What the peer queues during this call waits for the next read, as this one reports no data
    // either way.
    fPeer.BulkInTimedOut(*this, timeoutMs);
    return {EUsbResult::kNoData, 0, {}};
}

SUsbTransfer CFakeUsbLine::WriteBulk(std::span<const std::uint8_t> bytes)
{
    if (!IsPluggedIn())
        return {EUsbResult::kDeviceGone, 0, {}};
    // The peer can queue its reply before the write returns. fAborted is not consulted: an abort
    // ends reads, not writes.
    const EUsbResult result = fPeer.BulkOut(*this, bytes);
    switch (result)
    {
    case EUsbResult::kOk:
        return {EUsbResult::kOk, bytes.size(), {}};
    case EUsbResult::kDeviceGone:
        Unplug();
        return {EUsbResult::kDeviceGone, 0, {}};
    case EUsbResult::kNoData:
    case EUsbResult::kError:
    case EUsbResult::kAborted:
        return {EUsbResult::kError, 0, "write failed"};
    }
    return {EUsbResult::kError, 0, "write failed"};
}

void CFakeUsbLine::Abort()
{
    std::lock_guard lock(fLock);
    fAborted = true;
    fChanged.notify_all();
}

bool CFakeUsbLine::Claim()
{
    std::lock_guard lock(fLock);
    if (fClaimed)
        return false;
    fClaimed = true;
    // Release leaves the flag set, so without this the new device's reads would end at once. Items
    // still queued are kept.
    fAborted = false;
    return true;
}

void CFakeUsbLine::Release()
{
    {
        std::lock_guard lock(fLock);
        fClaimed = false;
        fAborted = true;
        fChanged.notify_all();
    }
    // Told last, when the line is free to be claimed again.
    fPeer.Closed(*this);
}
} // namespace NSPlatform
