#pragma once

#include "Vostrane/Core/controls/CABCScrollBarView.h"

// A scroll bar on a fixed scale of 0 to kTotalRange - 1, over the platform's
// live scroll bar. It reports what the user did as a one-shot change request
// (a line, a page, or a thumb value during a drag; Home, End, Page Up and
// Page Down through RequestFromKeySpec) and leaves the scroll position to its
// owner, who converts with ChangeToPos and shows the result with SetPos. The
// setup pass never rewrites the control's value while the user drags the
// thumb. A bar too small for its parts (too short or too thin) is drawn as a
// black outline.
namespace NSVostrane
{

class CScrollBarView : public CABCScrollBarView
{
public:
    enum EChange
    {
        kChangeToValue = 0,
        kChangeLineUp = 1,
        kChangeLineDown = 2,
        kChangePageUp = 3,
        kChangePageDown = 4
    };

    class CChange
    {
    public:
        CChange() = default;
        CChange(EChange kind, s16 value) : fKind(kind), fValue(value) {}
        EChange fKind = kChangeToValue;
        // A thumb value of kChangeToValue; kNoRequestValue for the others.
        s16 fValue = kNoRequestValue;
    };

    static constexpr s16 kTotalRange = 1000;

    CScrollBarView(CGroupView* parent, EDirection direction);
    CScrollBarView(CGroupView* parent, const CDialogItemInfo* item, EDirection direction);

    // The thumb the next update shows, held to 0 ... kTotalRange - 1.
    void SetPos(s16 pos);
    s16 GetPos() const { return fPos; }

    void RequestChange(const CChange* change);
    void RequestPosition(s16 value);
    void RequestTop() override;
    void RequestBottom() override;
    void RequestLineUp() override;
    void RequestLineDown() override;
    void RequestPageUp() override;
    void RequestPageDown() override;
    bool GetRequestedChange(CChange* out);

    // Turns a change into an item position of 0 ... total - 1 (total >= 1;
    // less counts as 1): false, both outputs kNoRequestValue, when the
    // position stays cur; else the new position and its thumb value.
    static bool ChangeToPos(const CChange* change, s32 cur, s32 line, s32 page, s32 total,
                            s32* newPos, s16* newThumb);
    // ChangeToPos on the bar's own pending request (taken here); a new
    // position moves the thumb. Without a request the thumb shows cur.
    // Answers the position.
    s32 CalcValueChange(s32 cur, s32 line, s32 page, s32 total);

    void SetVisibleRange(s16) {}
    s16 GetVisibleRange() const { return -1; }
    // Long and thick enough for its parts.
    bool IsBigEnough() const override;

    void UpdateGraphics() override;

protected:
    void RequestThumb(s32 value) override;

private:
    static s32 ClipPosition(const CChange* change, s32 cur, s32 line, s32 page, s32 total);
    static s16 ThumbOf(s32 pos, s32 total);

    s16 fPos = 0;
    bool fRequestPending = false;
    CChange fRequest;
};

} // namespace NSVostrane
