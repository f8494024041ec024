/*
 * Runs a scroll bar on top of a geometry object that is rebuilt from the bounds, value, limits and
 * view size whenever it is needed, so no positions are cached. Tracking starts by noting where the
 * thumb was grabbed, then follows the mouse, then settles the value. A live bar sets its value
 * during the drag; otherwise the drag is kept apart as a provisional thumb position, which drawing
 * applies and release turns into a value.
 */
#include "platform/controls/CScrollBarControl.h"

#include "platform/controls/CControlLook.h"
#include "platform/draw/CRaster.h"

#include <algorithm>

namespace NSPlatform
{

namespace
{
// The track's grey: darker than the faces, so that the thumb stands out.
constexpr SColor kTrough{0xE2E2, 0xE2E2, 0xE2E2};
} // namespace

std::unique_ptr<CControl> CScrollBarControl::Make(CControlList& owner, const SControlSpec& spec)
{
    return std::make_unique<CScrollBarControl>(owner, spec);
}

CScrollBarControl::CScrollBarControl(CControlList& owner, const SControlSpec& spec)
    : CControl(owner, spec, spec.procID == kLiveScrollBarProc ? kControlSupportsLiveFeedback : 0)
{
}

CScrollBarGeometry CScrollBarControl::Geometry() const
{
    // The result is a snapshot: after the value changes, ask again rather than keep using an old
    // one.
    return CScrollBarGeometry(PixelBounds(), Value(), Minimum(), Maximum(), ViewSize());
}

ControlPart CScrollBarControl::PartAt(SPoint local) const
{
    return Geometry().PartAt(local.h, local.v);
}

bool CScrollBarControl::AutoRepeats(ControlPart part) const
{
    // The thumb is left out because it is dragged, not stepped.
    return part == kControlUpButtonPart || part == kControlDownButtonPart ||
           part == kControlPageUpPart || part == kControlPageDownPart;
}

void CScrollBarControl::TrackBegin(ControlPart part, SPoint local)
{
    // Clears the provisional position first, whatever part is pressed, so that nothing is carried
    // over from an earlier drag.
    fDraggedStart.reset();
    if (part != kControlIndicatorPart)
        return;
    const CScrollBarGeometry g = Geometry();
    // Remembers how far into the thumb the press fell. A press at 46 on a thumb starting at 40
    // gives 6, and a move to 60 then puts the start at 54 instead of jumping the thumb's edge to
    // the mouse.
    fGrab = g.Along(local.h, local.v) - g.ThumbStart();
}

ControlPart CScrollBarControl::TrackMove(ControlPart pressed, SPoint local)
{
    if (pressed != kControlIndicatorPart)
        return CControl::TrackMove(pressed, local);
    // The thumb follows the mouse along the bar wherever the mouse goes. The
    // value changes only when the thumb moves to another pixel: several
    // values share one pixel, and a click that does not move the thumb must
    // not change which of them is set.
    const CScrollBarGeometry g = Geometry();
    const int start = std::clamp(g.Along(local.h, local.v) - fGrab, g.TrackStart(),
                                 g.TrackEnd() - g.ThumbLength());
    if (IsLive())
    {
        if (start != g.ThumbStart())
            SetValue(g.ValueForThumbStart(start));
    }
    else if (start != fDraggedStart)
    {
        fDraggedStart = start;
        Redraw();
    }
    return kControlIndicatorPart;
}

ControlPart CScrollBarControl::TrackEnd(ControlPart pressed, ControlPart current, SPoint local)
{
    if (pressed != kControlIndicatorPart)
        return CControl::TrackEnd(pressed, current, local);
    const std::optional<int> dragged = fDraggedStart;
    // Cleared before the value is set, so that drawing from here on places the thumb by the value
    // alone and does not add the drag's shift a second time.
    fDraggedStart.reset();
    // A thumb released where it started keeps the exact value, and a release reported with another
    // part drops the drag. A live bar has nothing stored here, its value being set already.
    if (dragged && *dragged != Geometry().ThumbStart() && current == kControlIndicatorPart)
        SetValue(Geometry().ValueForThumbStart(*dragged));
    Redraw();
    return current;
}

void CScrollBarControl::DrawArrow(CPort& port, const SPixelRect& rect, ControlPart part,
                                  bool enabled) const
{
    const bool pressed = enabled && Hilite() == part;
    CControlLook::Fill(port, rect, pressed ? CControlLook::PressedFace() : CControlLook::Face());
    // The frame follows the active state while the ink follows `enabled`: an active bar with
    // nothing to scroll keeps its normal frame but gets dimmed arrows.
    CControlLook::Outline(port, rect, CControlLook::Frame(IsActive()));
    // A triangle pointing away from the track, rows (or columns) of 1, 3, 5...
    const CScrollBarGeometry g = Geometry();
    const int size = std::max(1, std::min(rect.Width(), rect.Height()) / 4 + 1);
    const int cx = rect.left + rect.Width() / 2, cy = rect.top + rect.Height() / 2;
    const bool up = part == kControlUpButtonPart;
    port.SetForeColor(CControlLook::Ink(enabled));
    for (int i = 0; i < size; ++i)
    {
        // For a 16 by 16 box the size is 5. The up or left arrow runs from step -2 to 2 and the
        // other from 2 to -2, so the one-pixel tip comes first and lies on the outer side.
        const int step = (up ? i : size - 1 - i) - size / 2;
        if (g.IsHorizontal())
            CRaster::FillRect(port, SPixelRect{cx + step, cy - i, cx + step + 1, cy + i + 1});
        else
            CRaster::FillRect(port, SPixelRect{cx - i, cy + step, cx + i + 1, cy + step + 1});
    }
}

void CScrollBarControl::DrawControl(CPort& port)
{
    const SPixelRect r = PixelBounds();
    if (r.IsEmpty())
        return;
    const bool active = IsActive();
    const CScrollBarGeometry g = Geometry();
    const bool enabled = active && g.HasThumb();

    CControlLook::Fill(port, g.Track(), kTrough);
    if (enabled && (Hilite() == kControlPageUpPart || Hilite() == kControlPageDownPart))
    {
        const bool before = Hilite() == kControlPageUpPart;
        // The pressed page area is the stretch of track between the thumb and the end that was
        // clicked.
        const int from = before ? g.TrackStart() : g.ThumbStart() + g.ThumbLength();
        const int to = before ? g.ThumbStart() : g.TrackEnd();
        const SPixelRect page = g.IsHorizontal() ? SPixelRect{from, r.top, to, r.bottom}
                                                 : SPixelRect{r.left, from, r.right, to};
        CControlLook::Fill(port, page, CControlLook::PressedFace());
    }
    // The outline follows the page fill, which spans the full thickness of the bar and would cover
    // its edges.
    CControlLook::Outline(port, r, CControlLook::Frame(active));
    DrawArrow(port, g.UpArrow(), kControlUpButtonPart, enabled);
    DrawArrow(port, g.DownArrow(), kControlDownButtonPart, enabled);
    if (!enabled)
        return;

    SPixelRect thumb = g.Thumb();
    if (fDraggedStart)
    {
        // The geometry still has the thumb at the old value: with that at 40 and the drag at 54,
        // the thumb is drawn 14 pixels further along.
        const int shift = *fDraggedStart - g.ThumbStart();
        thumb = g.IsHorizontal() ? thumb.Offset(shift, 0) : thumb.Offset(0, shift);
    }
    const bool pressed = Hilite() == kControlIndicatorPart;
    CControlLook::Fill(port, thumb, pressed ? CControlLook::PressedFace() : CControlLook::Face());
    CControlLook::Outline(port, thumb, CControlLook::Frame(true));
}

} // namespace NSPlatform
