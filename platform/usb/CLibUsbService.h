#pragma once

#include "platform/usb/CLibUsbContext.h"
#include "platform/usb/CUsbService.h"

#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace NSPlatform
{
// The USB service on libusb-1.0. Arrivals and removals come from libusb's
// hot-plug callbacks where the system has them (queued by the callback,
// whichever thread runs it, and delivered by Poll), else from enumerating
// the bus on Poll, at most once a second.
class CLibUsbService final : public CUsbService
{
public:
    // Throws XUsbTransportError when libusb does not start.
    CLibUsbService(std::uint16_t vendor, std::uint16_t product);
    ~CLibUsbService() override;

    void ScanPresentDevices() override;
    void Poll(CUsbListener& listener) override;
    SUsbOpen Open(TUsbLocation location) override;

    bool HasHotPlug() const { return fHotPlug != 0; }

private:
    struct SEvent
    {
        bool fArrived;
        libusb_device* fDevice; // holds one reference
    };

    static int LIBUSB_CALL HotPlugCallback(libusb_context*, libusb_device* device,
                                           libusb_hotplug_event event, void* self);
    bool Matches(libusb_device* device) const;
    void Queue(bool arrived, libusb_device* device);
    void PollByEnumeration();
    std::vector<libusb_device*> MatchingDevices() const; // each holds one reference

    std::shared_ptr<CLibUsbContext> fContext;
    std::uint16_t fVendor;
    std::uint16_t fProduct;
    libusb_hotplug_callback_handle fHotPlugHandle = 0;
    int fHotPlug = 0;

    std::mutex fQueueLock; // guards fQueue: hot-plug callbacks run on any thread
    std::vector<SEvent> fQueue;

    // Main thread only: the reported devices, each holding one reference.
    std::map<TUsbLocation, libusb_device*> fReported;
    std::deque<std::pair<bool, TUsbLocation>> fNotices; // arrived?, location
    TUsbLocation fNextLocation = 1;
    std::chrono::steady_clock::time_point fLastEnumeration{};
};
} // namespace NSPlatform
