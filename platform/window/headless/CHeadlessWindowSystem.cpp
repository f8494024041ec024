#include "platform/window/headless/CHeadlessWindowSystem.h"

#include "platform/window/headless/CHeadlessWindow.h"

#include <algorithm>

namespace NSPlatform
{

CHeadlessWindowSystem::CHeadlessWindowSystem(CHeadlessClock& clock)
    : CWindowSystem(clock), fHeadlessClock(clock)
{
}

std::unique_ptr<CNativeWindow> CHeadlessWindowSystem::PlatformNewWindow(const SWindowSpec& spec)
{
    return std::make_unique<CHeadlessWindow>(*this, spec);
}

void CHeadlessWindowSystem::Script(const SInputEvent& in, std::optional<std::uint32_t> tick)
{
    const std::uint64_t at = tick ? CClock::TickStart(*tick) : fHeadlessClock.Microseconds();
    const auto pos = std::upper_bound(fScript.begin(), fScript.end(), at,
                                      [](std::uint64_t t, const SScripted& s) { return t < s.at; });
    fScript.insert(pos, SScripted{at, in});
}

void CHeadlessWindowSystem::PumpInput()
{
    while (!fScript.empty() && fScript.front().at <= fHeadlessClock.Microseconds())
    {
        const SInputEvent in = fScript.front().input;
        fScript.pop_front();
        Deliver(in);
    }
}

void CHeadlessWindowSystem::WaitForInput(std::uint64_t until)
{
    if (!fScript.empty() && fScript.front().at < until)
        until = fScript.front().at;
    fHeadlessClock.AdvanceTo(until);
}

void CHeadlessWindowSystem::SetStandardCursor(EStandardCursor cursor)
{
    fStandardCursor = cursor;
    fCursorImage.reset();
}

void CHeadlessWindowSystem::SetCursorImage(const CCursorImages::SCursorImage& image)
{
    fStandardCursor.reset();
    fCursorImage = image;
}

void CHeadlessWindowSystem::SetFrameWidths(EWindowKind kind, SFrameWidths widths)
{
    fFrameWidths[kind] = widths;
}

SFrameWidths CHeadlessWindowSystem::FrameWidthsOf(EWindowKind kind) const
{
    const auto found = fFrameWidths.find(kind);
    return found != fFrameWidths.end() ? found->second : SFrameWidths{};
}

} // namespace NSPlatform
