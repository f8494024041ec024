/*
 * Holds a type and an owned copy of its bytes. Both copying operations go through the main
 * constructor, so the limits on type and size are applied in one place.
 */
#include "Vostrane/Core/services/CClipping.h"

#include <cstring>

namespace NSVostrane
{

CClipping::CClipping(const char* type, long size, const unsigned char* data)
{
    // At most four characters, none read past the type's end; fType stays
    // terminated.
    std::size_t length = 0;
    while (type != nullptr && length < sizeof fType - 1 && type[length] != '\0')
        ++length;
    if (length > 0)
        std::memcpy(fType, type, length);
    // Otherwise size and pointer keep their initial 0 and null, so the two agree.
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
        // The copy is made first: if its allocation fails, this object still has its old type,
        // size and bytes.
        CClipping copy(other);
        std::memcpy(fType, copy.fType, sizeof fType);
        fSize = copy.fSize;
        fData = std::move(copy.fData);
    }
    return *this;
}

} // namespace NSVostrane
