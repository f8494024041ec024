#pragma once

#include "Vostrane/Core/geometry/CRect.h"
#include "platform/draw/CBandRegion.h"

#include <memory>

namespace NSVostrane
{

// An area made of rectangles, in whatever coordinates the caller uses. The
// native region (a platform banded region) is owned unless DetachNative gave
// it away; a region without one behaves as empty and ignores changes. A
// value type: copies copy the area.
class CRegion
{
public:
    using Native = NSPlatform::CBandRegion;

    CRegion();
    explicit CRegion(const CRect* rect);
    CRegion(const CRegion& other);
    CRegion& operator=(const CRegion& other);
    // Takes the native region over.
    explicit CRegion(std::unique_ptr<Native> native);
    ~CRegion();

    // A new native region of the rectangle; the caller owns it.
    static std::unique_ptr<Native> CreateNativeRegion(const CRect* rect);
    static void DeleteNativeRegion(std::unique_ptr<Native> native);

    void OrRegion(const CRegion& other);
    void AndRegion(const CRegion& other);
    void SubRegion(const CRegion& other);
    void InvertRegion(const CRegion& other);
    void OrRectangle(const CRect* rect);
    void AndRectangle(const CRect* rect);
    void SubRectangle(const CRect* rect);
    void InvertRectangle(const CRect* rect);
    void SetRectangle(const CRect* rect);
    void Empty();
    void Offset(s16 dx, s16 dy);

    bool IsEmpty() const;
    bool IsPointIn(s16 x, s16 y) const;
    // True when the rectangle and the area share a pixel.
    bool DoesRectangleIntersect(const CRect* rect) const;
    bool DoesRegionsOverlap(const CRegion& other) const;

    Native* GetNative() const { return fNative.get(); }
    std::unique_ptr<Native> DetachNative() { return std::move(fNative); }

    static NSPlatform::SPixelRect ToPixelRect(const CRect& rect)
    {
        return NSPlatform::SPixelRect{rect.fLeft, rect.fTop, rect.fRight, rect.fBottom};
    }

private:
    std::unique_ptr<Native> fNative;
};

} // namespace NSVostrane
