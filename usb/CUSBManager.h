#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "platform/power/CPowerListener.h"
#include "platform/power/CPowerLock.h"
#include "platform/power/CPowerService.h"
#include "platform/usb/CUsbListener.h"
#include "platform/usb/CUsbService.h"
#include "usb/CMacUsbHandle.h"
#include "usb/CUSBDeviceDriverList.h"
#include "usb/CUSBManagerCallbackInterface.h"
#include "usb/CUSBPortCallbackInterface.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

namespace NSVostrane
{
class CApplication;
}

// The USB device layer: finds the instruments of one vendor and product id,
// keeps a fixed number of port records, opens a device when its owner asks,
// runs one receive thread per open device that reads 16-byte interrupt
// packets and hands them to the port's receiver, reads the bulk-in pipe on
// demand and writes the bulk-out pipe. Arrivals, removals and receiver
// failures reach the owner on the main thread.
//
// Threads: every operation runs on the main thread, except RxData, which a
// port's receiver also calls on its receive thread. A receive thread reads
// only its own port record, which the main thread changes only while no
// thread of that record runs, and reports through atomics of its handle.
//
// Sleep and wake: the manager holds a delay lock on system sleep while it
// lives. When the system is about to sleep, Suspend stops every receive
// thread and closes every open device, and only then drops that lock; the
// records keep their devices meanwhile. On wake, Resume takes the lock
// again, reports every such record's device as removed and then as added
// again, so that its owner opens it anew (a device that is gone by then
// fails that open and is left out). The power service's notices are read
// in Idle, on the main thread; no receive thread runs across a sleep.
//
// Idle sleep: while an open port has a transfer running, the manager holds
// idle sleep off. A transfer is what the owner says it is
// (SetTransferRunning); closing the port ends it. Without a power manager
// both go on without a lock (the power service says so once).
class CUSBManager final : private NSPlatform::CUsbListener, private NSPlatform::CPowerListener
{
public:
    enum EInterruptPresence
    {
        kNoInterrupt = 0,
        kHasInterrupt = 1
    };

    // TxData's answers: the frame went out, or the device is gone.
    static constexpr NSVostrane::s32 kTxDone = 0;
    static constexpr NSVostrane::s32 kTxNoDevice = 1;

    // Opening a device that another program holds: tries, and the wait
    // between two of them, in ms.
    static constexpr int kOpenTries = 20;
    static constexpr NSVostrane::s32 kOpenRetryWaitMS = 1000;
    // The one-shot bulk read's time-out and the pause before an interrupt
    // read is issued again, in ms. The pause passes on the device's clock
    // (CUsbDevice::GetClock): in real time on a cable, where it holds a port
    // to about a hundred packets a second; on a fake device's clock in tests,
    // where it costs no real time.
    static constexpr std::uint32_t kBulkReadTimeoutMS = 1000;
    static constexpr std::uint32_t kInterruptRearmPauseMS = 10;

    // One port record: free (no handle) or open (handle, receiver, and with
    // interrupts a receive thread).
    struct CUSBPort
    {
        NSPlatform::TUsbLocation fNativeDeviceId = 0;
        std::unique_ptr<CMacUsbHandle> fHandle;
        // Written by the receive thread only.
        std::array<unsigned char, NSPlatform::kUsbInterruptPacketSize> fInterruptBuffer{};
        CUSBPortCallbackInterface* fSynthPort = nullptr; // not owned
        // The owner says a transfer runs on this port.
        bool fTransferRunning = false;
        // Closed by Suspend: the record keeps its device (fNativeDeviceId)
        // until Resume reports it removed and added again.
        bool fSuspended = false;

        // Stops the receive thread, closes the device, frees the record.
        void Reset();
    };

    // Makes the USB service for a vendor and product id. Tests install one
    // that makes a fake service; null puts libusb back.
    using TServiceMaker =
        std::function<std::unique_ptr<NSPlatform::CUsbService>(std::uint16_t, std::uint16_t)>;
    static void InstallServiceMaker(TServiceMaker maker);

    static CUSBManager* gManager;

    // vendor and product: 0 .. 0xFFFF; count: 1 .. 127 port records;
    // otherwise XUSBError. Sets gManager. When the USB system cannot be
    // used, the manager finds no device.
    CUSBManager(CUSBManagerCallbackInterface& callback, int vendor, int product,
                EInterruptPresence interruptPresence, int count);
    // Dispose, then gManager is cleared.
    ~CUSBManager();
    CUSBManager(const CUSBManager&) = delete;
    CUSBManager& operator=(const CUSBManager&) = delete;

    // Closes every open port (stopping its thread) and lets the USB service
    // go. Idempotent.
    void Dispose();

    // Reports every matching device attached now that was not reported yet
    // as added, before it returns, then what else is pending. Devices
    // attached before the manager was made are found only this way. True.
    bool UpdateDeviceDriverList();

    // From the owner's idle: handles sleep and wake (Suspend, Resume),
    // reports the receivers' failures, then the devices that arrived and
    // went since the last call, each once.
    void Idle();

    // port: 0 .. count - 1, else XUSBError. Opens the device that arrived in
    // this record; with interrupts, starts its receive thread, which hands
    // each packet to the receiver (may be null: packets are then dropped).
    // A device held by another program is tried kOpenTries times, with
    // IdleOtherApps and a wait of kOpenRetryWaitMS between tries. Any failure
    // throws XUSBError and leaves the record free.
    void OpenPort(signed char port, CUSBPortCallbackInterface* receiver);
    // Stops the receive thread (aborting a blocked read, then joining) and
    // closes the device; a suspended record is freed. Nothing when the port
    // is not open.
    void ClosePort(signed char port);
    // A device is open on the port (not while suspended).
    bool IsPortOpen(signed char port) const;
    // Handles the device of an open port as removed.
    void DestroyPort(signed char port);

    // Main thread: writes one frame to the bulk-out pipe (5,000 ms time-out).
    // kTxDone, or kTxNoDevice when the device is gone or put away for sleep;
    // XUSBError when the port is not open or on another pipe failure.
    NSVostrane::s32 TxData(signed char port, const unsigned char* buffer, long size);
    // One bulk-in read of at most size bytes, waiting at most
    // kBulkReadTimeoutMS: the number of bytes, 0 when none came; XUSBError
    // when the port is not open or on a pipe failure (the device gone, the
    // port closing included).
    long RxData(signed char port, unsigned char* buffer, long size);
    // Repeats the one-shot read until it brings bytes; XUSBError after an
    // empty read that ends timeoutMS or more after the start (on
    // CTimer::GetSystemMS), or when the port is closing.
    long RxData(signed char port, unsigned char* buffer, long size, NSVostrane::s32 timeoutMS);

    // Receive thread of the port: hands the interrupt packet to the receiver.
    void HandleInterrupt(signed char port);

    // Main thread: a transfer on the port begins (true) or ends. Idle sleep
    // is held off while an open port has one running; on a port that is not
    // open nothing is held. Closing the port ends its transfer.
    void SetTransferRunning(signed char port, bool running);

    // The system is about to sleep: every open port's receive thread is
    // stopped and its device closed, idle sleep is no longer held off, and
    // the delay lock goes. Nothing when suspended already.
    void Suspend();
    // The system woke after a Suspend: the delay lock is taken again, each
    // suspended record is freed and reported removed, then its device is
    // reported added again. Nothing without a Suspend before.
    void Resume();

    // A device arrived: it takes the first record without a handle (none
    // free: ignored), joins the device list, and the owner is told.
    void LowLevel_NewDevice(NSPlatform::TUsbLocation location);
    // A device went: the first open record with its location is closed and
    // freed, and the owner is told.
    void LowLevel_RemoveDevice(NSPlatform::TUsbLocation location);

    int GetDeviceDriverCount() const { return fDeviceDriverList.GetCount(); }
    NSPlatform::TUsbLocation GetDeviceDriverNativeId(int index) const
    {
        return fDeviceDriverList.GetNativeId(index);
    }
    int GetPortCount() const { return kUSB_DEVICE_COUNT; }

private:
    void Init();
    CUSBPort& Record(signed char port);
    const CUSBPort& Record(signed char port) const;
    std::unique_ptr<NSPlatform::CUsbDevice> OpenDevice(NSPlatform::TUsbLocation location);
    // The receive thread's body: reads a packet, hands it on, pauses
    // kInterruptRearmPauseMS (CMacUsbHandle::Pause), and again, until a read
    // fails, the port closes or the application is closing.
    void ReceiveTask(signed char port, const NSVostrane::CApplication* application);

    // Holds idle sleep off exactly while an open port's transfer runs.
    void UpdateIdleSleepLock();

    // CUsbListener
    void UsbDeviceArrived(NSPlatform::TUsbLocation location) override;
    void UsbDeviceRemoved(NSPlatform::TUsbLocation location) override;
    // CPowerListener
    void SystemWillSleep() override { Suspend(); }
    void SystemHasPoweredOn() override { Resume(); }

    CUSBManagerCallbackInterface& fPortManager;
    std::uint16_t fVendor;
    std::uint16_t fProduct;
    EInterruptPresence fInterruptPresence;
    CUSBDeviceDriverList fDeviceDriverList;
    std::unique_ptr<CUSBPort[]> fPortList;
    const int kUSB_DEVICE_COUNT;
    std::unique_ptr<NSPlatform::CUsbService> fService; // none: USB cannot be used
    std::unique_ptr<NSPlatform::CPowerService> fPower;
    std::unique_ptr<NSPlatform::CPowerLock> fSleepDelay; // none while suspended
    std::unique_ptr<NSPlatform::CPowerLock> fIdleSleepHold;
    bool fSuspended = false;
};
