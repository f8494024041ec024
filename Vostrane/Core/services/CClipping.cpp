#include "Vostrane/Core/services/CClipping.h"

#include <cstring>

namespace NSVostrane
{

CClipping::CClipping(const char* type, long size, const unsigned char* data)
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

CClipping::CClipping(const CClipping& other)
    : CClipping(other.fType, other.fSize, other.fData.get())
{
}

CClipping& CClipping::operator=(const CClipping& other)
{
    if (this != &other)
    {
        CClipping copy(other);
        std::memcpy(fType, copy.fType, sizeof fType);
        fSize = copy.fSize;
        fData = std::move(copy.fData);
    }
    return *this;
}

} // namespace NSVostrane
