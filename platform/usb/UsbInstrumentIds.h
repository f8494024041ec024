#pragma once

#include <cstdint>

namespace NSPlatform
{
// The instrument's USB vendor id: the maker's, chosen when the build is
// configured (CMake cache variable Q5_USB_VENDOR_ID; the default 0xFFFF
// names no maker). The udev rule in packaging/ carries the same id.
inline constexpr std::uint16_t kUsbInstrumentVendorId = Q5_USB_VENDOR_ID;
// The instrument's USB product id, the same for the editor and the updater
// (and the udev rule).
inline constexpr std::uint16_t kUsbInstrumentProductId = 2;
} // namespace NSPlatform
