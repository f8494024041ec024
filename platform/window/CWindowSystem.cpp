/*
 * Turns desktop input into event records and keeps the window order, the focus and the active
 * window that go with them. Input enters at Deliver, which changes window state or pushes records
 * to fQueue; WaitNextEvent and EventAvail pump the input, look in the queue, and then fall back on
 * update records made from the windows' update regions. fOrder is sorted by layer, front first,
 * and the searches for a front window, a window under the mouse or a pending update rely on that.
 * fFocused follows the desktop's focus and fActivated what the program was told; the two may
 * differ.
 */
#include "platform/window/CWindowSystem.h"

#include "platform/draw/CMacRoman.h"
#include "platform/window/CNativeWindow.h"
#include "platform/window/CQuitSignal.h"
#include "platform/window/CStripWindow.h"
#include "platform/window/XWindowSystemError.h"

#include <algorithm>

namespace NSPlatform
{

namespace
{
CWindowSystem* gCurrent = nullptr;
} // namespace

CWindowSystem::CWindowSystem(CClock& clock) : fClock(clock) {}

CWindowSystem::~CWindowSystem()
{
    // Clearing the pointer keeps Current() from returning a destroyed system; an instance that is
    // not the installed one leaves it alone.
    if (gCurrent == this)
        gCurrent = nullptr;
}

CWindowSystem* CWindowSystem::Current()
{
    return gCurrent;
}

void CWindowSystem::Install(CWindowSystem* system)
{
    gCurrent = system;
}

bool CWindowSystem::Owns(const CNativeWindow* window) const
{
    // Compares addresses without following them, so it can be asked about null or about a window
    // that has already gone.
    return window && std::find(fOrder.begin(), fOrder.end(), window) != fOrder.end();
}

// ---- Windows

std::unique_ptr<CNativeWindow> CWindowSystem::NewWindow(const SWindowSpec& spec)
{
    if (spec.kind != EWindowKind::kToolbar)
    {
        std::unique_ptr<CNativeWindow> window = PlatformNewWindow(spec);
        // Read here because FrameWidths is virtual and the base constructor could not reach the
        // backend's version. It is what ReportFrameChanges compares with, so a frame known from
        // the start makes no record.
        window->fReportedFrame = window->FrameWidths();
        return window;
    }
    // Ownership is tested first, so that IsStrip() is not called through null or through a pointer
    // to a window that has gone. A strip cannot host another strip.
    if (!Owns(spec.host) || spec.host->IsStrip())
        throw XWindowSystemError("A strip needs a window of the program to show it.");
    return std::make_unique<CStripWindow>(*this, spec);
}

void CWindowSystem::Register(CNativeWindow* window)
{
    fOrder.push_back(window);
    MoveToFront(window);
}

void CWindowSystem::Unregister(CNativeWindow* window)
{
    // The window leaves the order first, so that the search for the next active window below
    // cannot find it.
    std::erase(fOrder, window);
    fQueue.Forget(window);
    if (fFocused == window)
        fFocused = nullptr;
    if (fActivated == window)
    {
        // Cleared before Activate, which would otherwise push a deactivate record for the window
        // that is going away.
        fActivated = nullptr;
        if (!fSuspended)
            Activate(FrontNonFloatingWindow());
    }
}

int CWindowSystem::Layer(const CNativeWindow* window)
{
    // Front first, as the desktop stacks them: an open menu over everything;
    // a blocking modal window over the floating windows (which leave their
    // layer on the desktop while it is shown); the floating layer over the
    // documents, the pop-ups and the dialogs shown beside the documents.
    switch (window->Kind())
    {
    case EWindowKind::kMenu:
        return 0;
    case EWindowKind::kModal:
        return window->IsBlocking() ? 1 : 3;
    case EWindowKind::kFloating:
    case EWindowKind::kToolbar:
        return 2;
    case EWindowKind::kDocument:
    case EWindowKind::kPopup:
        return 3;
    }
    return 3;
}

void CWindowSystem::MoveToFront(CNativeWindow* window)
{
    std::erase(fOrder, window);
    // A window goes to the front of its own layer.
    const int layer = Layer(window);
    // The first window of the same or a higher layer number marks the place: in an order with
    // layers 0, 2, 3, 3 a window of layer 2 goes in at index 1, ahead of the other one of its
    // layer.
    const auto at = std::find_if(fOrder.begin(), fOrder.end(),
                                 [layer](const CNativeWindow* w) { return Layer(w) >= layer; });
    fOrder.insert(at, window);
}

CNativeWindow* CWindowSystem::FrontWindow() const
{
    const auto it =
        std::find_if(fOrder.begin(), fOrder.end(),
                     [](const CNativeWindow* w) { return w->IsShown() && !w->IsStrip(); });
    return it == fOrder.end() ? nullptr : *it;
}

CNativeWindow* CWindowSystem::FrontNonFloatingWindow() const
{
    const auto it =
        std::find_if(fOrder.begin(), fOrder.end(),
                     [](const CNativeWindow* w) { return w->IsShown() && !w->IsFloating(); });
    return it == fOrder.end() ? nullptr : *it;
}

CNativeWindow* CWindowSystem::WindowAt(SPoint global) const
{
    for (CNativeWindow* w : fOrder)
    {
        const SRect b = w->ClientBounds();
        if (w->IsShown() && !w->IsStrip() && global.h >= b.left && global.h < b.right &&
            global.v >= b.top && global.v < b.bottom)
        {
            // Strips are skipped as windows of their own and found through their host, so that a
            // strip takes the mouse only where its host is the front window at that point.
            CNativeWindow* strip = w->StripAt(global);
            return strip != nullptr ? strip : w;
        }
    }
    return nullptr;
}

void CWindowSystem::Activate(CNativeWindow* window)
{
    // Floating windows never become the active window, so a palette can be clicked while the
    // document stays active. Otherwise the old window's deactivate record goes into the queue
    // before the new window's activate record.
    if (window == fActivated || (window && window->IsFloating()))
        return;
    if (fActivated)
    {
        SEventRecord r = NullRecord();
        r.what = EEventKind::kActivate;
        r.window = fActivated;
        r.modifiers &= static_cast<std::uint16_t>(~kActiveFlag);
        fQueue.Push(r);
    }
    fActivated = window;
    if (window)
    {
        SEventRecord r = NullRecord();
        r.what = EEventKind::kActivate;
        r.window = window;
        r.modifiers |= kActiveFlag;
        fQueue.Push(r);
    }
}

void CWindowSystem::SelectWindow(CNativeWindow* window)
{
    if (!Owns(window))
        return;
    MoveToFront(window);
    if (window->IsStrip())
        return;
    // The focus is noted here only if PlatformSelect returns true; the window becomes the active
    // one either way, unless the program is suspended.
    if (PlatformSelect(window))
    {
        fFocused = window;
        fFocusLostAt.reset();
    }
    if (!fSuspended)
        Activate(window);
}

void CWindowSystem::SendBehind(CNativeWindow* window, CNativeWindow* behind)
{
    // Nothing happens across layers, as that would break the sorting of fOrder. The place of
    // `behind` is looked up after the erase, which may have shifted it.
    if (!Owns(window) || !Owns(behind) || window == behind || Layer(window) != Layer(behind))
        return;
    std::erase(fOrder, window);
    fOrder.insert(std::find(fOrder.begin(), fOrder.end(), behind) + 1, window);
}

void CWindowSystem::WindowShown(CNativeWindow* window)
{
    MoveToFront(window);
}

void CWindowSystem::WindowHidden(CNativeWindow* window)
{
    if (fFocused == window)
        fFocused = nullptr;
    // While suspended the program neither asks for the focus for another window nor changes its
    // active window.
    if (fActivated == window && !fSuspended)
    {
        CNativeWindow* next = FrontNonFloatingWindow();
        if (next && PlatformSelect(next))
            fFocused = next;
        Activate(next);
    }
}

// ---- Focus and suspend

void CWindowSystem::FocusGained(CNativeWindow* window)
{
    fFocusLostAt.reset();
    fFocused = window;
    MoveToFront(window);
    if (fSuspended)
    {
        // Coming back makes one resume record and no activate records: fActivated is set directly,
        // and a floating window leaves it as it was.
        fSuspended = false;
        PlatformActiveChanged();
        if (!window->IsFloating())
            fActivated = window;
        SEventRecord r = NullRecord();
        r.what = EEventKind::kOperatingSystem;
        r.message = kResumeMessage;
        fQueue.Push(r);
        return;
    }
    Activate(window);
}

void CWindowSystem::FocusLost(CNativeWindow* window)
{
    if (fFocused != window)
        return;
    // The loss is only timed here. Going from one window of the program to another can give a loss
    // and then a gain, and a gain within the delay clears the time again, so no suspend is
    // reported.
    fFocused = nullptr;
    fFocusLostAt = fClock.Microseconds();
}

void CWindowSystem::CheckSuspend()
{
    if (!fFocusLostAt || fFocused || fSuspended)
        return;
    // Microseconds become sixtieths of a second: a loss at 1500000 falls in tick 90, and the delay
    // is counted from there. WaitNextEvent works out its wake-up time with the same sum, and the
    // two must stay alike.
    const std::uint64_t due = CClock::TickStart(*fFocusLostAt * 60 / 1000000 + kSuspendDelayTicks);
    if (fClock.Microseconds() < due)
        return;
    fFocusLostAt.reset();
    fSuspended = true;
    PlatformActiveChanged();
    SEventRecord r = NullRecord();
    r.what = EEventKind::kOperatingSystem;
    r.message = kSuspendMessage;
    fQueue.Push(r);
}

// ---- Input

void CWindowSystem::PushWindowChange(CNativeWindow* window, EWindowChange change)
{
    SEventRecord r = NullRecord();
    r.what = EEventKind::kWindowChanged;
    r.window = window;
    r.windowChange = change;
    fQueue.Push(r);
}

void CWindowSystem::Deliver(const SInputEvent& in)
{
    // Input that names a window no longer registered is dropped before the pointer is followed.
    if (in.window && !Owns(in.window))
        return;
    switch (in.type)
    {
    case SInputEvent::EType::kMouseButton:
    case SInputEvent::EType::kMouseMotion:
    case SInputEvent::EType::kWheel:
    {
        // In relative motion the translator's own position counts, not the one the desktop
        // reports.
        const SPoint at =
            fTranslator.IsRelativeMotion() ? fTranslator.MousePosition() : in.position;
        CNativeWindow* target = in.window ? in.window : WindowAt(at);
        // The desktop names the host: the mouse over a strip is the strip's.
        if (CNativeWindow* strip = target ? target->StripAt(at) : nullptr)
            target = strip;
        fTranslator.Translate(in, target, fClock.Ticks(), fQueue);
        return;
    }
    case SInputEvent::EType::kKey:
    case SInputEvent::EType::kModifiers:
        fTranslator.Translate(in, nullptr, fClock.Ticks(), fQueue);
        return;
    case SInputEvent::EType::kFocusGained:
        if (in.window)
            FocusGained(in.window);
        return;
    case SInputEvent::EType::kFocusLost:
        if (in.window)
            FocusLost(in.window);
        return;
    case SInputEvent::EType::kMoved:
        // A hidden window keeps its place: a window manager that withdraws
        // a framed window puts the bare content where the frame was (the
        // reference point of its gravity), so that the content reported
        // then is the frame's place, which shows nothing of where the
        // window is.
        if (in.window && in.window->IsShown())
        {
            const SRect b = in.window->ClientBounds();
            if (b.left == in.position.h && b.top == in.position.v)
                return;
            const SRect moved{in.position.v, in.position.h,
                              static_cast<std::int16_t>(in.position.v + (b.bottom - b.top)),
                              static_cast<std::int16_t>(in.position.h + (b.right - b.left))};
            in.window->TakeManagerBounds(moved);
            PushWindowChange(in.window, EWindowChange::kMoved);
        }
        return;
    case SInputEvent::EType::kResized:
        if (in.window)
        {
            const SRect b = in.window->ClientBounds();
            const SRect asked{b.top, b.left, static_cast<std::int16_t>(b.top + in.size.v),
                              static_cast<std::int16_t>(b.left + in.size.h)};
            if (asked == b)
                return;
            // The manager may ask for a size outside the limits. With a minimum width of 200 and a
            // window 200 wide, a request for 150 is held at 200: the desktop is told the held
            // bounds, and no record is made because nothing changed.
            const SRect held = in.window->TakeManagerBounds(asked);
            if (!(held == asked))
                in.window->PlatformSetBounds(held);
            if (!(held == b))
                PushWindowChange(in.window, EWindowChange::kResized);
        }
        return;
    case SInputEvent::EType::kCloseBox:
        // Reported for a window without a close box too: the desktop's frame
        // offers one on every window, and a dialog answers it as it answers
        // Escape (the framework decides what the button means).
        if (in.window)
            PushWindowChange(in.window, EWindowChange::kCloseBox);
        return;
    case SInputEvent::EType::kExposed:
        // The surface still holds its pixels, so an exposure only needs them presented again; the
        // update region stays as it is.
        if (in.window)
            in.window->MarkDrawn(CBandRegion(in.window->Surface().Bounds()));
        return;
    case SInputEvent::EType::kQuit:
    {
        SEventRecord r = NullRecord();
        r.what = EEventKind::kHighLevel;
        r.message = kCoreEventClass;
        r.highLevelID = kQuitEventID;
        fQueue.Push(r);
        return;
    }
    case SInputEvent::EType::kMounted:
        // The record's 16 bits of drive number cannot name a mount the
        // kernel numbered higher; such a mount is not reported.
        if (in.volumeID <= 0xFFFF)
        {
            SEventRecord r = NullRecord();
            r.what = EEventKind::kDisk;
            r.message = in.volumeID;
            fQueue.Push(r);
        }
        return;
    }
}

void CWindowSystem::PumpAll()
{
    if (CQuitSignal::TakeRequest())
    {
        SInputEvent quit;
        quit.type = SInputEvent::EType::kQuit;
        Deliver(quit);
    }
    // The suspend check comes last, so that a focus gain delivered by this pump cancels a suspend
    // that has just come due.
    PumpInput();
    ReportFrameChanges();
    CheckSuspend();
}

void CWindowSystem::ReportFrameChanges()
{
    for (CNativeWindow* window : fOrder)
    {
        if (window->IsStrip())
            continue;
        const SFrameWidths told = window->FrameWidths();
        if (told == window->fReportedFrame)
            continue;
        // Remembered as it is reported, so that a frame change makes one record and not one at
        // each pump.
        window->fReportedFrame = told;
        PushWindowChange(window, EWindowChange::kFramed);
    }
}

// ---- Events

SEventRecord CWindowSystem::NullRecord() const
{
    SEventRecord r;
    r.when = fClock.Ticks();
    r.where = MousePosition();
    r.modifiers = CurrentKeyModifiers();
    return r;
}

bool CWindowSystem::TakeUpdate(std::uint16_t mask, SEventRecord& out) const
{
    if (!(mask & EventMaskBit(EEventKind::kUpdate)))
        return false;
    // Update records are made on the spot and not queued: until BeginUpdate or Validate empties
    // its region, the same window is reported again at the next call. The front window comes
    // first.
    for (CNativeWindow* w : fOrder)
    {
        if (w->IsShown() && !w->UpdateRegion().IsEmpty())
        {
            out = NullRecord();
            out.what = EEventKind::kUpdate;
            out.window = w;
            return true;
        }
    }
    return false;
}

bool CWindowSystem::WaitNextEvent(std::uint16_t mask, std::uint32_t sleepTicks, SEventRecord& out)
{
    // What was drawn since the last call reaches the screen before the program waits.
    for (CNativeWindow* w : fOrder)
        w->Present();
    const std::uint64_t start = fClock.Microseconds();
    // Ticks become microseconds: a sleep of 30 ticks ends 500000 after the start.
    const std::uint64_t deadline = start + std::uint64_t(sleepTicks) * 1000000 / 60;
    for (;;)
    {
        PumpAll();
        if (fQueue.Take(mask, out) || TakeUpdate(mask, out))
            return true;
        // A posted null ends the wait early, but only after the queue and the updates had nothing
        // to give.
        if (fNullPosted)
        {
            fNullPosted = false;
            break;
        }
        const std::uint64_t now = fClock.Microseconds();
        if (now >= deadline)
            break;
        std::uint64_t wake = deadline;
        // A pending suspend has to wake the loop even if the caller sleeps for longer, or its
        // record would come late.
        if (fFocusLostAt && !fSuspended)
            wake = std::min(wake,
                            CClock::TickStart(*fFocusLostAt * 60 / 1000000 + kSuspendDelayTicks));
        // The suspend time may already have passed since the check in PumpAll; the wait then ends
        // at once instead of being given a time in the past.
        WaitForInput(std::max(wake, now));
    }
    out = NullRecord();
    return false;
}

bool CWindowSystem::EventAvail(std::uint16_t mask, SEventRecord& out)
{
    PumpAll();
    // Peek leaves the record in the queue for a later WaitNextEvent. Unlike that call, this one
    // neither presents nor waits.
    if (fQueue.Peek(mask, out) || TakeUpdate(mask, out))
        return true;
    out = NullRecord();
    return false;
}

void CWindowSystem::FlushEvents(std::uint16_t mask)
{
    // Pumped first, so that input already waiting at the desktop falls under the flush as well.
    PumpAll();
    fQueue.Flush(mask);
}

// ---- Mouse and cursor

SPoint CWindowSystem::MousePosition() const
{
    return fTranslator.MousePosition();
}

bool CWindowSystem::IsMouseButtonDown() const
{
    return fTranslator.IsButtonDown();
}

void CWindowSystem::HideCursor()
{
    // Calls nest, and only the first hide and the last show reach the desktop: after two hides and
    // one show the cursor is still hidden. A show without a hide does nothing.
    if (fHideCount++ == 0)
        PlatformShowCursor(false);
}

void CWindowSystem::ShowCursor()
{
    if (fHideCount == 0)
        return;
    if (--fHideCount == 0)
        PlatformShowCursor(true);
}

void CWindowSystem::WarpMouse(SPoint global)
{
    // The translator learns of the new position before the desktop is asked to move the pointer.
    fTranslator.Warped(global);
    PlatformWarpMouse(global);
}

void CWindowSystem::SetRelativeMotion(bool on)
{
    if (on == fTranslator.IsRelativeMotion())
        return;
    if (on)
    {
        // The front window is selected before the mode changes, unless it already has the focus.
        CNativeWindow* front = FrontWindow();
        if (front && fFocused != front)
            SelectWindow(front);
    }
    fTranslator.SetRelativeMotion(on);
    PlatformSetRelativeMotion(on);
}

// ---- Clipboard

void CWindowSystem::SetClipboardText(std::string_view macRoman)
{
    PlatformSetClipboard(CMacRoman::ToUtf8(macRoman));
}

std::string CWindowSystem::ClipboardText() const
{
    return CMacRoman::FromUtf8(PlatformClipboard());
}

} // namespace NSPlatform
