#pragma once

#include "platform/Geometry/SPoint.h"
#include "platform/Geometry/SRect.h"

#include "Vostrane/Core/support/IntTypes.h"

#include <span>

namespace NSVostrane
{

// A rectangle of 16-bit pixel coordinates: left and top edges inclusive,
// right and bottom edges exclusive (one past the last pixel). The coordinate
// system is whatever the caller works in; CLocalRect and CGlobalRect name it.
//
// Every result that is stored back into an edge is cut to 16 bits
// (wrap-around, no saturation). Queries and comparisons that depend on a
// width or height (IsEmpty, IsVertical, the result of Intersect, the size
// limits and the centring) use the exact span between the edges, so that a
// rectangle wider than 32767 pixels, such as the "whole window" rectangle
// from -32000 to 32000, is not taken for an empty or negative one.
// GetWidth and GetHeight return the 16-bit span.
class CRect
{
public:
    s16 fLeft = 0;
    s16 fTop = 0;
    s16 fRight = 0;
    s16 fBottom = 0;

    CRect() = default;
    CRect(s16 left, s16 top, s16 right, s16 bottom);
    explicit CRect(const NSPlatform::SRect& rect);
    // Top-left corner from the first point, bottom-right corner from the second.
    CRect(const NSPlatform::SPoint& topLeft, const NSPlatform::SPoint& bottomRight);

    s16 GetWidth() const;
    s16 GetHeight() const;
    bool IsEmpty() const;
    bool IsVertical() const;
    bool IsEqual(const CRect& other) const;
    bool IsPointIn(s16 x, s16 y) const;
    // Touching edges do not intersect.
    bool DoesIntersect(const CRect& other) const;
    // Edges may touch.
    bool IsCompletelyInside(const CRect& other) const;

    NSPlatform::SPoint MacGetUpperLeft() const;
    NSPlatform::SPoint MacGetLowerRight() const;
    NSPlatform::SRect MacGetRect() const;

    void Zero();
    // The size setters keep the top-left corner.
    void SetWidth(s16 width);
    void SetHeight(s16 height);
    void SetSize(s16 width, s16 height);
    void Offset(s16 dx, s16 dy);
    // Moves the top-left corner to (x, y), size kept.
    void Position(s16 x, s16 y);
    void MoveRight(s16 n);
    void MoveLeft(s16 n);
    void MoveDown(s16 n);
    void MoveUp(s16 n);
    // Moves by its own width or height to the neighbouring slot.
    void MoveRight();
    void MoveLeft();
    void MoveDown();
    void MoveUp();
    void Grow(s16 n);
    void Shrink(s16 n);
    void GrowHorizontal(s16 n);
    void ShrinkHorizontal(s16 n);
    void GrowVertical(s16 n);
    void ShrinkVertical(s16 n);
    // The alignments move the rectangle, size kept.
    void AlignLeft(const CRect& other);
    void AlignTop(const CRect& other);
    void AlignRight(const CRect& other);
    void AlignBottom(const CRect& other);
    // Centring moves by half the size difference, truncated toward zero.
    void Center(const CRect& other);
    void CenterHorizontally(const CRect& other);
    void CenterVertically(const CRect& other);
    // Becomes the bounding box of both; an empty rectangle counts like any
    // other (adding the all-zero rectangle takes in the point (0, 0)).
    void Add(const CRect& other);
    // Becomes the common part. A negative result becomes all-zero; a result
    // of zero width or height is kept as it is. True when the result is not
    // empty.
    bool Intersect(const CRect& other);
    void Untangle();
    // The size limits keep the top-left corner. LimitSize applies the
    // minimum first, so the maximum wins where the two contradict.
    void LimitMinSize(s16 minWidth, s16 minHeight);
    void LimitMaxSize(s16 maxWidth, s16 maxHeight);
    void LimitSize(s16 minWidth, s16 minHeight, s16 maxWidth, s16 maxHeight);
    // Moves (size kept) so that it overlaps the other by at least one pixel on
    // each axis where it lay wholly outside.
    void MoveJustInside(const CRect& other);
    // Moves (size kept) into the other; a rectangle larger than the other ends
    // with its right and bottom edges on the other's.
    void MoveCompletelyInside(const CRect& other);

    // Left, top, right, bottom, each 16-bit big-endian.
    void Pack(std::span<u8, 8> to) const;
    void Unpack(std::span<const u8, 8> from);
    // Top, left, bottom, right, each 16-bit little-endian: the platform
    // rectangle as it lies in memory in the dialog layouts.
    void UnpackTLBRRectNative(std::span<const u8, 8> from);

private:
    int ExactWidth() const;
    int ExactHeight() const;
};

} // namespace NSVostrane
