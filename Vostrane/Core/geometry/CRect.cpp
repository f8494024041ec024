/*
 * Does the arithmetic of a rectangle held as four 16-bit edges. Differences are taken in int,
 * where they cannot overflow; tests and size limits use these exact sizes, and results are cut to
 * 16 bits when stored. Moving, aligning, centring and fitting inside another rectangle all end in
 * Offset, which shifts both edges of an axis alike. Growing, shrinking and setting a size change
 * the edges directly. For point and overlap tests the right and bottom edges lie just outside the
 * rectangle.
 */
#include "Vostrane/Core/geometry/CRect.h"

#include <algorithm>
#include <utility>

namespace NSVostrane
{

namespace
{

// Stores a result back into 16 bits: the value modulo 2^16, as a signed value.
s16 Cut(int value)
{
    return static_cast<s16>(value);
}

s16 BigEndianAt(std::span<const u8, 8> bytes, std::size_t at)
{
    // Bytes FF FE make 65534 as an int, which Cut turns into -2.
    return Cut((bytes[at] << 8) | bytes[at + 1]);
}

s16 LittleEndianAt(std::span<const u8, 8> bytes, std::size_t at)
{
    return Cut(bytes[at] | (bytes[at + 1] << 8));
}

void PutBigEndian(std::span<u8, 8> bytes, std::size_t at, s16 value)
{
    // Splits the bit pattern, so a negative value is stored in two's complement: -2 is written as
    // FF FE.
    const auto bits = static_cast<u16>(value);
    bytes[at] = static_cast<u8>(bits >> 8);
    bytes[at + 1] = static_cast<u8>(bits & 0xFF);
}

} // namespace

CRect::CRect(s16 left, s16 top, s16 right, s16 bottom)
    : fLeft(left), fTop(top), fRight(right), fBottom(bottom)
{
}

CRect::CRect(const NSPlatform::SRect& rect)
    : fLeft(rect.left), fTop(rect.top), fRight(rect.right), fBottom(rect.bottom)
{
}

CRect::CRect(const NSPlatform::SPoint& topLeft, const NSPlatform::SPoint& bottomRight)
    : fLeft(topLeft.h), fTop(topLeft.v), fRight(bottomRight.h), fBottom(bottomRight.v)
{
}

int CRect::ExactWidth() const
{
    return fRight - fLeft;
}

int CRect::ExactHeight() const
{
    return fBottom - fTop;
}

s16 CRect::GetWidth() const
{
    // Wraps for wide rectangles: edges -20000 and 20000 are 40000 apart, but this answers -25536.
    // Size comparisons therefore use ExactWidth.
    return Cut(ExactWidth());
}

s16 CRect::GetHeight() const
{
    return Cut(ExactHeight());
}

bool CRect::IsEmpty() const
{
    // Reversed edges give a negative size and count as empty too.
    return ExactWidth() < 1 || ExactHeight() < 1;
}

bool CRect::IsVertical() const
{
    return ExactHeight() > ExactWidth();
}

bool CRect::IsEqual(const CRect& other) const
{
    return fLeft == other.fLeft && fTop == other.fTop && fRight == other.fRight &&
           fBottom == other.fBottom;
}

bool CRect::IsPointIn(s16 x, s16 y) const
{
    // Left and top belong to the rectangle, right and bottom do not, so a point on the edge shared
    // by two neighbours is in just one of them.
    return fLeft <= x && x < fRight && fTop <= y && y < fBottom;
}

bool CRect::DoesIntersect(const CRect& other) const
{
    // Touching edges do not intersect. Emptiness is not tested: a zero-width rectangle strictly
    // inside the other still answers true, whereas Intersect would answer false.
    return fLeft < other.fRight && fTop < other.fBottom && fRight > other.fLeft &&
           fBottom > other.fTop;
}

bool CRect::IsCompletelyInside(const CRect& other) const
{
    return fTop >= other.fTop && fBottom <= other.fBottom && fLeft >= other.fLeft &&
           fRight <= other.fRight;
}

NSPlatform::SPoint CRect::MacGetUpperLeft() const
{
    return NSPlatform::SPoint{.v = fTop, .h = fLeft};
}

NSPlatform::SPoint CRect::MacGetLowerRight() const
{
    return NSPlatform::SPoint{.v = fBottom, .h = fRight};
}

NSPlatform::SRect CRect::MacGetRect() const
{
    return NSPlatform::SRect{.top = fTop, .left = fLeft, .bottom = fBottom, .right = fRight};
}

void CRect::Zero()
{
    fLeft = fTop = fRight = fBottom = 0;
}

void CRect::SetWidth(s16 width)
{
    // The left edge stays and the right one moves, so a negative width leaves the rectangle
    // reversed.
    fRight = Cut(fLeft + width);
}

void CRect::SetHeight(s16 height)
{
    fBottom = Cut(fTop + height);
}

void CRect::SetSize(s16 width, s16 height)
{
    SetWidth(width);
    SetHeight(height);
}

void CRect::Offset(s16 dx, s16 dy)
{
    fLeft = Cut(fLeft + dx);
    fRight = Cut(fRight + dx);
    fTop = Cut(fTop + dy);
    fBottom = Cut(fBottom + dy);
}

void CRect::Position(s16 x, s16 y)
{
    // Cutting the distance does no harm, as Offset wraps the same way: from -30000 to 30000 the
    // distance 60000 becomes -5536, and -35536 wraps to 30000.
    Offset(Cut(x - fLeft), Cut(y - fTop));
}

void CRect::MoveRight(s16 n)
{
    Offset(n, 0);
}

void CRect::MoveLeft(s16 n)
{
    // Negating -32768 gives 32768, which is cut back to -32768; modulo 2^16 both are the same
    // shift.
    Offset(Cut(-n), 0);
}

void CRect::MoveDown(s16 n)
{
    Offset(0, n);
}

void CRect::MoveUp(s16 n)
{
    Offset(0, Cut(-n));
}

void CRect::MoveRight()
{
    // Moves by its own width, so the new place adjoins the old one: 10 to 30 becomes 30 to 50.
    MoveRight(GetWidth());
}

void CRect::MoveLeft()
{
    MoveLeft(GetWidth());
}

void CRect::MoveDown()
{
    MoveDown(GetHeight());
}

void CRect::MoveUp()
{
    MoveUp(GetHeight());
}

void CRect::Grow(s16 n)
{
    // Both edges of an axis move, so the size grows by 2n: 10 to 30 grown by 5 is 5 to 35.
    GrowHorizontal(n);
    GrowVertical(n);
}

void CRect::Shrink(s16 n)
{
    ShrinkHorizontal(n);
    ShrinkVertical(n);
}

void CRect::GrowHorizontal(s16 n)
{
    fLeft = Cut(fLeft - n);
    fRight = Cut(fRight + n);
}

void CRect::ShrinkHorizontal(s16 n)
{
    // The edges may cross: 10 to 30 shrunk by 12 is 22 to 18, which IsEmpty reports as empty.
    fLeft = Cut(fLeft + n);
    fRight = Cut(fRight - n);
}

void CRect::GrowVertical(s16 n)
{
    fTop = Cut(fTop - n);
    fBottom = Cut(fBottom + n);
}

void CRect::ShrinkVertical(s16 n)
{
    fTop = Cut(fTop + n);
    fBottom = Cut(fBottom - n);
}

void CRect::AlignLeft(const CRect& other)
{
    MoveRight(Cut(other.fLeft - fLeft));
}

void CRect::AlignTop(const CRect& other)
{
    MoveDown(Cut(other.fTop - fTop));
}

void CRect::AlignRight(const CRect& other)
{
    // Moves the whole rectangle by the gap between the right edges, so its width stays.
    MoveRight(Cut(other.fRight - fRight));
}

void CRect::AlignBottom(const CRect& other)
{
    MoveDown(Cut(other.fBottom - fBottom));
}

void CRect::Center(const CRect& other)
{
    CenterHorizontally(other);
    CenterVertically(other);
}

void CRect::CenterHorizontally(const CRect& other)
{
    // Integer division truncates toward zero, as the half-difference must.
    const int half = (other.ExactWidth() - ExactWidth()) / 2;
    // A width of 31 centred in 10 to 110 gives 69 / 2 = 34 and a left edge of 44. Passing fTop
    // back leaves the vertical place alone.
    Position(Cut(other.fLeft + half), fTop);
}

void CRect::CenterVertically(const CRect& other)
{
    const int half = (other.ExactHeight() - ExactHeight()) / 2;
    Position(fLeft, Cut(other.fTop + half));
}

void CRect::Add(const CRect& other)
{
    // An empty rectangle gets no special treatment: after Zero, the union still takes in the point
    // 0, 0.
    fLeft = std::min(fLeft, other.fLeft);
    fTop = std::min(fTop, other.fTop);
    fRight = std::max(fRight, other.fRight);
    fBottom = std::max(fBottom, other.fBottom);
}

bool CRect::Intersect(const CRect& other)
{
    fTop = std::max(fTop, other.fTop);
    fBottom = std::min(fBottom, other.fBottom);
    fLeft = std::max(fLeft, other.fLeft);
    fRight = std::min(fRight, other.fRight);
    // Edges cross only when a gap lies between the two, and then the result is zeroed. Rectangles
    // that merely touch, such as 0 to 10 and 10 to 20, keep their place as 10 to 10, yet the
    // answer is still false.
    if (ExactWidth() < 0 || ExactHeight() < 0)
    {
        Zero();
    }
    return !IsEmpty();
}

void CRect::Untangle()
{
    // Each axis is put in order on its own, so the size becomes positive without moving the
    // covered area.
    if (fLeft > fRight)
    {
        std::swap(fLeft, fRight);
    }
    if (fTop > fBottom)
    {
        std::swap(fTop, fBottom);
    }
}

void CRect::LimitMinSize(s16 minWidth, s16 minHeight)
{
    // The exact width matters here: one of 40000 would read as negative from GetWidth and be cut
    // down to the minimum.
    if (ExactWidth() < minWidth)
    {
        SetWidth(minWidth);
    }
    if (ExactHeight() < minHeight)
    {
        SetHeight(minHeight);
    }
}

void CRect::LimitMaxSize(s16 maxWidth, s16 maxHeight)
{
    if (ExactWidth() > maxWidth)
    {
        SetWidth(maxWidth);
    }
    if (ExactHeight() > maxHeight)
    {
        SetHeight(maxHeight);
    }
}

void CRect::LimitSize(s16 minWidth, s16 minHeight, s16 maxWidth, s16 maxHeight)
{
    // The maximum is applied last and so wins a conflict: minimum 50 with maximum 30 ends at 30.
    LimitMinSize(minWidth, minHeight);
    LimitMaxSize(maxWidth, maxHeight);
}

void CRect::MoveJustInside(const CRect& other)
{
    if (other.fLeft >= fRight)
    {
        // The extra 1 makes them overlap by one pixel: 20 to 50 against a left edge of 100 moves
        // by 51 to 71 to 101 and shares pixel 100.
        MoveRight(Cut(other.fLeft - fRight + 1));
    }
    if (other.fTop >= fBottom)
    {
        MoveDown(Cut(other.fTop - fBottom + 1));
    }
    if (other.fRight <= fLeft)
    {
        MoveLeft(Cut(fLeft - other.fRight + 1));
    }
    if (other.fBottom <= fTop)
    {
        MoveUp(Cut(fTop - other.fBottom + 1));
    }
}

void CRect::MoveCompletelyInside(const CRect& other)
{
    if (other.fLeft > fLeft)
    {
        AlignLeft(other);
    }
    if (other.fTop > fTop)
    {
        AlignTop(other);
    }
    // Tested on the edges as already moved, so the right and bottom win when the rectangle is too
    // large: -10 to 110 in 0 to 100 goes to 0 to 120, then to -20 to 100.
    if (other.fRight < fRight)
    {
        AlignRight(other);
    }
    if (other.fBottom < fBottom)
    {
        AlignBottom(other);
    }
}

void CRect::Pack(std::span<u8, 8> to) const
{
    // The order left, top, right, bottom must match Unpack.
    PutBigEndian(to, 0, fLeft);
    PutBigEndian(to, 2, fTop);
    PutBigEndian(to, 4, fRight);
    PutBigEndian(to, 6, fBottom);
}

void CRect::Unpack(std::span<const u8, 8> from)
{
    fLeft = BigEndianAt(from, 0);
    fTop = BigEndianAt(from, 2);
    fRight = BigEndianAt(from, 4);
    fBottom = BigEndianAt(from, 6);
}

void CRect::UnpackTLBRRectNative(std::span<const u8, 8> from)
{
    // Order and byte order both differ from Unpack: bytes 05 00 0A 00 14 00 1E 00 give top 5, left
    // 10, bottom 20, right 30.
    fTop = LittleEndianAt(from, 0);
    fLeft = LittleEndianAt(from, 2);
    fBottom = LittleEndianAt(from, 4);
    fRight = LittleEndianAt(from, 6);
}

} // namespace NSVostrane
