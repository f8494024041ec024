/*
 * Follows the devices of one vendor and product id through libusb and gives each a location
 * number. Hot-plug callbacks, the scan and the fallback enumeration all go through Queue into a
 * locked list; Poll empties it, settles fReported and only then calls the listener. Open looks
 * locations up in fReported, so a device can be opened only after a Poll has taken in its arrival.
 * Each queued event and each map entry owns one device reference.
 */
#include "platform/usb/CLibUsbService.h"

#include "platform/usb/CLibUsbDevice.h"

#include <algorithm>

namespace NSPlatform
{
namespace
{
constexpr auto kEnumerationInterval = std::chrono::seconds(1);
}

CLibUsbService::CLibUsbService(std::uint16_t vendor, std::uint16_t product)
    : fContext(std::make_shared<CLibUsbContext>()), fVendor(vendor), fProduct(product)
{
    if (libusb_has_capability(LIBUSB_CAP_HAS_HOTPLUG) == 0)
        return;
    // No enumeration flag: the devices already attached are reported by
    // ScanPresentDevices only.
    const int result = libusb_hotplug_register_callback(
        fContext->Get(),
        static_cast<libusb_hotplug_event>(LIBUSB_HOTPLUG_EVENT_DEVICE_ARRIVED |
                                          LIBUSB_HOTPLUG_EVENT_DEVICE_LEFT),
        static_cast<libusb_hotplug_flag>(0), fVendor, fProduct, LIBUSB_HOTPLUG_MATCH_ANY,
        &CLibUsbService::HotPlugCallback, this, &fHotPlugHandle);
    fHotPlug = result == LIBUSB_SUCCESS ? 1 : 0;
}

CLibUsbService::~CLibUsbService()
{
    // Deregistering comes first: a later callback would queue into this object, and the loops
    // below read fQueue without its lock. fContext is destroyed only after this body.
    if (fHotPlug != 0)
        libusb_hotplug_deregister_callback(fContext->Get(), fHotPlugHandle);
    for (const SEvent& event : fQueue)
        libusb_unref_device(event.fDevice);
    for (const auto& [location, device] : fReported)
        libusb_unref_device(device);
}

int LIBUSB_CALL CLibUsbService::HotPlugCallback(libusb_context*, libusb_device* device,
                                                libusb_hotplug_event event, void* self)
{
    // Runs inside libusb's event handling, on whichever thread handles
    // events: only queue. Nothing here throws but the allocation of the
    // queue, which must not leave a C callback.
    try
    {
        static_cast<CLibUsbService*>(self)->Queue(event == LIBUSB_HOTPLUG_EVENT_DEVICE_ARRIVED,
                                                  device);
    }
    catch (...)
    {
    }
    return 0; // stay registered
}

bool CLibUsbService::Matches(libusb_device* device) const
{
    libusb_device_descriptor descriptor{};
    return libusb_get_device_descriptor(device, &descriptor) == LIBUSB_SUCCESS &&
           descriptor.idVendor == fVendor && descriptor.idProduct == fProduct;
}

void CLibUsbService::Queue(bool arrived, libusb_device* device)
{
    std::lock_guard lock(fQueueLock);
    // Room is made before the reference is taken, so an allocation that throws leaves no reference
    // behind without an owner.
    fQueue.reserve(fQueue.size() + 1);
    fQueue.push_back({arrived, libusb_ref_device(device)});
}

std::vector<libusb_device*> CLibUsbService::MatchingDevices() const
{
    std::vector<libusb_device*> found;
    libusb_device** list = nullptr;
    const ssize_t count = libusb_get_device_list(fContext->Get(), &list);
    for (ssize_t i = 0; i < count; ++i)
        if (Matches(list[i]))
            found.push_back(libusb_ref_device(list[i]));
    // The 1 drops the list's own reference on each device; the matches live on through the one
    // taken above. On an error count is negative and found stays empty.
    if (list != nullptr)
        libusb_free_device_list(list, 1);
    return found;
}

void CLibUsbService::ScanPresentDevices()
{
    for (libusb_device* device : MatchingDevices())
    {
        Queue(true, device);
        libusb_unref_device(device);
    }
}

void CLibUsbService::PollByEnumeration()
{
    const auto now = std::chrono::steady_clock::now();
    // A default time_point means nothing was enumerated yet, so the first Poll does not wait.
    // Polls at 0, 0.4 and 1.0 s enumerate at 0 and 1.0.
    if (fLastEnumeration != std::chrono::steady_clock::time_point{} &&
        now - fLastEnumeration < kEnumerationInterval)
        return;
    fLastEnumeration = now;
    const std::vector<libusb_device*> present = MatchingDevices();
    // Devices are compared by pointer; the reference in fReported keeps an address from being
    // reused meanwhile. Devices still present are queued again below, and Poll drops them as
    // known.
    for (const auto& [location, device] : fReported)
        if (std::find(present.begin(), present.end(), device) == present.end())
            Queue(false, device);
    for (libusb_device* device : present)
    {
        Queue(true, device);
        libusb_unref_device(device);
    }
}

void CLibUsbService::Poll(CUsbListener& listener)
{
    if (fHotPlug != 0)
    {
        // A zero timeout handles what is pending and returns. Callbacks run here call Queue on
        // this thread, so fQueueLock must not be held yet.
        timeval zero{0, 0};
        libusb_handle_events_timeout_completed(fContext->Get(), &zero, nullptr);
    }
    else
        PollByEnumeration();

    std::vector<SEvent> events;
    {
        std::lock_guard lock(fQueueLock);
        events.swap(fQueue);
    }
    // Settle every event first; the notices then go out in order, each taken
    // off the list before the listener hears it, so that a listener that
    // throws loses neither a device reference nor a later notice.
    for (const SEvent& event : events)
    {
        const auto known =
            std::find_if(fReported.begin(), fReported.end(),
                         [&](const auto& entry) { return entry.second == event.fDevice; });
        // A second arrival of a known device, as when the scan and a callback both report it, only
        // has its reference dropped below.
        if (event.fArrived && known == fReported.end())
        {
            const TUsbLocation location = fNextLocation;
            fNextLocation = fNextLocation == UINT32_MAX ? 1 : fNextLocation + 1;
            fReported.emplace(location, event.fDevice);
            fNotices.emplace_back(true, location);
            continue; // the map keeps the event's reference
        }
        // A removal drops two references, the map's here and the event's below. When arrival and
        // removal come in one batch, both notices go out, but Open already answers kDeviceGone
        // during the first.
        if (!event.fArrived && known != fReported.end())
        {
            fNotices.emplace_back(false, known->first);
            libusb_unref_device(known->second);
            fReported.erase(known);
        }
        libusb_unref_device(event.fDevice);
    }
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

SUsbOpen CLibUsbService::Open(TUsbLocation location)
{
    const auto found = fReported.find(location);
    if (found == fReported.end())
        return {EUsbOpenResult::kDeviceGone, nullptr, "the device is not attached"};
    return CLibUsbDevice::Open(fContext, found->second, location);
}
} // namespace NSPlatform
