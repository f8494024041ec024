/*
 * Pins the behaviour of the three range templates: a number is clamped when it enters, by
 * constructor or by AssignFromType, and post-increment stops at the top. CRange and CRangeLimit
 * clamp to their upper bound, whereas CRangeAddOff has one more value, kNone, just above it, which
 * takes whatever is too large. The tag parameter makes ranges with equal bounds distinct types,
 * which the static assertions check while compiling. The aliases repeat the bounds and tags that
 * the named constants are compared with at the end.
 */
#include "portable/Utility/CRange.h"
#include "portable/Utility/CRangeAddOff.h"
#include "portable/Utility/CRangeLimit.h"
#include "portable/Utility/NamedRanges.h"

#include <gtest/gtest.h>

#include <concepts>
#include <type_traits>

namespace
{
using TSlot = CRange<unsigned char, (unsigned char)0, 3, TagSlotNumber>;
using TSlotOrNone = CRangeAddOff<unsigned char, (unsigned char)0, 3, TagSlotNumber>;
using TPort = CRange<unsigned char, (unsigned char)0, 3, TagPortNumber>;
using TPortType = CRange<unsigned char, (unsigned char)0, 3, TagPortType>;
using TMorphGroup = CRangeAddOff<unsigned char, (unsigned char)0, 7, TagMorphGroup>;
using TMIDICtrl = CRangeAddOff<unsigned char, (unsigned char)0, 119, TagMIDICtrl>;
using TKnob = CRangeAddOff<unsigned short, (unsigned short)0, 119, TagKnobSpec>;
using TFlashBank = CRangeLimit<unsigned char, (unsigned char)0, 31, TagFlashBankNumber>;
using TFlashLocation = CRangeLimit<unsigned char, (unsigned char)0, 127, TagFlashProgramNumber>;

// A value of one kind can never stand where another kind is expected.
static_assert(!std::is_convertible_v<TSlot, TPort>);
static_assert(!std::is_convertible_v<TPort, TSlot>);
// A raw number must be converted explicitly, as in TSlot(2), so an unclamped byte cannot slip in
// as an argument.
static_assert(!std::is_convertible_v<unsigned char, TSlot>);
static_assert(!std::equality_comparable_with<TSlot, TPort>);
// Even with the same tag and bounds, a slot that may be none does not compare with one that may
// not.
static_assert(!std::equality_comparable_with<TSlot, TSlotOrNone>);
static_assert(std::totally_ordered<TSlot>);
// The wrapper adds no storage to the number it holds.
static_assert(sizeof(TKnob) == sizeof(unsigned short));

// Both numbers are unsigned so that one table type serves the ranges over unsigned char and over
// unsigned short.
struct SClamp
{
    unsigned input;
    unsigned expected;
};

template <class TRange> void ExpectClamps(std::initializer_list<SClamp> cases)
{
    for (const SClamp& c : cases)
    {
        using T = decltype(TRange().fValue);
        TRange fromConstructor(static_cast<T>(c.input));
        EXPECT_EQ(fromConstructor.fValue, c.expected) << "from " << c.input;

        // Starts from the default value, so the result shows that AssignFromType clamps by itself
        // and does not rely on the constructor.
        TRange assigned;
        assigned.AssignFromType(static_cast<T>(c.input));
        EXPECT_EQ(assigned.fValue, c.expected) << "assigned " << c.input;
    }
}
} // namespace

TEST(RangeTypes, ValuesAreClampedIntoTheirRange)
{
    ExpectClamps<TSlot>({{0, 0}, {3, 3}, {4, 3}, {7, 3}, {255, 3}});
    // Compare with the row above: 7 becomes 3 in a plain slot, the last slot, but 4 here, which is
    // kNone. Choosing the template therefore decides whether a bad number turns into a real slot
    // or into none.
    ExpectClamps<TSlotOrNone>({{3, 3}, {4, 4}, {7, 4}, {255, 4}});
    ExpectClamps<TPort>({{2, 2}, {9, 3}});
    ExpectClamps<TPortType>({{3, 3}, {200, 3}});
    ExpectClamps<TMorphGroup>({{7, 7}, {8, 8}, {200, 8}});
    ExpectClamps<TMIDICtrl>({{119, 119}, {120, 120}, {121, 120}, {255, 120}});
    ExpectClamps<TKnob>({{0, 0}, {119, 119}, {120, 120}, {500, 120}, {65535, 120}});
    ExpectClamps<TFlashBank>({{31, 31}, {32, 31}, {40, 31}});
    ExpectClamps<TFlashLocation>({{127, 127}, {128, 127}, {200, 127}});
}

TEST(RangeTypes, DefaultIsTheLowerBound)
{
    EXPECT_EQ(TSlot().fValue, 0);
    EXPECT_EQ(TKnob().fValue, 0);
    // kNone is the upper bound plus one: 3 gives 4, 7 gives 8 and 119 gives 120.
    EXPECT_EQ(TSlotOrNone::kNone, 4);
    EXPECT_EQ(TMorphGroup::kNone, 8);
    EXPECT_EQ(TKnob::kNone, 120);
}

TEST(RangeTypes, PostIncrementStopsAtTheUpperBound)
{
    struct SStep
    {
        unsigned start;
        unsigned returned;
        unsigned after;
    };
    // The range is passed by value only to supply its type; each step sets a new start before
    // incrementing.
    auto check = [](auto range, std::initializer_list<SStep> steps)
    {
        for (const SStep& s : steps)
        {
            range.AssignFromType(static_cast<decltype(range.fValue)>(s.start));
            // The increment returns the number held before it. At the top nothing moves, so the
            // returned and the later value agree, as with 127, 127, 127.
            EXPECT_EQ(range++, s.returned) << "from " << s.start;
            EXPECT_EQ(range.fValue, s.after) << "from " << s.start;
        }
    };
    check(TFlashLocation(), {{0, 0, 1}, {126, 126, 127}, {127, 127, 127}});
    // From 3 the step goes to 4, the none value, and stays there; it does not wrap round to slot
    // 0.
    check(TSlotOrNone(), {{2, 2, 3}, {3, 3, 4}, {4, 4, 4}});
    check(TMorphGroup(), {{7, 7, 8}, {8, 8, 8}});
    check(TFlashBank(), {{30, 30, 31}, {31, 31, 31}});
    check(TKnob(), {{119, 119, 120}, {120, 120, 120}});
}

TEST(RangeTypes, CountingThroughSlotsEndsAtNone)
{
    int visited = 0;
    // The loop can end because the none value is reachable by counting: 0, 1, 2 and 3 are visited,
    // and 4 stops it. A range that stays at its last valid value would offer no such end mark.
    for (TSlotOrNone slot(0); slot.fValue != TSlotOrNone::kNone; slot++)
    {
        EXPECT_EQ(slot.fValue, visited);
        ++visited;
    }
    EXPECT_EQ(visited, 4);
}

TEST(RangeTypes, ValuesOfOneKindCompareByNumber)
{
    EXPECT_EQ(TSlot(2), TSlot(2));
    EXPECT_NE(TSlot(1), TSlot(2));
    EXPECT_LT(TSlot(1), TSlot(2));
    // Clamping comes before comparing, so 9 and 3 are the same slot.
    EXPECT_EQ(TSlot(9), TSlot(3));
    EXPECT_LT(TFlashLocation(5), TFlashLocation(6));
    // Here 9 becomes none, 4, which orders after the last slot.
    EXPECT_GT(TSlotOrNone(9), TSlotOrNone(3));
}

TEST(RangeTypes, NamedConstants)
{
    EXPECT_EQ(Port::kOne.fValue, 0);
    EXPECT_EQ(Port::kTwo.fValue, 1);
    // The port types count from 0 separately from the port numbers: kDisabled and kOne are both 0,
    // and only their types, checked at the end of this test, keep them apart.
    EXPECT_EQ(Port::kDisabled.fValue, 0);
    EXPECT_EQ(Port::kMIDI.fValue, 1);
    EXPECT_EQ(Port::kTurvik.fValue, 2);
    EXPECT_EQ(Port::kUSB.fValue, 3);
    EXPECT_EQ(Slot::kOne.fValue, 0);
    EXPECT_EQ(Slot::kTwo.fValue, 1);
    EXPECT_EQ(Slot::kThree.fValue, 2);
    EXPECT_EQ(Slot::kFour.fValue, 3);
    const TMorphGroup groups[] = {Morph::kGrp1, Morph::kGrp2, Morph::kGrp3, Morph::kGrp4,
                                  Morph::kGrp5, Morph::kGrp6, Morph::kGrp7, Morph::kGrp8};
    for (unsigned i = 0; i < 8; ++i)
    {
        EXPECT_EQ(groups[i].fValue, i);
    }
    // The constants are const objects, so decltype yields a const type that would not match the
    // alias without remove_const_t.
    static_assert(std::is_same_v<std::remove_const_t<decltype(Port::kUSB)>, TPortType>);
    static_assert(std::is_same_v<std::remove_const_t<decltype(Port::kOne)>, TPort>);
    static_assert(std::is_same_v<std::remove_const_t<decltype(Slot::kOne)>, TSlot>);
}
