// The virtual keyboard: a key requests a note, the clean-up pass plays it,
// one message per pass, on the focused port only.

#include "tests/portable/Port/synthobject/SynthObjectFixture.h"

#include "tests/support/ParamNames.h"

#include <ostream>

namespace NSSynthObjectTest
{
namespace
{

using TSent = std::vector<std::string>;

struct SKeyCase
{
    const char* fName;
    // "press N", "release", "pass" (one clean-up pass), "away" (another
    // port takes the focus).
    std::vector<std::string> fActions;
    TSent fSent;
    bool fNoteOnAfter;
};

void PrintTo(const SKeyCase& c, std::ostream* out)
{
    *out << c.fName;
}

class SynthKeyboardTest : public SynthObjectTest, public testing::WithParamInterface<SKeyCase>
{
};

TEST_P(SynthKeyboardTest, KeysBecomeNotesOnTheFocusedPort)
{
    CSynth& synth = Connect();
    fRig->Manager().SetFocusedSlot(kPort, CPortManager::TSlotNumber(0));
    RunUntilQuiet();
    Sent();
    for (const std::string& action : GetParam().fActions)
    {
        if (action.rfind("press ", 0) == 0)
            synth.VirtualKeyboardStartNote(
                static_cast<NSVostrane::u8>(std::stoi(action.substr(6))));
        else if (action == "release")
            synth.VirtualKeyboardStopNote();
        else if (action == "pass")
            Pass();
        else if (action == "away")
            fRig->Manager().SetFocusedSlot(CPortManager::TPortNumber(1),
                                           CPortManager::TSlotNumber(0));
        else
            FAIL() << action;
    }
    EXPECT_EQ(RunUntilQuiet(), GetParam().fSent);
    EXPECT_EQ(synth.VirtualKeyboardIsNoteOn(), GetParam().fNoteOnAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, SynthKeyboardTest,
    testing::Values(SKeyCase{"played", {"press 60"}, {"note on 60"}, true},
                    SKeyCase{"played and released",
                             {"press 60", "pass", "release"},
                             {"note on 60", "note off 60"},
                             false},
                    SKeyCase{"released before it was played", {"press 60", "release"}, {}, false},
                    SKeyCase{"a second key while one sounds",
                             {"press 60", "pass", "press 62"},
                             {"note on 60"},
                             true},
                    SKeyCase{"a key while a release is pending",
                             {"press 60", "pass", "release", "press 64"},
                             {"note on 60", "note off 60", "note on 64"},
                             true},
                    // The performance tells the instrument that the focus
                    // is gone first: the release goes on the next pass.
                    SKeyCase{"held while the focus goes",
                             {"press 60", "pass", "away"},
                             {"note on 60", "focus P", "note off 60"},
                             false}),
    NSTestSupport::SPrintedWordsName());

// Before a pass the note counts as on: it is requested.
TEST_F(SynthObjectTest, ARequestedNoteIsOnBeforeItIsPlayed)
{
    CSynth& synth = Connect();
    EXPECT_FALSE(synth.VirtualKeyboardIsNoteOn());
    synth.VirtualKeyboardStartNote(60);
    EXPECT_TRUE(synth.VirtualKeyboardIsNoteOn());
}

} // namespace
} // namespace NSSynthObjectTest
