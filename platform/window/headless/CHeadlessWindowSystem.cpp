/*
 * Runs scripted input and a late window manager against a clock that moves only when told. Script
 * keeps the inputs sorted by time, WaitForInput advances the clock towards the next one, and
 * PumpInput delivers those that are due. Each pump then ends with one framing step, which works
 * through the windows that CHeadlessWindow queued on being shown or hidden.
 */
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
    // The upper bound puts an input behind those of equal time: a new one for 20 goes last in 10,
    // 20, 20, 30.
    const auto pos = std::upper_bound(fScript.begin(), fScript.end(), at,
                                      [](std::uint64_t t, const SScripted& s) { return t < s.at; });
    fScript.insert(pos, SScripted{at, in});
}

void CHeadlessWindowSystem::PumpInput()
{
    while (!fScript.empty() && fScript.front().at <= fHeadlessClock.Microseconds())
    {
        // Copied and removed before delivery, so that the loop holds no reference into the script
        // if handling the input schedules more.
        const SInputEvent in = fScript.front().input;
        fScript.pop_front();
        Deliver(in);
    }
    FrameShownWindows();
}

void CHeadlessWindowSystem::AwaitFraming(CHeadlessWindow* window)
{
    // A second entry would take the window through both framing steps in a single pump.
    if (std::find(fFraming.begin(), fFraming.end(), window) == fFraming.end())
        fFraming.push_back(window);
}

void CHeadlessWindowSystem::Withdraw(CHeadlessWindow* window)
{
    if (std::find(fWithdrawing.begin(), fWithdrawing.end(), window) == fWithdrawing.end())
        fWithdrawing.push_back(window);
}

void CHeadlessWindowSystem::ForgetFraming(const CHeadlessWindow* window)
{
    std::erase(fFraming, window);
    std::erase(fWithdrawing, window);
}

void CHeadlessWindowSystem::FrameShownWindows()
{
    // The list is taken over whole, so a window withdrawn during these deliveries waits for the
    // next pump.
    const std::vector<CHeadlessWindow*> withdrawing = std::move(fWithdrawing);
    fWithdrawing.clear();
    for (CHeadlessWindow* window : withdrawing)
    {
        const std::optional<SPoint> at = window->WithdrawnAt();
        // Placed again by the program, or already shown again: the bare content's move is no
        // longer told.
        if (!at || window->IsShown())
            continue;
        SInputEvent moved;
        moved.type = SInputEvent::EType::kMoved;
        moved.window = window;
        moved.position = *at;
        Deliver(moved);
    }
    // A copy, because ForgetFraming erases from fFraming inside the loop.
    const std::vector<CHeadlessWindow*> framing = fFraming;
    for (CHeadlessWindow* window : framing)
    {
        // The move was delivered in an earlier pump; now the widths become known and the window
        // leaves the queue.
        if (window->Framing() == CHeadlessWindow::EFraming::kMoved)
        {
            window->SetFraming(CHeadlessWindow::EFraming::kFramed);
            ForgetFraming(window);
            continue;
        }
        // The frame's top-left where the content was asked to be (the
        // north-west gravity of X11): for a withdrawn window, where its
        // bare content was put.
        const SFrameWidths frame = FrameWidthsOf(window->Kind());
        const SRect b = window->ClientBounds();
        const SPoint asked = window->WithdrawnAt().value_or(SPoint{b.top, b.left});
        window->SetFraming(CHeadlessWindow::EFraming::kMoved);
        SInputEvent moved;
        moved.type = SInputEvent::EType::kMoved;
        moved.window = window;
        // A new document window asked for at top 100, left 50 is told 122, 51 with the starting
        // widths.
        moved.position = SPoint{static_cast<std::int16_t>(asked.v + frame.top),
                                static_cast<std::int16_t>(asked.h + frame.left)};
        Deliver(moved);
    }
}

void CHeadlessWindowSystem::WaitForInput(std::uint64_t until)
{
    // Stops at the next input if that comes first: with until at 50000 and an input at 20000, the
    // clock goes to 20000. Delivery is left to PumpInput.
    if (!fScript.empty() && fScript.front().at < until)
        until = fScript.front().at;
    fHeadlessClock.AdvanceTo(until);
}

void CHeadlessWindowSystem::SetStandardCursor(EStandardCursor cursor)
{
    // Setting either sort of cursor clears the other, so at most one of the two fields holds a
    // value.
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
    // Kinds without an entry, such as pop-ups, count as frameless.
    return found != fFrameWidths.end() ? found->second : SFrameWidths{};
}

} // namespace NSPlatform
