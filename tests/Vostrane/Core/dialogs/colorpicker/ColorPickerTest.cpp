// CRGBColor::LetUserPick and its dialog, driven as a user would: once the
// dialog shows, the test scripts clicks and keys on the headless desktop and
// the modal loop runs them.
#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/controls/CNativeControlView.h"
#include "Vostrane/Core/controls/CPushButtonView.h"
#include "Vostrane/Core/dialogs/CColorPickerDialog.h"
#include "Vostrane/Core/draw/CRGBColor.h"
#include "Vostrane/Core/windows/CABCWindow.h"
#include "platform/draw/CScreens.h"
#include "platform/draw/CSurface.h"
#include "platform/window/CNativeWindow.h"
#include "platform/window/headless/CHeadlessWindowSystem.h"
#include "tests/support/CHeadlessDesktopTest.h"
#include "tests/support/CRunningTestApplication.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace NSVostrane;

namespace
{

constexpr std::uint16_t kReturnUsage = 40;
constexpr std::uint16_t kEscapeUsage = 41;
// A broken script cannot hang a test: the dialog is closed after this many
// idle passes.
constexpr int kGiveUpIdles = 2000;

using CTestApplication = NSTestSupport::CRunningTestApplication;

// One thing the user does, in order.
struct SStep
{
    enum EKind
    {
        kIncrease, // a click on the right arrow of a component's bar
        kDecrease, // ... its left arrow
        kPage,     // ... its page area near the right end
        kOK,
        kCancel,
        kReturn,
        kEscape
    };
    EKind kind;
    // Matters only to the three bar steps. Button and key steps leave it at red, but ScriptSteps
    // looks up the bar for every step, so it must always name a real component.
    CColorPickerDialog::EComponent component = CColorPickerDialog::kRed;
};

// LetUserPick does not return until its dialog ends, so a test cannot act on the dialog from
// outside. Pick therefore hangs a function on the application's idle hook, which finds the dialog
// in the window list and scripts the user's input from inside the modal loop.
class ColorPickerTest : public NSTestSupport::CHeadlessDesktopTest
{
protected:
    void SetUp() override
    {
        // The desktop must be in place before the application starts on it; TearDown takes them
        // down in the reverse order.
        InstallDesktop(22);
        fApp = NSTestSupport::CRunningTestApplication::Start<CTestApplication>("Test");
    }
    void TearDown() override
    {
        // The hook goes first so that it cannot run during closing. The windows go next, while the
        // application and the desktop they live on still exist.
        fApp->fOnIdle = nullptr;
        CABCWindow::CloseAll();
        fApp.reset();
        UninstallDesktop();
    }

    // LetUserPick creates the dialog itself and hands out no pointer, so the window list is
    // searched by type. Null means that no picker is in the list, before it appears as well as
    // after it has gone.
    static CColorPickerDialog* FindPicker()
    {
        for (u16 i = 0; i < CABCWindow::CountWindows(); ++i)
        {
            if (auto* d = dynamic_cast<CColorPickerDialog*>(CABCWindow::GetEnumWindow(i)))
                return d;
        }
        return nullptr;
    }

    NSPlatform::SInputEvent Mouse(CColorPickerDialog& d, bool pressed, int x, int y) const
    {
        s16 gx = 0, gy = 0;
        // The views give positions local to the window, while scripted input needs screen
        // positions.
        d.MacLocalToGlobal(static_cast<s16>(x), static_cast<s16>(y), &gx, &gy);
        NSPlatform::SInputEvent in;
        in.type = NSPlatform::SInputEvent::EType::kMouseButton;
        in.button = NSPlatform::kInputLeftButton;
        in.pressed = pressed;
        // SPoint takes the vertical coordinate first.
        in.position = NSPlatform::SPoint{gy, gx};
        return in;
    }
    // The release follows two ticks after the press, well before the next step 20 ticks later.
    void ClickAt(CColorPickerDialog& d, int x, int y, std::uint32_t tick)
    {
        fSystem->Script(Mouse(d, true, x, y), tick);
        fSystem->Script(Mouse(d, false, x, y), tick + 2);
    }
    void Key(std::uint16_t usage, std::uint32_t tick)
    {
        NSPlatform::SInputEvent in;
        in.type = NSPlatform::SInputEvent::EType::kKey;
        in.pressed = true;
        in.key = usage;
        fSystem->Script(in, tick);
        in.pressed = false;
        fSystem->Script(in, tick + 1);
    }

    void ScriptSteps(CColorPickerDialog& d, const std::vector<SStep>& steps)
    {
        // Starts a little ahead of the clock so that no event is already due while the script is
        // being written. With the clock at 100, the first click is pressed at 105 and released at
        // 107, and the second step begins at 125.
        std::uint32_t tick = fClock.Ticks() + 5;
        for (const SStep& step : steps)
        {
            const CLocalRect bar = d.GetComponentBar(step.component)->GetRect();
            const int middle = (bar.fTop + bar.fBottom) / 2;
            switch (step.kind)
            {
            case SStep::kIncrease:
                // Four pixels inside the end of the bar lands on the arrow, at half the bar's
                // height.
                ClickAt(d, bar.fRight - 4, middle, tick);
                break;
            case SStep::kDecrease:
                ClickAt(d, bar.fLeft + 4, middle, tick);
                break;
            case SStep::kPage:
                // Far enough in to clear the arrow, but still right of the thumb as long as the
                // level is low, so the click pages upwards.
                ClickAt(d, bar.fRight - 24, middle, tick);
                break;
            case SStep::kOK:
            case SStep::kCancel:
            {
                CPushButtonView* button =
                    step.kind == SStep::kOK ? d.GetOKButton() : d.GetCancelButton();
                const CLocalRect r = button->GetRect();
                ClickAt(d, (r.fLeft + r.fRight) / 2, (r.fTop + r.fBottom) / 2, tick);
                break;
            }
            case SStep::kReturn:
                Key(kReturnUsage, tick);
                break;
            case SStep::kEscape:
                Key(kEscapeUsage, tick);
                break;
            }
            tick += 20;
        }
    }

    // Runs LetUserPick on `colour`; once the dialog shows, the steps are
    // scripted. `onIdle` runs on every idle pass while the dialog exists.
    bool Pick(CRGBColor& colour, std::vector<SStep> steps,
              std::function<void(CColorPickerDialog&)> onIdle = {})
    {
        // The hook captures these locals, the steps and onIdle by reference, so it must not
        // outlive this call.
        bool scripted = false;
        int idles = 0;
        fApp->fOnIdle = [&]
        {
            CColorPickerDialog* d = FindPicker();
            // A dialog already marked for closing may still be in the list; it gets no more steps
            // or callbacks.
            if (d == nullptr || d->IsMarkedForClosing())
                return;
            // The steps are scripted in one go on the first pass that finds the dialog; a second
            // time would replay the clicks.
            if (!scripted)
            {
                scripted = true;
                ScriptSteps(*d, steps);
            }
            // On the first pass this runs before any scripted event is due, so a callback can
            // still see the dialog's starting state.
            if (onIdle)
                onIdle(*d);
            // The first 2000 passes are allowed and the next one fails. Marking the dialog makes
            // later passes return early, so the failure is reported once and the modal loop can
            // end.
            if (++idles > kGiveUpIdles)
            {
                ADD_FAILURE() << "the script did not end the dialog";
                d->MarkForClosing();
            }
        };
        // Blocks until the dialog ends; the hook above runs in the meantime.
        const bool confirmed = colour.LetUserPick("Pick a colour");
        // Cleared before the captured locals go out of scope.
        fApp->fOnIdle = nullptr;
        EXPECT_TRUE(scripted) << "the dialog showed";
        EXPECT_EQ(FindPicker(), nullptr) << "and is gone";
        return confirmed;
    }

    std::unique_ptr<CTestApplication> fApp;
};

// Components that are no multiple of 257, to show that untouched ones keep
// their exact value.
const CRGBColor kStart(0x10AB, 0x8001, 0xFF00);

struct SCase
{
    const char* name;
    std::vector<SStep> steps;
    bool confirmed;
    CRGBColor expected;
};

TEST_F(ColorPickerTest, TheColourChangesOnlyWhenConfirmed)
{
    using C = CColorPickerDialog;
    // A bar works on the high byte of its component, and a change writes the new level into both
    // bytes. Red 0x10AB has level 0x10: one step gives 0x11, so 0x1111, and a page of 0x10 gives
    // 0x2020. Green 0x8001 steps down from 0x80 to 0x7F, so 0x7F7F. Blue 0xFF00 is already at the
    // top level 0xFF, so a step up leaves even its low byte alone.
    const std::vector<SCase> cases = {
        {"one step up on red, OK",
         {{SStep::kIncrease, C::kRed}, {SStep::kOK}},
         true,
         CRGBColor(0x1111, 0x8001, 0xFF00)},
        {"one step down on green, Return",
         {{SStep::kDecrease, C::kGreen}, {SStep::kReturn}},
         true,
         CRGBColor(0x10AB, 0x7F7F, 0xFF00)},
        {"a step up at the top changes nothing",
         {{SStep::kIncrease, C::kBlue}, {SStep::kOK}},
         true,
         kStart},
        {"one step down on blue",
         {{SStep::kDecrease, C::kBlue}, {SStep::kOK}},
         true,
         CRGBColor(0x10AB, 0x8001, 0xFEFE)},
        {"a page on red",
         {{SStep::kPage, C::kRed}, {SStep::kOK}},
         true,
         CRGBColor(0x2020, 0x8001, 0xFF00)},
        {"changed, then Cancel", {{SStep::kIncrease, C::kRed}, {SStep::kCancel}}, false, kStart},
        {"changed, then Escape", {{SStep::kDecrease, C::kBlue}, {SStep::kEscape}}, false, kStart},
        {"OK at once keeps every component exactly", {{SStep::kOK}}, true, kStart},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Every case starts from a fresh copy, because a confirmed pick changes the colour in
        // place.
        CRGBColor colour = kStart;
        EXPECT_EQ(Pick(colour, c.steps), c.confirmed);
        EXPECT_EQ(colour.fRed, c.expected.fRed);
        EXPECT_EQ(colour.fGreen, c.expected.fGreen);
        EXPECT_EQ(colour.fBlue, c.expected.fBlue);
    }
}

TEST_F(ColorPickerTest, TheRowsStartFromTheColourAndTheSwatchFollowsTheChanges)
{
    // The first level is stored once, while the other values are overwritten on each pass and so
    // end up as they were on the last pass before the dialog closed.
    std::optional<s16> firstLevel;
    std::optional<NSPlatform::SColor> lastSwatch;
    std::optional<CRGBColor> lastColour;
    std::optional<NSPlatform::SColor> lastCorner;
    CRGBColor background;
    CRGBColor colour = kStart;
    Pick(colour, {{SStep::kIncrease, CColorPickerDialog::kRed}, {SStep::kCancel}},
         [&](CColorPickerDialog& d)
         {
             if (!firstLevel)
                 firstLevel = CNativeControlView::MacGetValue(
                     d.GetComponentBar(CColorPickerDialog::kRed)->GetNativeControl());
             // The swatch and the colour are read in the same pass, so they can be compared with
             // each other afterwards.
             lastSwatch =
                 d.GetNative()->Surface().GetPixel(CColorPickerDialog::kClientWidth - 30, 70);
             lastColour = d.GetColor();
             lastCorner = d.GetNative()->Surface().GetPixel(2, 2);
             background = d.GetBackgroundColor();
         });
    ASSERT_TRUE(firstLevel.has_value());
    // The high byte of the starting red, 0x10AB.
    EXPECT_EQ(*firstLevel, 0x10);
    // All the samples are set by the same callback, so this check also covers the swatch and the
    // corner dereferenced below.
    ASSERT_TRUE(lastColour.has_value());
    EXPECT_EQ(lastColour->fRed, 0x1111);
    // The expected colours go through a one-pixel surface of their own, so they lose the same
    // precision as the painted pixels and can be compared exactly.
    NSPlatform::CSurface one(1, 1, 32);
    one.SetPixel(0, 0, lastColour->MacGetRGBColor());
    EXPECT_EQ(*lastSwatch, one.GetPixel(0, 0));
    one.SetPixel(0, 0, background.MacGetRGBColor());
    EXPECT_EQ(*lastCorner, one.GetPixel(0, 0)) << "the dialog's background is painted";
}

TEST_F(ColorPickerTest, WithoutAnApplicationNothingIsShown)
{
    // With the application gone there is no modal loop to run a dialog, so LetUserPick must return
    // false at once and leave the colour as it was.
    fApp.reset();
    CRGBColor colour = kStart;
    EXPECT_FALSE(colour.LetUserPick("Pick"));
    EXPECT_TRUE(colour.IsEqual(kStart));
    CApplicationStartupInfo info("Test", CApplication::GetFileSpecForCurrentApplication());
    // TearDown uses fApp without a null check, so the test has to put an application back.
    fApp = std::make_unique<CTestApplication>(&info);
}

} // namespace
