/*
 * Sorts a device's endpoints into three pipes in one pass, by transfer type and, for bulk, by the
 * direction bit of the address.
 */
#include "platform/usb/SUsbEndpointMap.h"

namespace NSPlatform
{
SUsbEndpointMap SUsbEndpointMap::Classify(std::span<const SUsbEndpoint> endpoints)
{
    SUsbEndpointMap map;
    for (const SUsbEndpoint& endpoint : endpoints)
    {
        const bool in = (endpoint.fAddress & 0x80) != 0;
        switch (endpoint.fType)
        {
        case EUsbTransferType::kBulk:
            // Zero marks a free slot, so the first match stays: bulk 0x81, 0x82 and 0x02 give in
            // 0x81, out 0x02.
            if (in && map.fBulkIn == 0)
                map.fBulkIn = endpoint.fAddress;
            else if (!in && map.fBulkOut == 0)
                map.fBulkOut = endpoint.fAddress;
            break;
        case EUsbTransferType::kControl:
        case EUsbTransferType::kIsochronous:
        case EUsbTransferType::kInterrupt:
            map.fInterrupt = endpoint.fAddress;
            break;
        }
    }
    return map;
}
} // namespace NSPlatform
