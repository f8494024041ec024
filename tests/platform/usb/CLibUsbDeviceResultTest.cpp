/*
 * Checks, case by case, how CLibUsbDevice::ResultOf turns the end of a libusb transfer into the
 * platform's result. The function is static and takes plain values, so neither a device nor a real
 * transfer is needed. Each row of the table supplies the inputs and the expected result, and one
 * test body runs for all rows.
 */
#include "platform/usb/CLibUsbDevice.h"

#include <gtest/gtest.h>

#include <ostream>

using NSPlatform::CLibUsbDevice;
using NSPlatform::EUsbResult;

namespace
{
struct SCase
{
    // Becomes part of the test's name, so it must be unique and consist of letters and digits.
    const char* name;
    libusb_transfer_status status;
    bool read;
    std::size_t count;
    // Separates a cancellation asked for by Abort from any other: a cancelled read is kAborted
    // with it and kError without.
    bool aborted;
    EUsbResult expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw bytes
// of the case.
void PrintTo(const SCase& c, std::ostream* os)
{
    *os << c.name;
}

class CLibUsbDeviceResult : public testing::TestWithParam<SCase>
{
};

// The length requested in all cases. A write must move all 64 bytes, so 20 is an error, while a
// read of 10 is a normal short read.
constexpr std::size_t kAsked = 64;
constexpr bool kRead = true;
constexpr bool kWrite = false;
} // namespace

TEST_P(CLibUsbDeviceResult, MapsTheTransferStatus)
{
    const SCase& c = GetParam();
    const auto result = CLibUsbDevice::ResultOf(c.status, c.read, c.count, kAsked, c.aborted);
    EXPECT_EQ(result.fResult, c.expected);
    EXPECT_EQ(result.fCount, c.count);
    // The detail text must be there for kError and empty for the other results.
    EXPECT_EQ(result.fDetail.empty(), c.expected != EUsbResult::kError);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CLibUsbDeviceResult,
    testing::Values(
        SCase{"ReadBytes", LIBUSB_TRANSFER_COMPLETED, kRead, 10, false, EUsbResult::kOk},
        SCase{"ReadZeroLength", LIBUSB_TRANSFER_COMPLETED, kRead, 0, false, EUsbResult::kNoData},
        SCase{"ReadTimeOut", LIBUSB_TRANSFER_TIMED_OUT, kRead, 0, false, EUsbResult::kNoData},
        SCase{"ReadTimeOutKeepsWhatCame", LIBUSB_TRANSFER_TIMED_OUT, kRead, 5, false,
              EUsbResult::kOk},
        SCase{"ReadAborted", LIBUSB_TRANSFER_CANCELLED, kRead, 0, true, EUsbResult::kAborted},
        SCase{"ReadCancelledOtherwise", LIBUSB_TRANSFER_CANCELLED, kRead, 0, false,
              EUsbResult::kError},
        SCase{"ReadStall", LIBUSB_TRANSFER_STALL, kRead, 0, false, EUsbResult::kError},
        SCase{"ReadOverflow", LIBUSB_TRANSFER_OVERFLOW, kRead, 0, false, EUsbResult::kError},
        SCase{"ReadDeviceGone", LIBUSB_TRANSFER_NO_DEVICE, kRead, 0, false,
              EUsbResult::kDeviceGone},
        SCase{"ReadFailed", LIBUSB_TRANSFER_ERROR, kRead, 0, false, EUsbResult::kError},
        SCase{"WriteAll", LIBUSB_TRANSFER_COMPLETED, kWrite, kAsked, false, EUsbResult::kOk},
        SCase{"WriteShort", LIBUSB_TRANSFER_COMPLETED, kWrite, 20, false, EUsbResult::kError},
        SCase{"WriteTimeOut", LIBUSB_TRANSFER_TIMED_OUT, kWrite, 0, false, EUsbResult::kError},
        SCase{"WriteDeviceGone", LIBUSB_TRANSFER_NO_DEVICE, kWrite, 0, false,
              EUsbResult::kDeviceGone},
        SCase{"WriteCancelledByAbortIsAnError", LIBUSB_TRANSFER_CANCELLED, kWrite, 0, true,
              EUsbResult::kError}),
    [](const testing::TestParamInfo<SCase>& info) { return info.param.name; });
