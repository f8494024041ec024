#pragma once

#include "platform/controls/CControl.h"

namespace NSPlatform
{

// A progress bar (definition 80): a framed well filled from the left with
// the accent colour in proportion to the value within [minimum, maximum].
// Indeterminate (data tag kControlProgressBarIndeterminateTag, one byte 0
// or 1), it shows stripes moving to the right instead: `Idle` moves them
// one pixel every kTicksPerStep ticks of the window system's clock. It has
// no parts.
class CProgressBarControl : public CControl
{
public:
    static constexpr int kStripeWidth = 6;
    static constexpr std::uint32_t kTicksPerStep = 2;

    static std::unique_ptr<CControl> Make(CControlList& owner, const SControlSpec& spec);

    CProgressBarControl(CControlList& owner, const SControlSpec& spec);

    bool IsIndeterminate() const { return fIndeterminate; }

protected:
    void DrawControl(CPort& port) override;
    ControlPart PartAt(SPoint local) const override;
    EControlStatus GetKindData(FourCharCode tag, std::span<std::uint8_t> buffer,
                               std::size_t& size) const override;
    EControlStatus SetKindData(FourCharCode tag, std::span<const std::uint8_t> data) override;
    void Idle() override;

private:
    int PhaseNow() const;

    bool fIndeterminate = false;
    int fPhase = 0; // 0 .. 2 * kStripeWidth - 1: how far the stripes moved
};

} // namespace NSPlatform
