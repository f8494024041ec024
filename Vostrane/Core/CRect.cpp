/*
 * Implements a rectangle of four 16-bit edges, with left and top inside it and right and bottom
 * just outside. Size comparisons run in int through ExactWidth and ExactHeight, and Cut brings
 * computed edges back to 16 bits by wrapping. Moves go through Offset, which shifts opposite edges
 * by the same amount, while the grow, shrink and size methods change edges directly. Edges may end
 * up crossed; Untangle puts them back in order on request. The rest converts to platform types and
 * to 8-byte forms.
 */
#include "Vostrane/Core/CRect.h"

#include <algorithm>
#include <utility>

namespace NSVostrane
{

namespace
{

// Stores a result back into 16 bits: the value modulo 2^16, as a signed value.
std::int16_t Cut(int value)
{
    return static_cast<std::int16_t>(value);
}

std::int16_t BigEndianAt(std::span<const std::uint8_t, 8> bytes, std::size_t at)
{
    // The bytes widen to int before the shift, and Cut restores the sign: FF FE gives 0xFFFE,
    // which is -2.
    return Cut((bytes[at] << 8) | bytes[at + 1]);
}

std::int16_t LittleEndianAt(std::span<const std::uint8_t, 8> bytes, std::size_t at)
{
    return Cut(bytes[at] | (bytes[at + 1] << 8));
}

void PutBigEndian(std::span<std::uint8_t, 8> bytes, std::size_t at, std::int16_t value)
{
    const auto bits = static_cast<std::uint16_t>(value);
    bytes[at] = static_cast<std::uint8_t>(bits >> 8);
    bytes[at + 1] = static_cast<std::uint8_t>(bits & 0xFF);
}

} // namespace

CRect::CRect(std::int16_t left, std::int16_t top, std::int16_t right, std::int16_t bottom)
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

// Wraps when the true width exceeds 32767: from -30000 to 30000 is 60000, which comes back as
// -5536. Use ExactWidth for comparisons.
std::int16_t CRect::GetWidth() const
{
    return Cut(ExactWidth());
}

std::int16_t CRect::GetHeight() const
{
    return Cut(ExactHeight());
}

// Crossed edges, which give a negative width or height, count as empty too.
bool CRect::IsEmpty() const
{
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

// The left and top edges count as inside, the right and bottom ones do not: 0 to 10 holds x from 0
// to 9.
bool CRect::IsPointIn(std::int16_t x, std::int16_t y) const
{
    return fLeft <= x && x < fRight && fTop <= y && y < fBottom;
}

// The comparisons are strict, so rectangles that merely share an edge do not intersect.
bool CRect::DoesIntersect(const CRect& other) const
{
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

void CRect::SetWidth(std::int16_t width)
{
    fRight = Cut(fLeft + width);
}

void CRect::SetHeight(std::int16_t height)
{
    fBottom = Cut(fTop + height);
}

void CRect::SetSize(std::int16_t width, std::int16_t height)
{
    SetWidth(width);
    SetHeight(height);
}

void CRect::Offset(std::int16_t dx, std::int16_t dy)
{
    fLeft = Cut(fLeft + dx);
    fRight = Cut(fRight + dx);
    fTop = Cut(fTop + dy);
    fBottom = Cut(fBottom + dy);
}

void CRect::Position(std::int16_t x, std::int16_t y)
{
    // A difference that wraps still lands right, because Offset wraps the same way: from -30000 to
    // 30000 the shift of 60000 is cut to -5536, and -35536 wraps to 30000.
    Offset(Cut(x - fLeft), Cut(y - fTop));
}

void CRect::MoveRight(std::int16_t n)
{
    Offset(n, 0);
}

void CRect::MoveLeft(std::int16_t n)
{
    Offset(Cut(-n), 0);
}

void CRect::MoveDown(std::int16_t n)
{
    Offset(0, n);
}

void CRect::MoveUp(std::int16_t n)
{
    Offset(0, Cut(-n));
}

void CRect::MoveRight()
{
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

void CRect::Grow(std::int16_t n)
{
    GrowHorizontal(n);
    GrowVertical(n);
}

void CRect::Shrink(std::int16_t n)
{
    ShrinkHorizontal(n);
    ShrinkVertical(n);
}

void CRect::GrowHorizontal(std::int16_t n)
{
    fLeft = Cut(fLeft - n);
    fRight = Cut(fRight + n);
}

// Shrinking past the middle crosses the edges: 0 to 4 shrunk by 3 becomes 3 to 1, which IsEmpty
// reports as empty.
void CRect::ShrinkHorizontal(std::int16_t n)
{
    fLeft = Cut(fLeft + n);
    fRight = Cut(fRight - n);
}

void CRect::GrowVertical(std::int16_t n)
{
    fTop = Cut(fTop - n);
    fBottom = Cut(fBottom + n);
}

void CRect::ShrinkVertical(std::int16_t n)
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

// Keeps the width, since Position moves both edges. With other from 0 to 11 and a width of 4 here,
// half is 3 and the left edge lands on 3.
void CRect::CenterHorizontally(const CRect& other)
{
    // Integer division truncates toward zero, as the half-difference must.
    const int half = (other.ExactWidth() - ExactWidth()) / 2;
    Position(Cut(other.fLeft + half), fTop);
}

void CRect::CenterVertically(const CRect& other)
{
    const int half = (other.ExactHeight() - ExactHeight()) / 2;
    Position(fLeft, Cut(other.fTop + half));
}

// Takes the bounding box of both without testing for emptiness, so adding an all-zero rectangle
// stretches this one to the origin.
void CRect::Add(const CRect& other)
{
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
    // Only a negative size, which means a gap between the two, is zeroed. Rectangles that just
    // touch, 0 to 10 and 10 to 20, keep the edges 10 and 10 and still return false.
    if (ExactWidth() < 0 || ExactHeight() < 0)
    {
        Zero();
    }
    return !IsEmpty();
}

void CRect::Untangle()
{
    if (fLeft > fRight)
    {
        std::swap(fLeft, fRight);
    }
    if (fTop > fBottom)
    {
        std::swap(fTop, fBottom);
    }
}

void CRect::LimitMinSize(std::int16_t minWidth, std::int16_t minHeight)
{
    if (ExactWidth() < minWidth)
    {
        SetWidth(minWidth);
    }
    if (ExactHeight() < minHeight)
    {
        SetHeight(minHeight);
    }
}

void CRect::LimitMaxSize(std::int16_t maxWidth, std::int16_t maxHeight)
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

void CRect::LimitSize(std::int16_t minWidth, std::int16_t minHeight, std::int16_t maxWidth,
                      std::int16_t maxHeight)
{
    // The maximum is applied last, so it wins if the limits conflict.
    LimitMinSize(minWidth, minHeight);
    LimitMaxSize(maxWidth, maxHeight);
}

// Moves just far enough to overlap by one pixel on an axis where the two lie apart. With fRight 80
// and other.fLeft 100 the shift is 21, so fRight becomes 101 and column 100 is shared.
void CRect::MoveJustInside(const CRect& other)
{
    if (other.fLeft >= fRight)
    {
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
    // Right and bottom come last and win when this rectangle is too big: -5 to 15 in 0 to 10 goes
    // to 0 to 20, then to -10 to 10.
    if (other.fRight < fRight)
    {
        AlignRight(other);
    }
    if (other.fBottom < fBottom)
    {
        AlignBottom(other);
    }
}

void CRect::Pack(std::span<std::uint8_t, 8> to) const
{
    PutBigEndian(to, 0, fLeft);
    PutBigEndian(to, 2, fTop);
    PutBigEndian(to, 4, fRight);
    PutBigEndian(to, 6, fBottom);
}

void CRect::Unpack(std::span<const std::uint8_t, 8> from)
{
    fLeft = BigEndianAt(from, 0);
    fTop = BigEndianAt(from, 2);
    fRight = BigEndianAt(from, 4);
    fBottom = BigEndianAt(from, 6);
}

// Unlike Unpack, this form runs top, left, bottom, right, with the low byte first.
void CRect::UnpackTLBRRectNative(std::span<const std::uint8_t, 8> from)
{
    fTop = LittleEndianAt(from, 0);
    fLeft = LittleEndianAt(from, 2);
    fBottom = LittleEndianAt(from, 4);
    fRight = LittleEndianAt(from, 6);
}

} // namespace NSVostrane
