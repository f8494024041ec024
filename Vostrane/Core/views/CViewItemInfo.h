#pragma once

#include "Vostrane/Core/geometry/CLocalRect.h"

// What a view is made from: its rectangle in window-local coordinates.
namespace NSVostrane
{

class CViewItemInfo
{
public:
    CViewItemInfo() = default;
    explicit CViewItemInfo(const CLocalRect& rect) : fRect(rect) {}
    virtual ~CViewItemInfo() = default;

    CLocalRect fRect;
};

} // namespace NSVostrane
