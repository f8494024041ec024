/*
 * Runs the SDL window system on a real X display and checks its results against SDL and the X
 * server. A global test environment opens one desktop for all fixture tests, and each test starts
 * by flushing leftover records. Input is pushed into SDL's queue as synthetic events, or the
 * pointer is moved over a second X connection; records then come back through WaitNextEvent,
 * mostly gathered by Collect. A closing event pushed last often serves as the sign that everything
 * before it has been read. SDL and X put the horizontal first, SPoint and SRect the vertical.
 */
#include "platform/clock/CSteadyClock.h"
#include "platform/draw/CPort.h"
#include "platform/draw/CRaster.h"
#include "platform/draw/CScreens.h"
#include "platform/menus/CMenuLayout.h"
#include "platform/menus/CMenuTracker.h"
#include "platform/menus/CNativeMenu.h"
#include "platform/window/CNativeWindow.h"
#include "platform/window/XWindowSystemError.h"
#include "platform/window/sdl/CSdlWindow.h"
#include "platform/window/sdl/CSdlWindowSystem.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

// Last: Xlib's macros (None, Bool) would clash with names above.
#include <SDL_syswm.h>
#include <X11/Xlib.h>

using namespace NSPlatform;

namespace
{
// The cast is unchecked: w must have been made by the SDL desktop.
SDL_Window* Sdl(CNativeWindow& w)
{
    return static_cast<CSdlWindow&>(w).SdlWindow();
}

// Reads back a pixel of SDL's window surface, the place presenting copies to, and not the window's
// own drawing surface. The coordinates are relative to the content and must not be negative.
SColor ScreenPixel(CNativeWindow& w, int x, int y)
{
    SDL_Surface* screen = SDL_GetWindowSurface(Sdl(w));
    // Without a surface, or past its edges, the answer is a colour that no test draws, so the
    // comparison fails instead of reading foreign memory.
    if (!screen || x >= screen->w || y >= screen->h)
        return SColor{1, 2, 3};
    Uint32 pixel = 0;
    // Rows are pitch bytes apart, which can be more than the width times the pixel size.
    const auto* row = static_cast<const Uint8*>(screen->pixels) + y * screen->pitch;
    // The pixel size depends on the display, so just that many bytes are copied; SDL_GetRGB then
    // sorts out the channels by the surface's format.
    std::memcpy(&pixel, row + x * screen->format->BytesPerPixel, screen->format->BytesPerPixel);
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(pixel, screen->format, &r, &g, &b);
    return SColor::FromBytes(r, g, b);
}
} // namespace

// One desktop for the whole run, opened once like a program opens it.
std::unique_ptr<CSdlWindowSystem> gDesktop;

class SdlEnvironment : public ::testing::Environment
{
public:
    void SetUp() override { gDesktop = std::make_unique<CSdlWindowSystem>(CSteadyClock::Get()); }
    // Closes the desktop while main is still running, ahead of the destruction of static objects.
    void TearDown() override { gDesktop.reset(); }
};

// GoogleTest owns the environment.
const ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new SdlEnvironment);

class SdlDesktop : public ::testing::Test
{
protected:
    CSdlWindowSystem& fSystem = Desktop();

    // Called while the fixture is being constructed. Throwing there makes GoogleTest report a
    // failed test, where binding the reference to an empty pointer would be undefined.
    static CSdlWindowSystem& Desktop()
    {
        if (!gDesktop)
            throw std::runtime_error("the display could not be opened");
        return *gDesktop;
    }

    // The desktop outlives each test, so records left by an earlier one must not be counted in the
    // next.
    void SetUp() override { fSystem.FlushEvents(kEveryEventMask); }

    // The caller owns the window, and letting go of the pointer closes it. Tests hold it in a
    // local variable, so it is gone before the next test.
    std::unique_ptr<CNativeWindow> Window(SRect bounds, EWindowKind kind = EWindowKind::kDocument)
    {
        SWindowSpec spec;
        spec.kind = kind;
        spec.bounds = bounds;
        spec.title = "Test \xA5";
        auto w = fSystem.NewWindow(spec);
        w->Show();
        return w;
    }

    // Records until `enough` says so, for at most 5 s of real time.
    std::vector<SEventRecord>
    Collect(const std::function<bool(const std::vector<SEventRecord>&)>& enough)
    {
        std::vector<SEventRecord> records;
        const std::uint64_t end = fSystem.Clock().Milliseconds() + 5000;
        // An update record comes again until BeginUpdate is called, which these tests do not do;
        // let through, it would crowd out the wait for input.
        const std::uint16_t mask = kEveryEventMask & ~EventMaskBit(EEventKind::kUpdate);
        while (!enough(records) && fSystem.Clock().Milliseconds() < end)
        {
            SEventRecord r;
            // The short wait returns often enough for the condition and the deadline to be looked
            // at again. At the deadline the records so far are returned and the caller's own
            // checks fail.
            if (fSystem.WaitNextEvent(mask, 3, r))
                records.push_back(r);
        }
        return records;
    }

    static std::function<bool(const std::vector<SEventRecord>&)> Has(EEventKind kind)
    {
        // The kind is captured by value, because the returned function is used after this call has
        // ended.
        return [kind](const std::vector<SEventRecord>& rs)
        {
            return std::any_of(rs.begin(), rs.end(),
                               [kind](const SEventRecord& r) { return r.what == kind; });
        };
    }
};

TEST(SdlNoDisplay, RefusesWithAMessageInsteadOfAnInvisibleDriver)
{
    // Copied into a string, since the pointer getenv returns need not stay valid once the variable
    // is removed.
    const std::string display = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
    unsetenv("DISPLAY");
    try
    {
        // A second system beside the shared desktop; its constructor must throw before it yields
        // an object.
        CSdlWindowSystem system(CSteadyClock::Get());
        ADD_FAILURE() << "opened without a display";
    }
    catch (const XWindowSystemError& e)
    {
        EXPECT_NE(std::string(e.what()).find("No display"), std::string::npos) << e.what();
    }
    // The later tests open X connections by this variable, so it has to be put back.
    setenv("DISPLAY", display.c_str(), 1);
}

TEST_F(SdlDesktop, ScreensAreTheDisplaysAt32Bits)
{
    ASSERT_NE(CScreens::Main(), nullptr);
    EXPECT_EQ(CScreens::Main()->depth, 32);
    // The tests expect a display of exactly this size; the rectangle ends at its width and height.
    EXPECT_EQ(CScreens::Main()->bounds, (SPixelRect{0, 0, 1280, 1024}));
}

TEST_F(SdlDesktop, PresentedPixelsAreWhatWasDrawn)
{
    auto w = Window(SRect{20, 30, 100, 150});
    {
        CPort port(&w->Surface());
        port.SetForeColor(SColor::FromBytes(0x20, 0x40, 0x80));
        CRaster::FillRect(port, SPixelRect{0, 0, 120, 80});
        port.SetForeColor(SColor::FromBytes(0xFF, 0xCC, 0x00));
        CRaster::FillRect(port, SPixelRect{10, 10, 30, 20});
    }
    // The same area as the first fill, 120 wide and 80 high, written with top and left first.
    w->MarkDrawn(SRect{0, 0, 80, 120});
    SEventRecord r;
    // Mask 0 takes no record, but the call still presents the marked area.
    fSystem.WaitNextEvent(0, 0, r);
    EXPECT_EQ(ScreenPixel(*w, 0, 0), SColor::FromBytes(0x20, 0x40, 0x80));
    // The last pixel of the content, which would be missed if the copy stopped one short.
    EXPECT_EQ(ScreenPixel(*w, 119, 79), SColor::FromBytes(0x20, 0x40, 0x80));
    EXPECT_EQ(ScreenPixel(*w, 15, 12), SColor::FromBytes(0xFF, 0xCC, 0x00));

    // Only the drawn area is copied (after what the desktop's expose asked
    // for has gone out).
    w->Present();
    {
        CPort port(&w->Surface());
        port.SetForeColor(SColor::FromBytes(0, 0xFF, 0));
        CRaster::FillRect(port, SPixelRect{0, 0, 120, 80});
    }
    // The whole surface is green now but just its first 10 by 10 are marked, so the pixel at 50,
    // 50 must keep the earlier blue on the screen.
    w->MarkDrawn(SRect{0, 0, 10, 10});
    w->Present();
    EXPECT_EQ(ScreenPixel(*w, 5, 5), SColor::FromBytes(0, 0xFF, 0));
    EXPECT_EQ(ScreenPixel(*w, 50, 50), SColor::FromBytes(0x20, 0x40, 0x80));
}

TEST_F(SdlDesktop, AMenuWindowSitsExactlyWhereAskedWithoutAFrameInFrontOfTheOthers)
{
    auto document = Window(SRect{100, 100, 300, 400});
    auto menu = Window(SRect{150, 250, 250, 370}, EWindowKind::kMenu);
    EXPECT_EQ(menu->FrameWidths().top, 0);
    EXPECT_EQ(menu->FrameWidths().left, 0);
    EXPECT_EQ(menu->ClientBounds(), (SRect{150, 250, 250, 370}));
    int x = 0, y = 0;
    // SDL is asked as well, so that the place is confirmed apart from the bounds the window itself
    // remembers.
    SDL_GetWindowPosition(Sdl(*menu), &x, &y);
    EXPECT_EQ(x, 250);
    EXPECT_EQ(y, 150);
    EXPECT_TRUE(SDL_GetWindowFlags(Sdl(*menu)) & SDL_WINDOW_POPUP_MENU);
    EXPECT_EQ(fSystem.FrontWindow(), menu.get());
    {
        CPort port(&menu->Surface());
        port.SetForeColor(SColor::FromBytes(0x10, 0x80, 0x30));
        CRaster::FillRect(port, SPixelRect{0, 0, 120, 100});
    }
    menu->MarkDrawn(SRect{0, 0, 100, 120});
    SEventRecord r;
    fSystem.WaitNextEvent(0, 0, r);
    EXPECT_EQ(ScreenPixel(*menu, 60, 50), SColor::FromBytes(0x10, 0x80, 0x30));
}

TEST_F(SdlDesktop, APopUpMenuIsChosenFromWithTheMouse)
{
    auto document = Window(SRect{100, 100, 400, 500});
    CNativeMenu menu(900, "Pop");
    for (const char* text : {"One", "Two", "Three"})
        menu.AppendItem(text);
    const CMenuLayout layout(menu);
    // The menu opens with the top of item 1 at 200 down and 300 across. Moving the layout by 300
    // and by 200 less that item's top puts item 2 in screen coordinates.
    const SPixelRect two = layout.ItemRect(2).Offset(300, 200 - layout.ItemRect(1).top);
    // The menu's window does not exist yet, so the click names the document although its point
    // lies over the menu.
    const Uint32 id = SDL_GetWindowID(Sdl(*document));
    for (const bool down : {true, false})
    {
        SDL_Event click = {};
        click.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        click.button.windowID = id;
        click.button.button = SDL_BUTTON_LEFT;
        click.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        // The middle of item 2, less the document's left edge at 100, because SDL counts from the
        // window's content.
        click.button.x = (two.left + two.right) / 2 - 100;
        click.button.y = (two.top + two.bottom) / 2 - 100;
        // Queued in advance, since PopUpMenuSelect returns when the choice has been made and
        // leaves no moment to push a click.
        SDL_PushEvent(&click);
    }
    // The button is up when the menu opens: it stays open, and the click
    // over its second item chooses it.
    CWindowSystem::Install(&fSystem);
    EXPECT_EQ(CMenuTracker::PopUpMenuSelect(menu, SPoint{200, 300}, 1), (SMenuChoice{900, 2}));
    CWindowSystem::Install(nullptr);
    // The menu's window must be gone once the choice is made.
    for (CNativeWindow* w : fSystem.Windows())
        EXPECT_NE(w->Kind(), EWindowKind::kMenu);
}

TEST_F(SdlDesktop, SyntheticInputArrivesAsRecords)
{
    auto w = Window(SRect{40, 50, 140, 250});
    const Uint32 id = SDL_GetWindowID(Sdl(*w));

    SDL_Event key = {};
    key.type = SDL_KEYDOWN;
    key.key.windowID = id;
    key.key.state = SDL_PRESSED;
    key.key.keysym.scancode = SDL_SCANCODE_Q;
    key.key.keysym.sym = SDLK_q;
    // Control is the command key for ordinary letters, but stays control for Tab, as the second
    // press shows.
    key.key.keysym.mod = KMOD_LCTRL;
    SDL_PushEvent(&key);
    // The event is reused: window, state and modifier carry over from the press before.
    key.key.keysym.scancode = SDL_SCANCODE_TAB;
    key.key.keysym.sym = SDLK_TAB;
    SDL_PushEvent(&key);
    key.key.keysym.scancode = SDL_SCANCODE_A;
    key.key.keysym.sym = SDLK_a;
    key.key.keysym.mod = KMOD_LSHIFT;
    SDL_PushEvent(&key);
    // SDL reports typed text apart from the key press. It adds no record of its own but replaces
    // the character of the press before it.
    SDL_Event text = {};
    text.type = SDL_TEXTINPUT;
    text.text.windowID = id;
    std::strcpy(text.text.text, "\xC3\x84"); // Ä
    SDL_PushEvent(&text);
    // A release brings no text, yet its record must name the same character as the press, so that
    // has to be remembered.
    key.type = SDL_KEYUP;
    key.key.state = SDL_RELEASED;
    SDL_PushEvent(&key);

    SDL_Event click = {};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.windowID = id;
    click.button.button = SDL_BUTTON_RIGHT;
    click.button.state = SDL_PRESSED;
    click.button.x = 5;
    click.button.y = 6;
    SDL_PushEvent(&click);

    SDL_Event wheel = {};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.windowID = id;
    wheel.wheel.y = 1;
    wheel.wheel.preciseY = 1.0f;
    SDL_PushEvent(&wheel);

    SDL_Event close = {};
    close.type = SDL_WINDOWEVENT;
    close.window.windowID = id;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    // Pushed last: its record tells Collect that all the input before it has been read.
    SDL_PushEvent(&close);

    const auto r = Collect(Has(EEventKind::kWindowChanged));
    std::vector<SEventRecord> input;
    // Activation, suspend and resume, and drags can arise from the desktop itself at any moment,
    // so they are left out before counting.
    for (const auto& e : r)
        if (e.what != EEventKind::kActivate && e.what != EEventKind::kOperatingSystem &&
            e.what != EEventKind::kMouseDrag)
            input.push_back(e);
    // Eight events were pushed, but the text joins its key press, which leaves seven records.
    ASSERT_EQ(input.size(), 7u);
    EXPECT_EQ(input[0].what, EEventKind::kKeyDown);
    EXPECT_EQ(input[0].modifiers, kCommandKey);
    // Key codes are the Mac's virtual ones, not SDL scancodes: 12 is Q, 48 is Tab and 0 is A.
    EXPECT_EQ(input[0].KeyCode(), 12);
    EXPECT_EQ(input[0].Character(), 'q');
    EXPECT_EQ(input[1].modifiers, kControlKey) << "Ctrl+Tab is control+Tab";
    EXPECT_EQ(input[1].KeyCode(), 48);
    EXPECT_EQ(input[2].modifiers, kShiftKey);
    EXPECT_EQ(input[2].KeyCode(), 0);
    EXPECT_EQ(input[2].Character(), 0x80) << "the text that came with the key, in Mac Roman";
    EXPECT_EQ(input[3].what, EEventKind::kKeyUp);
    EXPECT_EQ(input[3].Character(), 0x80);
    EXPECT_EQ(input[4].what, EEventKind::kMouseDown);
    EXPECT_TRUE(input[4].modifiers & kControlKey) << "a right click is a control-click";
    // The content begins at 40 down and 50 across, so the click at 5, 6 is at 40 + 6 = 46 down and
    // 50 + 5 = 55 across.
    EXPECT_EQ(input[4].where, (SPoint{46, 55}));
    EXPECT_EQ(input[4].window, w.get());
    EXPECT_EQ(input[5].what, EEventKind::kMouseWheel);
    EXPECT_EQ(input[5].wheelDelta, 120);
    EXPECT_EQ(input[5].window, w.get());
    EXPECT_EQ(input[6].windowChange, EWindowChange::kCloseBox);
}

TEST_F(SdlDesktop, WheelFractionsAddUpPerWindow)
{
    auto a = Window(SRect{40, 50, 140, 250});
    auto b = Window(SRect{40, 300, 140, 500});
    const auto wheel = [](CNativeWindow& w, float notches)
    {
        SDL_Event e = {};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.windowID = SDL_GetWindowID(Sdl(w));
        e.wheel.preciseY = notches;
        SDL_PushEvent(&e);
    };
    // Window a collects 0.5 + 0.25 + 0.25 = 1 notch and b 0.5 - 0.25 = 0.25. With one shared sum
    // the second event would already complete a notch, for b.
    wheel(*a, 0.5f);
    wheel(*b, 0.5f);
    wheel(*a, 0.25f);
    wheel(*b, -0.25f);
    wheel(*a, 0.25f);
    // Ends the collecting, since fractions alone need not give any record to wait for.
    SDL_Event close = {};
    close.type = SDL_WINDOWEVENT;
    close.window.windowID = SDL_GetWindowID(Sdl(*b));
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    SDL_PushEvent(&close);

    std::vector<SEventRecord> wheels;
    for (const auto& e : Collect(Has(EEventKind::kWindowChanged)))
        if (e.what == EEventKind::kMouseWheel)
            wheels.push_back(e);
    ASSERT_EQ(wheels.size(), 1u) << "halves of two windows make no notch";
    EXPECT_EQ(wheels[0].window, a.get());
    EXPECT_EQ(wheels[0].wheelDelta, 120);
}

TEST_F(SdlDesktop, FocusMovingBetweenOwnWindowsIsNoSuspend)
{
    auto a = Window(SRect{0, 0, 50, 50});
    auto b = Window(SRect{0, 100, 50, 150});
    // The order in which a desktop reports a switch: a gains the focus, a loses it, b gains it.
    // Between the last two no window has it.
    SDL_Event e = {};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = SDL_GetWindowID(Sdl(*a));
    e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    SDL_PushEvent(&e);
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&e);
    e.window.windowID = SDL_GetWindowID(Sdl(*b));
    e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    SDL_PushEvent(&e);
    // Three activation records are awaited: a on, a off, b on.
    const auto r = Collect(
        [&](const std::vector<SEventRecord>& rs)
        {
            return std::count_if(rs.begin(), rs.end(),
                                 [](const SEventRecord& x)
                                 { return x.what == EEventKind::kActivate; }) >= 3;
        });
    // Let the suspend delay pass: still no suspend.
    SEventRecord extra;
    // A suspend is held back for a moment after the focus is lost, so stopping at once could miss
    // one that comes late.
    const std::uint64_t end = fSystem.Clock().Milliseconds() + 100;
    std::vector<SEventRecord> later;
    while (fSystem.Clock().Milliseconds() < end)
        if (fSystem.WaitNextEvent(kEveryEventMask & ~EventMaskBit(EEventKind::kUpdate), 1, extra))
            later.push_back(extra);
    for (const auto& x : later)
        EXPECT_NE(x.what, EEventKind::kOperatingSystem);
    // The first batch is checked too, as a suspend could have arrived while the activations were
    // gathered.
    for (const auto& x : r)
        EXPECT_NE(x.what, EEventKind::kOperatingSystem);
    EXPECT_TRUE(fSystem.IsActive());
    EXPECT_EQ(fSystem.FocusedWindow(), b.get());
}

TEST_F(SdlDesktop, ClipboardCrossesTheEdge)
{
    auto w = Window(SRect{0, 0, 50, 50});
    fSystem.SetClipboardText("Gain\r\xA5 Level");
    char* raw = SDL_GetClipboardText();
    ASSERT_NE(raw, nullptr);
    // Outside the program the text is UTF-8 with LF: the CR has become a line feed, and the Mac
    // Roman bullet A5 the three bytes E2 80 A2.
    EXPECT_STREQ(raw, "Gain\n\xE2\x80\xA2 Level");
    SDL_free(raw);
    // Reading it back turns both changes round, so the program sees its own bytes.
    EXPECT_EQ(fSystem.ClipboardText(), "Gain\r\xA5 Level");
}

// Another client (a warp, a device without raw motion) moves the pointer:
// its position is the desktop's at once, without an event read.
TEST_F(SdlDesktop, ThePointerIsWhereTheDesktopHasItWhoeverMovedIt)
{
    auto w = Window(SRect{100, 100, 300, 300});
    Display* other = XOpenDisplay(nullptr);
    ASSERT_NE(other, nullptr);
    // The last point, 20 across, lies left of the window, so the position must be right outside
    // the program's windows too.
    for (const SPoint p : {SPoint{210, 230}, SPoint{120, 140}, SPoint{500, 20}})
    {
        XWarpPointer(other, None, DefaultRootWindow(other), 0, 0, 0, 0, p.h, p.v);
        // Waits until the X server has carried out the warp; without it the position could be read
        // too early.
        XSync(other, False);
        EXPECT_EQ(fSystem.MousePosition(), p);
        EXPECT_FALSE(fSystem.IsMouseButtonDown());
    }
    XCloseDisplay(other);
}

// An event sent on a second connection to one of our windows that the
// desktop has destroyed meanwhile (as SDL wakes its own event wait) raises
// BadWindow; the desktop reports it and goes on instead of ending the
// program, and its windows still work.
TEST_F(SdlDesktop, AnEventSentToAWindowThatIsGoneDoesNotEndTheProgram)
{
    auto gone = Window(SRect{40, 40, 140, 140});
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    ASSERT_TRUE(SDL_GetWindowWMInfo(Sdl(*gone), &info));
    // The leading colons pick Xlib's type, because Window alone names the fixture's method here.
    // The id must be read before the window is destroyed.
    const ::Window id = info.info.x11.window;
    gone.reset();
    Display* other = XOpenDisplay(nullptr);
    ASSERT_NE(other, nullptr);
    XEvent wake{};
    wake.xclient.type = ClientMessage;
    wake.xclient.window = id;
    wake.xclient.format = 32;
    XSendEvent(other, id, False, NoEventMask, &wake);
    // Xlib's error handler serves the whole process and its default one exits. The sync brings the
    // BadWindow in here, on a connection the desktop did not open, so the desktop's handling must
    // cover that one as well.
    XSync(other, False);
    XCloseDisplay(other);

    // Still here: the desktop's own connection answers and shows a window.
    Display* again = XOpenDisplay(nullptr);
    ASSERT_NE(again, nullptr);
    XWarpPointer(again, None, DefaultRootWindow(again), 0, 0, 0, 0, 77, 66);
    XSync(again, False);
    XCloseDisplay(again);
    // X was given 77 across and 66 down, so the vertical 66 comes first here.
    EXPECT_EQ(fSystem.MousePosition(), (SPoint{66, 77}));
    auto w = Window(SRect{40, 40, 140, 140});
    EXPECT_TRUE(w->IsShown());
}

TEST_F(SdlDesktop, PointerWarpCursorsAndRelativeMotion)
{
    auto w = Window(SRect{100, 100, 300, 300});
    fSystem.WarpMouse(SPoint{150, 160});
    const std::uint64_t end = fSystem.Clock().Milliseconds() + 5000;
    // The warp may take effect after the call returns, so the position is polled, for at most five
    // seconds.
    while (!(fSystem.MousePosition() == SPoint{150, 160}) && fSystem.Clock().Milliseconds() < end)
    {
        SEventRecord r;
        fSystem.WaitNextEvent(0, 1, r);
    }
    EXPECT_EQ(fSystem.MousePosition(), (SPoint{150, 160}));

    fSystem.SetStandardCursor(EStandardCursor::kWatch);
    fSystem.SetCursorImage(CCursorImages::Get(CCursorImages::ECursor::kArrow));
    fSystem.HideCursor();
    // SDL_QUERY asks for the state without changing it.
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
    fSystem.ShowCursor();
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);

    // Held still: the pointer hides, and its movement is measured from the
    // positions the desktop reports (SDL's raw relative mode stays off).
    fSystem.SetRelativeMotion(true);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
    EXPECT_FALSE(SDL_GetRelativeMouseMode());
    const SRect client = w->ClientBounds();
    SDL_Event motion = {};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.windowID = SDL_GetWindowID(Sdl(*w));
    // SDL wants coordinates within the content. The pointer is held at 150 down and 160 across, so
    // this event lies 4 to the left and 9 below, and must come out as a movement of 9, -4.
    motion.motion.x = 160 - 4 - client.left;
    motion.motion.y = 150 + 9 - client.top;
    SDL_PushEvent(&motion);
    const auto r = Collect(
        [](const std::vector<SEventRecord>& rs)
        {
            return std::any_of(
                rs.begin(), rs.end(),
                [](const SEventRecord& x) {
                    return x.what == EEventKind::kMouseDrag && x.motion == SPoint{9, -4};
                });
        });
    // Collect also returns when its time is up, so the record has to be looked for again.
    EXPECT_TRUE(
        std::any_of(r.begin(), r.end(),
                    [](const SEventRecord& x) {
                        return x.what == EEventKind::kMouseDrag && x.motion == SPoint{9, -4};
                    }));
    EXPECT_EQ(fSystem.MousePosition(), (SPoint{150, 160})) << "held still";
    // Leaving relative motion brings the pointer back into view.
    fSystem.SetRelativeMotion(false);
    EXPECT_FALSE(SDL_GetRelativeMouseMode());
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
}
