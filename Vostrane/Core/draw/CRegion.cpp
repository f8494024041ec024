/*
 * Wraps a platform banded region and forwards set operations, moves and tests to it. Most
 * rectangle versions build a temporary region and go through the matching region method; setting
 * and the intersection test hand the pixel rectangle over directly. DetachNative leaves the
 * pointer null, so the methods check it before use.
 */
#include "Vostrane/Core/draw/CRegion.h"

namespace NSVostrane
{

CRegion::CRegion() : fNative(std::make_unique<Native>()) {}

CRegion::CRegion(const CRect* rect) : fNative(CreateNativeRegion(rect)) {}

// A source without a native region gives an empty one here, so the copy accepts changes that its
// source would ignore.
CRegion::CRegion(const CRegion& other)
    : fNative(std::make_unique<Native>(other.fNative ? *other.fNative : Native()))
{
}

CRegion& CRegion::operator=(const CRegion& other)
{
    if (this != &other)
        fNative = std::make_unique<Native>(other.fNative ? *other.fNative : Native());
    return *this;
}

CRegion::CRegion(std::unique_ptr<Native> native) : fNative(std::move(native)) {}

CRegion::~CRegion() = default;

std::unique_ptr<CRegion::Native> CRegion::CreateNativeRegion(const CRect* rect)
{
    return std::make_unique<Native>(ToPixelRect(*rect));
}

// The by-value parameter takes the ownership; the region is deleted as it goes out of scope.
void CRegion::DeleteNativeRegion(std::unique_ptr<Native>) {}

void CRegion::OrRegion(const CRegion& other)
{
    if (fNative && other.fNative)
        fNative->Union(*other.fNative);
}

void CRegion::AndRegion(const CRegion& other)
{
    // A missing other region counts as empty, so this area is cleared; skipping the step, as the
    // union does, would wrongly keep it.
    if (fNative)
        fNative->Intersect(other.fNative ? *other.fNative : Native());
}

void CRegion::SubRegion(const CRegion& other)
{
    if (fNative && other.fNative)
        fNative->Subtract(*other.fNative);
}

void CRegion::InvertRegion(const CRegion& other)
{
    if (fNative && other.fNative)
        fNative->Xor(*other.fNative);
}

void CRegion::OrRectangle(const CRect* rect)
{
    OrRegion(CRegion(rect));
}

void CRegion::AndRectangle(const CRect* rect)
{
    AndRegion(CRegion(rect));
}

void CRegion::SubRectangle(const CRect* rect)
{
    SubRegion(CRegion(rect));
}

void CRegion::InvertRectangle(const CRect* rect)
{
    InvertRegion(CRegion(rect));
}

void CRegion::SetRectangle(const CRect* rect)
{
    if (fNative)
        fNative->SetRect(ToPixelRect(*rect));
}

void CRegion::Empty()
{
    if (fNative)
        fNative->SetEmpty();
}

void CRegion::Offset(s16 dx, s16 dy)
{
    if (fNative)
        fNative->Offset(dx, dy);
}

bool CRegion::IsEmpty() const
{
    return !fNative || fNative->IsEmpty();
}

bool CRegion::IsPointIn(s16 x, s16 y) const
{
    return fNative && fNative->ContainsPoint(x, y);
}

bool CRegion::DoesRectangleIntersect(const CRect* rect) const
{
    return fNative && fNative->IntersectsRect(ToPixelRect(*rect));
}

bool CRegion::DoesRegionsOverlap(const CRegion& other) const
{
    // AndRegion changes its own object, so the test works on a copy.
    CRegion both(*this);
    both.AndRegion(other);
    return !both.IsEmpty();
}

} // namespace NSVostrane
