#pragma once

// One USB synth port on a fake line, opened through a real USB manager on a
// headless clock, for code that plays the port's receive task itself: the
// port's own receive thread stays parked in its interrupt read. The
// instrument opens, takes every frame and answers nothing; a bulk read that
// finds no data lets its time pass on the clock, so it ends at its deadline.
// TPort is the synth port class to make (a subclass that reaches the ring's
// reading side).

#include "messages/stream/CRC.h"
#include "platform/clock/CHeadlessClock.h"
#include "platform/usb/CFakeUsbLine.h"
#include "platform/usb/CFakeUsbService.h"
#include "platform/usb/UsbInstrumentIds.h"
#include "portable/Port/CSynthPort.h"
#include "usb/CUSBManager.h"

#include <memory>
#include <span>
#include <stdexcept>

namespace NSTestSupport
{

template <class TPort> class TSynthPortRig
{
public:
    TSynthPortRig()
    {
        CRC_Init();
        NSPlatform::CClock::Install(&fClock);
        CUSBManager::InstallServiceMaker(
            [this](std::uint16_t, std::uint16_t)
            {
                auto service = std::make_unique<NSPlatform::CFakeUsbService>();
                fService = service.get();
                return service;
            });
        fManager = std::make_unique<CUSBManager>(fOwner, NSPlatform::kUsbInstrumentVendorId,
                                                 NSPlatform::kUsbInstrumentProductId,
                                                 CUSBManager::kHasInterrupt, 4);
        fLine = fService->Attach(fInstrument);
        fManager->Idle();
        if (!fOwner.fPort)
            throw std::runtime_error("the port did not open");
    }
    ~TSynthPortRig()
    {
        fOwner.fPort.reset();
        fManager.reset();
        CUSBManager::InstallServiceMaker(nullptr);
        NSPlatform::CClock::Install(nullptr);
    }
    TSynthPortRig(const TSynthPortRig&) = delete;
    TSynthPortRig& operator=(const TSynthPortRig&) = delete;

    TPort& Port() { return *fOwner.fPort; }
    NSPlatform::CFakeUsbLine& Line() { return *fLine; }

private:
    class CInstrument final : public NSPlatform::CFakeUsbPeer
    {
    public:
        explicit CInstrument(NSPlatform::CHeadlessClock& clock) : fClock(clock) {}
        NSPlatform::EUsbOpenResult Opening(NSPlatform::CFakeUsbLine&) override
        {
            return NSPlatform::EUsbOpenResult::kOpened;
        }
        NSPlatform::EUsbResult BulkOut(NSPlatform::CFakeUsbLine&,
                                       std::span<const std::uint8_t>) override
        {
            return NSPlatform::EUsbResult::kOk;
        }
        void BulkInTimedOut(NSPlatform::CFakeUsbLine&, std::uint32_t timeoutMs) override
        {
            fClock.AdvanceMilliseconds(timeoutMs);
        }
        void Closed(NSPlatform::CFakeUsbLine&) override {}

    private:
        NSPlatform::CHeadlessClock& fClock;
    };

    class COwner final : public CUSBManagerCallbackInterface
    {
    public:
        std::unique_ptr<TPort> fPort;
        void USBDeviceAddedCallback(signed char port) override
        {
            fPort = std::make_unique<TPort>(CSynthPort::TPortNumber(port), port);
        }
        void USBDeviceRemovedCallback(signed char) override { fPort.reset(); }
        void USBDeviceExceptionHandler(signed char) override {}
    };

    NSPlatform::CHeadlessClock fClock;
    CInstrument fInstrument{fClock};
    COwner fOwner;
    NSPlatform::CFakeUsbService* fService = nullptr;
    std::unique_ptr<CUSBManager> fManager;
    std::shared_ptr<NSPlatform::CFakeUsbLine> fLine;
};

} // namespace NSTestSupport
