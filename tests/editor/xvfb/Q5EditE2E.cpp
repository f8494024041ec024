// q5edit_e2e Q5EDIT OUTDIR [--no-menu-check]: drives the built editor on the
// current X display as a user would, with real input events (XTest), under
// the openbox window manager, which it starts. The walk: wait for the main
// window with the main toolbar under its menu bar (its screenshot is
// OUTDIR/q5edit-e2e-01.png); Ctrl+N; right-click the voice area, rest on
// Insert and on a category until their menus open, click a module and drop
// it; a second module the same way; drag a knob of each up by 40 pixels, one with
// absolute pointer motion and one with relative motion; drag a cable from
// the first module's output to the second's input; Ctrl+S, type a name in
// the save dialog, Return; Ctrl+Q; start the editor again with the saved
// document on its command line: the patch window comes below the main window,
// both the main window and the patch window's menu bar visible; a double
// click on its title bar has the window manager maximise it, and it is drawn
// whole at that size, no band of it left white. The document,
// read by the editor's document reader, must hold the two modules, both
// changed values and the cable. Last, the editor starts with the Textpad
// open, the Textpad is dragged by its title bar, and after an end and a new
// start it is where it was left, as large as it was. Then, started once more,
// the Browser is opened from the Window menu, and the Textpad and the
// Browser are closed and opened again from it three times, by the pointer:
// each comes back with exactly the frame it was closed with.
// Before saving, the splitter moves by the F and V keys and by its three
// buttons, and the voice area shows its modules whenever it has the room.
// Each step keeps a screenshot (OUTDIR/q5edit-e2e-NN.png) and checks that a
// window shows the menu bar uncovered at its top (--no-menu-check, for
// looking into a failing walk only, leaves that out). Temporary folders
// hold the preferences (XDG_CONFIG_HOME) and the saved document (HOME).
// Exit status 0 when the whole walk passed.

#include "Vostrane/Core/controls/CScrollBarView2.h"
#include "gui/PatchWindow/CPatchView.h"
#include "tests/editor/xvfb/CEditorModel.h"
#include "tests/editor/xvfb/CWalk.h"
#include "tests/editor/xvfb/CWindowMenuCycles.h"
#include "tests/editor/xvfb/CX11Desktop.h"
#include "tests/editor/xvfb/CXTestInput.h"
#include "tests/editor/xvfb/FindInPath.h"
#include "tests/support/CTempFolder.h"
#include "tests/support/probe/CProbeWindow.h"
#include "tests/support/probe/CProbedProgram.h"

#include <X11/keysym.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include <unistd.h>

namespace
{

// The program's start (a sanitised build is slow) and the window manager's.
constexpr auto kStartLimit = std::chrono::seconds(30);
// The types the walk inserts: an oscillator (a knob, output 0) and an
// amplifier (a knob, input 0).
constexpr NSVostrane::u8 kFirstType = 97;
constexpr NSVostrane::u8 kSecondType = 81;
// Where the modules go, from the patch window's client top-left: the voice
// area, clear of the toolbar band and of each other.
constexpr int kDropX[2] = {200, 650};
constexpr int kDropY = 220;
// The knob drags: 8 steps of 5 pixels up.
constexpr int kSteps = 8;
constexpr int kStep = 5;
// The main toolbar's full height: the main window's band holds the menu bar
// and, over the bar's bottom line, the toolbar.
constexpr int kToolbarHeight = 96;
// From the top of a window's client area up into its title bar.
constexpr int kTitleBarReach = 8;
// Looks in a row that find a window alike before it stands still.
constexpr int kStillLooks = 5;
// The most white rows in a row a drawn window shows (a highlight line).
constexpr int kWhiteLineRows = 2;
// The rows a horizontal scroll bar takes, and how far from the window's
// bottom the bottom one may end (the window's corner rows).
constexpr int kBarRows = NSVostrane::CScrollBarView2::GetSystemScrollBarHeight();
constexpr int kBarReach = 6;
// A scroll bar's track: a light grey, not white.
constexpr int kTrackLightest = 0xF0;
constexpr int kTrackRange = 0x20;
// The colour of a window's content never drawn (and of the area a resize
// adds).
const NSPlatform::SColor kUndrawn = NSPlatform::SColor::FromBytes(0xFF, 0xFF, 0xFF);
// The name typed in the save dialog.
constexpr const char* kName = "Walk";

struct SPoint
{
    int x = 0;
    int y = 0;
};

// The item centres of a menu window: its middle column, the row below its
// top.
SPoint InMenu(const CX11Desktop::SPlace& menu, int row)
{
    return SPoint{menu.x + menu.width / 2, menu.y + row};
}

int Difference(NSPlatform::SColor a, NSPlatform::SColor b)
{
    return std::abs(int(a.red >> 8) - int(b.red >> 8)) +
           std::abs(int(a.green >> 8) - int(b.green >> 8)) +
           std::abs(int(a.blue >> 8) - int(b.blue >> 8));
}

// The pixels of the square of `radius` around the point that differ
// clearly between the two shots.
int Changed(const NSPlatform::CSurface& a, const NSPlatform::CSurface& b, SPoint at, int radius)
{
    int count = 0;
    for (int y = std::max(0, at.y - radius); y < std::min(a.Height(), at.y + radius); ++y)
        for (int x = std::max(0, at.x - radius); x < std::min(a.Width(), at.x + radius); ++x)
            count += Difference(a.GetPixel(x, y), b.GetPixel(x, y)) > 60 ? 1 : 0;
    return count;
}

// The box of the pixels that differ between the two shots inside the
// rectangle; nothing when none does.
struct SBox
{
    int left = 0, top = 0, right = 0, bottom = 0;
};
std::optional<SBox> ChangedBox(const NSPlatform::CSurface& a, const NSPlatform::CSurface& b,
                               SBox within)
{
    std::optional<SBox> box;
    for (int y = std::max(0, within.top); y < std::min(a.Height(), within.bottom); ++y)
        for (int x = std::max(0, within.left); x < std::min(a.Width(), within.right); ++x)
        {
            if (Difference(a.GetPixel(x, y), b.GetPixel(x, y)) <= 60)
                continue;
            if (!box)
                box = SBox{x, y, x + 1, y + 1};
            box->left = std::min(box->left, x);
            box->top = std::min(box->top, y);
            box->right = std::max(box->right, x + 1);
            box->bottom = std::max(box->bottom, y + 1);
        }
    return box;
}

class CEndToEnd
{
public:
    CEndToEnd(Display* display, std::string outDir, bool menuCheck)
        : fDesktop(display), fInput(display), fWalk(fDesktop, std::move(outDir), menuCheck)
    {
    }

    // The whole walk; an empty text when it passed, else the problem.
    std::string Run(const char* editor);

private:
    std::string Start(CProbedProgram& program, const char* editor,
                      const std::vector<std::string>& arguments);
    bool InsertModule(int index, const CEditorModel::SModuleType& type);
    bool DragKnob(const std::string& what, SPoint knob, bool relative);
    bool DragCable(SPoint from, SPoint to, int gapLeft, int gapRight);
    bool Save();
    // With preferences that open the Textpad at the start: drags it by its
    // title bar, ends the editor, starts it again and finds the Textpad
    // where it was left, as large as it was. An empty text when it passed.
    std::string TextpadComesBack(const char* editor);
    // Started with the Textpad open: the floating windows closed and opened
    // again from the Window menu come back as they were closed
    // (CWindowMenuCycles). An empty text when it passed.
    std::string WindowMenuCycles(const char* editor);
    // F, V and the splitter's buttons, each move checked by the splitter's
    // place and by the voice area's picture: `panels` as shown at `at` before
    // (its modules) or not. Ends with the splitter where it was.
    bool ShowAreas(const NSPlatform::CSurface& panels, SPoint at);
    // A double click on the window's title bar: the window manager maximises
    // it, and the window is drawn whole at its new size, with no row of its
    // client area left white across its width (the colour of content never
    // drawn).
    bool Maximise(const std::string& title);
    std::unique_ptr<NSPlatform::CSurface> Screen() const { return fDesktop.Screen(); }
    void Click(SPoint at, unsigned button)
    {
        fInput.MoveTo(at.x, at.y);
        fInput.Press(button);
        fInput.Release(button);
    }
    // A state reached when the window titled so is shown (and keeps it);
    // with `focused`, once it has the keyboard focus too.
    std::function<std::string()> Shown(const std::string& title, CX11Desktop::SPlace* out = nullptr,
                                       bool focused = false)
    {
        return [this, title, out, focused]
        {
            const CX11Desktop::SPlace place = fDesktop.Find(title);
            if (!place.IsFound())
                return "no window \"" + title + "\"";
            if (focused && !fDesktop.HasFocus(place.window))
                return "the window \"" + title + "\" has no keyboard focus";
            if (out != nullptr)
                *out = place;
            return std::string();
        };
    }

    CX11Desktop fDesktop;
    CXTestInput fInput;
    CWalk fWalk;
    const CTempFolder fConfigHome;
    const CTempFolder fDocuments;
    CX11Desktop::SPlace fPatch;
    SPoint fPanel[2];
    std::string fSaved;
};

// The bottom rows (screen coordinates) of the horizontal scroll bars across
// the window: runs of about a bar's height of rows in which the middle half
// of the window shows one light grey (a bar's track) throughout.
std::vector<int> HorizontalBars(const NSPlatform::CSurface& screen, const CX11Desktop::SPlace& place)
{
    std::vector<int> bottoms;
    int run = 0;
    for (int y = place.y; y <= place.y + place.height; ++y)
    {
        bool track = y < place.y + place.height;
        const NSPlatform::SColor first = screen.GetPixel(place.x + place.width / 4, y);
        track = track && first.red == first.green && first.green == first.blue &&
                first.RedByte() >= kTrackLightest - kTrackRange && first.RedByte() <= kTrackLightest;
        for (int x = place.x + place.width / 4; x < place.x + place.width * 3 / 4 && track; ++x)
            track = screen.GetPixel(x, y) == first;
        if (track)
        {
            ++run;
            continue;
        }
        if (run >= kBarRows - 4 && run <= kBarRows)
            bottoms.push_back(y);
        run = 0;
    }
    return bottoms;
}

bool CEndToEnd::Maximise(const std::string& title)
{
    const CX11Desktop::SPlace before = fDesktop.Find(title);
    if (!before.IsFound())
        return fWalk.Step("the patch window maximised",
                          [&] { return "no window \"" + title + "\""; });
    // The title bar lies right above the client area, inside the frame.
    const SPoint bar{before.x + before.width / 2, before.y - kTitleBarReach};
    fInput.MoveTo(bar.x, bar.y);
    for (int i = 0; i < 2; ++i)
    {
        fInput.Press(1);
        fInput.Release(1);
    }
    CX11Desktop::SPlace last;
    int alike = 0;
    return fWalk.Step(
        "a double click on its title bar: the window manager maximises the patch window, drawn "
        "whole",
        [&]() -> std::string
        {
            const CX11Desktop::SPlace place = fDesktop.Find(title);
            if (!place.IsFound())
                return "no window \"" + title + "\"";
            if (place.width <= before.width && place.height <= before.height)
                return "the window keeps its size";
            // Placed and sized by the window manager: it stands still.
            const bool same = place.x == last.x && place.y == last.y &&
                              place.width == last.width && place.height == last.height;
            alike = same ? alike + 1 : 0;
            last = place;
            if (alike < kStillLooks)
                return "the window is still changing";
            const std::unique_ptr<NSPlatform::CSurface> screen = Screen();
            if (!screen)
                return "the screen cannot be read";
            // A white line (a highlight) is drawn; a band of white rows is
            // not.
            int run = 0, band = 0;
            for (int y = place.y + CWalk::kMenuBarHeight; y < place.y + place.height; ++y)
            {
                bool white = true;
                for (int x = place.x; x < place.x + place.width && white; ++x)
                    white = screen->GetPixel(x, y) == kUndrawn;
                run = white ? run + 1 : 0;
                band = std::max(band, run);
            }
            if (band > kWhiteLineRows)
                return "a band of " + std::to_string(band) + " white rows across the window";
            // One horizontal scroll bar for each area, the FX area's along
            // the window's bottom.
            const std::vector<int> bars = HorizontalBars(*screen, place);
            if (bars.size() != 2)
                return std::to_string(bars.size()) + " horizontal scroll bars, not 2";
            return bars.back() >= place.y + place.height - kBarReach
                       ? ""
                       : "the FX area's scroll bar ends " +
                             std::to_string(place.y + place.height - bars.back()) +
                             " rows above the window's bottom";
        });
}

std::string CEndToEnd::Start(CProbedProgram& program, const char* editor,
                             const std::vector<std::string>& arguments)
{
    // An editor the walk gives up on (one that did not show in time among
    // them) says where each of its threads stood before it is ended.
    program.SetStacksWhenGivenUp(true);
    if (!program.Start(editor,
                       {"XDG_CONFIG_HOME=" + fConfigHome.Path(), "HOME=" + fDocuments.Path()},
                       false, arguments))
        return "the editor did not start";
    return {};
}

bool CEndToEnd::InsertModule(int index, const CEditorModel::SModuleType& type)
{
    const std::string n = index == 0 ? "first" : "second";
    const SPoint drop{fPatch.x + kDropX[index], fPatch.y + kDropY};
    const std::unique_ptr<NSPlatform::CSurface> before = Screen();
    Click(drop, 3);
    CX11Desktop::SPlace canvas;
    if (!fWalk.Step(n + " module: the canvas's context menu", Shown("Canvas", &canvas)))
        return false;
    const SPoint insert = InMenu(canvas, CEditorModel::CanvasMenuRow(5));
    fInput.MoveTo(insert.x, insert.y);
    CX11Desktop::SPlace inserts;
    if (!fWalk.Step(n + " module: Insert opens as the pointer rests on it",
                    Shown("Insert", &inserts)))
        return false;
    const std::string category = CEditorModel::CategoryName(type.category);
    const SPoint item = InMenu(inserts, CEditorModel::InsertMenuRow(type.category + 1));
    fInput.MoveTo(item.x, item.y);
    CX11Desktop::SPlace types;
    if (!fWalk.Step(n + " module: " + category + " opens as the pointer rests on it",
                    Shown(category, &types)))
        return false;
    Click(InMenu(types, CEditorModel::CategoryMenuRow(type.category, type.toolbarIndex + 1)), 1);
    if (!fWalk.Step(n + " module: chosen, the menus close",
                    [&]
                    {
                        for (const std::string& title :
                             {std::string("Canvas"), std::string("Insert"), category})
                            if (fDesktop.Find(title).IsFound())
                                return "the menu \"" + title + "\" is still open";
                        return std::string();
                    }))
        return false;
    // The module's frame follows the pointer; once it is at the drop point
    // a click puts the module there.
    fInput.MoveTo(drop.x, drop.y);
    const SBox around{drop.x - 260, std::max(drop.y - 200, fPatch.y + 60), drop.x + 260,
                      drop.y + 200};
    // The box of the panel's size that changed around the drop point, and
    // how much of it changed (a frame: its edges; a panel: nearly all).
    const auto changed = [&](int& fill) -> std::string
    {
        const std::unique_ptr<NSPlatform::CSurface> now = Screen();
        if (!now || !before)
            return "the screen cannot be read";
        const std::optional<SBox> box = ChangedBox(*before, *now, around);
        if (!box)
            return "nothing shows at the drop point";
        const int w = box->right - box->left, h = box->bottom - box->top;
        if (std::abs(w - type.width) > 4 || std::abs(h - type.height) > 4)
            return "the canvas changed in " + std::to_string(w) + " x " + std::to_string(h) +
                   " pixels, not where a panel of " + std::to_string(type.width) + " x " +
                   std::to_string(type.height) + " goes";
        fill = 0;
        for (int y = box->top; y < box->bottom; ++y)
            for (int x = box->left; x < box->right; ++x)
                fill += Difference(before->GetPixel(x, y), now->GetPixel(x, y)) > 60 ? 1 : 0;
        fill = fill * 100 / (w * h);
        fPanel[index] = SPoint{box->left, box->top};
        return {};
    };
    int fill = 0;
    if (!fWalk.Step(n + " module: its frame follows the pointer to the drop point",
                    [&] { return changed(fill); }))
        return false;
    fInput.Press(1);
    fInput.Release(1);
    return fWalk.Step(n + " module: dropped on the voice area",
                      [&]() -> std::string
                      {
                          if (std::string problem = changed(fill); !problem.empty())
                              return problem;
                          return fill < 60 ? "only a frame, no panel (" + std::to_string(fill) +
                                                 "% of its pixels)"
                                           : "";
                      });
}

bool CEndToEnd::DragKnob(const std::string& what, SPoint knob, bool relative)
{
    const std::unique_ptr<NSPlatform::CSurface> before = Screen();
    fInput.MoveTo(knob.x, knob.y);
    fInput.Press(1);
    // Held: the knob shows its value in a hint.
    std::unique_ptr<NSPlatform::CSurface> held;
    const bool shown =
        fWalk.Step(what + ": held, the knob shows its value",
                   [&]() -> std::string
                   {
                       held = Screen();
                       if (!held || !before)
                           return "the screen cannot be read";
                       return Changed(*before, *held, knob, 40) < 20 ? "no hint at the knob" : "";
                   });
    if (!shown)
    {
        fInput.Release(1);
        return false;
    }
    for (int i = 1; i <= kSteps; ++i)
    {
        if (relative)
            fInput.MoveBy(0, -kStep);
        else
            fInput.MoveTo(knob.x, knob.y - i * kStep);
    }
    // The knob and its hint show a new value; it is let go once the editor
    // has taken every step (two looks alike in a row).
    std::unique_ptr<NSPlatform::CSurface> last;
    const bool turned = fWalk.Step(what + ": the knob turns while held",
                                   [&]() -> std::string
                                   {
                                       std::unique_ptr<NSPlatform::CSurface> now = Screen();
                                       if (!now)
                                           return "the screen cannot be read";
                                       if (Changed(*held, *now, knob, 40) < 10)
                                           return "the knob did not turn";
                                       const bool settled =
                                           last && Changed(*last, *now, knob, 40) == 0;
                                       last = std::move(now);
                                       return settled ? "" : "the knob is still turning";
                                   });
    fInput.Release(1);
    if (!turned)
        return false;
    return fWalk.Step(what + ": let go, the knob keeps its new value",
                      [&]() -> std::string
                      {
                          // The held pointer is put back where the drag began.
                          int x = 0, y = 0;
                          fInput.Pointer(x, y);
                          if (x != knob.x || y != knob.y)
                              return "the pointer is not back at the knob";
                          const std::unique_ptr<NSPlatform::CSurface> now = Screen();
                          if (!now)
                              return "the screen cannot be read";
                          return Changed(*held, *now, knob, 14) < 10 ? "the knob went back" : "";
                      });
}

bool CEndToEnd::DragCable(SPoint from, SPoint to, int gapLeft, int gapRight)
{
    const std::unique_ptr<NSPlatform::CSurface> before = Screen();
    // The share of the columns of the gap between the panels in which a
    // pixel changed between `top` and `bottom` rows (per column, by its x).
    const auto crossed = [&](const NSPlatform::CSurface& now, const std::function<int(int)>& top,
                             const std::function<int(int)>& bottom)
    {
        int columns = 0, hits = 0;
        for (int x = gapLeft + 4; x < gapRight - 4; x += 3)
        {
            ++columns;
            for (int y = top(x); y <= bottom(x); ++y)
                if (Difference(before->GetPixel(x, y), now.GetPixel(x, y)) > 60)
                {
                    ++hits;
                    break;
                }
        }
        return columns > 0 ? hits * 100 / columns : 0;
    };
    fInput.MoveTo(from.x, from.y);
    fInput.Press(1);
    constexpr int kMoves = 10;
    for (int i = 1; i <= kMoves; ++i)
        fInput.MoveTo(from.x + (to.x - from.x) * i / kMoves, from.y + (to.y - from.y) * i / kMoves);
    // While dragged, a straight line runs from the output to the pointer.
    const auto line = [&](int x)
    { return from.y + (to.y - from.y) * (x - from.x) / (to.x - from.x); };
    const bool dragged = fWalk.Step(
        "a cable follows the pointer from the output",
        [&]() -> std::string
        {
            const auto now = Screen();
            if (!now || !before)
                return "the screen cannot be read";
            const int share = crossed(
                *now, [&](int x) { return line(x) - 2; }, [&](int x) { return line(x) + 2; });
            return share < 70 ? "no line from the output to the pointer (" + std::to_string(share) +
                                    "% of the way)"
                              : "";
        });
    fInput.Release(1);
    if (!dragged)
        return false;
    // Let go on the input: the cable hangs between the connectors.
    return fWalk.Step("the cable stays, joining the output to the input",
                      [&]() -> std::string
                      {
                          const auto now = Screen();
                          if (!now)
                              return "the screen cannot be read";
                          const int top = std::min(from.y, to.y) - 10;
                          const int bottom = std::max(from.y, to.y) + 80;
                          const int share = crossed(
                              *now, [&](int) { return top; }, [&](int) { return bottom; });
                          return share < 80 ? "no cable across the gap (" + std::to_string(share) +
                                                  "% of it)"
                                            : "";
                      });
}

bool CEndToEnd::ShowAreas(const NSPlatform::CSurface& panels, SPoint at)
{
    // The splitter's top at each edge, from the client top: under the menu
    // bar's band, the patch toolbar's band and the voice area's scroll bar
    // at the FX edge; above the FX area's scroll bar at the voice edge.
    constexpr int kBand = CPatchView::kToolbarBand;
    constexpr int kBar = NSVostrane::CScrollBarView2::GetSystemScrollBarHeight();
    constexpr int kSplitter = CPatchView::kSplitterHeight;
    // A column of the bar, right of its buttons and left of the panels.
    const int barX = fPatch.x + 40;
    const int fxEdge = fPatch.y + CWalk::kMenuBarHeight + kBand + kBar;
    const int voiceEdge = fPatch.y + fPatch.height - kBar - kSplitter;
    // The share of the panels' pixels that the voice area shows as they
    // were shown before the splitter moved.
    const auto alike = [&](const NSPlatform::CSurface& now)
    {
        int same = 0;
        for (int y = 0; y < panels.Height(); ++y)
            for (int x = 0; x < panels.Width(); ++x)
                same += Difference(now.GetPixel(at.x + x, at.y + y), panels.GetPixel(x, y)) <= 60;
        return same * 100 / (panels.Width() * panels.Height());
    };
    // The splitter's bar (right of its buttons: white above, black below)
    // with its top at the row, and the panels shown or not.
    const auto splitterAt = [&](int top, bool shown)
    {
        return [this, top, shown, alike, barX]() -> std::string
        {
            const std::unique_ptr<NSPlatform::CSurface> now = Screen();
            if (!now)
                return "the screen cannot be read";
            const NSPlatform::SColor white{0xFFFF, 0xFFFF, 0xFFFF};
            const NSPlatform::SColor black{0, 0, 0};
            if (Difference(now->GetPixel(barX, top), white) > 60 ||
                Difference(now->GetPixel(barX, top + kSplitter - 1), black) > 60)
                return "the splitter is not at " + std::to_string(top - fPatch.y) +
                       " from the client top";
            const int share = alike(*now);
            if (shown && share < 90)
                return "the voice area does not show its panels again (" + std::to_string(share) +
                       "% alike)";
            if (!shown && share >= 50)
                return "the voice area still shows its panels (" + std::to_string(share) +
                       "% alike)";
            return {};
        };
    };
    // The splitter's place before: where it comes back to.
    const std::unique_ptr<NSPlatform::CSurface> before = Screen();
    int home = -1;
    for (int y = fxEdge; before && y < voiceEdge && home < 0; ++y)
        if (Difference(before->GetPixel(barX, y), {0xFFFF, 0xFFFF, 0xFFFF}) <= 60 &&
            Difference(before->GetPixel(barX, y + kSplitter - 1), {0, 0, 0}) <= 60 &&
            Difference(before->GetPixel(barX, y - 1), {0xFFFF, 0xFFFF, 0xFFFF}) > 60)
            home = y;
    if (home < 0)
        return fWalk.Step("the splitter between the areas",
                          [] { return std::string("no splitter bar between the areas"); });
    // The splitter's buttons, side by side at its left end: up, down, restore.
    const auto button = [&](int index, int top) {
        Click(SPoint{fPatch.x + 5 + 11 * index, top + 5}, 1);
    };

    fInput.Chord(XK_f);
    if (!fWalk.Step("F: the FX area takes the height", splitterAt(fxEdge, false)))
        return false;
    fInput.Chord(XK_v);
    if (!fWalk.Step("V: the voice area takes the height and shows its modules again",
                    splitterAt(voiceEdge, true)))
        return false;
    fInput.Chord(XK_v);
    if (!fWalk.Step("V again: the splitter goes back to its place", splitterAt(home, true)))
        return false;
    fInput.Chord(XK_f);
    if (!fWalk.Step("F again: the FX area takes the height", splitterAt(fxEdge, false)))
        return false;
    button(1, fxEdge);
    if (!fWalk.Step("the splitter's down button: the voice area shows its modules",
                    splitterAt(voiceEdge, true)))
        return false;
    button(0, voiceEdge);
    if (!fWalk.Step("the splitter's up button: the FX area takes the height",
                    splitterAt(fxEdge, false)))
        return false;
    button(2, fxEdge);
    return fWalk.Step("the splitter's restore button: back to its place, the modules shown",
                      splitterAt(home, true));
}

bool CEndToEnd::Save()
{
    const auto before = fDesktop.Titled();
    fInput.Chord(XK_s, {XK_Control_L});
    if (!fWalk.Step("Ctrl+S: the save dialog",
                    [&]() -> std::string
                    {
                        // The save dialog: a window that was not there.
                        for (const auto& [title, place] : fDesktop.Titled())
                            if (std::none_of(before.begin(), before.end(),
                                             [&](const auto& b)
                                             { return b.second.window == place.window; }))
                                return fDesktop.HasFocus(place.window)
                                           ? ""
                                           : "the dialog has no keyboard focus";
                        return "no new window";
                    }))
        return false;
    fInput.Type(kName);
    fInput.Chord(XK_Return);
    return fWalk.Step(
        "the document saved under the typed name",
        [&]() -> std::string
        {
            if (!fDesktop.HasFocus(fPatch.window))
                return "the patch window has not the keyboard focus back";
            for (const auto& entry : std::filesystem::directory_iterator(fDocuments.Path()))
                if (entry.path().stem() == kName && entry.is_regular_file() &&
                    entry.file_size() > 0)
                {
                    fSaved = entry.path().string();
                    return {};
                }
            return "no document \"" + std::string(kName) + "\" in " + fDocuments.Path();
        });
}

std::string CEndToEnd::Run(const char* editor)
{
    const CEditorModel::SModuleType types[2] = {CEditorModel::Describe(kFirstType),
                                                CEditorModel::Describe(kSecondType)};
    CEditorModel::WritePreferences(fConfigHome.Path());

    CProbedProgram first("q5edit_e2e", "Q5Edit");
    if (std::string problem = Start(first, editor, {}); !problem.empty())
        return problem;
    CX11Desktop::SPlace main;
    // The splash screen goes first: it holds the commands back.
    const auto shown = Shown("Q5Edit", &main, true);
    if (!fWalk.Step(
            "the main window, alone",
            [&]() -> std::string
            {
                if (std::string problem = shown(); !problem.empty())
                    return problem;
                const auto windows = fDesktop.OfClass("Q5Edit");
                if (windows.size() != 1)
                    return "the splash screen is still up";
                return main.height >= CWalk::kMenuBarRows + kToolbarHeight
                           ? ""
                           : "no main toolbar under the menu bar";
            },
            kStartLimit))
        return fWalk.Problem();
    fWalk.KeepMenuBar(main);

    fInput.Chord(XK_n, {XK_Control_L});
    CX11Desktop::SPlace last;
    if (!fWalk.Step("Ctrl+N: a new patch window",
                    [&]() -> std::string
                    {
                        const CX11Desktop::SPlace place = fDesktop.Find("New patch");
                        if (!place.IsFound() || place.width < 800 || place.height < 500)
                            return "no patch window \"New patch\" of its full size";
                        if (!fDesktop.HasFocus(place.window))
                            return "the patch window has no keyboard focus";
                        // Placed and sized by the window manager: it stands still.
                        const bool still = place.x == last.x && place.y == last.y &&
                                           place.width == last.width && place.height == last.height;
                        last = place;
                        return still ? "" : "the patch window is still moving";
                    }))
        return fWalk.Problem();
    fPatch = last;

    for (int i = 0; i < 2; ++i)
        if (!InsertModule(i, types[i]))
            return fWalk.Problem();

    const auto at = [&](int i, CEditorModel::SOffset o) {
        return SPoint{fPanel[i].x + o.x, fPanel[i].y + o.y};
    };
    if (!DragKnob("first knob, absolute motion", at(0, types[0].knob), false) ||
        !DragKnob("second knob, relative motion", at(1, types[1].knob), true) ||
        !DragCable(at(0, types[0].output), at(1, types[1].input), fPanel[0].x + types[0].width,
                   fPanel[1].x))
        return fWalk.Problem();
    // The patch as edited: both panels and the cable between them, from the
    // patch window's client top-left.
    const SBox edited{fPanel[0].x, std::min(fPanel[0].y, fPanel[1].y), fPanel[1].x + types[1].width,
                      std::max(fPanel[0].y + types[0].height, fPanel[1].y + types[1].height)};
    NSPlatform::CSurface patchShot(edited.right - edited.left, edited.bottom - edited.top, 32);
    for (int y = 0; y < patchShot.Height(); ++y)
        for (int x = 0; x < patchShot.Width(); ++x)
            patchShot.SetPixel(x, y, fWalk.LastShot()->GetPixel(edited.left + x, edited.top + y));
    const SPoint editedAt{edited.left - fPatch.x, edited.top - fPatch.y};
    if (!ShowAreas(patchShot, SPoint{edited.left, edited.top}))
        return fWalk.Problem();
    if (!Save())
        return fWalk.Problem();

    fInput.Chord(XK_q, {XK_Control_L});
    bool ended = false;
    if (!fWalk.EndStep("Ctrl+Q: the editor ends",
                       [&]() -> std::string
                       {
                           ended = first.PollWhileRunning(std::chrono::milliseconds(1),
                                                          [](CProbedProgram::Clock::time_point) {
                                                              return false;
                                                          }) == CProbedProgram::EPoll::kEnded;
                           return ended ? "" : "the editor still runs";
                       }))
        return fWalk.Problem();

    CProbedProgram again("q5edit_e2e", "Q5Edit");
    if (std::string problem = Start(again, editor, {fSaved}); !problem.empty())
        return problem;
    CX11Desktop::SPlace reopened;
    if (!fWalk.Step(
            "started again with the document: its patch window shows the patch",
            [&]() -> std::string
            {
                const CX11Desktop::SPlace place = fDesktop.Find(kName);
                if (!place.IsFound())
                    return "no patch window \"" + std::string(kName) + "\"";
                const std::unique_ptr<NSPlatform::CSurface> now = Screen();
                if (!now)
                    return "the screen cannot be read";
                const int left = place.x + editedAt.x, top = place.y + editedAt.y;
                int alike = 0;
                for (int y = 0; y < patchShot.Height(); ++y)
                    for (int x = 0; x < patchShot.Width(); ++x)
                        alike += Difference(now->GetPixel(left + x, top + y),
                                            patchShot.GetPixel(x, y)) <= 60;
                const int share = alike * 100 / (patchShot.Width() * patchShot.Height());
                return share < 90 ? "the panels and the cable are not shown as edited (" +
                                        std::to_string(share) + "% alike)"
                                  : "";
            },
            kStartLimit))
        return fWalk.Problem();
    if (!fWalk.Step("the main window and the patch window's menu bar both visible",
                    [&]() -> std::string
                    {
                        const CX11Desktop::SPlace main = fDesktop.Find("Q5Edit");
                        const CX11Desktop::SPlace patch = fDesktop.Find(kName);
                        if (!main.IsFound() || !patch.IsFound())
                            return "the main window or the patch window is missing";
                        if (fDesktop.IsCovered(main.window, main.x, main.y, main.width,
                                               main.height))
                            return "a window lies over the main window and its toolbar";
                        if (fDesktop.IsCovered(patch.window, patch.x, patch.y, patch.width,
                                               CWalk::kMenuBarHeight))
                            return "a window lies over the patch window's menu bar";
                        return patch.y >= main.y + main.height
                                   ? ""
                                   : "the patch window is not below the main window";
                    }))
        return fWalk.Problem();
    if (!Maximise(kName))
        return fWalk.Problem();
    if (again.Finish({}, "the editor ends on SIGTERM") != 0)
        return "the editor did not end cleanly on SIGTERM";

    const CEditorModel::SDocument document = CEditorModel::Read(fSaved);
    if (document.modules.size() != 2 || document.modules[0].type != kFirstType ||
        document.modules[1].type != kSecondType)
        return "the document does not hold the two modules inserted";
    for (int i = 0; i < 2; ++i)
    {
        const CEditorModel::SModule& m = document.modules[i];
        const int value = types[i].knobParam < m.values.size() ? m.values[types[i].knobParam] : -1;
        if (value <= types[i].knobDefault)
            return "the " + std::string(i == 0 ? "first" : "second") + " knob keeps " +
                   std::to_string(value) + ", not above its start " +
                   std::to_string(types[i].knobDefault);
    }
    if (document.cables.size() != 1 || document.cables[0].fromModule != document.modules[0].id ||
        document.cables[0].fromOutput != 0 ||
        document.cables[0].toModule != document.modules[1].id || document.cables[0].toInput != 0)
        return "the document does not hold the cable from the first module's output to the "
               "second's input";
    std::printf("q5edit_e2e: the document holds both modules, the knob values %d and %d (from %d "
                "and %d) and the cable\n",
                document.modules[0].values[types[0].knobParam],
                document.modules[1].values[types[1].knobParam], types[0].knobDefault,
                types[1].knobDefault);
    if (std::string problem = TextpadComesBack(editor); !problem.empty())
        return problem;
    return WindowMenuCycles(editor);
}

std::string CEndToEnd::WindowMenuCycles(const char* editor)
{
    CProbedProgram fifth("q5edit_e2e", "Q5Edit");
    if (std::string problem = Start(fifth, editor, {}); !problem.empty())
        return problem;
    if (!fWalk.Step("started with the Textpad open, for the Window menu",
                    Shown("Q5Edit", nullptr, true), kStartLimit))
        return fWalk.Problem();
    if (std::string problem = CWindowMenuCycles(fDesktop, fInput, fWalk).Run(); !problem.empty())
        return problem;
    if (fifth.Finish({}, "the editor ends on SIGTERM") != 0)
        return "the editor did not end cleanly on SIGTERM";
    return {};
}

std::string CEndToEnd::TextpadComesBack(const char* editor)
{
    CEditorModel::WritePreferences(fConfigHome.Path(), true);
    CProbedProgram third("q5edit_e2e", "Q5Edit");
    if (std::string problem = Start(third, editor, {}); !problem.empty())
        return problem;
    // Placed and framed by the window manager: it stands still.
    CX11Desktop::SPlace pad;
    const auto standing = [&](const std::function<std::string(const CX11Desktop::SPlace&)>& check)
    {
        return [this, &pad, check]() -> std::string
        {
            const CX11Desktop::SPlace place = fDesktop.Find("Textpad");
            if (!place.IsFound())
                return "no window \"Textpad\"";
            const bool still = place.x == pad.x && place.y == pad.y && place.width == pad.width &&
                               place.height == pad.height;
            pad = place;
            if (!still)
                return "the Textpad is still moving";
            return check(place);
        };
    };
    if (!fWalk.Step("started with the Textpad open",
                    standing([](const CX11Desktop::SPlace&) { return std::string(); }),
                    kStartLimit))
        return fWalk.Problem();
    // Dragged by its title bar, above its content, 60 px and 40 px towards
    // the screen's middle: the window manager holds a window back at the
    // screen's edges and at other windows' edges, so where it ends is the
    // window manager's to say; it must have moved by the drag's direction.
    const CX11Desktop::SPlace from = pad;
    const std::unique_ptr<NSPlatform::CSurface> screen = fDesktop.Screen();
    const int right = from.x + from.width / 2 < screen->Width() / 2 ? 60 : -60;
    const int down = from.y + from.height / 2 < screen->Height() / 2 ? 40 : -40;
    // The window manager starts the move once the pointer has passed its
    // drag threshold, from the press; one that reads its events late folds
    // the motions queued behind that one into it and sees none after the
    // start. So the hand goes on moving, between the drag's end and a pixel
    // short of it, until the window follows, and lets go only then.
    const int grabX = from.x + from.width / 3, grabY = from.y - 8;
    const int toX = grabX + right, toY = grabY + down;
    fInput.MoveTo(grabX, grabY);
    fInput.Press(1);
    fInput.MoveTo(grabX + right / 3, grabY + down / 3);
    int motions = 0;
    const bool follows =
        fWalk.Step("the Textpad follows the pointer by its title bar",
                   [&]() -> std::string
                   {
                       fInput.MoveTo(toX - (motions++ % 2) * (right > 0 ? 1 : -1), toY);
                       const CX11Desktop::SPlace place = fDesktop.Find("Textpad");
                       if (!place.IsFound())
                           return "no window \"Textpad\"";
                       return (place.x - from.x) * right > 0 && (place.y - from.y) * down > 0
                                  ? ""
                                  : "the Textpad does not follow the pointer";
                   });
    fInput.MoveTo(toX, toY);
    fInput.Release(1);
    if (!follows)
        return fWalk.Problem();
    if (!fWalk.Step("the Textpad dragged by its title bar",
                    standing(
                        [&](const CX11Desktop::SPlace& place) -> std::string
                        {
                            const int dx = place.x - from.x, dy = place.y - from.y;
                            const bool followed = dx * right > 0 && dy * down > 0 &&
                                                  std::abs(dx) <= std::abs(right) &&
                                                  std::abs(dy) <= std::abs(down);
                            return followed ? "" : "the Textpad did not follow the drag";
                        })))
        return fWalk.Problem();
    const CX11Desktop::SPlace left = pad;
    if (third.Finish({}, "the editor ends on SIGTERM") != 0)
        return "the editor did not end cleanly on SIGTERM";

    CProbedProgram fourth("q5edit_e2e", "Q5Edit");
    if (std::string problem = Start(fourth, editor, {}); !problem.empty())
        return problem;
    pad = CX11Desktop::SPlace{};
    if (!fWalk.Step("started again: the Textpad where it was left, as large as it was",
                    standing(
                        [&](const CX11Desktop::SPlace& place) -> std::string
                        {
                            if (place.x == left.x && place.y == left.y &&
                                place.width == left.width && place.height == left.height)
                                return {};
                            return "the Textpad is at " + std::to_string(place.x) + ", " +
                                   std::to_string(place.y) + " (" + std::to_string(place.width) +
                                   " x " + std::to_string(place.height) + "), left at " +
                                   std::to_string(left.x) + ", " + std::to_string(left.y) + " (" +
                                   std::to_string(left.width) + " x " +
                                   std::to_string(left.height) + ")";
                        }),
                    kStartLimit))
        return fWalk.Problem();
    if (fourth.Finish({}, "the editor ends on SIGTERM") != 0)
        return "the editor did not end cleanly on SIGTERM";
    std::printf("q5edit_e2e: the Textpad came back where it was left\n");
    return {};
}

} // namespace

int main(int argc, char** argv)
{
    const bool menuCheck = !(argc == 4 && std::strcmp(argv[3], "--no-menu-check") == 0);
    if (argc != 3 && menuCheck)
    {
        std::fprintf(stderr, "usage: q5edit_e2e Q5EDIT OUTDIR [--no-menu-check]\n");
        return 2;
    }
    Display* display = CProbeWindow::OpenDisplay();
    if (display == nullptr)
    {
        std::fprintf(stderr, "q5edit_e2e: no display\n");
        return 1;
    }
    int status = 1;
    try
    {
        if (!CXTestInput::IsAvailable(display))
            throw std::runtime_error("the display has no XTest extension");
        const std::string openbox = FindInPath("openbox");
        if (openbox.empty())
            throw std::runtime_error("openbox is not installed (scripts/setup installs it)");
        CProbedProgram manager("q5edit_e2e", "openbox");
        if (!manager.Start(openbox.c_str()))
            throw std::runtime_error("openbox did not start");
        CX11Desktop desktop(display);
        const auto deadline = std::chrono::steady_clock::now() + kStartLimit;
        while (!desktop.HasWindowManager() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(CWalk::kPoll);
        if (!desktop.HasWindowManager())
            throw std::runtime_error("openbox did not take the screen");
        CEndToEnd walk(display, argv[2], menuCheck);
        const std::string problem = walk.Run(argv[1]);
        if (problem.empty())
        {
            std::printf("q5edit_e2e: the whole walk passed under openbox%s\n",
                        menuCheck ? "" : " (menu bar not checked)");
            status = 0;
        }
        else
            std::fprintf(stderr, "q5edit_e2e: %s\n", problem.c_str());
    }
    catch (const std::exception& e)
    {
        std::fprintf(stderr, "q5edit_e2e: %s\n", e.what());
    }
    XCloseDisplay(display);
    return status;
}
