/*
 * Checks the simple kinds: buttons, check boxes, radio buttons, little arrows, static text and
 * progress bars. Clicks are scripted on the fixture's clock and played by the tracker, which
 * reports the part and runs an optional action while leaving the value to the caller. Looks are
 * checked by sampling pixels after a change of state, with no call to Draw in between. Probe
 * rectangles are given as left, top, right, bottom, unlike the bounds of a control, which start
 * with the top.
 */
#include "ControlsFixture.h"

#include "platform/controls/CControlLook.h"
#include "platform/controls/CProgressBarControl.h"
#include "platform/controls/CStaticTextControl.h"

#include <array>
#include <string>
#include <vector>

using namespace NSPlatform;

namespace
{
struct SClickCase
{
    const char* name;
    std::int16_t procID;
    SRect bounds;
    // Horizontal comes first here, while SPoint takes the vertical first, so the tests swap the
    // two when they build a point.
    int h, v; // where the press lands
    ControlPart part;
};

// Each kind's part at a press inside; the same press released far outside
// gives 0.
const SClickCase kClicks[] = {
    {"push button", kPushButtonProc, SRect{20, 20, 40, 100}, 60, 30, kControlButtonPart},
    {"check box", kCheckBoxProc, SRect{20, 20, 36, 140}, 100, 28, kControlCheckBoxPart},
    {"radio button", kRadioButtonProc, SRect{20, 20, 36, 140}, 25, 28, kControlRadioButtonPart},
    {"little arrows, upper half", kLittleArrowsProc, SRect{20, 20, 44, 33}, 26, 25,
     kControlUpButtonPart},
    {"little arrows, lower half", kLittleArrowsProc, SRect{20, 20, 44, 33}, 26, 40,
     kControlDownButtonPart},
};
} // namespace

class SimpleKinds : public ControlsFixture
{
protected:
    // All three channels must be below a quarter of full, so coloured fills and greys do not count
    // as ink. The right and bottom edges are left out.
    bool HasInk(const SPixelRect& r) const
    {
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                if (Pixel(x, y).red < 0x4000 && Pixel(x, y).green < 0x4000 &&
                    Pixel(x, y).blue < 0x4000)
                    return true;
        return false;
    }
};

TEST_F(SimpleKinds, AScriptedClickTracksToTheKindsPartAndNeverWritesTheValue)
{
    for (const SClickCase& c : kClicks)
    {
        SCOPED_TRACE(c.name);
        CControl* control = Make(c.procID, c.bounds, "Title", 0, 0, 1);
        ASSERT_NE(control, nullptr);
        // Neither a real part nor "no part", so a lookup that failed to write its answer would
        // show.
        ControlPart found = -1;
        EXPECT_EQ(
            Controls().FindControl(
                SPoint{static_cast<std::int16_t>(c.v), static_cast<std::int16_t>(c.h)}, &found),
            control);
        EXPECT_EQ(found, c.part);

        std::vector<std::uint8_t> hilites;
        // Samples the hilite from inside the tracking loop; by the time Track returns, the pressed
        // look is over.
        CControlTracker::SetPump([&] { hilites.push_back(control->Hilite()); });
        Press(c.h, c.v);
        At(4, Motion(c.h + 1, c.v));
        At(8, Button(false, c.h + 1, c.v));
        EXPECT_EQ(CControlTracker::Track(*control, SPoint{static_cast<std::int16_t>(c.v),
                                                          static_cast<std::int16_t>(c.h)}),
                  c.part);
        // Must stop the test here, since front on an empty vector is undefined.
        ASSERT_FALSE(hilites.empty());
        EXPECT_EQ(hilites.front(), c.part) << "the pressed part is hilited while tracking";
        EXPECT_EQ(control->Value(), 0);

        // The same press again, now released far outside: the answer is no part, and the hilite
        // must be back at 0.
        Press(c.h, c.v);
        At(4, Motion(290, 190));
        At(8, Button(false, 290, 190));
        EXPECT_EQ(CControlTracker::Track(*control, SPoint{static_cast<std::int16_t>(c.v),
                                                          static_cast<std::int16_t>(c.h)}),
                  kControlNoPart);
        EXPECT_EQ(control->Value(), 0);
        EXPECT_EQ(control->Hilite(), 0);
        Controls().Dispose(control, true);
    }
}

TEST_F(SimpleKinds, PassiveKindsHaveNoParts)
{
    for (const std::int16_t procID : {kStaticTextProc, kProgressBarProc})
    {
        CControl* control = Make(procID, SRect{20, 20, 36, 140}, "", 0, 0, 1000);
        ControlPart part = -1;
        // Passive kinds are still found by the list, which answers the control itself together
        // with no part.
        EXPECT_EQ(Controls().FindControl(SPoint{28, 60}, &part), control);
        EXPECT_EQ(part, kControlNoPart);
        // No events are scripted, so this relies on Track returning at once for a point without a
        // part.
        EXPECT_EQ(CControlTracker::Track(*control, SPoint{28, 60}), kControlNoPart);
        Controls().Dispose(control, false);
    }
}

TEST_F(SimpleKinds, CheckBoxAndRadioButtonShowTheirValue)
{
    for (const std::int16_t procID : {kCheckBoxProc, kRadioButtonProc})
    {
        SCOPED_TRACE(procID);
        // The maximum of 2 makes room for the mixed state; with 1, the later SetValue(2) would be
        // held at 1 and look checked.
        CControl* control = Make(procID, SRect{20, 20, 36, 140}, "", 0, 0, 2);
        // The bounds are 16 high, so a centred box of 12 spans rows 22 to 33 and columns 20 to 31.
        // The probe stays inside that, so the frame is not taken for a mark.
        const SPixelRect box{22, 23, 30, 33}; // the inside of the 12-pixel box
        EXPECT_FALSE(HasInk(box)) << "unchecked";
        control->SetValue(1);
        EXPECT_TRUE(HasInk(box)) << "checked";
        control->SetValue(2);
        EXPECT_TRUE(HasInk(SPixelRect{24, 27, 28, 28})) << "mixed: a dash across the middle";
        // The rows above the dash must be empty, which tells a dash from a mark that fills the
        // box.
        EXPECT_FALSE(HasInk(SPixelRect{22, 23, 30, 25}));
        control->SetValue(0);
        EXPECT_FALSE(HasInk(box));
        // The check box part is set on the radio button too; the pressed face is expected for
        // both.
        control->SetHilite(kControlCheckBoxPart);
        EXPECT_EQ(Pixel(25, 25), CControlLook::PressedFace());
        Controls().Dispose(control, true);
    }
}

TEST_F(SimpleKinds, TitlesOfCheckBoxesStartRightOfTheBox)
{
    CControl* control = Make(kCheckBoxProc, SRect{20, 20, 36, 140}, "Wide title");
    // The box ends at column 32, and the probe begins six pixels further on, so ink found here is
    // the title's and not the box's.
    EXPECT_TRUE(HasInk(SPixelRect{38, 20, 140, 36}));
    control->SetTitle("");
    EXPECT_FALSE(HasInk(SPixelRect{38, 20, 140, 36}));
}

TEST_F(SimpleKinds, LittleArrowsRepeatTheActionWhileAnArrowIsHeld)
{
    CControl* arrows = Make(kLittleArrowsProc, SRect{20, 20, 44, 33}, "", 0, -32768, 32767);
    std::vector<std::pair<std::uint32_t, ControlPart>> calls;
    // Call times are kept relative to this tick, since the clock need not stand at 0 when the test
    // begins.
    const std::uint32_t start = fClock.Ticks();
    const CControl::Action action = [&](CControl&, ControlPart part)
    { calls.emplace_back(fClock.Ticks() - start, part); };
    Press(26, 25);
    At(30, Button(false, 26, 25));
    EXPECT_EQ(CControlTracker::Track(*arrows, SPoint{25, 26}, action), kControlUpButtonPart);
    // At the press, after the delay, then once per interval until the release.
    std::vector<std::uint32_t> times;
    for (const auto& [t, part] : calls)
    {
        EXPECT_EQ(part, kControlUpButtonPart);
        times.push_back(t);
    }
    // The first repeat comes 18 ticks after the press and the later ones 3 ticks apart. The next
    // would fall on 30, the tick of the release, and does not happen.
    const std::vector<std::uint32_t> expected{0, 18, 21, 24, 27};
    EXPECT_EQ(times, expected);
    EXPECT_EQ(arrows->Value(), 0) << "the arrows never change the value";
}

TEST_F(SimpleKinds, LittleArrowsDoNotRepeatWhileTheMouseIsOffThePressedArrow)
{
    CControl* arrows = Make(kLittleArrowsProc, SRect{20, 20, 44, 33}, "", 0, -32768, 32767);
    int calls = 0;
    const CControl::Action action = [&](CControl&, ControlPart) { ++calls; };
    Press(26, 25);
    // Still inside the control but on its other half. The button is held until tick 40, long past
    // the first repeat at 18, yet neither arrow acts, and the release counts for no part.
    At(2, Motion(26, 40)); // onto the down arrow
    At(40, Button(false, 26, 40));
    EXPECT_EQ(CControlTracker::Track(*arrows, SPoint{25, 26}, action), kControlNoPart);
    EXPECT_EQ(calls, 1) << "only the press";
}

TEST_F(SimpleKinds, StaticTextKeepsAtMost1000CharactersAndDrawsThem)
{
    CControl* text = Make(kStaticTextProc, SRect{20, 20, 60, 200}, "");
    // Filled beforehand so that the 0 for an empty text must have been written by the call.
    std::size_t size = 99;
    EXPECT_EQ(text->GetDataSize(kControlStaticTextTextTag, size), EControlStatus::kOk);
    EXPECT_EQ(size, 0u);
    EXPECT_FALSE(HasInk(SPixelRect{20, 20, 200, 60}));

    const std::string hello = "Hello\rworld";
    ASSERT_EQ(
        text->SetData(kControlStaticTextTextTag,
                      std::span(reinterpret_cast<const std::uint8_t*>(hello.data()), hello.size())),
        EControlStatus::kOk);
    EXPECT_TRUE(HasInk(SPixelRect{20, 20, 200, 60}));
    std::array<std::uint8_t, 5> small{};
    // A buffer too small is not an error. The caller learns of the cut by comparing the reported
    // size, 11 here, with the 5 bytes it offered.
    EXPECT_EQ(text->GetData(kControlStaticTextTextTag, small, size), EControlStatus::kOk);
    EXPECT_EQ(size, hello.size()) << "the whole size is reported";
    EXPECT_EQ(std::string(small.begin(), small.end()), "Hello") << "only what fits is copied";

    const std::string huge(1500, 'x');
    // Text over the limit is shortened rather than refused: of 1500 characters the first 1000
    // stay.
    text->SetData(kControlStaticTextTextTag,
                  std::span(reinterpret_cast<const std::uint8_t*>(huge.data()), huge.size()));
    EXPECT_EQ(text->GetDataSize(kControlStaticTextTextTag, size), EControlStatus::kOk);
    EXPECT_EQ(size, CStaticTextControl::kMaxText);
    EXPECT_EQ(static_cast<CStaticTextControl*>(text)->Text(), std::string(1000, 'x'));
}

TEST_F(SimpleKinds, ProgressBarFillsInProportionAndShowsTheIndeterminateStripes)
{
    CControl* bar = Make(kProgressBarProc, SRect{20, 20, 34, 122}, "", 0, 0, 1000);
    // Inner well: x 21..120 (100 pixels), y 21..32.
    const SColor accent = CControlLook::Accent(true), well = CControlLook::Well();
    EXPECT_EQ(Pixel(21, 27), well);
    // Half of the range fills half of the 100 inner pixels, 21 to 70, so 70 and 71 are the two
    // sides of the edge. At 1000 the fill reaches the last one, 120.
    bar->SetValue(500);
    EXPECT_EQ(Pixel(21, 27), accent);
    EXPECT_EQ(Pixel(70, 27), accent);
    EXPECT_EQ(Pixel(71, 27), well) << "half of 100 pixels";
    bar->SetValue(1000);
    EXPECT_EQ(Pixel(120, 27), accent);

    const std::uint8_t on = 1, off = 0;
    ASSERT_EQ(bar->SetData(kControlProgressBarIndeterminateTag, std::span(&on, 1)),
              EControlStatus::kOk);
    // Kept as a snapshot of the stripes: first to count the colour changes along it, then to
    // compare with the same pixels after the clock has moved.
    std::array<SColor, 24> row;
    for (int i = 0; i < 24; ++i)
        row[i] = Pixel(21 + i, 27);
    int changes = 0;
    for (int i = 1; i < 24; ++i)
        changes += row[i] != row[i - 1];
    EXPECT_GE(changes, 3) << "stripes, not one fill";
    // The stripes must run the whole length of the bar, not just the sampled stretch.
    EXPECT_NE(Pixel(120, 27), well);

    // The stripes move as the clock runs and idle comes.
    fClock.AdvanceTicks(CProgressBarControl::kTicksPerStep);
    // Moving the clock alone repaints nothing; the bar gets its chance to step when the list is
    // told to idle.
    Controls().Idle();
    bool moved = false;
    for (int i = 0; i < 24; ++i)
        moved = moved || Pixel(21 + i, 27) != row[i];
    EXPECT_TRUE(moved);

    ASSERT_EQ(bar->SetData(kControlProgressBarIndeterminateTag, std::span(&off, 1)),
              EControlStatus::kOk);
    // The value was 1000 before the stripes, so setting 500 shows that the bar draws by its value
    // again.
    bar->SetValue(500);
    EXPECT_EQ(Pixel(70, 27), accent);
    EXPECT_EQ(Pixel(71, 27), well) << "determinate again: half";
    // Filled with 7 so that the 0 read back must come from GetData.
    std::array<std::uint8_t, 1> flag{7};
    std::size_t size = 0;
    EXPECT_EQ(bar->GetData(kControlProgressBarIndeterminateTag, flag, size), EControlStatus::kOk);
    EXPECT_EQ(flag[0], 0);
}

TEST_F(SimpleKinds, InactiveKindsLookFaded)
{
    // A full bar keeps the sampled pixel inside the fill in both states, so the change seen is one
    // of colour alone. The corner pixel checks that the frame fades too.
    CControl* bar = Make(kProgressBarProc, SRect{20, 20, 34, 122}, "", 1000, 0, 1000);
    EXPECT_EQ(Pixel(50, 27), CControlLook::Accent(true));
    bar->Deactivate();
    EXPECT_EQ(Pixel(50, 27), CControlLook::Accent(false));
    EXPECT_EQ(Pixel(20, 20), CControlLook::Frame(false));
}
