#pragma once

#include "platform/clock/CClock.h"
#include "platform/usb/CFakeUsbPeer.h"
#include "platform/usb/UsbTypes.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace NSPlatform
{
// The cable of one fake device, between the host side (CFakeUsbDevice) and
// its far end (a CFakeUsbPeer). The far end queues what the host's reads
// will find; every operation is thread-safe.
class CFakeUsbLine
{
public:
    // What a read finds next on a pipe.
    enum class EItem
    {
        kData,   // the bytes (a bulk read larger than the host's buffer fails)
        kStall,  // the read fails with kError
        kUnplug, // the device goes while the read runs
    };

    // clock: the device's time (CUsbDevice::GetClock), shared with the
    // service that made the line.
    CFakeUsbLine(TUsbLocation location, CFakeUsbPeer& peer,
                 std::function<void(TUsbLocation)> onUnplug, std::shared_ptr<CClock> clock);
    CFakeUsbLine(const CFakeUsbLine&) = delete;
    CFakeUsbLine& operator=(const CFakeUsbLine&) = delete;

    TUsbLocation GetLocation() const { return fLocation; }
    CFakeUsbPeer& GetPeer() const { return fPeer; }
    CClock& GetClock() const { return *fClock; }

    // Far end: queue for the interrupt-in and bulk-in pipes. A packet holds at
    // most kUsbInterruptPacketSize bytes (the rest of the packet reads as 0).
    void QueueInterrupt(EItem item, std::span<const std::uint8_t> packet = {});
    void QueueBulkIn(EItem item, std::span<const std::uint8_t> bytes = {});

    // The device goes: pending and later transfers end with kDeviceGone, and
    // the service reports the removal at its next Poll. Idempotent.
    void Unplug();
    bool IsPluggedIn() const;

    // Test synchronisation: blocks until an interrupt read waits on an empty
    // pipe (the reader is then parked until data, abort or unplug), so that
    // every packet queued before has been taken and handled.
    void WaitForBlockedInterruptRead() const;

    // Host side (CFakeUsbDevice).
    SUsbTransfer ReadInterrupt(std::span<std::uint8_t, kUsbInterruptPacketSize> buffer);
    SUsbTransfer ReadBulk(std::span<std::uint8_t> buffer, std::uint32_t timeoutMs);
    SUsbTransfer WriteBulk(std::span<const std::uint8_t> bytes);
    void Abort();
    // Opening and closing: a line carries one open device at a time. Claim
    // fails while another is open; Release aborts what is pending.
    bool Claim();
    void Release();

private:
    struct SQueued
    {
        EItem fItem;
        std::vector<std::uint8_t> fBytes;
    };

    // With fLock held.
    void UnplugLocked();

    const TUsbLocation fLocation;
    CFakeUsbPeer& fPeer;
    std::function<void(TUsbLocation)> fOnUnplug;
    const std::shared_ptr<CClock> fClock;

    mutable std::mutex fLock;
    mutable std::condition_variable fChanged;
    std::deque<SQueued> fInterrupt;
    std::deque<SQueued> fBulkIn;
    bool fPluggedIn = true;
    bool fAborted = false;
    bool fClaimed = false;
    int fBlockedInterruptReads = 0;
};
} // namespace NSPlatform
