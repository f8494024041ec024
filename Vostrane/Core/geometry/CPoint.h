#pragma once

#include "platform/Geometry/SPoint.h"

#include "Vostrane/Core/support/IntTypes.h"

namespace NSVostrane
{

// A point of 16-bit pixel coordinates; it also serves as a size (width in
// fX, height in fY). CLocalPoint and CGlobalPoint name the coordinate system.
class CPoint
{
public:
    s16 fX = 0;
    s16 fY = 0;

    CPoint() = default;
    CPoint(s16 x, s16 y) : fX(x), fY(y) {}
    explicit CPoint(const NSPlatform::SPoint& point) : fX(point.h), fY(point.v) {}

    NSPlatform::SPoint MacGetPoint() const { return NSPlatform::SPoint{.v = fY, .h = fX}; }

    void Zero() { fX = fY = 0; }
    void Position(s16 x, s16 y)
    {
        fX = x;
        fY = y;
    }
    s16 GetX() const { return fX; }
    s16 GetY() const { return fY; }
    bool IsEqual(const CPoint& other) const { return fX == other.fX && fY == other.fY; }

    s16 GetWidth() const { return fX; }
    s16 GetHeight() const { return fY; }
    void SetWidth(s16 width) { fX = width; }
    void SetHeight(s16 height) { fY = height; }
    void SetSize(s16 width, s16 height) { Position(width, height); }
};

} // namespace NSVostrane
