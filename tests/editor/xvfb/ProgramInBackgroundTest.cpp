// test_editor_background: the built Q5Edit under the openbox window manager,
// with a patch document open and the Textpad, the Parameter Pages and the
// Browser open at start over the middle of the screen, beside a second
// program: a plain X window this test makes on a connection of its own over
// the floating windows. While that other program is the active one, the
// editor's main window still shows its menu bar and its toolbar as it did
// in front, and no window of the editor stands above the other program in
// the window manager's stacking order. A click into the patch window makes
// the editor active again: its floating windows are back above the patch
// window. Screenshots of both states are kept in the build folder
// (q5edit-background-NN.png).

#include "portable/File/CPrefManager.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/CTempFolder.h"
#include "tests/support/probe/CProbedProgram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

// Last: Xlib's macros (None, Bool) would clash with names above.
#include "tests/editor/xvfb/COpenboxEnvironment.h"
#include "tests/editor/xvfb/CX11EditorWindows.h"
#include "tests/editor/xvfb/WaitFor.h"
#include "tests/editor/xvfb/WriteEditorPreferences.h"
#include "tests/editor/xvfb/WritePatchDocument.h"
#include "tests/support/probe/CProbeWindow.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

namespace
{

constexpr const char* kDocument = "Backdrop.vxp";
constexpr const char* kPatchTitle = "Backdrop";
constexpr const char* kOtherTitle = "Another program";
constexpr const char* kOtherClass = "AnotherProgram";
// The other program's window: over the floating windows' frames below.
constexpr int kOtherX = 300;
constexpr int kOtherY = 330;
constexpr int kOtherWidth = 700;
constexpr int kOtherHeight = 500;

using TRecord = CPrefManager::SPreferenceData::SWindowRecord;
using TData = CPrefManager::SPreferenceData;

struct SFloater
{
    const char* title;
    TRecord TData::*record;
    NSVostrane::CGlobalRect frame; // left, top, right, bottom
};
const std::array kFloaters = {
    SFloater{"Textpad", &TData::fNotesDialog, NSVostrane::CGlobalRect(420, 380, 760, 640)},
    SFloater{"Parameter Pages", &TData::fKnobFloater, NSVostrane::CGlobalRect(560, 440, 900, 600)},
    SFloater{"Browser", &TData::fBrowser, NSVostrane::CGlobalRect(380, 460, 860, 760)},
};

// GoogleTest owns the environment.
COpenboxEnvironment* const kEnvironment = static_cast<COpenboxEnvironment*>(
    ::testing::AddGlobalTestEnvironment(new COpenboxEnvironment("test_editor_background")));

// A second program on the display: one plain window on a connection of its
// own, which the window manager manages like any program's.
class COtherProgram
{
public:
    COtherProgram() : fDisplay(XOpenDisplay(nullptr)) {}
    ~COtherProgram()
    {
        if (fDisplay != nullptr)
            XCloseDisplay(fDisplay);
    }
    COtherProgram(const COtherProgram&) = delete;
    COtherProgram& operator=(const COtherProgram&) = delete;

    // Shows its window; false without a display.
    bool Show()
    {
        if (fDisplay == nullptr)
            return false;
        const int screen = DefaultScreen(fDisplay);
        fWindow = XCreateSimpleWindow(fDisplay, RootWindow(fDisplay, screen), kOtherX, kOtherY,
                                      kOtherWidth, kOtherHeight, 0, BlackPixel(fDisplay, screen),
                                      WhitePixel(fDisplay, screen));
        XStoreName(fDisplay, fWindow, kOtherTitle);
        XClassHint hint{};
        std::string name = kOtherClass;
        hint.res_name = name.data();
        hint.res_class = name.data();
        XSetClassHint(fDisplay, fWindow, &hint);
        XSizeHints size{};
        size.flags = USPosition | USSize;
        size.x = kOtherX;
        size.y = kOtherY;
        size.width = kOtherWidth;
        size.height = kOtherHeight;
        XSetWMNormalHints(fDisplay, fWindow, &size);
        XWMHints wm{};
        wm.flags = InputHint;
        wm.input = True;
        XSetWMHints(fDisplay, fWindow, &wm);
        XMapWindow(fDisplay, fWindow);
        XSync(fDisplay, False);
        return true;
    }

    // Asks the window manager to make it the active window, as a task bar
    // does for a user's click on its button.
    void Activate() const
    {
        XEvent request{};
        request.xclient.type = ClientMessage;
        request.xclient.window = fWindow;
        request.xclient.message_type = XInternAtom(fDisplay, "_NET_ACTIVE_WINDOW", False);
        request.xclient.format = 32;
        request.xclient.data.l[0] = 2; // from a pager: the window manager obeys
        request.xclient.data.l[1] = CurrentTime;
        XSendEvent(fDisplay, DefaultRootWindow(fDisplay), False,
                   SubstructureRedirectMask | SubstructureNotifyMask, &request);
        XSync(fDisplay, False);
    }

    Window GetWindow() const { return fWindow; }

private:
    Display* fDisplay;
    Window fWindow = 0;
};

// The share of the pixels of the rectangle that are the same in both shots,
// from 0 to 1.
double SameShare(const NSPlatform::CSurface& a, const NSPlatform::CSurface& b,
                 const CX11Desktop::SPlace& place)
{
    long same = 0, all = 0;
    for (int y = place.y; y < place.y + place.height; ++y)
        for (int x = place.x; x < place.x + place.width; ++x, ++all)
            if (a.GetPixel(x, y) == b.GetPixel(x, y))
                ++same;
    return all == 0 ? 0.0 : static_cast<double>(same) / static_cast<double>(all);
}

// The share of the rectangle's pixels that are not white, from 0 to 1.
double InkShare(const NSPlatform::CSurface& shot, const CX11Desktop::SPlace& place)
{
    const NSPlatform::SColor white{0xFFFF, 0xFFFF, 0xFFFF};
    long ink = 0, all = 0;
    for (int y = place.y; y < place.y + place.height; ++y)
        for (int x = place.x; x < place.x + place.width; ++x, ++all)
            if (shot.GetPixel(x, y) != white)
                ++ink;
    return all == 0 ? 0.0 : static_cast<double>(ink) / static_cast<double>(all);
}

class ProgramInBackgroundTest : public ::testing::Test, protected CX11EditorWindows
{
protected:
    ProgramInBackgroundTest() : CX11EditorWindows(kEnvironment->GetDisplay()) {}

    void SetUp() override
    {
        const std::string document = fDocuments.File(kDocument);
        ASSERT_EQ(WritePatchDocument(document), "");
        WriteEditorPreferences(fConfigHome.Path(),
                               [](CPrefManager& prefs)
                               {
                                   prefs.fData.fKeyboardFloater.fOpenOnStart = false;
                                   for (const SFloater& floater : kFloaters)
                                       prefs.fData.*floater.record = TRecord{floater.frame, true};
                               });
        ASSERT_TRUE(fEditor.Start((std::string(NSTestSupport::BinaryDir()) + "/Q5Edit").c_str(),
                                  {"XDG_CONFIG_HOME=" + fConfigHome.Path(), "HOME=" + fHome.Path()},
                                  false, {document}));
    }

    // Keeps a shot of the screen in the build folder.
    std::unique_ptr<NSPlatform::CSurface> Keep()
    {
        std::unique_ptr<NSPlatform::CSurface> shot = fDesktop.Screen();
        char leaf[64];
        std::snprintf(leaf, sizeof leaf, "/q5edit-background-%02d.png", ++fShots);
        const std::string kept =
            CProbeWindow::Keep(shot.get(), std::string(NSTestSupport::BinaryDir()) + leaf, {});
        if (!kept.empty())
            std::fprintf(stderr, "test_editor_background: %s\n", kept.c_str());
        return shot;
    }

    // The titles of the editor's windows stacked above `window`; empty when
    // none is.
    std::string ProgramWindowsAbove(Window window) const
    {
        const std::vector<Window> stacking = fHints.Stacking();
        const auto at = std::find(stacking.begin(), stacking.end(), window);
        if (at == stacking.end())
            return "the window is not in the stacking order";
        std::string titles;
        for (auto w = at + 1; w != stacking.end(); ++w)
            if (IsShown(*w))
                titles += (titles.empty() ? "\"" : ", \"") + fHints.Title(*w) + "\"";
        return titles;
    }

    // A point of the patch window's content that neither the other
    // program's window nor a floating window covers; false for none.
    bool FreePoint(const CX11Desktop::SPlace& patch, int& x, int& y) const
    {
        const auto covered = [&](int px, int py)
        {
            if (px >= kOtherX && px < kOtherX + kOtherWidth && py >= kOtherY &&
                py < kOtherY + kOtherHeight)
                return true;
            for (const SFloater& floater : kFloaters)
                if (const CX11Desktop::SPlace f = fDesktop.Find(floater.title);
                    f.IsFound() && f.Contains(px, py))
                    return true;
            return false;
        };
        // Below the patch window's toolbar band, away from its edges.
        for (y = patch.y + patch.height - 30; y > patch.y + 80; y -= 20)
            for (x = patch.x + 30; x < patch.x + patch.width - 30; x += 20)
                if (!covered(x, y))
                    return true;
        return false;
    }

    const CTempFolder fDocuments;
    const CTempFolder fConfigHome;
    const CTempFolder fHome;
    CProbedProgram fEditor{"test_editor_background", "Q5Edit"};
    int fShots = 0;
};

TEST_F(ProgramInBackgroundTest, StaysDrawnBelowTheActiveProgramAndComesBackInFront)
{
    // The editor in front: its main window, floating windows and patch
    // window shown, the floating windows above the patch window and
    // standing still where the window manager placed and sized them.
    CX11Desktop::SPlace main, patch;
    std::vector<CX11Desktop::SPlace> floaters;
    ASSERT_TRUE(WaitFor(
        [&]
        {
            main = fDesktop.Find(kMainTitle);
            patch = fDesktop.Find(kPatchTitle);
            const std::vector<CX11Desktop::SPlace> before = std::move(floaters);
            floaters.clear();
            for (const SFloater& floater : kFloaters)
                if (const CX11Desktop::SPlace f = fDesktop.Find(floater.title); f.IsFound())
                    floaters.push_back(f);
            const bool still =
                std::equal(floaters.begin(), floaters.end(), before.begin(), before.end(),
                           [](const CX11Desktop::SPlace& a, const CX11Desktop::SPlace& b)
                           {
                               return a.window == b.window && a.x == b.x && a.y == b.y &&
                                      a.width == b.width && a.height == b.height;
                           });
            return still && main.IsFound() && patch.IsFound() &&
                   floaters.size() == kFloaters.size() &&
                   std::all_of(floaters.begin(), floaters.end(),
                               [&](const CX11Desktop::SPlace& f)
                               { return fHints.IsStackedAbove(f.window, patch.window); });
        }))
        << "the main window, the patch window and the floating windows above it did not show";
    // The main window drawn whole (its menu bar and toolbar) and standing
    // still.
    std::unique_ptr<NSPlatform::CSurface> front;
    ASSERT_TRUE(WaitFor(
        [&]
        {
            std::unique_ptr<NSPlatform::CSurface> previous = std::move(front);
            front = fDesktop.Screen();
            return previous && front && InkShare(*front, main) > 0.3 &&
                   SameShare(*previous, *front, main) == 1.0;
        }))
        << "the main window was not drawn";
    Keep();

    // Where the floating windows stand now that the main window is drawn:
    // where they must be again at the end.
    for (CX11Desktop::SPlace& f : floaters)
        f = PlaceOf(f.window);

    // The other program shown over the floating windows and made active.
    COtherProgram other;
    ASSERT_TRUE(other.Show()) << "no display for the other program";
    ASSERT_TRUE(WaitFor([&] { return fDesktop.Find(kOtherTitle).IsFound(); }))
        << "the other program's window did not show";
    other.Activate();
    ASSERT_TRUE(WaitFor([&] { return fHints.ActiveWindow() == other.GetWindow(); }))
        << "the window manager did not make the other program active";

    // No window of the editor above it: the floating windows leave it
    // uncovered, with the main window still drawn.
    const bool below = WaitFor([&] { return ProgramWindowsAbove(other.GetWindow()).empty(); });
    std::unique_ptr<NSPlatform::CSurface> back;
    const bool drawn = WaitFor(
        [&]
        {
            back = fDesktop.Screen();
            return back && SameShare(*front, *back, main) > 0.95;
        });
    Keep();
    EXPECT_TRUE(below) << "stacked above the active program: "
                       << ProgramWindowsAbove(other.GetWindow());
    EXPECT_TRUE(drawn) << "the main window in the background is not drawn as in front (same "
                          "pixels: "
                       << (back ? SameShare(*front, *back, main) : 0.0) << ", ink "
                       << (back ? InkShare(*back, main) : 0.0) << ")";
    EXPECT_FALSE(fDesktop.IsCovered(other.GetWindow(), kOtherX, kOtherY, kOtherWidth, kOtherHeight))
        << "a window covers the active program";

    // A click into the patch window where nothing lies over it: the editor
    // is active again, with its floating windows above the patch window.
    int x = 0, y = 0;
    ASSERT_TRUE(FreePoint(patch, x, y)) << "no free point of the patch window to click";
    Click(x, y);
    const bool active = WaitFor(
        [&]
        {
            const Window a = fHints.ActiveWindow();
            return a != 0 && a != other.GetWindow() && IsShown(a);
        });
    const bool floatersBack = WaitFor(
        [&]
        {
            return std::all_of(floaters.begin(), floaters.end(),
                               [&](const CX11Desktop::SPlace& f)
                               {
                                   return IsShown(f.window) &&
                                          fHints.IsStackedAbove(f.window, patch.window) &&
                                          fHints.IsStackedAbove(f.window, other.GetWindow());
                               });
        });
    Keep();
    EXPECT_TRUE(active) << "the click did not make the editor active again";
    EXPECT_TRUE(floatersBack) << "the floating windows are not back above the patch window";
    // In their frames, where they were.
    for (const CX11Desktop::SPlace& f : floaters)
    {
        const CX11Desktop::SPlace now = PlaceOf(f.window);
        EXPECT_TRUE(now.x == f.x && now.y == f.y && now.width == f.width && now.height == f.height)
            << fHints.Title(f.window) << " moved from " << f.x << "," << f.y << " (" << f.width
            << " x " << f.height << ") to " << now.x << "," << now.y << " (" << now.width << " x "
            << now.height << ")";
    }
}

} // namespace
