#include "usb/CMacUsbHandle.h"

#include <chrono>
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
    {
        // Under the pause's lock, so that a pause cannot miss the wake-up.
        std::lock_guard lock(fPauseLock);
        fStop.store(true);
    }
    fPauseWake.notify_all();
    fDevice->Abort();
    if (fThread.joinable())
        fThread.join();
}

bool CMacUsbHandle::Pause(std::uint32_t ms)
{
    std::unique_lock lock(fPauseLock);
    return !fPauseWake.wait_for(lock, std::chrono::milliseconds(ms),
                                [this] { return fStop.load(); });
}
