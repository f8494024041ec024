/*
 * Holds a thumb on a fixed scale from 0 to kTotalRange - 1 and converts between it and an owner's
 * item positions. The Request methods store a change and run ForceSetup; during that call the
 * owner takes the change raw with GetRequestedChange or already applied with CalcValueChange, and
 * whichever comes first uses it up.
 */
#include "Vostrane/Core/controls/CScrollBarView.h"

#include <algorithm>

namespace NSVostrane
{

CScrollBarView::CScrollBarView(CGroupView* parent, EDirection direction)
    : CABCScrollBarView(parent, direction, kTotalRange - 1)
{
}

CScrollBarView::CScrollBarView(CGroupView* parent, const CDialogItemInfo* item,
                               EDirection direction)
    : CABCScrollBarView(parent, item, direction, kTotalRange - 1)
{
}

void CScrollBarView::SetPos(s16 pos)
{
    fPos = std::clamp<s16>(pos, 0, kTotalRange - 1);
}

// ---- Requests

void CScrollBarView::RequestChange(const CChange* change)
{
    fRequest = *change;
    fRequestPending = true;
    ForceSetup();
    // An unread request ends here, so a later CalcValueChange can't apply it.
    fRequestPending = false;
    fRequest = CChange();
}

void CScrollBarView::RequestPosition(s16 value)
{
    const CChange change(kChangeToValue, value);
    RequestChange(&change);
}

void CScrollBarView::RequestTop()
{
    RequestPosition(0);
}

void CScrollBarView::RequestBottom()
{
    RequestPosition(kTotalRange - 1);
}

void CScrollBarView::RequestLineUp()
{
    const CChange change(kChangeLineUp, kNoRequestValue);
    RequestChange(&change);
}

void CScrollBarView::RequestLineDown()
{
    const CChange change(kChangeLineDown, kNoRequestValue);
    RequestChange(&change);
}

void CScrollBarView::RequestPageUp()
{
    const CChange change(kChangePageUp, kNoRequestValue);
    RequestChange(&change);
}

void CScrollBarView::RequestPageDown()
{
    const CChange change(kChangePageDown, kNoRequestValue);
    RequestChange(&change);
}

bool CScrollBarView::GetRequestedChange(CChange* out)
{
    if (!fRequestPending)
        return false;
    *out = fRequest;
    fRequestPending = false;
    return true;
}

// ---- Conversion to item positions

s32 CScrollBarView::ClipPosition(const CChange* change, s32 cur, s32 line, s32 page, s32 total)
{
    // An empty list counts as one item, so last is never negative and the clamp keeps a valid
    // range.
    const s64 last = std::max<s64>(total, 1) - 1;
    s64 candidate = cur;
    switch (change->fKind)
    {
    case kChangeToValue:
        // Rounds down: with 11 items the top thumb value gives item 10, and any lower one at most
        // 9. The product is formed in 64 bits because it can exceed 32.
        candidate = s64(change->fValue) * last / (kTotalRange - 1);
        break;
    case kChangeLineUp:
        candidate = s64(cur) - line;
        break;
    case kChangeLineDown:
        candidate = s64(cur) + line;
        break;
    case kChangePageUp:
        candidate = s64(cur) - page;
        break;
    case kChangePageDown:
        candidate = s64(cur) + page;
        break;
    }
    return static_cast<s32>(std::clamp<s64>(candidate, 0, last));
}

s16 CScrollBarView::ThumbOf(s32 pos, s32 total)
{
    // A single item has nowhere to scroll, and the division below would be by zero.
    if (total <= 1)
        return 0;
    return static_cast<s16>(
        std::clamp<s64>(s64(pos) * (kTotalRange - 1) / (s64(total) - 1), 0, kTotalRange - 1));
}

bool CScrollBarView::ChangeToPos(const CChange* change, s32 cur, s32 line, s32 page, s32 total,
                                 s32* newPos, s16* newThumb)
{
    *newPos = kNoRequestValue;
    *newThumb = kNoRequestValue;
    const s32 pos = ClipPosition(change, cur, line, page, total);
    // At an end nothing moves: from item 0 a line up clips back to 0, and both results keep
    // kNoRequestValue.
    if (pos == cur)
        return false;
    *newPos = pos;
    *newThumb = ThumbOf(pos, total);
    return true;
}

s32 CScrollBarView::CalcValueChange(s32 cur, s32 line, s32 page, s32 total)
{
    if (!fRequestPending)
    {
        // Without a request the thumb still follows cur, which is clipped first: cur 12 of 10
        // items gives 9.
        const s32 pos = std::clamp<s32>(cur, 0, std::max<s32>(total, 1) - 1);
        SetPos(ThumbOf(pos, total));
        return pos;
    }
    fRequestPending = false;
    const s32 pos = ClipPosition(&fRequest, cur, line, page, total);
    // A change that ends on the same item leaves fPos alone, so the next unblocked update pass
    // writes the old thumb again.
    if (pos != cur)
        SetPos(ThumbOf(pos, total));
    return pos;
}

// ---- Drawing and the update pass

bool CScrollBarView::IsBigEnough() const
{
    const CLocalRect r = GetRect();
    if (GetDirection() == kHorizontal)
        return r.GetWidth() >= GetSystemMinScrollBarWidth() &&
               r.GetHeight() >= GetSystemScrollBarHeight();
    return r.GetWidth() >= GetSystemScrollBarWidth() &&
           r.GetHeight() >= GetSystemMinScrollBarHeight();
}

void CScrollBarView::UpdateGraphics()
{
    MacUpdateGraphics(fPos);
}

void CScrollBarView::RequestThumb(s32 value)
{
    // The control holds a thumb of the fixed scale.
    RequestPosition(static_cast<s16>(value));
}

} // namespace NSVostrane
