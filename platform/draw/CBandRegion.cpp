/*
 * Keeps an area of pixels as horizontal bands sorted from top to bottom, each with a sorted list
 * of x edges that alternately open and close a span. The form is canonical: bands do not overlap,
 * none is without spans, and touching bands with equal spans are joined. `Combine` does any set
 * operation by sweeping both regions strip by strip. The public operations first try cheaper ways
 * for rectangles, and these must leave the same canonical form, because the searches and later
 * merges rely on it.
 */
#include "platform/draw/CBandRegion.h"

#include <algorithm>

namespace NSPlatform
{

namespace
{

// One shared empty list, so that `SpansAt` can return a reference for uncovered rows too.
const std::vector<int> kNoSpans;

// The spans of the band of the region that covers row y, or none.
const std::vector<int>& SpansAt(const std::vector<CBandRegion::SBand>& bands, std::size_t& cursor,
                                int y)
{
    // The cursor moves forward only, so calls that share one must pass rising y values; a whole
    // sweep then passes each band once.
    while (cursor < bands.size() && bands[cursor].bottom <= y)
        ++cursor;
    // A band that begins below y means that y lies in a gap between bands.
    if (cursor < bands.size() && bands[cursor].top <= y)
        return bands[cursor].xs;
    return kNoSpans;
}

// Walks the edges of both lists from left to right and writes an edge wherever the result of `op`
// changes. For a union, {0, 10} and {10, 20} give {0, 20}: at 10 one span closes and the other
// opens, so nothing changes. `op` must be false for (false, false), or the last span would not be
// closed.
template <typename Op>
std::vector<int> CombineSpans(const std::vector<int>& a, const std::vector<int>& b, Op op)
{
    std::vector<int> result;
    std::size_t i = 0, j = 0;
    bool inA = false, inB = false, in = false;
    while (i < a.size() || j < b.size())
    {
        // A list that is used up stands at the largest int, so the other list's edges come first.
        const int xa = i < a.size() ? a[i] : 0x7FFFFFFF;
        const int xb = j < b.size() ? b[j] : 0x7FFFFFFF;
        const int x = std::min(xa, xb);
        // An edge found in both lists flips both states before `op` is asked; otherwise a false
        // change would show at that x.
        if (xa == x)
        {
            inA = !inA;
            ++i;
        }
        if (xb == x)
        {
            inB = !inB;
            ++j;
        }
        const bool now = op(inA, inB);
        if (now != in)
        {
            // A span that ends where the next begins is merged with it.
            if (now && !result.empty() && result.back() == x)
                result.pop_back();
            else
                result.push_back(x);
            in = now;
        }
    }
    return result;
}

} // namespace

CBandRegion::CBandRegion(const SPixelRect& rect)
{
    SetRect(rect);
}

void CBandRegion::SetRect(const SPixelRect& rect)
{
    fBands.clear();
    if (!rect.IsEmpty())
        fBands.push_back(SBand{rect.top, rect.bottom, {rect.left, rect.right}});
}

// Cuts the rows at every top and bottom of both regions. Within one strip neither region changes,
// so its first row speaks for all of it. Bands of rows 0 to 10 and 5 to 15 give the strips 0 to 5,
// 5 to 10 and 10 to 15.
void CBandRegion::Combine(const CBandRegion& other, EOp op)
{
    std::vector<int> ys;
    ys.reserve(2 * (fBands.size() + other.fBands.size()));
    for (const SBand& b : fBands)
    {
        ys.push_back(b.top);
        ys.push_back(b.bottom);
    }
    for (const SBand& b : other.fBands)
    {
        ys.push_back(b.top);
        ys.push_back(b.bottom);
    }
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());

    std::vector<SBand> result;
    std::size_t ca = 0, cb = 0;
    for (std::size_t k = 0; k + 1 < ys.size(); ++k)
    {
        const int y0 = ys[k];
        const int y1 = ys[k + 1];
        const std::vector<int>& sa = SpansAt(fBands, ca, y0);
        const std::vector<int>& sb = SpansAt(other.fBands, cb, y0);
        std::vector<int> spans;
        switch (op)
        {
        case EOp::kUnion:
            spans = CombineSpans(sa, sb, [](bool a, bool b) { return a || b; });
            break;
        case EOp::kIntersect:
            spans = CombineSpans(sa, sb, [](bool a, bool b) { return a && b; });
            break;
        case EOp::kSubtract:
            spans = CombineSpans(sa, sb, [](bool a, bool b) { return a && !b; });
            break;
        case EOp::kXor:
            spans = CombineSpans(sa, sb, [](bool a, bool b) { return a != b; });
            break;
        }
        // Strips that hold nothing are dropped, so a gap is simply the absence of a band.
        if (spans.empty())
            continue;
        // Joins a strip to the band it touches when the spans are equal, which undoes needless
        // cuts and keeps the form canonical.
        if (!result.empty() && result.back().bottom == y0 && result.back().xs == spans)
            result.back().bottom = y1;
        else
            result.push_back(SBand{y0, y1, std::move(spans)});
    }
    // Replaced only at the end, since `sa` and `sb` refer into the old bands during the sweep.
    fBands = std::move(result);
}

void CBandRegion::Union(const CBandRegion& other)
{
    if (other.IsRect())
    {
        if (!other.IsEmpty())
            UnionRect(other.Bounds());
        return;
    }
    if (IsEmpty())
    {
        *this = other;
        return;
    }
    Combine(other, EOp::kUnion);
}

void CBandRegion::UnionRect(const SPixelRect& rect)
{
    // An empty rectangle counts as contained, so it ends here and the code below can rely on a
    // real one.
    if (ContainsRect(rect))
        return;
    if (IsEmpty())
    {
        SetRect(rect);
        return;
    }
    // Bands that end above the rectangle or begin below it, without touching
    // it, come out of the combination unchanged and join none of its bands
    // (the area is canonical, and the rectangle adds no row next to them), so
    // only the bands from the first that reaches rect.top to the last that
    // begins by rect.bottom are combined.
    const auto first = std::partition_point(
        fBands.begin(), fBands.end(), [&](const SBand& band) { return band.bottom < rect.top; });
    // A band that merely touches the rectangle is included, because it may have to be joined with
    // it.
    const auto last = std::partition_point(
        first, fBands.end(), [&](const SBand& band) { return band.top <= rect.bottom; });
    CBandRegion middle;
    // The bands are moved out, so their slots hold no usable content until they are refilled or
    // erased below.
    middle.fBands.assign(std::make_move_iterator(first), std::make_move_iterator(last));
    CBandRegion added;
    added.fBands.push_back(SBand{rect.top, rect.bottom, {rect.left, rect.right}});
    middle.Combine(added, EOp::kUnion);

    // Taken as indexes because the insert below can invalidate the iterators. If a rectangle wider
    // to the right crosses the middle of a single band, one band is taken and three are given
    // back, so two slots are inserted.
    const std::size_t at = static_cast<std::size_t>(first - fBands.begin());
    const std::size_t taken = static_cast<std::size_t>(last - first);
    const std::size_t given = middle.fBands.size();
    if (given > taken)
        fBands.insert(fBands.begin() + static_cast<std::ptrdiff_t>(at + taken), given - taken,
                      SBand{});
    else if (given < taken)
        fBands.erase(fBands.begin() + static_cast<std::ptrdiff_t>(at + given),
                     fBands.begin() + static_cast<std::ptrdiff_t>(at + taken));
    std::move(middle.fBands.begin(), middle.fBands.end(),
              fBands.begin() + static_cast<std::ptrdiff_t>(at));
}

bool CBandRegion::ContainsRect(const SPixelRect& rect) const
{
    if (rect.IsEmpty())
        return true;
    // The rows of the rectangle must be covered by touching bands, each with
    // one span that holds [left, right).
    auto band = std::partition_point(fBands.begin(), fBands.end(),
                                     [&](const SBand& b) { return b.bottom <= rect.top; });
    // The first row not yet shown to be covered; a band that begins below it reveals a gap.
    int row = rect.top;
    for (; band != fBands.end(); ++band)
    {
        if (band->top > row)
            return false;
        bool held = false;
        // Spans rise from left to right, so the search can stop at the first that begins right of
        // the rectangle's left edge.
        for (std::size_t i = 0; i + 1 < band->xs.size() && band->xs[i] <= rect.left; i += 2)
        {
            if (rect.right <= band->xs[i + 1])
            {
                held = true;
                break;
            }
        }
        if (!held)
            return false;
        row = band->bottom;
        if (row >= rect.bottom)
            return true;
    }
    return false;
}

void CBandRegion::Intersect(const CBandRegion& other)
{
    // Clip and drawable areas are nearly always one rectangle: cut in place
    // rather than build a new region band by band.
    if (other.IsRect())
    {
        if (other.IsEmpty())
            fBands.clear();
        else
            ClipToRect(other.Bounds());
        return;
    }
    // Intersection is symmetric, so this rectangle can cut a copy of the other region instead.
    if (IsRect())
    {
        const SPixelRect rect = Bounds();
        CBandRegion cut = other;
        if (IsEmpty())
            cut.SetEmpty();
        else
            cut.ClipToRect(rect);
        *this = std::move(cut);
        return;
    }
    Combine(other, EOp::kIntersect);
}

// Clips in place. `kept` never passes `i`, and `spans` never passes `k`, so nothing is overwritten
// before it has been read.
void CBandRegion::ClipToRect(const SPixelRect& rect)
{
    std::size_t kept = 0;
    for (std::size_t i = 0; i < fBands.size(); ++i)
    {
        SBand& band = fBands[i];
        const int top = std::max(band.top, rect.top);
        const int bottom = std::min(band.bottom, rect.bottom);
        if (top >= bottom)
            continue;
        std::size_t spans = 0;
        for (std::size_t k = 0; k + 1 < band.xs.size(); k += 2)
        {
            const int left = std::max(band.xs[k], rect.left);
            const int right = std::min(band.xs[k + 1], rect.right);
            if (left < right)
            {
                band.xs[spans++] = left;
                band.xs[spans++] = right;
            }
        }
        if (spans == 0)
            continue;
        band.xs.resize(spans);
        band.top = top;
        band.bottom = bottom;
        // Clipping can make neighbours equal: {0, 10} above {0, 20}, cut to x 0 to 10, must become
        // one band.
        if (kept > 0 && fBands[kept - 1].bottom == top && fBands[kept - 1].xs == band.xs)
        {
            fBands[kept - 1].bottom = bottom;
            continue;
        }
        // Skips moving a band onto itself.
        if (kept != i)
            fBands[kept] = std::move(band);
        ++kept;
    }
    fBands.resize(kept);
}

void CBandRegion::Subtract(const CBandRegion& other)
{
    if (other.IsEmpty())
        return;
    if (IsRect() && other.IsRect())
    {
        if (!IsEmpty())
            SubtractRectFromRect(other.Bounds());
        return;
    }
    Combine(other, EOp::kSubtract);
}

void CBandRegion::SubtractRectFromRect(const SPixelRect& cut)
{
    // A rectangle less another (the area a resized surface uncovers, a frame
    // less its inside): at most a band above the cut, one beside it and one
    // below. The band beside holds less than
    // the whole width and those above and below do not touch when it holds
    // nothing, so the result is canonical as it is built.
    const SPixelRect area = Bounds();
    // Limiting the cut to the area keeps the edges below in order. Area (0, 0, 10, 10) less (5, 5,
    // 20, 20) has the hole (5, 5, 10, 10), leaving rows 0 to 5 at full width and rows 5 to 10 with
    // {0, 5}.
    const SPixelRect hole = area.Intersect(cut);
    if (hole.IsEmpty())
        return;
    std::vector<SBand> bands;
    if (area.top < hole.top)
        bands.push_back(SBand{area.top, hole.top, {area.left, area.right}});
    std::vector<int> beside;
    if (area.left < hole.left)
    {
        beside.push_back(area.left);
        beside.push_back(hole.left);
    }
    if (hole.right < area.right)
    {
        beside.push_back(hole.right);
        beside.push_back(area.right);
    }
    // Nothing is left beside a hole as wide as the area, and a band without spans must not be
    // stored.
    if (!beside.empty())
        bands.push_back(SBand{hole.top, hole.bottom, std::move(beside)});
    if (hole.bottom < area.bottom)
        bands.push_back(SBand{hole.bottom, area.bottom, {area.left, area.right}});
    fBands = std::move(bands);
}

void CBandRegion::Xor(const CBandRegion& other)
{
    Combine(other, EOp::kXor);
}

// Moving every edge by the same amount keeps their order and the equality of spans, so no merging
// is needed.
void CBandRegion::Offset(int dx, int dy)
{
    for (SBand& b : fBands)
    {
        b.top += dy;
        b.bottom += dy;
        for (int& x : b.xs)
            x += dx;
    }
}

bool CBandRegion::ContainsPoint(int x, int y) const
{
    for (const SBand& b : fBands)
    {
        if (y < b.top)
            return false;
        if (y >= b.bottom)
            continue;
        for (std::size_t i = 0; i < b.xs.size(); i += 2)
            if (x >= b.xs[i] && x < b.xs[i + 1])
                return true;
        // Bands do not overlap, so no later band can hold this row.
        return false;
    }
    return false;
}

bool CBandRegion::IntersectsRect(const SPixelRect& rect) const
{
    if (rect.IsEmpty())
        return false;
    bool found = false;
    // The visitor just notes that it was called; a single piece is enough.
    ForEachRectIn(rect, [&](const SPixelRect&) { found = true; });
    return found;
}

SPixelRect CBandRegion::Bounds() const
{
    if (fBands.empty())
        return SPixelRect{};
    // Sorted bands give top and bottom directly, but the outermost x edges may lie in any band,
    // hence the loop. `front` and `back` rely on no band being without spans.
    SPixelRect r{fBands.front().xs.front(), fBands.front().top, fBands.front().xs.back(),
                 fBands.back().bottom};
    for (const SBand& b : fBands)
    {
        r.left = std::min(r.left, b.xs.front());
        r.right = std::max(r.right, b.xs.back());
    }
    return r;
}

} // namespace NSPlatform
