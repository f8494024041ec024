/*
 * Holds the state that all kinds of control share and wraps their hooks in common rules. A setter
 * compares first and returns if nothing would change; otherwise it stores the new state, calls
 * ValuesChanged where the range, value or view size is concerned, and draws at once. Draw, Erase
 * and DrawFocusRingOff do nothing while the control is invisible; otherwise they open a
 * CControlPort on the window and mark the area they touched. Focus is not stored here but asked of
 * the owning list, and the default hooks refuse focus, keys and data tags.
 */
#include "platform/controls/CControl.h"

#include "platform/controls/CControlList.h"
#include "platform/controls/CControlPort.h"
#include "platform/controls/CControlTracker.h"
#include "platform/draw/CRaster.h"
#include "platform/draw/CThemeParts.h"

#include <algorithm>
#include <cstring>

namespace NSPlatform
{

// A maximum below the minimum is raised to it before the value is clamped: minimum 5, maximum 2
// and value 9 end as 5, 5 and 5.
CControl::CControl(CControlList& owner, const SControlSpec& spec, std::uint32_t features)
    : fOwner(owner), fProcID(spec.procID), fBounds(spec.bounds), fValue(spec.value),
      fMinimum(spec.minimum), fMaximum(std::max(spec.minimum, spec.maximum)),
      fTitle(spec.title.substr(0, std::min(spec.title.size(), kMaxTitle))),
      fReference(spec.reference), fVisible(spec.visible), fFeatures(features)
{
    HoldValue();
}

CControl::~CControl() = default;

CNativeWindow& CControl::Window() const
{
    return fOwner.Window();
}

void CControl::MoveTo(std::int16_t h, std::int16_t v)
{
    const int width = fBounds.right - fBounds.left, height = fBounds.bottom - fBounds.top;
    // The far edges are added as int and capped before narrowing, so they cannot wrap negative: h
    // = 32700 with width 100 gives right = 32767, and the control is narrower from then on.
    const SRect moved{v, h, static_cast<std::int16_t>(std::min(32767, v + height)),
                      static_cast<std::int16_t>(std::min(32767, h + width))};
    if (moved == fBounds)
        return;
    // Erase works from fBounds, so it has to run before the new bounds are stored.
    Erase();
    fBounds = moved;
    Draw();
}

void CControl::SizeTo(std::int16_t width, std::int16_t height)
{
    // A negative width or height counts as 0, so the far edges never fall before the top-left
    // corner.
    const SRect sized{
        fBounds.top, fBounds.left,
        static_cast<std::int16_t>(std::min(32767, fBounds.top + std::max<int>(0, height))),
        static_cast<std::int16_t>(std::min(32767, fBounds.left + std::max<int>(0, width)))};
    if (sized == fBounds)
        return;
    Erase();
    fBounds = sized;
    Draw();
}

// ---- Values

void CControl::HoldValue()
{
    fValue = std::clamp(fValue, fMinimum, fMaximum);
}

void CControl::SetValue(std::int32_t value)
{
    // The clamped value is what gets compared: setting 120 on a 0..100 control already at 100
    // neither calls the hook nor draws.
    const std::int32_t held = std::clamp(value, fMinimum, fMaximum);
    if (held == fValue)
        return;
    fValue = held;
    ValuesChanged();
    Draw();
}

void CControl::SetMinimum(std::int32_t minimum)
{
    if (minimum == fMinimum)
        return;
    fMinimum = minimum;
    // The range must be in order before HoldValue, because std::clamp is undefined when the
    // minimum exceeds the maximum.
    fMaximum = std::max(fMaximum, fMinimum);
    HoldValue();
    ValuesChanged();
    Draw();
}

void CControl::SetMaximum(std::int32_t maximum)
{
    if (maximum == fMaximum)
        return;
    fMaximum = maximum;
    fMinimum = std::min(fMinimum, fMaximum);
    HoldValue();
    ValuesChanged();
    Draw();
}

void CControl::SetViewSize(std::int32_t viewSize)
{
    if (viewSize == fViewSize)
        return;
    fViewSize = viewSize;
    ValuesChanged();
    Draw();
}

void CControl::SetValues(std::int32_t minimum, std::int32_t maximum, std::int32_t viewSize,
                         std::int32_t value)
{
    // Each step repairs the range before the next, so the order affects the result. Going from
    // 0..10 at value 4 to 20..30 at value 25 passes through 20..20 at 20, then 20..30 at 20, then
    // 25. ValuesChanged runs after each changing step and sees these intermediate states.
    bool changed = false;
    if (minimum != fMinimum)
    {
        fMinimum = minimum;
        fMaximum = std::max(fMaximum, fMinimum);
        HoldValue();
        ValuesChanged();
        changed = true;
    }
    if (maximum != fMaximum)
    {
        fMaximum = maximum;
        fMinimum = std::min(fMinimum, fMaximum);
        HoldValue();
        ValuesChanged();
        changed = true;
    }
    if (viewSize != fViewSize)
    {
        fViewSize = viewSize;
        ValuesChanged();
        changed = true;
    }
    const std::int32_t held = std::clamp(value, fMinimum, fMaximum);
    if (held != fValue)
    {
        fValue = held;
        ValuesChanged();
        changed = true;
    }
    if (changed)
        Draw();
}

// ---- Title and font

void CControl::SetTitle(std::string_view macRoman)
{
    const std::string_view cut = macRoman.substr(0, std::min(macRoman.size(), kMaxTitle));
    if (cut == fTitle)
        return;
    fTitle = std::string(cut);
    Draw();
}

std::size_t CControl::CopyTitle(char* out, std::size_t capacity) const
{
    // Also keeps capacity - 1 below from wrapping to a huge count.
    if (capacity == 0)
        return 0;
    const std::size_t n = std::min(fTitle.size(), capacity - 1);
    std::memcpy(out, fTitle.data(), n);
    out[n] = 0;
    return n;
}

void CControl::SetFont(const SControlFont& font)
{
    if (font == fFont)
        return;
    fFont = font;
    Draw();
}

// ---- Visibility and hilite

void CControl::SetVisible(bool visible)
{
    if (visible == fVisible)
        return;
    // Erase does nothing once fVisible is false, so it comes before the flag changes; the Draw
    // below then acts only when showing.
    if (!visible)
        Erase();
    fVisible = visible;
    Draw();
}

void CControl::SetHilite(std::uint8_t hilite)
{
    if (hilite == fHilite)
        return;
    fHilite = hilite;
    Draw();
}

void CControl::Activate()
{
    // An active control keeps its hilite, so a part shown as pressed stays pressed.
    if (!IsActive())
        SetHilite(0);
}

void CControl::Deactivate()
{
    SetHilite(kControlInactiveHilite);
}

// ---- Data

EControlStatus CControl::GetData(FourCharCode tag, std::span<std::uint8_t> buffer,
                                 std::size_t& size) const
{
    size = 0;
    return GetKindData(tag, buffer, size);
}

EControlStatus CControl::GetDataSize(FourCharCode tag, std::size_t& size) const
{
    size = 0;
    // The empty buffer asks the same hook for the size alone, so a kind must set size even when it
    // has no room to copy.
    return GetKindData(tag, std::span<std::uint8_t>(), size);
}

EControlStatus CControl::SetData(FourCharCode tag, std::span<const std::uint8_t> data)
{
    return SetKindData(tag, data);
}

EControlStatus CControl::GetKindData(FourCharCode, std::span<std::uint8_t>, std::size_t&) const
{
    return EControlStatus::kTagNotSupported;
}

EControlStatus CControl::SetKindData(FourCharCode, std::span<const std::uint8_t>)
{
    return EControlStatus::kTagNotSupported;
}

// ---- Drawing

void CControl::Draw()
{
    if (!fVisible)
        return;
    CControlPort scope(Window());
    CPort& port = scope.Port();
    // Saved so that colours and fonts set by DrawControl do not leak into a port the caller may
    // still be using; they are put back before the ring is drawn.
    const SPortState settings = port.State();
    DrawControl(port);
    port.SetState(settings);
    if (HasFocus())
    {
        CThemeParts::DrawFocusRing(port, FocusRingRect(), true);
        // The ring reaches 3 pixels beyond the bounds, so the larger area is marked.
        scope.MarkDrawn(DrawnArea());
    }
    else
        scope.MarkDrawn(PixelBounds());
}

void CControl::DrawFocusRingOff()
{
    if (!fVisible)
        return;
    CControlPort scope(Window());
    CThemeParts::DrawFocusRing(scope.Port(), FocusRingRect(), false);
    scope.MarkDrawn(DrawnArea());
}

void CControl::Erase()
{
    if (!fVisible)
        return;
    CControlPort scope(Window());
    // With focus the ring has to go too, otherwise its pixels outside the bounds would remain.
    const SPixelRect area = HasFocus() ? DrawnArea() : PixelBounds();
    CRaster::EraseRect(scope.Port(), area);
    scope.MarkDrawn(area);
}

// ---- Hit test, tracking, focus, keys

ControlPart CControl::TestPart(SPoint local) const
{
    if (!fVisible || !IsActive())
        return kControlNoPart;
    return PartAt(local);
}

bool CControl::AutoRepeats(ControlPart) const
{
    return false;
}

void CControl::TrackBegin(ControlPart, SPoint) {}

ControlPart CControl::TrackMove(ControlPart pressed, SPoint local)
{
    // Sliding off the pressed part gives 0 and sliding back gives the part again; another part of
    // the same control also counts as 0.
    return PartAt(local) == pressed ? pressed : kControlNoPart;
}

ControlPart CControl::TrackEnd(ControlPart, ControlPart current, SPoint)
{
    // With the base TrackMove, current is 0 when the mouse was last off the pressed part, so such
    // a release reports no part.
    return current;
}

ControlPart CControl::TrackClick(SPoint local, const Action& action)
{
    return CControlTracker::RunStandardLoop(*this, local, action);
}

ControlPart CControl::TakeFocus(ControlPart)
{
    return kControlNoPart;
}

ControlPart CControl::HandleKey(const SEventRecord&)
{
    return kControlNoPart;
}

bool CControl::HasFocus() const
{
    return fOwner.Focus() == this;
}

ControlPart CControl::FocusPart() const
{
    // The list holds one focus part for its focused control, so it is passed on only when that
    // control is this one.
    return HasFocus() ? fOwner.FocusPart() : kControlNoPart;
}

} // namespace NSPlatform
