/*
 * Holds one clipping as a four-character type with an owned copy of its bytes, and leaves requests
 * for other types to CanConvertToType and Convert, which are asked only after the held type fails
 * to match.
 */
#include "Vostrane/Core/CDynamicClipping.h"

#include <cstring>

namespace NSVostrane
{

CDynamicClipping::CDynamicClipping(const char* type, long size, const unsigned char* data)
{
    if (type != nullptr)
        std::strncpy(fType, type, 4);
    fType[4] = '\0';
    if (size > 0 && data != nullptr)
    {
        fSize = size;
        fData = std::make_unique<u8[]>(static_cast<std::size_t>(size));
        std::memcpy(fData.get(), data, static_cast<std::size_t>(size));
    }
}

bool CDynamicClipping::CanType(const char* type) const
{
    if (type != nullptr && std::strncmp(type, fType, 4) == 0)
        return true;
    return CanConvertToType(type);
}

// The caller gets a fresh copy. Asking for the held type when it has no data gives size 0 and a
// null pointer, without trying Convert.
void CDynamicClipping::Get(const char* type, long* size, std::unique_ptr<u8[]>* data)
{
    *size = 0;
    data->reset();
    if (type != nullptr && std::strncmp(type, fType, 4) == 0)
    {
        if (fSize > 0)
        {
            *data = std::make_unique<u8[]>(static_cast<std::size_t>(fSize));
            std::memcpy(data->get(), fData.get(), static_cast<std::size_t>(fSize));
            *size = fSize;
        }
        return;
    }
    Convert(type, size, data);
}

} // namespace NSVostrane
