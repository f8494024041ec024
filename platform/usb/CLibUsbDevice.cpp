/*
 * Opens a USB device through libusb and runs its transfers. Open builds the device object early,
 * so that a later failed step closes the handle, and sorts the endpoints into pipes. Reads and
 * writes then share Transfer, which submits one asynchronous transfer, handles libusb events on
 * the calling thread until it completes, and has ResultOf turn the status into a result. Abort
 * cancels the registered reads from another thread; its flag stays set, so later reads end at once
 * while writes still run.
 */
#include "platform/usb/CLibUsbDevice.h"

#include "platform/clock/CSteadyClock.h"

#include <algorithm>
#include <climits>
#include <string>

namespace NSPlatform
{
namespace
{
// Sorts a libusb error into an open result and puts the failed step in the detail: a busy
// interface gives kBusy with "claim interface: LIBUSB_ERROR_BUSY". A device that vanishes during
// Open counts as gone, not as an error.
SUsbOpen Failure(int error, const char* step)
{
    const std::string detail = std::string(step) + ": " + libusb_error_name(error);
    switch (error)
    {
    case LIBUSB_ERROR_BUSY:
        return {EUsbOpenResult::kBusy, nullptr, detail};
    case LIBUSB_ERROR_NO_DEVICE:
    case LIBUSB_ERROR_NOT_FOUND:
        return {EUsbOpenResult::kDeviceGone, nullptr, detail};
    case LIBUSB_ERROR_ACCESS:
        return {EUsbOpenResult::kError, nullptr,
                detail + " (no permission: is the udev rule installed?)"};
    default:
        return {EUsbOpenResult::kError, nullptr, detail};
    }
}

EUsbTransferType TypeOf(std::uint8_t attributes)
{
    // The type sits in the low two bits. The mask drops the extra bits of an isochronous endpoint,
    // so 0x05 still reads as isochronous, and leaves interrupt as the one value for the default.
    switch (attributes & LIBUSB_TRANSFER_TYPE_MASK)
    {
    case LIBUSB_ENDPOINT_TRANSFER_TYPE_CONTROL:
        return EUsbTransferType::kControl;
    case LIBUSB_ENDPOINT_TRANSFER_TYPE_ISOCHRONOUS:
        return EUsbTransferType::kIsochronous;
    case LIBUSB_ENDPOINT_TRANSFER_TYPE_BULK:
        return EUsbTransferType::kBulk;
    default:
        return EUsbTransferType::kInterrupt;
    }
}

// Runs inside libusb's event handling once a submitted transfer has ended, also by a cancel. The
// flag it sets is a local of the waiting Transfer call, which therefore must not return earlier.
void LIBUSB_CALL TransferDone(libusb_transfer* transfer)
{
    *static_cast<int*>(transfer->user_data) = 1;
}

// Frees the descriptor on whichever path Open returns; f stays null until one has been fetched.
struct SConfigDescriptor
{
    libusb_config_descriptor* f = nullptr;
    ~SConfigDescriptor()
    {
        if (f != nullptr)
            libusb_free_config_descriptor(f);
    }
};
} // namespace

CLibUsbDevice::CLibUsbDevice(std::shared_ptr<CLibUsbContext> context, libusb_device_handle* handle,
                             TUsbLocation location)
    : fContext(std::move(context)), fHandle(handle), fLocation(location)
{
}

CLibUsbDevice::~CLibUsbDevice()
{
    // Cancelling does not wait for the reads to end, so a thread inside Transfer must have
    // returned before the device is destroyed. The interfaces are released next, while the handle
    // is still open.
    Abort();
    for (const int number : fClaimed)
        libusb_release_interface(fHandle, number);
    libusb_close(fHandle);
}

SUsbOpen CLibUsbDevice::Open(const std::shared_ptr<CLibUsbContext>& context, libusb_device* device,
                             TUsbLocation location)
{
    libusb_device_handle* handle = nullptr;
    int result = libusb_open(device, &handle);
    if (result != LIBUSB_SUCCESS)
        return Failure(result, "open");
    // From here the device object owns the handle, and closes it on failure.
    std::unique_ptr<CLibUsbDevice> opened(new CLibUsbDevice(context, handle, location));
    // Has to precede the claims, since libusb detaches the kernel driver when an interface is
    // claimed and attaches it again on release. The result is ignored: where the platform lacks
    // this, a conflict shows up at the claim.
    libusb_set_auto_detach_kernel_driver(handle, 1);

    libusb_device_descriptor descriptor{};
    result = libusb_get_device_descriptor(device, &descriptor);
    if (result != LIBUSB_SUCCESS)
        return Failure(result, "device descriptor");
    if (descriptor.bNumConfigurations == 0)
        return {EUsbOpenResult::kError, nullptr, "the device has no configuration"};
    SConfigDescriptor config;
    result = libusb_get_config_descriptor(device, 0, &config.f);
    if (result != LIBUSB_SUCCESS)
        return Failure(result, "configuration descriptor");

    // Setting the configuration that is already active would reset the
    // device under any other user of it: only change it when it differs.
    int active = 0;
    result = libusb_get_configuration(handle, &active);
    if (result != LIBUSB_SUCCESS)
        return Failure(result, "get configuration");
    if (active != config.f->bConfigurationValue)
    {
        // Done before the claims, because the configuration cannot be changed while interfaces are
        // claimed. An unconfigured device reports 0 as active and gets its configuration here too.
        result = libusb_set_configuration(handle, config.f->bConfigurationValue);
        if (result != LIBUSB_SUCCESS)
            return Failure(result, "set configuration");
    }

    std::vector<SUsbEndpoint> endpoints;
    for (int i = 0; i < config.f->bNumInterfaces; ++i)
    {
        const libusb_interface& interface = config.f->interface[i];
        if (interface.num_altsetting < 1)
            continue;
        // The endpoints are taken from alternate setting 0, the one in force as long as no other
        // is selected.
        const libusb_interface_descriptor& setting = interface.altsetting[0];
        result = libusb_claim_interface(handle, setting.bInterfaceNumber);
        if (result != LIBUSB_SUCCESS)
            return Failure(result, "claim interface");
        // Recorded right after the claim, so that if the second interface is refused, the
        // destructor releases the first.
        opened->fClaimed.push_back(setting.bInterfaceNumber);
        for (int e = 0; e < setting.bNumEndpoints; ++e)
            endpoints.push_back(
                {setting.endpoint[e].bEndpointAddress, TypeOf(setting.endpoint[e].bmAttributes)});
    }

    // Claimed first, so that a device another program uses is not reset
    // under it; libusb claims the interfaces again after the reset.
    result = libusb_reset_device(handle);
    // libusb answers LIBUSB_ERROR_NOT_FOUND when the device must be enumerated again after the
    // reset, which Failure reports as kDeviceGone.
    if (result != LIBUSB_SUCCESS)
        return Failure(result, "reset");

    opened->fPipes = SUsbEndpointMap::Classify(endpoints);
    return {EUsbOpenResult::kOpened, std::move(opened), {}};
}

CClock& CLibUsbDevice::GetClock() const
{
    return CSteadyClock::Get();
}

SUsbTransfer CLibUsbDevice::ReadInterrupt(std::span<std::uint8_t, kUsbInterruptPacketSize> buffer)
{
    // 0 stands for a missing pipe; it cannot be a real one, as endpoint 0 is the control endpoint.
    if (fPipes.fInterrupt == 0)
        return {EUsbResult::kError, 0, "the device has no interrupt pipe"};
    // The time-out of 0 lets the read wait without limit, so Abort is what ends it while a
    // connected device stays silent.
    return Transfer(fPipes.fInterrupt, LIBUSB_TRANSFER_TYPE_INTERRUPT, buffer.data(), buffer.size(),
                    0, true);
}

SUsbTransfer CLibUsbDevice::ReadBulk(std::span<std::uint8_t> buffer, std::uint32_t timeoutMs)
{
    if (fPipes.fBulkIn == 0)
        return {EUsbResult::kError, 0, "the device has no bulk-in pipe"};
    // 0 would mean no time-out at all.
    return Transfer(fPipes.fBulkIn, LIBUSB_TRANSFER_TYPE_BULK, buffer.data(), buffer.size(),
                    std::max<std::uint32_t>(timeoutMs, 1), true);
}

SUsbTransfer CLibUsbDevice::WriteBulk(std::span<const std::uint8_t> bytes)
{
    if (fPipes.fBulkOut == 0)
        return {EUsbResult::kError, 0, "the device has no bulk-out pipe"};
    // libusb takes a non-const buffer for both directions; it only reads an
    // out transfer's bytes.
    return Transfer(fPipes.fBulkOut, LIBUSB_TRANSFER_TYPE_BULK,
                    const_cast<std::uint8_t*>(bytes.data()), bytes.size(), kUsbBulkOutTimeoutMs,
                    false);
}

void CLibUsbDevice::Abort()
{
    std::lock_guard lock(fAbortLock);
    fAborted = true;
    // A cancel is only a request: the read returns from its own event loop once libusb reports the
    // completion.
    for (libusb_transfer* transfer : fPendingReads)
        libusb_cancel_transfer(transfer);
}

SUsbTransfer CLibUsbDevice::Transfer(std::uint8_t endpoint, unsigned char type, std::uint8_t* data,
                                     std::size_t length, unsigned int timeoutMs, bool read)
{
    // libusb takes the length as an int, so a larger value would not survive the cast below.
    if (length > INT_MAX)
        return {EUsbResult::kError, 0, "transfer too long"};
    libusb_transfer* transfer = libusb_alloc_transfer(0);
    if (transfer == nullptr)
        return {EUsbResult::kError, 0, "out of memory"};
    int completed = 0;
    libusb_fill_bulk_transfer(transfer, fHandle, endpoint, data, static_cast<int>(length),
                              &TransferDone, &completed, timeoutMs);
    // The bulk helper also fits interrupt transfers, which need the same fields; just the type it
    // set has to be replaced.
    transfer->type = type;
    {
        // Checking the flag, submitting and registering happen under one lock, so an Abort either
        // stops the read here or finds it in fPendingReads. With a gap between the steps, a read
        // without a time-out could miss its abort.
        std::lock_guard lock(fAbortLock);
        if (read && fAborted)
        {
            libusb_free_transfer(transfer);
            return {EUsbResult::kAborted, 0, {}};
        }
        const int result = libusb_submit_transfer(transfer);
        if (result != LIBUSB_SUCCESS)
        {
            // A refused submit does not lead to TransferDone, so there is nothing to wait for.
            libusb_free_transfer(transfer);
            if (result == LIBUSB_ERROR_NO_DEVICE)
                return {EUsbResult::kDeviceGone, 0, {}};
            return {EUsbResult::kError, 0, std::string("submit: ") + libusb_error_name(result)};
        }
        if (read)
            fPendingReads.push_back(transfer);
    }

    while (completed == 0)
    {
        // Waits at most one second at a time. Passing the flag to libusb lets it notice a
        // completion that another thread's event handling has just delivered, instead of sleeping
        // through it.
        timeval wait{1, 0};
        const int result =
            libusb_handle_events_timeout_completed(fContext->Get(), &wait, &completed);
        // libusb still uses the transfer, the caller's buffer and the local flag, so even after a
        // failure the loop must go on until the callback has run.
        if (result < 0 && result != LIBUSB_ERROR_INTERRUPTED)
            libusb_cancel_transfer(transfer); // and wait for its completion
    }

    bool aborted = false;
    {
        std::lock_guard lock(fAbortLock);
        // Unregistered before it is freed, or Abort could cancel a transfer that no longer exists.
        std::erase(fPendingReads, transfer);
        aborted = fAborted;
    }
    const std::size_t count = static_cast<std::size_t>(std::max(transfer->actual_length, 0));
    const libusb_transfer_status status = transfer->status;
    libusb_free_transfer(transfer);

    return ResultOf(status, read, count, length, aborted);
}

SUsbTransfer CLibUsbDevice::ResultOf(libusb_transfer_status status, bool read, std::size_t count,
                                     std::size_t length, bool aborted)
{
    switch (status)
    {
    case LIBUSB_TRANSFER_COMPLETED:
        if (!read && count != length)
            return {EUsbResult::kError, count, "short write"};
        // A read that completes empty is kNoData, while a write of zero bytes has moved all it was
        // asked to and is kOk.
        return {count > 0 || !read ? EUsbResult::kOk : EUsbResult::kNoData, count, {}};
    case LIBUSB_TRANSFER_TIMED_OUT:
        if (!read)
            return {EUsbResult::kError, count, "time-out"};
        // Bytes that came before the time-out are kept: 12 of 64 gives kOk with a count of 12, and
        // none gives kNoData.
        return {count > 0 ? EUsbResult::kOk : EUsbResult::kNoData, count, {}};
    case LIBUSB_TRANSFER_CANCELLED:
        // Without an abort, the cancel came from failed event handling in Transfer and is reported
        // as an error. So is a cancelled write, even on an aborted device.
        if (read && aborted)
            return {EUsbResult::kAborted, count, {}};
        return {EUsbResult::kError, count, "cancelled"};
    case LIBUSB_TRANSFER_STALL:
        return {EUsbResult::kError, count, "stall"};
    case LIBUSB_TRANSFER_NO_DEVICE:
        return {EUsbResult::kDeviceGone, count, {}};
    case LIBUSB_TRANSFER_OVERFLOW:
        return {EUsbResult::kError, count, "overflow"};
    case LIBUSB_TRANSFER_ERROR:
        return {EUsbResult::kError, count, "transfer failed"};
    }
    return {EUsbResult::kError, count, "unknown transfer status"};
}
} // namespace NSPlatform
