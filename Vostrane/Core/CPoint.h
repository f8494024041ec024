#pragma once

#include "platform/Geometry/SPoint.h"

#include <cstdint>

namespace NSVostrane
{

// A point of 16-bit pixel coordinates; it also serves as a size (width in
// fX, height in fY). CLocalPoint and CGlobalPoint name the coordinate system.
class CPoint
{
public:
    std::int16_t fX = 0;
    std::int16_t fY = 0;

    CPoint() = default;
    CPoint(std::int16_t x, std::int16_t y) : fX(x), fY(y) {}
    explicit CPoint(const NSPlatform::SPoint& point) : fX(point.h), fY(point.v) {}

    NSPlatform::SPoint MacGetPoint() const { return NSPlatform::SPoint{.v = fY, .h = fX}; }

    void Zero() { fX = fY = 0; }
    void Position(std::int16_t x, std::int16_t y)
    {
        fX = x;
        fY = y;
    }
    std::int16_t GetX() const { return fX; }
    std::int16_t GetY() const { return fY; }
    bool IsEqual(const CPoint& other) const { return fX == other.fX && fY == other.fY; }

    std::int16_t GetWidth() const { return fX; }
    std::int16_t GetHeight() const { return fY; }
    void SetWidth(std::int16_t width) { fX = width; }
    void SetHeight(std::int16_t height) { fY = height; }
    void SetSize(std::int16_t width, std::int16_t height) { Position(width, height); }
};

} // namespace NSVostrane
