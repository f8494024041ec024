#include "usb/CMacUsbHandle.h"

#include <utility>

CMacUsbHandle::CMacUsbHandle(std::unique_ptr<NSPlatform::CUsbDevice> device)
    : fDevice(std::move(device)), fDeviceLocation(fDevice->GetLocation())
{
}

CMacUsbHandle::~CMacUsbHandle()
{
    Close();
}

void CMacUsbHandle::StartReceiveTask(std::function<void()> body)
{
    fThread = std::thread(std::move(body));
}

void CMacUsbHandle::Close()
{
    // The request wakes a pause under way, and a pause that begins later
    // sees it at once.
    fStop.request_stop();
    fDevice->Abort();
    if (fThread.joinable())
        fThread.join();
}

bool CMacUsbHandle::Pause(std::uint32_t ms)
{
    NSPlatform::CClock& clock = fDevice->GetClock();
    return clock.WaitUntil(clock.Microseconds() + std::uint64_t{ms} * 1000, fStop.get_token());
}
