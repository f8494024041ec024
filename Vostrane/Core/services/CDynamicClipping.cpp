/*
 * Offers stored clipboard bytes under their own type and leaves other types to the subclass hooks
 * CanConvertToType and Convert. The own type is tested first, so a subclass cannot replace it.
 */
#include "Vostrane/Core/services/CDynamicClipping.h"

#include <cstring>

namespace NSVostrane
{

CDynamicClipping::CDynamicClipping(const char* type, long size, const unsigned char* data)
    : fOwn(type, size, data)
{
}

bool CDynamicClipping::CanType(const char* type) const
{
    if (type != nullptr && std::strncmp(type, fOwn.fType, 4) == 0)
        return true;
    // A null type also arrives here, so an override must accept null.
    return CanConvertToType(type);
}

void CDynamicClipping::Get(const char* type, long* size, std::unique_ptr<u8[]>* data)
{
    *size = 0;
    // Both results are cleared first, so a Convert that does nothing still leaves a valid empty
    // answer.
    data->reset();
    if (type != nullptr && std::strncmp(type, fOwn.fType, 4) == 0)
    {
        if (fOwn.fSize > 0)
        {
            *data = std::make_unique<u8[]>(static_cast<std::size_t>(fOwn.fSize));
            std::memcpy(data->get(), fOwn.fData.get(), static_cast<std::size_t>(fOwn.fSize));
            *size = fOwn.fSize;
        }
        return;
    }
    Convert(type, size, data);
}

} // namespace NSVostrane
