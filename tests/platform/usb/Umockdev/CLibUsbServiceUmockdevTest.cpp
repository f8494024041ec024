/*
 * Runs the libusb service against a USB device simulated by umockdev, so that real libusb code is
 * exercised without hardware. A text record describes the device in sysfs, and a handler answers
 * the ioctls that libusb makes on its device node. Submitted transfers wait in the handler's lists
 * until libusb reaps them; the tests feed those lists and inspect them under a lock, because the
 * handler runs on another thread. The hot-plug test works without the handler and sends add and
 * remove events instead.
 */
#include "platform/clock/CSteadyClock.h"
#include "platform/usb/CLibUsbService.h"
#include "platform/usb/UsbInstrumentIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <deque>
#include <linux/usbdevice_fs.h>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <sys/ioctl.h>
#include <thread>
#include <umockdev.h>
#include <vector>

using namespace NSPlatform;

// umockdev's preload library comes ahead of AddressSanitizer's runtime; glib
// keeps its type system for the life of the process, which leak checking
// would report. (Read only by AddressSanitizer builds.)
extern "C" const char* __asan_default_options()
{
    return "verify_asan_link_order=0:detect_leaks=0";
}

namespace
{
struct SRecorder : CUsbListener
{
    std::vector<TUsbLocation> fArrived;
    std::vector<TUsbLocation> fRemoved;
    void UsbDeviceArrived(TUsbLocation location) override { fArrived.push_back(location); }
    void UsbDeviceRemoved(TUsbLocation location) override { fRemoved.push_back(location); }
};

// Writes two digits per byte without separators, the form in which the device record carries
// binary attributes.
std::string Hex(const std::vector<unsigned>& bytes)
{
    std::string text;
    // Two digits and the terminating zero that snprintf writes.
    char digits[3];
    for (const unsigned byte : bytes)
    {
        std::snprintf(digits, sizeof digits, "%02X", byte & 0xFF);
        text += digits;
    }
    return text;
}

// The instrument as the kernel would describe it: one configuration, one
// interface with an interrupt-in, a bulk-out and a bulk-in endpoint.
std::string DeviceRecord(unsigned vendor, unsigned product)
{
    // Each descriptor starts with its own length and its type. The configuration's total length is
    // 39 = 9 + 9 + 3 * 7, for itself, the interface and three endpoints, so adding an endpoint
    // means changing both that total and the interface's endpoint count of 3. Two-byte values go
    // low byte first, as with vendor and product.
    const std::vector<unsigned> descriptors = {18,
                                               1,
                                               0x00,
                                               0x02,
                                               0xFF,
                                               0,
                                               0,
                                               64,
                                               vendor & 0xFF,
                                               vendor >> 8,
                                               product & 0xFF,
                                               product >> 8,
                                               0x00,
                                               0x01,
                                               0,
                                               0,
                                               0,
                                               1, // device
                                               9,
                                               2,
                                               39,
                                               0,
                                               1,
                                               1,
                                               0,
                                               0x80,
                                               50, // configuration 1
                                               9,
                                               4,
                                               0,
                                               0,
                                               3,
                                               0xFF,
                                               0,
                                               0,
                                               0, // interface 0
                                               7,
                                               5,
                                               0x81,
                                               3,
                                               16,
                                               0,
                                               1, // interrupt in
                                               7,
                                               5,
                                               0x02,
                                               2,
                                               64,
                                               0,
                                               0, // bulk out
                                               7,
                                               5,
                                               0x83,
                                               2,
                                               64,
                                               0,
                                               0}; // bulk in
    char ids[64];
    // The ids appear as text attributes as well as in the binary descriptors. Both come from the
    // same parameters, so they cannot disagree.
    std::snprintf(ids, sizeof ids, "A: idVendor=%04x\nA: idProduct=%04x\n", vendor, product);
    // The device path and node name here are repeated in kSysPath and in the fixture's attach and
    // detach calls, and must be changed together with them.
    return std::string("P: /devices/pci0000:00/0000:00:14.0/usb1/1-1\n"
                       "N: bus/usb/001/002\n"
                       "E: DEVNAME=/dev/bus/usb/001/002\n"
                       "E: DEVTYPE=usb_device\n"
                       "E: SUBSYSTEM=usb\n"
                       "E: BUSNUM=001\n"
                       "E: DEVNUM=002\n") +
           ids +
           "A: busnum=1\nA: devnum=2\nA: speed=480\nA: bConfigurationValue=1\n"
           "A: bNumConfigurations=1\nA: dev=189:1\n"
           "H: descriptors=" +
           Hex(descriptors) + "\n";
}

// The device node's side of usbfs: claiming and releasing interfaces and
// resetting succeed, no kernel driver is bound, and transfers (URBs) are
// served from the test: writes are recorded, reads take the bytes the test
// queued for their endpoint and stay pending until there are some. Runs on
// umockdev's own thread; the test talks to it under fLock.
struct SUsbfs
{
    // One submitted transfer. It holds a reference on fUrb from Submit until Reap or the
    // destructor drops it, and copies passed between the lists hand that one reference on.
    struct SUrb
    {
        UMockdevIoctlData* fUrb;    // referenced
        UMockdevIoctlData* fBuffer; // owned by fUrb
        // Zero for success or a negative errno value; Reap copies it into the program's URB
        // together with fActual.
        int fStatus = 0;
        int fActual = 0;
    };

    std::mutex fLock;
    int fClaims = 0;
    int fReleases = 0;
    int fResets = 0;
    // One element answers one read, so packet boundaries are kept.
    std::map<int, std::deque<std::vector<std::uint8_t>>> fToHost; // by endpoint
    std::vector<std::vector<std::uint8_t>> fFromHost;
    std::vector<SUrb> fPending; // reads waiting for bytes
    std::deque<SUrb> fDone;     // waiting to be reaped

    // Transfers that were not reaped by the end of a test still hold their reference, whichever
    // list they are in.
    ~SUsbfs()
    {
        for (const SUrb& urb : fPending)
            umockdev_ioctl_data_unref(urb.fUrb);
        for (const SUrb& urb : fDone)
            umockdev_ioctl_data_unref(urb.fUrb);
    }

    // Only stores the bytes. A read that is already pending is matched with them at the next Reap.
    void QueueToHost(int endpoint, std::vector<std::uint8_t> bytes)
    {
        std::lock_guard lock(fLock);
        fToHost[endpoint].push_back(std::move(bytes));
    }

    // Lets a test wait until a read has really reached the device node before it acts on it.
    std::size_t PendingReads()
    {
        std::lock_guard lock(fLock);
        return fPending.size();
    }

    // With fLock held: pending reads that have bytes now are done.
    void Serve()
    {
        // Goes through the reads in the order they were submitted, so the older of two reads on
        // one endpoint gets the older bytes. The iterator moves on by hand, because a served read
        // is erased on the way.
        for (auto it = fPending.begin(); it != fPending.end();)
        {
            auto* urb = reinterpret_cast<usbdevfs_urb*>(it->fUrb->data);
            auto& queue = fToHost[urb->endpoint];
            if (queue.empty())
            {
                ++it;
                continue;
            }
            std::vector<std::uint8_t> bytes = std::move(queue.front());
            queue.pop_front();
            // Limits the data to what the read asked for and drops the rest: six bytes for a
            // 64-byte read stay six, while 100 would become 64.
            bytes.resize(
                std::min<std::size_t>(bytes.size(), static_cast<std::size_t>(urb->buffer_length)));
            umockdev_ioctl_data_update(it->fBuffer, 0, bytes.data(),
                                       static_cast<gint>(bytes.size()));
            // Tells the program how much of its buffer is filled; Reap passes this on as
            // actual_length.
            it->fActual = static_cast<int>(bytes.size());
            fDone.push_back(*it);
            it = fPending.erase(it);
        }
    }

    // Every argument arrives as the raw value the program passed; pointers
    // are followed with resolve.
    void Submit(UMockdevIoctlClient* client, UMockdevIoctlData* arg)
    {
        GError* error = nullptr;
        UMockdevIoctlData* urbData =
            umockdev_ioctl_data_resolve(arg, 0, sizeof(usbdevfs_urb), &error);
        if (urbData == nullptr)
        {
            // An address that cannot be followed gets the answer a kernel would give, EFAULT.
            umockdev_ioctl_client_complete(client, -1, EFAULT);
            return;
        }
        auto* urb = reinterpret_cast<usbdevfs_urb*>(urbData->data);
        // The URB contains just the address of the transfer buffer, so a second resolve is needed
        // to reach the bytes themselves.
        UMockdevIoctlData* buffer =
            umockdev_ioctl_data_resolve(urbData, offsetof(usbdevfs_urb, buffer),
                                        static_cast<gsize>(urb->buffer_length), &error);
        if (buffer == nullptr)
        {
            umockdev_ioctl_client_complete(client, -1, EFAULT);
            return;
        }
        // The extra reference keeps the URB alive after this ioctl has been answered, because the
        // transfer is finished by a later one.
        SUrb held{umockdev_ioctl_data_ref(urbData), buffer};
        // Without bit 0x80 the endpoint carries data from the host. Such a write, for example to
        // 0x02, is recorded and done at once, while reads from 0x81 or 0x83 have to wait for
        // bytes.
        if ((urb->endpoint & 0x80) == 0)
        {
            fFromHost.emplace_back(buffer->data, buffer->data + urb->buffer_length);
            held.fActual = urb->buffer_length;
            fDone.push_back(held);
        }
        else
            fPending.push_back(held);
        // Success here means that the transfer was accepted. Its outcome follows when the program
        // reaps it.
        umockdev_ioctl_client_complete(client, 0, 0);
    }

    void Discard(UMockdevIoctlClient* client, UMockdevIoctlData* arg)
    {
        // The argument is the URB's address in the program, used as an identity and not followed.
        // It is compared with the address each pending URB came from.
        gulong address = 0;
        std::memcpy(&address, arg->data, std::min<std::size_t>(sizeof address, arg->data_len));
        for (auto it = fPending.begin(); it != fPending.end(); ++it)
            if (it->fUrb->client_addr == address)
            {
                // A cancelled transfer is not dropped but finished with -ENOENT. libusb still has
                // to reap it to learn that the cancellation is complete, and a blocked read would
                // otherwise not return.
                it->fStatus = -ENOENT;
                fDone.push_back(*it);
                // Erasing invalidates the iterator, so the entry is copied to fDone first and the
                // loop is left right after.
                fPending.erase(it);
                umockdev_ioctl_client_complete(client, 0, 0);
                return;
            }
        // The URB is not pending, for example because it is already done, so there is nothing to
        // cancel.
        umockdev_ioctl_client_complete(client, -1, EINVAL);
    }

    void Reap(UMockdevIoctlClient* client, UMockdevIoctlData* arg)
    {
        // Matches bytes queued since the last call with waiting reads. This is the one place where
        // that happens.
        Serve();
        if (fDone.empty())
        {
            // The reap does not block: EAGAIN tells libusb that nothing has finished yet.
            umockdev_ioctl_client_complete(client, -1, EAGAIN);
            return;
        }
        SUrb done = fDone.front();
        fDone.pop_front();
        // Updates the two result fields by their offsets and leaves the rest of the program's URB
        // as it was.
        umockdev_ioctl_data_update(done.fUrb, offsetof(usbdevfs_urb, status),
                                   reinterpret_cast<guint8*>(&done.fStatus), sizeof done.fStatus);
        umockdev_ioctl_data_update(done.fUrb, offsetof(usbdevfs_urb, actual_length),
                                   reinterpret_cast<guint8*>(&done.fActual), sizeof done.fActual);
        GError* error = nullptr;
        // The argument points to a pointer, which receives the finished URB's address. From that
        // libusb knows which of its transfers is meant.
        UMockdevIoctlData* slot = umockdev_ioctl_data_resolve(arg, 0, sizeof(void*), &error);
        if (slot != nullptr)
            umockdev_ioctl_data_set_ptr(slot, 0, done.fUrb);
        umockdev_ioctl_client_complete(client, 0, 0);
        // Gives up the reference taken in Submit, after the last use of the URB.
        umockdev_ioctl_data_unref(done.fUrb);
    }

    // Entry point for each ioctl on the device node. It holds fLock throughout, so Submit,
    // Discard, Reap and Serve must not take the lock again: a std::mutex is not recursive.
    // Returning TRUE tells umockdev that the request was dealt with.
    static gboolean OnIoctl(UMockdevIoctlBase*, UMockdevIoctlClient* client, gpointer self)
    {
        auto& usbfs = *static_cast<SUsbfs*>(self);
        std::lock_guard lock(usbfs.fLock);
        const gulong request = umockdev_ioctl_client_get_request(client);
        UMockdevIoctlData* arg = umockdev_ioctl_client_get_arg(client);
        int result = 0;
        int error = 0;
        if (request == USBDEVFS_SUBMITURB)
        {
            // Submit, Discard and Reap answer the client themselves, so these branches return
            // before the shared completion at the end.
            usbfs.Submit(client, arg);
            return TRUE;
        }
        if (request == USBDEVFS_DISCARDURB)
        {
            usbfs.Discard(client, arg);
            return TRUE;
        }
        if (request == USBDEVFS_REAPURBNDELAY)
        {
            usbfs.Reap(client, arg);
            return TRUE;
        }
        // An interface can be claimed by either of two requests, so both are counted as a claim.
        if (request == USBDEVFS_CLAIMINTERFACE || request == USBDEVFS_DISCONNECT_CLAIM)
            ++usbfs.fClaims;
        else if (request == USBDEVFS_RELEASEINTERFACE)
            ++usbfs.fReleases;
        else if (request == USBDEVFS_RESET)
            ++usbfs.fResets;
        else if (request == USBDEVFS_GETDRIVER || request == USBDEVFS_IOCTL)
        {
            // ENODATA is how usbfs says that no kernel driver is bound to the interface.
            result = -1;
            error = ENODATA;
        }
        else
        {
            // Requests that are not simulated fail with ENOTTY, the usual answer for an
            // unsupported ioctl.
            result = -1;
            error = ENOTTY;
        }
        umockdev_ioctl_client_complete(client, result, error);
        return TRUE;
    }
};

class CLibUsbServiceUmockdev : public testing::Test
{
protected:
    // The device and its handler are both in place before a test creates its service, so the first
    // scan already finds a device that can be opened.
    void SetUp() override
    {
        fTestbed = umockdev_testbed_new();
        GError* error = nullptr;
        ASSERT_TRUE(umockdev_testbed_add_from_string(
            fTestbed, DeviceRecord(kUsbInstrumentVendorId, 2).c_str(), &error));
        fHandler = umockdev_ioctl_base_new();
        // The handler receives a plain pointer to fUsbfs. The fixture's member outlives it,
        // because TearDown detaches and releases the handler first.
        g_signal_connect(fHandler, "handle-ioctl", G_CALLBACK(&SUsbfs::OnIoctl), &fUsbfs);
        ASSERT_TRUE(
            umockdev_testbed_attach_ioctl(fTestbed, "/dev/bus/usb/001/002", fHandler, &error));
    }

    // GoogleTest calls this even after a failed ASSERT in SetUp, so either pointer may still be
    // null. The handler is detached from the testbed before both are released.
    void TearDown() override
    {
        if (fTestbed != nullptr)
            umockdev_testbed_detach_ioctl(fTestbed, "/dev/bus/usb/001/002", nullptr);
        if (fHandler != nullptr)
            g_object_unref(fHandler);
        if (fTestbed != nullptr)
            g_object_unref(fTestbed);
    }

    UMockdevTestbed* fTestbed = nullptr;
    UMockdevIoctlBase* fHandler = nullptr;
    SUsbfs fUsbfs;
};
} // namespace

TEST_F(CLibUsbServiceUmockdev, FindsAndOpensTheDescribedInstrument)
{
    CLibUsbService service(kUsbInstrumentVendorId, 2);
    SRecorder recorder;
    service.ScanPresentDevices();
    service.Poll(recorder);
    ASSERT_EQ(recorder.fArrived.size(), 1u);

    SUsbOpen open = service.Open(recorder.fArrived[0]);
    ASSERT_EQ(open.fResult, EUsbOpenResult::kOpened) << open.fDetail;
    EXPECT_EQ(open.fDevice->GetLocation(), recorder.fArrived[0]);
    EXPECT_TRUE(open.fDevice->HasInterruptPipe());
    EXPECT_EQ(&open.fDevice->GetClock(), &CSteadyClock::Get())
        << "an instrument on a cable pauses in real time";
    // A lower bound, since the number of claim requests is up to libusb; the reset, in contrast,
    // is expected exactly once.
    EXPECT_GE(fUsbfs.fClaims, 1);
    EXPECT_EQ(fUsbfs.fResets, 1);
    // Destroying the device closes it, which must release the claimed interface.
    open.fDevice.reset();
    EXPECT_GE(fUsbfs.fReleases, 1);

    service.ScanPresentDevices();
    service.Poll(recorder);
    EXPECT_EQ(recorder.fArrived.size(), 1u) << "a device is reported once";
}

TEST_F(CLibUsbServiceUmockdev, IgnoresOtherProducts)
{
    // The simulated device has the same vendor but product 2, so the product alone makes the
    // difference.
    CLibUsbService service(kUsbInstrumentVendorId, 3);
    SRecorder recorder;
    service.ScanPresentDevices();
    service.Poll(recorder);
    EXPECT_TRUE(recorder.fArrived.empty());
}

namespace
{
// The device path from DeviceRecord with /sys in front, as the events below need it.
constexpr const char* kSysPath = "/sys/devices/pci0000:00/0000:00:14.0/usb1/1-1";

// Polls until the recorder holds `count` arrivals and removals in all, or a
// generous deadline passes (hot-plug events come from libusb's monitor
// thread, so they arrive a moment later).
bool PollUntil(CLibUsbService& service, SRecorder& recorder, std::size_t count)
{
    // At most 1000 rounds with a pause of 10000 microseconds, so about ten seconds. The loop ends
    // as soon as the count is reached.
    for (int i = 0; i < 1000 && recorder.fArrived.size() + recorder.fRemoved.size() < count; ++i)
    {
        service.Poll(recorder);
        g_usleep(10000);
    }
    return recorder.fArrived.size() + recorder.fRemoved.size() >= count;
}
} // namespace

TEST(CLibUsbServiceUmockdevHotPlug, ReportsArrivalAndRemovalOnce)
{
    // Uses a testbed of its own instead of the fixture, because the service must start while no
    // device exists; otherwise no arrival event would be tested. Being declared before the
    // service, the testbed also outlives it.
    const std::unique_ptr<UMockdevTestbed, decltype(&g_object_unref)> testbed(
        umockdev_testbed_new(), &g_object_unref);
    CLibUsbService service(kUsbInstrumentVendorId, 2);
    if (!service.HasHotPlug())
        GTEST_SKIP() << "libusb has no hot-plug here";
    SRecorder recorder;
    GError* error = nullptr;
    ASSERT_TRUE(umockdev_testbed_add_from_string(
        testbed.get(), DeviceRecord(kUsbInstrumentVendorId, 2).c_str(), &error));
    // Adding the record makes the device exist, but it takes the event to announce it to a running
    // program.
    umockdev_testbed_uevent(testbed.get(), kSysPath, "add");
    ASSERT_TRUE(PollUntil(service, recorder, 1));
    ASSERT_EQ(recorder.fArrived.size(), 1u);

    umockdev_testbed_uevent(testbed.get(), kSysPath, "remove");
    // Two reports in all: the arrival from before and the removal now.
    ASSERT_TRUE(PollUntil(service, recorder, 2));
    // The removal must name the same location as the arrival, or the listener could not tell which
    // device went away.
    EXPECT_EQ(recorder.fRemoved, recorder.fArrived);
    service.ScanPresentDevices();
    service.Poll(recorder);
    EXPECT_EQ(recorder.fArrived.size(), 1u) << "a removed device is not found again";
}

TEST_F(CLibUsbServiceUmockdev, TransfersAndAbortGoThroughLibusb)
{
    CLibUsbService service(kUsbInstrumentVendorId, 2);
    SRecorder recorder;
    service.ScanPresentDevices();
    service.Poll(recorder);
    ASSERT_EQ(recorder.fArrived.size(), 1u);
    SUsbOpen open = service.Open(recorder.fArrived[0]);
    ASSERT_EQ(open.fResult, EUsbOpenResult::kOpened) << open.fDetail;
    CUsbDevice& device = *open.fDevice;

    const std::vector<std::uint8_t> frame = {0x00, 0x05, 0x80, 0x12, 0x34};
    const SUsbTransfer sent = device.WriteBulk(frame);
    EXPECT_EQ(sent.fResult, EUsbResult::kOk) << sent.fDetail;
    EXPECT_EQ(sent.fCount, frame.size());

    // Queued ahead of the read, so the bytes are ready when the transfer is first reaped, well
    // within the 1000 ms.
    fUsbfs.QueueToHost(0x83, {1, 2, 3, 4, 5, 6});
    std::vector<std::uint8_t> buffer(64);
    const SUsbTransfer read = device.ReadBulk(buffer, 1000);
    EXPECT_EQ(read.fResult, EUsbResult::kOk) << read.fDetail;
    ASSERT_EQ(read.fCount, 6u);
    EXPECT_EQ(buffer[5], 6);

    // Goes to the interrupt endpoint 0x81; the bulk read above took its bytes from 0x83, and the
    // two queues are independent.
    fUsbfs.QueueToHost(0x81, {0x52, 9, 8, 7, 6, 5});
    std::array<std::uint8_t, kUsbInterruptPacketSize> packet{};
    EXPECT_EQ(device.ReadInterrupt(packet).fResult, EUsbResult::kOk);
    EXPECT_EQ(packet[0], 0x52);

    // A read that finds nothing in its time-out.
    EXPECT_EQ(device.ReadBulk(buffer, 20).fResult, EUsbResult::kNoData);

    // Stop while the receive thread blocks in an interrupt read.
    EUsbResult blocked = EUsbResult::kOk;
    std::thread receiver([&] { blocked = device.ReadInterrupt(packet).fResult; });
    // Waits until the read is pending in the simulated node, so that Abort meets a submitted
    // transfer and not a thread that has yet to start.
    while (fUsbfs.PendingReads() == 0)
        std::this_thread::yield();
    // Follows the whole cancel path: libusb discards the URB, the handler finishes it with
    // -ENOENT, libusb reaps it as cancelled, and the device reports kAborted to the blocked
    // thread.
    device.Abort();
    // Only after the join may `blocked` be read, since the other thread writes it without a lock.
    receiver.join();
    EXPECT_EQ(blocked, EUsbResult::kAborted);
    EXPECT_EQ(device.ReadBulk(buffer, 1000).fResult, EUsbResult::kAborted)
        << "an aborted device reads no more";

    // The handler changes fFromHost on umockdev's thread, so the test takes the same lock to read
    // it.
    std::lock_guard lock(fUsbfs.fLock);
    // The frame must arrive as one transfer with all five bytes, and none of the reads may have
    // left anything here.
    EXPECT_EQ(fUsbfs.fFromHost, std::vector<std::vector<std::uint8_t>>{frame});
}
