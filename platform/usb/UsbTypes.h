#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Results and identities shared by the USB service's interfaces and both of
// its implementations.
namespace NSPlatform
{
// Identifies one attached device from its arrival to its removal. A device
// that is unplugged and comes back gets a new location. Never 0.
using TUsbLocation = std::uint32_t;

// Size of one interrupt-in packet.
inline constexpr std::size_t kUsbInterruptPacketSize = 16;

// Time-out of every bulk-out write, in ms.
inline constexpr std::uint32_t kUsbBulkOutTimeoutMs = 5000;

enum class EUsbResult
{
    kOk,         // read: fCount > 0 bytes came; write: every byte went out
    kNoData,     // read: the time-out passed and nothing came
    kError,      // a stall, an overflow, a write time-out or another pipe failure
    kDeviceGone, // the device was unplugged
    kAborted,    // the pipe was aborted (Abort) before or during the transfer
};

struct SUsbTransfer
{
    EUsbResult fResult = EUsbResult::kError;
    std::size_t fCount = 0; // bytes read or written
    std::string fDetail;    // what failed, for kError; empty otherwise
};

enum class EUsbOpenResult
{
    kOpened,
    kBusy,       // another program holds the device: trying again later may succeed
    kDeviceGone, // the device left before or while it was opened
    kError,      // the device cannot be used (permissions, no configuration...)
};
} // namespace NSPlatform
