/*
 * Keeps a canvas's hints in a map sorted by parameter and moves them through their life: armed,
 * shown, timed, gone. A hint enters the map through InsertStaticHint, which the timeout and
 * delayed paths also use, and Idle must be called regularly for delayed hints to show and timed
 * ones to go. A parameter never has a pending and a shown hint at once. fTimedHints equals the
 * number of hints in the map with a nonzero stamp, so changes to stamps must keep it in step.
 */
#include "gui/hints/CHintViewList.h"

#include "Vostrane/Core/app/CTimer.h"
#include "Vostrane/Core/draw/CCanvas.h"
#include "Vostrane/Core/views/CGroupView.h"
#include "Vostrane/Core/windows/CABCWindow.h"

#include <utility>
#include <vector>

using namespace NSVostrane;
using NSFile_V7::CParamSpec;

namespace
{
// True when the tick `now` lies after `time` (the counter may wrap).
bool IsAfter(u32 now, u32 time)
{
    // The unsigned difference read as signed survives the wrap: now 5 and time 0xFFFFFFF0 differ
    // by 21, so now is later. Equal ticks give 0, which is not after.
    return static_cast<s32>(now - time) > 0;
}
} // namespace

CHintViewList::CHintViewList(CGroupView* owner) : fOwner(owner) {}

std::pair<CHintViewList::TMap::iterator, CHintViewList::TMap::iterator>
CHintViewList::ModuleRange(NSFile_V7::EContext context, unsigned char module)
{
    // Depends on the parameter being the last sort key of CParamSpec. A hint numbered above
    // kLastParameter would be missed by the operations on a module.
    return {fHints.lower_bound(CParamSpec(context, module, 0)),
            fHints.upper_bound(CParamSpec(context, module, kLastParameter))};
}

void CHintViewList::Stamp(CHintView& hint)
{
    // Counted only on the change from static to timed, so refreshing a timed hint does not count
    // it twice.
    if (hint.GetTimeStamp() == 0)
        ++fTimedHints;
    // 0 marks a static hint: a timed one made at tick 0 still times out.
    const u32 now = CTimer::GetSystemTick();
    hint.SetTimeStamp(now != 0 ? now : 1);
}

void CHintViewList::Unstamp(CHintView& hint)
{
    if (hint.GetTimeStamp() != 0)
        --fTimedHints;
    hint.SetTimeStamp(0);
}

void CHintViewList::InsertDelayedHint(std::string const& text, s16 x, s16 y, CParamSpec const& spec)
{
    // Returning here also leaves a pending hint of another parameter armed.
    if (fHints.contains(spec))
        return;
    fDelayedHint = std::make_unique<CDelayedHint>(text, x, y, spec);
}

CHintView* CHintViewList::InsertStaticHint(std::string const& text, s16 x, s16 y,
                                           CParamSpec const& spec)
{
    // Left armed, it would come due in Idle and make this parameter's hint static again with the
    // old text.
    if (fDelayedHint != nullptr && fDelayedHint->GetParamSpec() == spec)
        fDelayedHint.reset();
    auto made = std::make_unique<CHintView>(fOwner, text, x, y);
    const auto found = fHints.find(spec);
    if (found == fHints.end())
    {
        // The map takes over the pointer, not the object, so this reference stays valid after the
        // move.
        CHintView& hint = *made;
        fHints.emplace(spec, std::move(made));
        // The hint's own height plus a gap of 2: a box from 40 to 60 moves by 22 to 62, clear of
        // an equal box at its old place.
        const s16 step = static_cast<s16>(hint.GetRect().fBottom - hint.GetRect().fTop + 2);
        auto [first, last] = ModuleRange(spec.fContext, spec.fModuleId);
        for (auto it = first; it != last; ++it)
        {
            if (it->first != spec && it->second->GetRect().DoesIntersect(hint.GetRect()))
                hint.MoveDown(step);
        }
        return &hint;
    }
    // An existing hint keeps its place: x and y are not used for it, and the new text is centred
    // on the old box.
    CHintView& hint = *found->second;
    Unstamp(hint);
    CCanvas canvas(fOwner != nullptr ? fOwner->GetCanvasSpec() : nullptr);
    hint.SetHintText(canvas, text);
    return &hint;
}

CHintView* CHintViewList::InsertTimeoutHint(std::string const& text, s16 x, s16 y,
                                            CParamSpec const& spec, bool convert)
{
    const auto found = fHints.find(spec);
    if (found == fHints.end())
    {
        // The new hint comes back static with stamp 0, so Stamp both times it and counts it.
        CHintView* hint = InsertStaticHint(text, x, y, spec);
        Stamp(*hint);
        return hint;
    }
    CHintView& hint = *found->second;
    // A static hint without convert skips the stamp but still takes the new text below.
    if (hint.GetTimeStamp() != 0 || convert)
        Stamp(hint);
    CCanvas canvas(fOwner != nullptr ? fOwner->GetCanvasSpec() : nullptr);
    hint.SetHintText(canvas, text);
    return &hint;
}

void CHintViewList::ConvertToTimeoutHint(CParamSpec const& spec)
{
    const auto found = fHints.find(spec);
    if (found != fHints.end() && found->second->GetTimeStamp() == 0)
        Stamp(*found->second);
}

void CHintViewList::RemoveHint(CParamSpec const& spec)
{
    // A pending hint means the parameter has no shown one, so returning early leaves nothing
    // behind.
    if (fDelayedHint != nullptr && fDelayedHint->GetParamSpec() == spec)
    {
        fDelayedHint.reset();
        return;
    }
    const auto found = fHints.find(spec);
    if (found == fHints.end())
        return;
    // Takes a timed hint out of the count before it is deleted. The box is not invalidated here,
    // so a caller that wants it repainted must do that first, while the hint still exists.
    Unstamp(*found->second);
    fHints.erase(found);
}

void CHintViewList::RemoveAllHints()
{
    fHints.clear();
    fDelayedHint.reset();
    fTimedHints = 0;
}

void CHintViewList::Idle()
{
    const u32 now = CTimer::GetSystemTick();
    if (fDelayedHint != nullptr && IsAfter(now, fDelayedHint->GetDueTime()))
    {
        // A copy is needed: InsertStaticHint frees fDelayedHint because the parameter matches,
        // which would leave references to its text and parameter dangling.
        const CDelayedHint due = *fDelayedHint;
        InsertStaticHint(due.GetText(), due.GetX(), due.GetY(), due.GetParamSpec())
            ->Invalidate(fOwner);
    }
    if (fTimedHints == 0)
        return;
    for (auto it = fHints.begin(); it != fHints.end();)
    {
        const u32 stamp = it->second->GetTimeStamp();
        // A hint stamped at tick 100 is still kept at 150 and goes at the first pass from 151 on.
        if (stamp != 0 && IsAfter(now, stamp + kHintTimeOut))
        {
            // Must come before the erase, which destroys the box.
            it->second->Invalidate(fOwner);
            --fTimedHints;
            it = fHints.erase(it);
        }
        else
        {
            ++it;
        }
    }
}

void CHintViewList::Draw()
{
    if (fOwner == nullptr || fHints.empty())
        return;
    CABCWindow* window = fOwner->GetMotherWindow();
    if (window == nullptr)
        return;
    CCanvas canvas(fOwner->GetCanvasSpec());
    for (auto const& [spec, hint] : fHints)
    {
        if (window->IsVisible(hint->GetRect()))
            hint->DrawHint(canvas);
    }
}

void CHintViewList::InvalidateHints()
{
    if (fOwner == nullptr || fHints.empty())
        return;
    // All boxes are joined into one rectangle, so the space between distant hints is repainted
    // too.
    CLocalRect all = fHints.begin()->second->GetRect();
    for (auto const& [spec, hint] : fHints)
        all.Add(hint->GetRect());
    if (!all.IsEmpty())
        fOwner->Invalidate(&all, false);
}

void CHintViewList::InvalidateSingleHint(CParamSpec const& spec)
{
    const auto found = fHints.find(spec);
    if (found != fHints.end())
        found->second->Invalidate(fOwner);
}

void CHintViewList::InvalidateHintsInModule(NSFile_V7::EContext context, unsigned char module)
{
    auto [first, last] = ModuleRange(context, module);
    for (auto it = first; it != last; ++it)
        it->second->Invalidate(fOwner);
}

void CHintViewList::Transpose(TPixel const& delta)
{
    // Only coordinates change here; repainting the old and new places is left to the caller.
    for (auto const& [spec, hint] : fHints)
        hint->Offset(delta.x, delta.y);
    if (fDelayedHint != nullptr)
        fDelayedHint->Offset(delta.x, delta.y);
}

void CHintViewList::TransposeHintsInModule(TPixel const& delta, NSFile_V7::EContext context,
                                           unsigned char module)
{
    auto [first, last] = ModuleRange(context, module);
    for (auto it = first; it != last; ++it)
        it->second->Offset(delta.x, delta.y);
}

CHintView const* CHintViewList::GetHint(CParamSpec const& spec) const
{
    const auto found = fHints.find(spec);
    return found != fHints.end() ? found->second.get() : nullptr;
}
