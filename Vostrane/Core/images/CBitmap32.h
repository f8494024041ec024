#pragma once

#include "Vostrane/Core/images/CABCBitmap.h"

namespace NSVostrane
{

// A bitmap of 32 bits per pixel (see CABCBitmap for the layout).
class CBitmap32 : public CABCBitmap
{
public:
    // std::bad_alloc when the pixels cannot be made.
    CBitmap32(s16 width, s16 height);
    ~CBitmap32() override;
};

} // namespace NSVostrane
