/*
 * Paints a bar either filled in proportion to the value or covered with moving stripes. The stripe
 * position comes from the window system's clock, not from a count of idle calls: idling stores a
 * new phase and asks for a redraw, and drawing uses the stored phase. A late idle call therefore
 * skips ahead instead of slowing the movement.
 */
#include "platform/controls/CProgressBarControl.h"

#include "platform/controls/CControlLook.h"
#include "platform/controls/ControlData.h"
#include "platform/window/CNativeWindow.h"
#include "platform/window/CWindowSystem.h"

namespace NSPlatform
{

namespace
{
// The lighter stripes of the indeterminate bar.
SColor LightAccent(bool active)
{
    return active ? SColor{0xA8A8, 0xC4C4, 0xF0F0} : SColor{0xD8D8, 0xE0E0, 0xF0F0};
}
} // namespace

std::unique_ptr<CControl> CProgressBarControl::Make(CControlList& owner, const SControlSpec& spec)
{
    return std::make_unique<CProgressBarControl>(owner, spec);
}

CProgressBarControl::CProgressBarControl(CControlList& owner, const SControlSpec& spec)
    : CControl(owner, spec)
{
}

int CProgressBarControl::PhaseNow() const
{
    const std::uint32_t ticks = Window().System().Clock().Ticks();
    // One step lasts two ticks and the pattern repeats after 12 pixels: at tick 50 the step is 25
    // and the phase 1.
    return static_cast<int>(ticks / kTicksPerStep % (2 * kStripeWidth));
}

void CProgressBarControl::DrawControl(CPort& port)
{
    const SPixelRect r = PixelBounds();
    if (r.IsEmpty())
        return;
    const bool active = IsActive();
    CControlLook::Outline(port, r, CControlLook::Frame(active));
    const SPixelRect inner = r.Inset(1);
    if (inner.IsEmpty())
        return;
    CControlLook::Fill(port, inner, CControlLook::Well());
    if (fIndeterminate)
    {
        // Stripes kStripeWidth wide, moved right by the phase.
        for (int x = inner.left; x < inner.right; ++x)
        {
            // The phase is at most 11, so adding 12 keeps the left side of the remainder from
            // going negative. With phase 3, column 0 gives 9 and is light, while column 3 gives 0
            // and starts a dark stripe.
            const int at = (x - inner.left - fPhase + 2 * kStripeWidth) % (2 * kStripeWidth);
            CControlLook::Fill(port, SPixelRect{x, inner.top, x + 1, inner.bottom},
                               at < kStripeWidth ? CControlLook::Accent(active)
                                                 : LightAccent(active));
        }
        return;
    }
    // The subtraction is done in 64 bits, as two far-apart 32-bit limits could overflow. An empty
    // or reversed range leaves the well unfilled.
    const std::int64_t range = std::int64_t(Maximum()) - Minimum();
    if (range <= 0)
        return;
    const std::int64_t done = std::int64_t(Value()) - Minimum();
    // Multiplying before dividing keeps the fraction, which is then cut off: 98 pixels at 50 of
    // 200 give 24.
    const int width = static_cast<int>(inner.Width() * done / range);
    CControlLook::Fill(port, SPixelRect{inner.left, inner.top, inner.left + width, inner.bottom},
                       CControlLook::Accent(active));
}

ControlPart CProgressBarControl::PartAt(SPoint) const
{
    return kControlNoPart;
}

EControlStatus CProgressBarControl::GetKindData(FourCharCode tag, std::span<std::uint8_t> buffer,
                                                std::size_t& size) const
{
    if (tag == kControlProgressBarIndeterminateTag)
        return ControlData::GetFlag(fIndeterminate, buffer, size);
    return CControl::GetKindData(tag, buffer, size);
}

EControlStatus CProgressBarControl::SetKindData(FourCharCode tag,
                                                std::span<const std::uint8_t> data)
{
    if (tag != kControlProgressBarIndeterminateTag)
        return CControl::SetKindData(tag, data);
    const bool was = fIndeterminate;
    const EControlStatus status = ControlData::SetFlag(fIndeterminate, data);
    if (fIndeterminate != was)
    {
        // Taking the phase now makes the first striped picture match the clock instead of showing
        // a position left from earlier.
        fPhase = PhaseNow();
        Redraw();
    }
    return status;
}

void CProgressBarControl::Idle()
{
    if (!fIndeterminate || !IsVisible())
        return;
    const int phase = PhaseNow();
    // Idle calls within the same step cause no redraw.
    if (phase == fPhase)
        return;
    fPhase = phase;
    Redraw();
}

} // namespace NSPlatform
