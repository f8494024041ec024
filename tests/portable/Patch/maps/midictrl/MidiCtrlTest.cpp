/*
 * Walks the MIDI controller numbers 0 to 120 and compares validity, pre-assignment and naming with
 * expectations spelled out in two sets and a name map. A number below 120 that is in none of them
 * is expected to be valid, not pre-assigned and named generically, so a change to the controller
 * table has to be mirrored here. Numbers above 120 are checked apart, because they must act as the
 * off value 120.
 */
#include "portable/Patch/maps/MIDICtrl.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace
{
using MIDICtrl::TCtrl;

// 120 is not listed because the n < 120 test in the loop already makes it invalid.
const std::set<unsigned> kNonValid = {0, 1, 11, 18, 32, 64, 70, 96, 97};
const std::set<unsigned> kPreAssigned = {7, 17};

const std::map<unsigned, std::string> kDescriptive = {
    {1, "Mod. wheel"},
    {2, "Breath"},
    {4, "Foot ctrl"},
    {5, "Port. time"},
    {6, "Data MSB"},
    {7, "Volume"},
    {8, "Balance"},
    {10, "Pan"},
    {11, "Expression"},
    {17, "Octave shift"},
    {38, "Data LSB"},
    {64, "Sustain pedal"},
    {65, "Port. On/Off"},
    {66, "Sostenuto"},
    {67, "Soft pedal"},
    {68, "Legato footsw."},
    {69, "Hold 2"},
    {70, "Sound variation"},
    {84, "Port. Control"},
    {91, "Effect 1 Depth"},
    {92, "Effect 2 Depth"},
    {93, "Effect 3 Depth"},
    {94, "Effect 4 Depth"},
    {95, "Effect 5 Depth"},
    {96, "Q5X Global Wheel 1"},
    {97, "Q5X Global Wheel 2"},
    {98, "NRPN LSB"},
    {99, "NRPN MSB"},
    {100, "RPN LSB"},
    {101, "RPN MSB"},
    {120, "None"},
};
} // namespace

TEST(MidiCtrlTest, Constants)
{
    EXPECT_EQ(MIDICtrl::kOff.fValue, 120);
    EXPECT_EQ(MIDICtrl::kWheel.fValue, 1);
    EXPECT_EQ(MIDICtrl::kPedal.fValue, 4);
    EXPECT_EQ(MIDICtrl::kVolume.fValue, 7);
}

TEST(MidiCtrlTest, InvalidAndPreAssignedClassesOverEveryNumber)
{
    // The counter is unsigned, not unsigned char, so a failure prints the number and not a
    // character.
    for (unsigned n = 0; n <= 120; ++n)
    {
        const TCtrl ctrl(static_cast<unsigned char>(n));
        const bool expectValid = n < 120 && kNonValid.count(n) == 0;
        EXPECT_EQ(MIDICtrl::IsValid(ctrl), expectValid) << n;
        EXPECT_EQ(MIDICtrl::IsPreAssigned(ctrl), kPreAssigned.count(n) == 1) << n;
    }
    // A pre-assigned controller stays valid: only the user's remove-all spares it.
    EXPECT_TRUE(MIDICtrl::IsValid(MIDICtrl::kVolume));
    EXPECT_TRUE(MIDICtrl::IsValid(TCtrl(17)));
}

TEST(MidiCtrlTest, NumbersBeyondTheRangeAreNone)
{
    // 121 is the first number past the range and 255 the largest an unsigned char holds.
    for (unsigned n : {121u, 127u, 128u, 255u})
    {
        const TCtrl ctrl(static_cast<unsigned char>(n));
        EXPECT_EQ(ctrl, MIDICtrl::kOff) << n;
        EXPECT_FALSE(MIDICtrl::IsValid(ctrl)) << n;
        EXPECT_FALSE(MIDICtrl::IsPreAssigned(ctrl)) << n;
        EXPECT_EQ(MIDICtrl::GetName(ctrl), "None") << n;
    }
}

TEST(MidiCtrlTest, NamesTable)
{
    for (unsigned n = 0; n <= 120; ++n)
    {
        const TCtrl ctrl(static_cast<unsigned char>(n));
        // 120 has both forms: "None" as its name and "Ctrl 120" as the non-descriptive one.
        const std::string generic = "Ctrl " + std::to_string(n);
        const auto found = kDescriptive.find(n);
        const bool descriptive = found != kDescriptive.end();
        EXPECT_EQ(MIDICtrl::HasDescriptiveName(ctrl), descriptive) << n;
        EXPECT_EQ(MIDICtrl::GetName(ctrl), descriptive ? found->second : generic) << n;
        EXPECT_EQ(MIDICtrl::GetNonDescriptiveName(ctrl), generic) << n;
    }
    EXPECT_EQ(MIDICtrl::GetName(TCtrl(3)), "Ctrl 3");
    EXPECT_EQ(MIDICtrl::GetNonDescriptiveName(MIDICtrl::kVolume), "Ctrl 7");
}
