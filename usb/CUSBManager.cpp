/*
 * Assigns USB instruments to a fixed set of ports and carries data between them and the owner.
 * Idle drives it: it polls the power and USB services and passes on failures of the receive
 * threads. An arriving device is noted in a free record and announced to the owner, and OpenPort
 * then opens the noted location. With an interrupt pipe each open port has its own receive thread,
 * which calls the receiver directly, so that callback does not run on the thread that calls Idle.
 * Closing, removal and sleep all join that thread before the record is cleared.
 */
#include "usb/CUSBManager.h"

#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/app/CTimer.h"
#include "platform/power/CLogindPowerService.h"
#include "platform/usb/CLibUsbService.h"
#include "platform/usb/XUsbTransportError.h"
#include "usb/XUSBError.h"

#include <span>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

using NSPlatform::EUsbOpenResult;
using NSPlatform::EUsbResult;
using NSPlatform::TUsbLocation;
using NSVostrane::CApplication;
using NSVostrane::CTimer;
using NSVostrane::s32;

CUSBManager* CUSBManager::gManager = nullptr;

namespace
{
// Read by Init only, so a maker installed later does not change a manager that already exists.
CUSBManager::TServiceMaker gServiceMaker;

constexpr std::string_view kIdleSleepReason = "Talking to an instrument over USB";
constexpr std::string_view kSleepDelayReason = "Closing the instruments' USB connections";

std::uint16_t CheckedId(int id)
{
    // The ids have 16 bits; without the test the cast would turn 0x10000 into 0.
    if (id < 0 || id > 0xFFFF)
        throw XUSBError("bad USB id");
    return static_cast<std::uint16_t>(id);
}

int CheckedCount(int count)
{
    // Ports are passed as signed char, so 127 ports take the numbers 0 to 126.
    if (count < 1 || count > 127)
        throw XUSBError("bad port count");
    return count;
}
} // namespace

// Makes the record free again. It joins the receive thread, so it must not run on that thread, for
// example from inside the receiver's callback: a thread cannot join itself.
void CUSBManager::CUSBPort::Reset()
{
    // The receive thread reads this record until it is joined: stop it while
    // the record is still whole.
    if (fHandle)
        fHandle->Close();
    fNativeDeviceId = 0;
    fHandle.reset();
    fSynthPort = nullptr;
    fTransferRunning = false;
    fSuspended = false;
}

void CUSBManager::InstallServiceMaker(TServiceMaker maker)
{
    gServiceMaker = std::move(maker);
}

CUSBManager::CUSBManager(CUSBManagerCallbackInterface& callback, int vendor, int product,
                         EInterruptPresence interruptPresence, int count)
    : fPortManager(callback), fVendor(CheckedId(vendor)), fProduct(CheckedId(product)),
      fInterruptPresence(interruptPresence), kUSB_DEVICE_COUNT(CheckedCount(count))
{
    gManager = this;
    Init();
}

CUSBManager::~CUSBManager()
{
    Dispose();
    // A manager made later may have taken the pointer over; it is then left alone.
    if (gManager == this)
        gManager = nullptr;
}

void CUSBManager::Init()
{
    fPortList = std::make_unique<CUSBPort[]>(static_cast<std::size_t>(kUSB_DEVICE_COUNT));
    fPower = NSPlatform::CLogindPowerService::Open();
    fSleepDelay = fPower->DelaySystemSleep(kSleepDelayReason);
    if (gServiceMaker)
    {
        // An exception from an installed maker goes on to the caller; only the failure of the
        // library's own service is caught below.
        fService = gServiceMaker(fVendor, fProduct);
        return;
    }
    try
    {
        fService = std::make_unique<NSPlatform::CLibUsbService>(fVendor, fProduct);
    }
    catch (const NSPlatform::XUsbTransportError&)
    {
        // Without a USB system no device is ever found; the programs run on.
        fService.reset();
    }
}

void CUSBManager::Dispose()
{
    // The ports go first, as each may hold a running thread and a device that the service opened.
    // The sleep delay is released after them, so the system waits until the connections are
    // closed.
    if (fPortList)
        for (int port = 0; port < kUSB_DEVICE_COUNT; ++port)
            fPortList[static_cast<std::size_t>(port)].Reset();
    fPortList.reset();
    fService.reset();
    fDeviceDriverList.Clear();
    fIdleSleepHold.reset();
    fSleepDelay.reset();
    fPower.reset();
}

CUSBManager::CUSBPort& CUSBManager::Record(signed char port)
{
    // After Dispose there is no list, and a valid number gets the same exception as a bad one.
    if (!fPortList || port < 0 || port >= kUSB_DEVICE_COUNT)
        throw XUSBError("no such port");
    return fPortList[static_cast<std::size_t>(port)];
}

const CUSBManager::CUSBPort& CUSBManager::Record(signed char port) const
{
    if (!fPortList || port < 0 || port >= kUSB_DEVICE_COUNT)
        throw XUSBError("no such port");
    return fPortList[static_cast<std::size_t>(port)];
}

bool CUSBManager::UpdateDeviceDriverList()
{
    if (fService)
    {
        // The poll reports to this object, so the owner's callbacks may run before this call
        // returns.
        fService->ScanPresentDevices();
        fService->Poll(*this);
    }
    // True even when there is no service and nothing was scanned.
    return true;
}

void CUSBManager::Idle()
{
    if (!fPortList)
        return;
    if (fPower)
        fPower->Poll(*this);
    for (int i = 0; i < kUSB_DEVICE_COUNT; ++i)
    {
        const auto port = static_cast<signed char>(i);
        CUSBPort& record = fPortList[static_cast<std::size_t>(i)];
        // Taking the flag clears it, so a failure is reported once, and on the thread that calls
        // Idle instead of the one that failed.
        if (record.fHandle && record.fHandle->TakeExceptionPending())
            fPortManager.USBDeviceExceptionHandler(port);
    }
    if (fService)
        fService->Poll(*this);
}

void CUSBManager::UsbDeviceArrived(TUsbLocation location)
{
    LowLevel_NewDevice(location);
}

void CUSBManager::UsbDeviceRemoved(TUsbLocation location)
{
    LowLevel_RemoveDevice(location);
}

void CUSBManager::LowLevel_NewDevice(TUsbLocation location)
{
    if (!fPortList)
        return;
    // The first record with neither a handle nor a suspension gets the device: with ports 0 and 1
    // open it is port 2. When none is free, the device is passed over and not listed either.
    for (int i = 0; i < kUSB_DEVICE_COUNT; ++i)
    {
        CUSBPort& record = fPortList[static_cast<std::size_t>(i)];
        if (record.fHandle || record.fSuspended)
            continue;
        fDeviceDriverList.Add(location);
        // Set before the callback, so that an OpenPort made inside it finds the location. This
        // alone does not take the port: if the owner leaves it unopened, the next arrival gets the
        // same record.
        record.fNativeDeviceId = location;
        try
        {
            fPortManager.USBDeviceAddedCallback(static_cast<signed char>(i));
        }
        catch (...)
        {
            // The device is ignored until it arrives again.
            record.Reset();
        }
        return;
    }
}

void CUSBManager::LowLevel_RemoveDevice(TUsbLocation location)
{
    if (!fPortList)
        return;
    for (int i = 0; i < kUSB_DEVICE_COUNT; ++i)
    {
        CUSBPort& record = fPortList[static_cast<std::size_t>(i)];
        // A suspended port has no handle, so its stored location is compared. That value is not
        // enough by itself, since a free record can still carry the location of a device that was
        // never opened.
        const bool held = record.fHandle ? record.fHandle->GetLocation() == location
                                         : record.fSuspended && record.fNativeDeviceId == location;
        if (held)
        {
            // The record is cleared before the owner is told, so inside the callback the port
            // already counts as closed.
            record.Reset();
            UpdateIdleSleepLock();
            fPortManager.USBDeviceRemovedCallback(static_cast<signed char>(i));
            return;
        }
    }
}

std::unique_ptr<NSPlatform::CUsbDevice> CUSBManager::OpenDevice(TUsbLocation location)
{
    // Location 0 is what Reset leaves in a record, so it means that no device was assigned.
    if (!fService || location == 0)
        throw XUSBError();
    // Only a busy device is tried again. The calling thread is blocked meanwhile, and there is one
    // wait fewer than kOpenTries, because the last busy answer throws at once.
    for (int attempt = 1;; ++attempt)
    {
        NSPlatform::SUsbOpen open = fService->Open(location);
        switch (open.fResult)
        {
        case EUsbOpenResult::kOpened:
            return std::move(open.fDevice);
        case EUsbOpenResult::kBusy:
            if (attempt >= kOpenTries)
                throw XUSBError();
            // Another program holds the device: let the others run a while.
            if (CApplication* application = CApplication::Get())
                application->IdleOtherApps();
            CTimer::WaitForMS(kOpenRetryWaitMS);
            break;
        case EUsbOpenResult::kDeviceGone:
        case EUsbOpenResult::kError:
            throw XUSBError();
        }
    }
}

void CUSBManager::OpenPort(signed char port, CUSBPortCallbackInterface* receiver)
{
    CUSBPort& record = Record(port);
    // Thrown outside the try block, so a second call does not reset the connection that is already
    // open.
    if (record.fHandle)
        throw XUSBError("the port is open already");
    try
    {
        record.fHandle = std::make_unique<CMacUsbHandle>(OpenDevice(record.fNativeDeviceId));
        record.fSynthPort = receiver;
        // Without an interrupt pipe no thread is started, and the data has to be fetched with
        // RxData.
        if (fInterruptPresence == kHasInterrupt)
        {
            if (!record.fHandle->GetDevice().HasInterruptPipe())
                throw XUSBError("no interrupt pipe");
            // The thread reads the record only after it is complete.
            const CApplication* application = CApplication::Get();
            try
            {
                record.fHandle->StartReceiveTask([this, port, application]
                                                 { ReceiveTask(port, application); });
            }
            catch (const std::system_error&)
            {
                throw XUSBError("no receive thread");
            }
        }
    }
    catch (...)
    {
        // This clears the device's location too, so another OpenPort on this port fails until a
        // device is assigned to it again.
        record.Reset();
        throw;
    }
}

void CUSBManager::ClosePort(signed char port)
{
    CUSBPort& record = Record(port);
    // A suspended port closed here is not brought back by Resume. The owner gets no removal
    // callback, as it does from DestroyPort.
    if (record.fHandle || record.fSuspended)
    {
        record.Reset();
        UpdateIdleSleepLock();
    }
}

bool CUSBManager::IsPortOpen(signed char port) const
{
    return Record(port).fHandle != nullptr;
}

void CUSBManager::DestroyPort(signed char port)
{
    // Takes the path of an unplugged device, callback included. A suspended port has no handle and
    // is left as it is.
    const CUSBPort& record = Record(port);
    if (record.fHandle)
        LowLevel_RemoveDevice(record.fHandle->GetLocation());
}

s32 CUSBManager::TxData(signed char port, const unsigned char* buffer, long size)
{
    const CUSBPort& record = Record(port);
    // Tested before the handle, which a suspended port lacks: a write during sleep then reads as a
    // missing device and does not throw.
    if (record.fSuspended)
        return kTxNoDevice;
    if (!record.fHandle)
        throw XUSBError("the port is not open");
    if (size < 0 || (size > 0 && buffer == nullptr))
        throw XUSBError("bad frame");
    const NSPlatform::SUsbTransfer sent = record.fHandle->GetDevice().WriteBulk(
        std::span<const std::uint8_t>(buffer, static_cast<std::size_t>(size)));
    // A device that went is a normal return value here, while the other failures throw.
    switch (sent.fResult)
    {
    case EUsbResult::kOk:
        return kTxDone;
    case EUsbResult::kDeviceGone:
        return kTxNoDevice;
    case EUsbResult::kNoData:
    case EUsbResult::kError:
    case EUsbResult::kAborted:
        break;
    }
    throw XUSBError(sent.fDetail.empty() ? std::string("write failed") : sent.fDetail);
}

long CUSBManager::RxData(signed char port, unsigned char* buffer, long size)
{
    const CUSBPort& record = Record(port);
    if (!record.fHandle)
        throw XUSBError("the port is not open");
    if (size < 0 || (size > 0 && buffer == nullptr))
        throw XUSBError("bad buffer");
    const NSPlatform::SUsbTransfer read = record.fHandle->GetDevice().ReadBulk(
        std::span<std::uint8_t>(buffer, static_cast<std::size_t>(size)), kBulkReadTimeoutMS);
    // The return value is a byte count, with 0 for no data in time, so a missing device has to
    // throw here, unlike in TxData.
    switch (read.fResult)
    {
    case EUsbResult::kOk:
        return static_cast<long>(read.fCount);
    case EUsbResult::kNoData:
        return 0;
    case EUsbResult::kDeviceGone:
        throw XUSBError("the device is gone");
    case EUsbResult::kAborted:
        throw XUSBError("the port is closing");
    case EUsbResult::kError:
        break;
    }
    throw XUSBError(read.fDetail.empty() ? std::string("read failed") : read.fDetail);
}

long CUSBManager::RxData(signed char port, unsigned char* buffer, long size, s32 timeoutMS)
{
    const NSVostrane::TMilliSecond start = CTimer::GetSystemMS();
    // The time is tested only after a read, so even a timeout of 0 makes one attempt, and the wait
    // can run over by about one kBulkReadTimeoutMS.
    for (;;)
    {
        const long count = RxData(port, buffer, size);
        if (count > 0)
            return count;
        const CUSBPort& record = Record(port);
        if (!record.fHandle || record.fHandle->IsStopping())
            throw XUSBError("the port is closing");
        if (CTimer::MSBetween(start, CTimer::GetSystemMS()) >= timeoutMS)
            throw XUSBError("no data");
    }
}

void CUSBManager::HandleInterrupt(signed char port)
{
    CUSBPort& record = Record(port);
    if (!record.fHandle)
        return;
    // The length passed is 0 whatever was read, so this is a notice and not a delivery of bytes.
    // From ReceiveTask it runs on the receive thread.
    if (record.fSynthPort)
        record.fSynthPort->USBDataReceivedCallback(record.fInterruptBuffer.data(), 0, true);
}

void CUSBManager::ReceiveTask(signed char port, const CApplication* application)
{
    // OpenPort has checked the number. Both references stay valid while the thread runs, because
    // the handle is closed, and the thread joined, before it is freed.
    CUSBPort& record = fPortList[static_cast<std::size_t>(port)];
    CMacUsbHandle& handle = *record.fHandle;
    try
    {
        for (;;)
        {
            const NSPlatform::SUsbTransfer read =
                handle.GetDevice().ReadInterrupt(std::span(record.fInterruptBuffer));
            // A failed or aborted read ends the reads of this port; a device
            // that went is reported by the service.
            if (read.fResult != EUsbResult::kOk || handle.IsStopping())
                return;
            HandleInterrupt(port);
            // The pipe is not read again until the pause is over. Close cuts the pause short, and
            // the false result ends the thread.
            if (!handle.Pause(kInterruptRearmPauseMS))
                return;
            if (application && application->IsClosing())
                return;
        }
    }
    catch (...)
    {
        // No exception leaves the thread: the owner hears of it from Idle.
        handle.SetExceptionPending();
    }
}

void CUSBManager::SetTransferRunning(signed char port, bool running)
{
    CUSBPort& record = Record(port);
    // A port that is not open cannot be marked, so it cannot keep the computer awake.
    record.fTransferRunning = running && record.fHandle != nullptr;
    UpdateIdleSleepLock();
}

void CUSBManager::UpdateIdleSleepLock()
{
    // One hold serves all ports and is worked out afresh from their records: with transfers on
    // ports 0 and 1, the end of one keeps it and the end of both releases it.
    bool wanted = false;
    if (fPortList)
        for (int i = 0; i < kUSB_DEVICE_COUNT; ++i)
        {
            const CUSBPort& record = fPortList[static_cast<std::size_t>(i)];
            wanted = wanted || (record.fHandle && record.fTransferRunning);
        }
    if (!wanted)
        fIdleSleepHold.reset();
    else if (!fIdleSleepHold && fPower)
        fIdleSleepHold = fPower->HoldOffIdleSleep(kIdleSleepReason);
}

void CUSBManager::Suspend()
{
    if (fSuspended || !fPortList)
        return;
    // Makes a repeated call do nothing, and lets Resume act only after a Suspend.
    fSuspended = true;
    for (int i = 0; i < kUSB_DEVICE_COUNT; ++i)
    {
        CUSBPort& record = fPortList[static_cast<std::size_t>(i)];
        if (!record.fHandle)
            continue;
        // The receive thread reads the record until it is joined: stop it
        // while the record is still whole, then close the device. The record
        // keeps the device's location for Resume.
        record.fHandle->Close();
        record.fHandle.reset();
        // The transfer is not taken up again after sleep; the owner hears of the break from
        // Resume, as a removal.
        record.fTransferRunning = false;
        record.fSuspended = true;
    }
    UpdateIdleSleepLock();
    // Last: the system may sleep as soon as the lock is gone.
    fSleepDelay.reset();
}

void CUSBManager::Resume()
{
    if (!fSuspended || !fPortList)
        return;
    fSuspended = false;
    // The delay given up by Suspend is taken anew, so that the next sleep waits for the ports as
    // well.
    if (fPower && !fSleepDelay)
        fSleepDelay = fPower->DelaySystemSleep(kSleepDelayReason);
    // Every record is freed before the owner hears of any.
    std::vector<std::pair<signed char, TUsbLocation>> back;
    for (int i = 0; i < kUSB_DEVICE_COUNT; ++i)
    {
        CUSBPort& record = fPortList[static_cast<std::size_t>(i)];
        if (!record.fSuspended)
            continue;
        // Copied before Reset, which sets the location to 0.
        back.emplace_back(static_cast<signed char>(i), record.fNativeDeviceId);
        record.Reset();
    }
    // All removals are reported before the devices arrive anew, and a device may get another port
    // than before. With ports 0 and 2 suspended and 1 free, the first returns on 0 and, once the
    // owner has opened that, the second on 1.
    for (const auto& [port, location] : back)
        fPortManager.USBDeviceRemovedCallback(port);
    for (const auto& [port, location] : back)
        LowLevel_NewDevice(location);
}
