#pragma once

#include "platform/usb/CUsbDevice.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <stop_token>
#include <thread>

// One opened device and its receive thread. Made, started and destroyed on
// the main thread; the thread only reads it, sets the exception flag and
// waits in its pauses.
//
// Stopping: Close requests the stop (which ends a pause), aborts the
// device's pending reads (so that a blocked read returns) and joins the
// thread; no thread is ever killed. Only then is the device closed, by the
// destructor.
class CMacUsbHandle
{
public:
    explicit CMacUsbHandle(std::unique_ptr<NSPlatform::CUsbDevice> device);
    // Close, then the device is closed.
    ~CMacUsbHandle();
    CMacUsbHandle(const CMacUsbHandle&) = delete;
    CMacUsbHandle& operator=(const CMacUsbHandle&) = delete;

    NSPlatform::CUsbDevice& GetDevice() const { return *fDevice; }
    NSPlatform::TUsbLocation GetLocation() const { return fDeviceLocation; }

    // Main thread, once: runs the body on the receive thread. Throws
    // std::system_error when no thread can be made.
    void StartReceiveTask(std::function<void()> body);
    bool HasReceiveTask() const { return fThread.joinable(); }

    // Main thread: stops and joins the receive thread; the device's reads
    // stay aborted. Idempotent.
    void Close();
    // Any thread: whether Close has begun.
    bool IsStopping() const { return fStop.stop_requested(); }

    // Receive thread: lets ms milliseconds pass on the device's clock
    // (CUsbDevice::GetClock), or less when Close begins; false when
    // stopping. It blocks for that real time on an instrument on a cable; on
    // a fake device made with a headless clock it moves that clock and
    // returns at once.
    bool Pause(std::uint32_t ms);

    // Receive thread: its receiver threw. Main thread: takes the report once.
    void SetExceptionPending() { fExceptionPending.store(true); }
    bool TakeExceptionPending() { return fExceptionPending.exchange(false); }

private:
    std::unique_ptr<NSPlatform::CUsbDevice> fDevice;
    const NSPlatform::TUsbLocation fDeviceLocation;
    std::thread fThread;
    std::stop_source fStop;
    std::atomic<bool> fExceptionPending{false};
};
