#pragma once

#include "Vostrane/Core/images/CABCBitmap.h"

namespace NSVostrane
{

// A bitmap of 1 bit per pixel: the leftmost pixel in the most significant
// bit, 1 black, 0 white.
class CBitmap1 : public CABCBitmap
{
public:
    // std::bad_alloc when the pixels cannot be made.
    CBitmap1(s16 width, s16 height);
    ~CBitmap1() override;

    static u8 SetBitWhite(u8 byte, u8 mask) { return static_cast<u8>(byte & ~mask); }
    static u8 SetBitBlack(u8 byte, u8 mask) { return static_cast<u8>(byte | mask); }
    // Inverts the first width / 8 whole bytes of each row; the pixels of a
    // partial last byte stay.
    void InvertBlackAndWhite();
};

} // namespace NSVostrane
