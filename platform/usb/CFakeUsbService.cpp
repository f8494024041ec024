/*
 * Turns the plugging and unplugging of fake lines into listener calls. Attach, ScanPresentDevices
 * and the lines' unplug hooks add events to a shared queue; Poll takes them, updates the known
 * lines and the reported set, and then tells the listener. Open needs a line that is still known
 * and plugged in, and asks its peer before claiming it.
 */
#include "platform/usb/CFakeUsbService.h"

#include "platform/clock/CHeadlessClock.h"
#include "platform/usb/CFakeUsbDevice.h"

namespace NSPlatform
{
CFakeUsbService::CFakeUsbService()
    : fEvents(std::make_shared<SEvents>()), fClock(std::make_shared<CHeadlessClock>())
{
}

// An empty owner: the pointer observes the caller's clock.
CFakeUsbService::CFakeUsbService(CClock& clock)
    : fEvents(std::make_shared<SEvents>()), fClock(std::shared_ptr<void>(), &clock)
{
}

CFakeUsbService::~CFakeUsbService() = default;

void CFakeUsbService::Queue(bool arrived, TUsbLocation location)
{
    std::lock_guard lock(fEvents->fLock);
    fEvents->fQueue.emplace_back(arrived, location);
}

std::shared_ptr<CFakeUsbLine> CFakeUsbService::Attach(CFakeUsbPeer& peer, bool announce)
{
    const TUsbLocation location = fNextLocation++;
    // A weak pointer, so that a line that outlives the service can still be unplugged: the hook
    // then finds no queue and does nothing.
    std::weak_ptr<SEvents> events = fEvents;
    auto line = std::make_shared<CFakeUsbLine>(
        location, peer,
        [events](TUsbLocation gone)
        {
            if (const auto alive = events.lock())
            {
                std::lock_guard lock(alive->fLock);
                alive->fQueue.emplace_back(false, gone);
            }
        },
        fClock);
    fLines.emplace(location, line);
    if (announce)
        Queue(true, location);
    return line;
}

void CFakeUsbService::ScanPresentDevices()
{
    for (const auto& [location, line] : fLines)
        if (line->IsPluggedIn() && !fReported.contains(location))
            Queue(true, location);
}

void CFakeUsbService::Poll(CUsbListener& listener)
{
    std::vector<std::pair<bool, TUsbLocation>> events;
    {
        std::lock_guard lock(fEvents->fLock);
        // Swapped out so that the lock is free when the listener runs. A line unplugged from
        // within a listener call adds its event for the next Poll.
        events.swap(fEvents->fQueue);
    }
    for (const auto& [arrived, location] : events)
    {
        if (arrived)
        {
            // The insert succeeds once per location, so a device that was both announced and found
            // by a scan is reported once.
            if (fLines.contains(location) && fReported.insert(location).second)
                fNotices.emplace_back(true, location);
            continue;
        }
        fLines.erase(location);
        // A device attached unannounced and unplugged before a scan was not reported, so its
        // removal stays silent. One announced and unplugged between two polls gives both notices,
        // arrival first.
        if (fReported.erase(location) > 0)
            fNotices.emplace_back(false, location);
    }
    // Each notice leaves the list before the listener hears it.
    while (!fNotices.empty())
    {
        const auto [arrived, location] = fNotices.front();
        fNotices.pop_front();
        if (arrived)
            listener.UsbDeviceArrived(location);
        else
            listener.UsbDeviceRemoved(location);
    }
}

SUsbOpen CFakeUsbService::Open(TUsbLocation location)
{
    const auto found = fLines.find(location);
    if (found == fLines.end() || !found->second->IsPluggedIn())
        return {EUsbOpenResult::kDeviceGone, nullptr, "the device is not attached"};
    const std::shared_ptr<CFakeUsbLine> line = found->second;
    const EUsbOpenResult answer = line->GetPeer().Opening(*line);
    if (answer != EUsbOpenResult::kOpened)
        return {answer, nullptr, "refused by the device"};
    // Claimed after the peer agrees, so a refused open leaves the line unclaimed.
    if (!line->Claim())
        return {EUsbOpenResult::kBusy, nullptr, "the device is open already"};
    return {EUsbOpenResult::kOpened, std::make_unique<CFakeUsbDevice>(line), {}};
}
} // namespace NSPlatform
