#pragma once

#include "Vostrane/Core/images/CABCBitmap.h"

namespace NSVostrane
{

// A bitmap of 16 bits per pixel (see CABCBitmap for the layout).
class CBitmap16 : public CABCBitmap
{
public:
    // std::bad_alloc when the pixels cannot be made.
    CBitmap16(s16 width, s16 height);
    ~CBitmap16() override;
};

} // namespace NSVostrane
