#pragma once

#include "Vostrane/Core/support/IntTypes.h"

#include <memory>

// The data of one clipboard flavour: its four-character type (terminated),
// its size in bytes and an owned copy of the bytes (null when the size is 0).
// A value: copies copy the bytes.
namespace NSVostrane
{

class CClipping
{
public:
    // Copies the type (at most four characters) and `size` bytes of `data`;
    // a negative size or null data gives an empty clipping.
    CClipping(const char* type, long size, const unsigned char* data);
    CClipping(const CClipping& other);
    CClipping& operator=(const CClipping& other);
    ~CClipping() = default;

    char fType[5] = {};
    long fSize = 0;
    std::unique_ptr<u8[]> fData;
};

} // namespace NSVostrane
