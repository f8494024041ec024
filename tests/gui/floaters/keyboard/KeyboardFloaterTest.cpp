// The virtual keyboard floater: the key under each point of the picture,
// what a click plays on the simulated instrument in each mode, the repeat's
// rhythm on the headless clock, the scroll limits, the note and mode kept in
// the preferences, nothing without a focused slot, and the keys handed to
// the top patch's window.

#include "tests/gui/floaters/keyboard/KeyboardFloaterFixture.h"

#include "Vostrane/Core/app/CKeySpec.h"
#include "Vostrane/Core/app/CTimer.h"
#include "gui/widgets/CTextCheckButton.h"
#include "gui/widgets/CTextPushButton.h"

#include <gtest/gtest.h>

namespace NSKeyboardFloaterTest
{
namespace
{

using NSVostrane::CTimer;

// The suite's own name over the shared fixture. Tests that count played notes call Connect first,
// because Played reads the simulated instrument without checking that there is one; each Played
// call also empties the record, so every expectation covers only what came since the last.
class KeyboardFloaterTest : public KeyboardFloaterFixture
{
};

// Plain TEST, since the geometry is static and needs no application. An octave is 63 pixels wide,
// seven white keys of 9. Point (70, 10) is 7 pixels into octave 1, inside the black key at 6 to
// 12, so note 12 + 1 = 13; from row 18 down the same column belongs to the white key, note 12.
TEST(KeyboardGeometry, EachPointOfThePictureGivesItsKey)
{
    struct SCase
    {
        int x, y;
        int note;
    };
    const SCase cases[] = {
        {70, 10, 13}, // octave 1, a black key in the top rows
        {70, 25, 12}, // the white key below it
        {0, 0, 0},      {5, 17, 0},     {6, 17, 1},     {12, 0, 1},     {13, 0, 2},
        {6, 18, 0},     {9, 31, 2},     {62, 5, 11},    {63, 5, 12},    {57, 10, 10},
        {58, 10, 11},   {670, 10, 127}, {670, 25, 127}, {671, 0, 127},  {674, 25, 127},
        {672, 10, 128}, // past note 127 in the top rows
        {675, 10, 128}, {675, 25, 128}, {-1, 10, 128},  {676, 25, 128}, {10, -1, 128},
        {10, 32, 128},
    };
    for (SCase const& c : cases)
        EXPECT_EQ(CKeyboardBmp::GetNoteAt(c.x, c.y), c.note) << c.x << ", " << c.y;
}

// The other direction of the mapping: each pixel of a marker must lead back to its note. The
// marker is first checked not to be empty, as the pixel loops would otherwise pass without testing
// anything.
TEST(KeyboardGeometry, EveryNotesMarkerLiesOnItsOwnKey)
{
    for (int note = 0; note < CKeyboardBmp::kNoNote; ++note)
    {
        const NSVostrane::CLocalRect marker = CKeyboardBmp::MarkerRect(static_cast<u8>(note));
        ASSERT_FALSE(marker.IsEmpty()) << note;
        for (int y = marker.fTop; y < marker.fBottom; ++y)
            for (int x = marker.fLeft; x < marker.fRight; ++x)
                ASSERT_EQ(CKeyboardBmp::GetNoteAt(x, y), note) << x << ", " << y;
    }
}

TEST_F(KeyboardFloaterTest, AClickPlaysTheKeyUnderTheMouseUntilTheRelease)
{
    CSynth& synth = Connect();
    CKeyboardFloater& floater = OpenKeyboard();
    struct SCase
    {
        int x, y;
        int note;
    };
    // A black key, a white key and the last note. The last one leaves 127 as the floater's note,
    // which the check after the loop relies on.
    for (SCase const& c : {SCase{70, 10, 13}, SCase{70, 25, 12}, SCase{670, 25, 127}})
    {
        SCOPED_TRACE(c.note);
        MouseOnPicture(floater, true, c.x, c.y);
        EXPECT_TRUE(synth.VirtualKeyboardIsNoteOn());
        EXPECT_EQ(floater.GetNote(), c.note);
        EXPECT_EQ(floater.Keyboard().GetShownNote(), c.note);
        MouseOnPicture(floater, false, c.x, c.y);
        EXPECT_FALSE(synth.VirtualKeyboardIsNoteOn());
        EXPECT_EQ(floater.Keyboard().GetShownNote(), CKeyboardBmp::kNoNote);
        const std::vector<TPlayed> expected = {{true, c.note}, {false, c.note}};
        EXPECT_EQ(Played(), expected);
    }

    // Past note 127 there is no key: the press only stops a sounding note,
    // and the floater's note stays.
    floater.StartNote(40);
    // Sends the note-on for 40 before the press, so that the instrument records both on and off.
    // StartNote does not change the floater's own note, so 127 is still expected below.
    Settle();
    MouseOnPicture(floater, true, 675, 10);
    EXPECT_FALSE(synth.VirtualKeyboardIsNoteOn());
    MouseOnPicture(floater, false, 675, 10);
    EXPECT_EQ(floater.GetNote(), 127);
    EXPECT_EQ(Played(), std::vector<TPlayed>({{true, 40}, {false, 40}}));
}

// In drone mode the release sends nothing. The next key first stops the old note and then starts
// its own, so the order of the off and on messages is part of the expectation.
TEST_F(KeyboardFloaterTest, ADroneSoundsPastTheReleaseAnotherKeyReplacesItUncheckingStopsIt)
{
    CSynth& synth = Connect();
    CKeyboardFloater& floater = OpenKeyboard();
    ClickOn(floater.DroneButton());
    EXPECT_EQ(floater.GetMode(), kKnobFloaterDrone);
    EXPECT_TRUE(floater.DroneButton().fCheckState);

    MouseOnPicture(floater, true, 70, 25);
    MouseOnPicture(floater, false, 70, 25);
    EXPECT_TRUE(synth.VirtualKeyboardIsNoteOn());
    EXPECT_EQ(Played(), std::vector<TPlayed>({{true, 12}}));

    MouseOnPicture(floater, true, 70, 10);
    MouseOnPicture(floater, false, 70, 10);
    EXPECT_TRUE(synth.VirtualKeyboardIsNoteOn());
    EXPECT_EQ(synth.VirtualKeyboardGetNote(), 13);
    EXPECT_EQ(floater.Keyboard().GetShownNote(), 13);
    EXPECT_EQ(Played(), std::vector<TPlayed>({{false, 12}, {true, 13}}));

    ClickOn(floater.DroneButton());
    EXPECT_EQ(floater.GetMode(), kKnobFloaterNormal);
    EXPECT_FALSE(floater.DroneButton().fCheckState);
    EXPECT_FALSE(synth.VirtualKeyboardIsNoteOn());
    EXPECT_EQ(Played(), std::vector<TPlayed>({{false, 13}}));
}

TEST_F(KeyboardFloaterTest, RepeatPlaysASecondAndPausesASecondAKeyChangesTheNoteNotTheRhythm)
{
    CSynth& synth = Connect();
    CKeyboardFloater& floater = OpenKeyboard();
    MouseOnPicture(floater, true, 70, 25);
    MouseOnPicture(floater, false, 70, 25);
    // Drops the on and off of the click, which was only there to make 12 the floater's note.
    Played();

    // Read before the mode is set, because SetMode starts the note at once and the first gap is
    // measured from here.
    const NSVostrane::TMilliSecond start = CTimer::GetSystemMS();
    floater.SetMode(kKnobFloaterRepeat);
    EXPECT_TRUE(floater.RepeatButton().fCheckState);
    EXPECT_TRUE(synth.VirtualKeyboardIsNoteOn());

    // Each change of the note's state, with the clock of the pass that made
    // it; the loop passes move the headless clock on by themselves.
    struct SStep
    {
        NSVostrane::TMilliSecond fAt;
        bool fOn;
        u8 fNote;
    };
    // Step 0 is entered by hand as the note already sounding. Even steps are therefore starts and
    // odd ones stops: 2 is the second start, 3 begins the second pause and 4 ends it.
    std::vector<SStep> steps{{start, true, synth.VirtualKeyboardGetNote()}};
    bool pressed = false;
    // Bounded, so that a repeat that never switches fails the size check below instead of hanging
    // the test.
    for (int pass = 0; pass < 2000 && steps.size() < 6; ++pass)
    {
        Pump();
        if (synth.VirtualKeyboardIsNoteOn() != steps.back().fOn)
            steps.push_back({CTimer::GetSystemMS(), synth.VirtualKeyboardIsNoteOn(),
                             synth.VirtualKeyboardGetNote()});
        // Halfway through the second pause another key is pressed.
        if (!pressed && steps.size() == 4 && CTimer::GetSystemMS() - steps.back().fAt > 500)
        {
            // Not settled, since the instrument's passes would move the clock and spoil the
            // measured gaps. Had the key started the note or restarted the pause, the gap from
            // step 3 to step 4 would fall outside its bounds.
            MouseOnPicture(floater, true, 70, 10, false);
            MouseOnPicture(floater, false, 70, 10, false);
            pressed = true;
        }
    }
    ASSERT_EQ(steps.size(), 6u);
    for (std::size_t i = 1; i < steps.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(steps[i].fOn, i % 2 == 0);
        const NSVostrane::TMilliSecond gap = steps[i].fAt - steps[i - 1].fAt;
        EXPECT_GT(gap, CKeyboardFloater::kRepeatMS);
        // Taken at the first idle pass after the second has passed.
        EXPECT_LT(gap, CKeyboardFloater::kRepeatMS + 200);
    }
    // The second start still plays 12; the key pressed in the pause after it is heard only from
    // the third start on.
    EXPECT_EQ(steps[2].fNote, 12);
    EXPECT_EQ(steps[4].fNote, 13);
    EXPECT_EQ(floater.GetNote(), 13);

    ClickOn(floater.RepeatButton());
    EXPECT_EQ(floater.GetMode(), kKnobFloaterNormal);
    EXPECT_FALSE(synth.VirtualKeyboardIsNoteOn());
}

// One unit of shift moves the picture by a white key, 9 pixels, and the limit is the last shift
// that uncovers no background. At width 200 the picture starts at 100 - 338 = -238; 26 keys bring
// it to -4, while 27 would leave a gap of 5 pixels at the left.
TEST_F(KeyboardFloaterTest, TheShiftIsHeldToThePictureAndNeverInverted)
{
    struct SCase
    {
        const char* fName;
        s16 fWidth;
        s16 fLimit;
    };
    // The widest content a window manager may impose is wider than the
    // picture: the picture stays centred instead of a negative limit.
    for (SCase const& c : {SCase{"200 pixels", 200, 26}, SCase{"the minimum", 120, 30},
                           SCase{"the picture's width", 676, 0}, SCase{"wider", 800, 0}})
    {
        SCOPED_TRACE(c.fName);
        CKeyboardFloater& floater = OpenKeyboard(c.fWidth);
        EXPECT_EQ(floater.GetShift(), 0);
        const int centred = c.fWidth / 2 - CKeyboardBmp::kWidth / 2;
        EXPECT_EQ(floater.Keyboard().GetRect().fLeft, centred);
        for (int i = 0; i < 10; ++i)
            ClickOn(floater.OctaveDownButton());
        EXPECT_EQ(floater.GetShift(), c.fLimit);
        EXPECT_EQ(floater.Keyboard().GetRect().fLeft, centred + 9 * c.fLimit);
        ClickOn(floater.KeyUpButton());
        EXPECT_EQ(floater.GetShift(), c.fLimit > 0 ? c.fLimit - 1 : 0);
        // From one limit to the other, up to 60 keys at width 120, so ten clicks suffice only if
        // each moves at least 6.
        for (int i = 0; i < 10; ++i)
            ClickOn(floater.OctaveUpButton());
        EXPECT_EQ(floater.GetShift(), -c.fLimit);
        ClickOn(floater.KeyDownButton());
        EXPECT_EQ(floater.GetShift(), c.fLimit > 0 ? 1 - c.fLimit : 0);
        // Closed in each round so that the next one opens a new floater, whose shift is expected
        // to begin at 0.
        CloseKeyboard();
    }
}

TEST_F(KeyboardFloaterTest, NoteAndModeAreKeptAndAClosedRepeatRepeatsAgainOnReopening)
{
    CSynth& synth = Connect();
    EXPECT_EQ(OpenKeyboard().GetNote(), CKeyboardFloater::kDefaultNote);
    CKeyboardFloater& first = *TKeyboardToggler::GetFloater();
    MouseOnPicture(first, true, 70, 10);
    MouseOnPicture(first, false, 70, 10);
    first.SetMode(kKnobFloaterRepeat);
    CloseKeyboard();
    // Despite its name the field holds the whole note, 13, not an octave number.
    EXPECT_EQ(fPrefs->fData.fKeyboardOctave, 13);
    EXPECT_EQ(fPrefs->fData.fKeyboardMode, kKnobFloaterRepeat);
    // Closing stops nothing.
    EXPECT_TRUE(synth.VirtualKeyboardIsNoteOn());
    // Silences the note left by the first floater and drops its messages, so that the note-on
    // expected at the end can come only from reopening.
    synth.VirtualKeyboardStopNote();
    Played();

    CKeyboardFloater& second = OpenKeyboard();
    EXPECT_EQ(second.GetNote(), 13);
    EXPECT_EQ(second.GetMode(), kKnobFloaterRepeat);
    EXPECT_TRUE(second.RepeatButton().fCheckState);
    EXPECT_FALSE(second.DroneButton().fCheckState);
    EXPECT_TRUE(synth.VirtualKeyboardIsNoteOn());
    EXPECT_EQ(Played(), std::vector<TPlayed>({{true, 13}}));
}

// Connect is left out on purpose, so the checks ask the floater itself rather than the instrument.
// The marker follows the sounding note, not the pressed key.
TEST_F(KeyboardFloaterTest, WithoutAFocusedSlotNothingIsPlayedOrMarked)
{
    CKeyboardFloater& floater = OpenKeyboard();
    MouseOnPicture(floater, true, 70, 10);
    EXPECT_FALSE(floater.IsNoteOn());
    EXPECT_EQ(floater.GetActiveNote(), CKeyboardFloater::kIdleNote);
    EXPECT_EQ(floater.Keyboard().GetShownNote(), CKeyboardBmp::kNoNote);
    MouseOnPicture(floater, false, 70, 10);
    // The key still becomes the floater's note.
    EXPECT_EQ(floater.GetNote(), 13);
    floater.SetMode(kKnobFloaterRepeat);
    // Gives the repeat idle passes in which it could try to start a note.
    Pump(60);
    EXPECT_FALSE(floater.IsNoteOn());
    EXPECT_EQ(floater.Keyboard().GetShownNote(), CKeyboardBmp::kNoNote);
}

// The key is handed straight to the floater's handler. Settings count from 0, so key 3 selects
// setting 2; the comparison with the earlier value shows that it was not already selected.
TEST_F(KeyboardFloaterTest, KeysGoToTheTopPatchsWindow)
{
    CPatch& patch = OpenPatch();
    CKeyboardFloater& floater = OpenKeyboard();
    const u8 before = patch.GetFocusedParamSetting();
    NSVostrane::CKeySpec key;
    key.fVirtualKey = NSVostrane::CKeySpec::k3;
    key.fState = NSVostrane::CKeySpec::kDown;
    key.fASCII = '3';
    key.fMacMessage = '3';
    floater.HandleKeyDownUp(&key);
    Pump(2);
    EXPECT_NE(patch.GetFocusedParamSetting(), before);
    EXPECT_EQ(patch.GetFocusedParamSetting(), 2);
}

} // namespace
} // namespace NSKeyboardFloaterTest
