#pragma once

#include <cstdint>
#include <span>

namespace NSPlatform
{
enum class EUsbTransferType
{
    kControl,
    kIsochronous,
    kBulk,
    kInterrupt,
};

struct SUsbEndpoint
{
    std::uint8_t fAddress = 0; // bit 7 set: the endpoint points in
    EUsbTransferType fType = EUsbTransferType::kBulk;
};

// The three pipes of an opened device, as endpoint addresses (0 = none).
struct SUsbEndpointMap
{
    std::uint8_t fInterrupt = 0;
    std::uint8_t fBulkIn = 0;
    std::uint8_t fBulkOut = 0;

    // The first bulk endpoint that points in becomes the bulk-in pipe and
    // the first that points out the bulk-out pipe; every endpoint of another
    // transfer type becomes the interrupt pipe, the last one winning.
    static SUsbEndpointMap Classify(std::span<const SUsbEndpoint> endpoints);
};
} // namespace NSPlatform
