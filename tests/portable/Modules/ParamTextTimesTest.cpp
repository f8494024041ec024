// Texts of times, and the coefficient lists they are recomputed from.

#include "tests/portable/Modules/ParamTextCases.h"

#include "portable/Modules/ParamTextCoefficients.h"

namespace
{
// Index 128 is the first one past the 128 values and must give an empty text. The other rows sit
// at the ends of the lists and on both sides of a change of format, such as 63 and 64, where
// EnvelopeTime goes from milliseconds to seconds. Leading blanks are part of the expected text.
TEST(ParamTextTimes, StoredLists)
{
    ParamTextCases::Check({
        Q5_SINGLE(EnvelopeTime, 0, " 0.5m"),        Q5_SINGLE(EnvelopeTime, 63, " 947m"),
        Q5_SINGLE(EnvelopeTime, 64, "1.02s"),       Q5_SINGLE(EnvelopeTime, 127, "45.0s"),
        Q5_SINGLE(EnvelopeTime, 128, ""),           Q5_SINGLE(NoiseGateAtkTime, 0, " 0.2m"),
        Q5_SINGLE(NoiseGateAtkTime, 127, " 100m"),  Q5_SINGLE(NoiseGateAtkTime, 128, ""),
        Q5_SINGLE(CompressorAttack, 0, "Fast"),     Q5_SINGLE(CompressorAttack, 1, "0.53m"),
        Q5_SINGLE(CompressorAttack, 12, "1.00m"),   Q5_SINGLE(CompressorAttack, 51, "9.51m"),
        Q5_SINGLE(CompressorAttack, 52, "10.1m"),   Q5_SINGLE(CompressorAttack, 92, " 102m"),
        Q5_SINGLE(CompressorAttack, 127, " 767m"),  Q5_SINGLE(CompressorAttack, 128, ""),
        Q5_SINGLE(CompressorRelease, 0, " 125m"),   Q5_SINGLE(CompressorRelease, 20, " 250m"),
        Q5_SINGLE(CompressorRelease, 59, " 966m"),  Q5_SINGLE(CompressorRelease, 60, "1.00s"),
        Q5_SINGLE(CompressorRelease, 127, "10.2s"), Q5_SINGLE(CompressorRelease, 128, ""),
    });
}

// DelayTime is linear up to 2.5 s: one step is 2500 / 127 = 19.7 ms, and 63 steps are 1.240 s.
TEST(ParamTextTimes, ComputedTimes)
{
    ParamTextCases::Check({
        Q5_SINGLE(DelayTime, 0, "0.00ms"),
        Q5_SINGLE(DelayTime, 1, "19.7ms"),
        Q5_SINGLE(DelayTime, 63, "1.240s"),
        Q5_SINGLE(DelayTime, 127, "2.500s"),
        Q5_SINGLE(Smooth, 0, "0.32ms"),
        Q5_SINGLE(Smooth, 127, "318ms"),
    });
    // The second value sets the longest time, 3 s for 0 and 12 s for 3. Value 0 stays at zero even
    // with another second value.
    ParamTextCases::Check({
        Q5_DUAL(ReverbTime, 127, 3, "12.00s"),
        Q5_DUAL(ReverbTime, 127, 0, "3.000s"),
        Q5_DUAL(ReverbTime, 0, 7, "0.00ms"),
    });
}

// The arguments are value, time mode and range. Each function has its own number of ranges: the
// tap delay ends at 6, stereo at 2 and Fx at 3. The next range up must give an empty text, not an
// entry of some other list.
TEST(ParamTextTimes, Delays)
{
    ParamTextCases::Check({
        Q5_TRIPLE(DelayTimeTap, 0, 0, 0, "0.01m"),
        Q5_TRIPLE(DelayTimeTap, 127, 0, 0, "5.30m"),
        Q5_TRIPLE(DelayTimeTap, 127, 0, 4, "1.000s"),
        Q5_TRIPLE(DelayTimeTap, 127, 0, 6, "2.700s"),
        Q5_TRIPLE(DelayTimeTap, 127, 0, 7, ""), // range past the list
        Q5_TRIPLE(DelayTimeTap, 127, 2, 0, ""), // time mode past the two modes
        Q5_TRIPLE(DelayTimeStereo, 127, 0, 2, "1.351s"),
        Q5_TRIPLE(DelayTimeStereo, 127, 0, 3, ""),
        Q5_TRIPLE(DelayTimeFx, 127, 0, 3, "2.700s"),
        Q5_TRIPLE(DelayTimeFx, 127, 0, 4, ""),
    });
    // The eight-tap delay shows the time of one tap: in range 6 the full 2.700 s divided by 8 is
    // 337.5 ms, shown as 338m.
    ParamTextCases::Check({
        Q5_DUAL(DelayTimeTap8, 127, 6, "338m"),
        Q5_DUAL(DelayTimeTap8, 127, 7, ""),
        Q5_DUAL(DelayTime2, 127, 6, "2.700s"),
        Q5_DUAL(DelayTime2, 0, 0, "0.01m"),
    });
    // In time mode 1 the note value follows value / 4, whatever the range.
    for (auto function :
         {ParamText::DelayTimeTap, ParamText::DelayTimeFx, ParamText::DelayTimeStereo})
    {
        // Range 9 is past the end for all three functions and would give an empty text in mode 0.
        // Here it must still give the note value, since mode 1 does not look at the range.
        for (int range : {0, 2, 9})
        {
            // 0 and 3 both divide down to entry 0.
            EXPECT_EQ(ParamTextCases::Triple(function, 0, 1, range), "1/64T");
            EXPECT_EQ(ParamTextCases::Triple(function, 3, 1, range), "1/64T");
            EXPECT_EQ(ParamTextCases::Triple(function, 28, 1, range), "1/16");
            EXPECT_EQ(ParamTextCases::Triple(function, 35, 1, range), "1/16");
            // 124 and 127 both divide down to 31, the last entry. 128 gives 32, which is past the
            // end and leaves the text empty.
            EXPECT_EQ(ParamTextCases::Triple(function, 124, 1, range), "2/1");
            EXPECT_EQ(ParamTextCases::Triple(function, 127, 1, range), "2/1");
            EXPECT_EQ(ParamTextCases::Triple(function, 128, 1, range), "");
        }
    }
}

// The range sets the longest time, ten times longer at each step: 1 s, 10 s and 100 s for ranges
// 0, 1 and 2. Values 64 and 65 straddle the change from milliseconds to seconds.
TEST(ParamTextTimes, LogicTime)
{
    ParamTextCases::Check({
        Q5_DUAL(LogicTime, 0, 2, "10.4m"),
        Q5_DUAL(LogicTime, 64, 2, "952m"),
        Q5_DUAL(LogicTime, 65, 2, "1.03s"),
        Q5_DUAL(LogicTime, 127, 2, "100.0s"),
        Q5_DUAL(LogicTime, 127, 9, "100.0s"), // every range above 1 is the longest
        Q5_DUAL(LogicTime, 127, 1, "10.00s"),
        Q5_DUAL(LogicTime, 127, 0, "1.00s"),
    });
}

// The ends of each list, then the first index past it, which gives an empty text. Only the attack
// has a word in place of a time at 0.
TEST(ParamTextTimes, CoefficientTimes)
{
    ParamTextCases::Check({
        Q5_SINGLE(EnvFollowerAttack, 0, "Fast"),
        Q5_SINGLE(EnvFollowerAttack, 1, "0.53m"),
        Q5_SINGLE(EnvFollowerAttack, 127, "1.00s"),
        Q5_SINGLE(EnvFollowerAttack, 128, ""),
        Q5_SINGLE(EnvFollowerRelease, 0, "10.0m"),
        Q5_SINGLE(EnvFollowerRelease, 127, "3.00s"),
        Q5_SINGLE(EnvFollowerRelease, 128, ""),
        Q5_SINGLE(NoiseGateRelTime, 0, "0.50m"),
        Q5_SINGLE(NoiseGateRelTime, 127, "1.00s"),
        Q5_SINGLE(NoiseGateRelTime, 128, ""),
    });
}

// The second value chooses between a time (0) and a rate per octave (1), and anything else tried
// gives an empty text. The rate is not the time with a suffix: value 63 reads 473m as a time but
// 444m/oct as a rate.
TEST(ParamTextTimes, GlideTimeRate)
{
    ParamTextCases::Check({
        Q5_DUAL(GlideTimeRate, 0, 0, "0.2m"),
        Q5_DUAL(GlideTimeRate, 63, 0, "473m"),
        Q5_DUAL(GlideTimeRate, 127, 0, "22.4s"),
        Q5_DUAL(GlideTimeRate, 0, 1, "0.2m/oct"),
        Q5_DUAL(GlideTimeRate, 63, 1, "444m/oct"),
        Q5_DUAL(GlideTimeRate, 113, 1, "11.0s/oct"),
        Q5_DUAL(GlideTimeRate, 114, 1, "11.8s/oct"),
        Q5_DUAL(GlideTimeRate, 115, 1, "12.0s/oct"),
        Q5_DUAL(GlideTimeRate, 121, 1, "16.4/oct"),
        Q5_DUAL(GlideTimeRate, 127, 1, "23.5s/oct"),
        Q5_DUAL(GlideTimeRate, 128, 1, ""),
        Q5_DUAL(GlideTimeRate, 10, 2, ""),
    });
}

// The entries of the coefficient lists that the synth's tables fix; the others
// are filled between them.
TEST(ParamTextTimes, CoefficientListsKeepTheirFixedEntries)
{
    using namespace ParamText;
    // One expected entry of one list. The list is held by reference, so nothing is copied, and its
    // type admits only arrays of exactly 128 entries. The vector can still grow, because that
    // needs copy construction and not assignment.
    struct SEntry
    {
        char const* name;
        std::array<std::int32_t, 128> const& list;
        int index;
        std::int32_t value;
    };
    // Entries are compared as integers because the texts round to about three digits and would
    // hide a small change. 8388607 is 2^23 - 1, the largest signed 24-bit value, and the gains at
    // 24, 64 and 96 are 2^19, 2^21 and 2^22.
    std::vector<SEntry> entries = {
        {"envFollowAttack", envFollowAttack, 0, 8388607},
        {"envFollowAttack", envFollowAttack, 1, 724814},
        {"envFollowAttack", envFollowAttack, 127, 402},
        {"envFollowRelease", envFollowRelease, 0, 40144},
        {"envFollowRelease", envFollowRelease, 127, 134},
        {"ampGainNew", ampGainNew, 24, 524288},
        {"ampGainNew", ampGainNew, 64, 2097152},
        {"ampGainNew", ampGainNew, 96, 4194304},
        {"ampGainNew", ampGainNew, 127, 8388607},
    };
    // Index and value arrays are paired by position. The loop bound is written by hand, so a new
    // pair must be added to both arrays and to the bound.
    int const gateIndex[] = {0, 1, 2, 32, 63, 96, 126, 127};
    std::int32_t const gateValue[] = {5715092, 6044476, 6298676, 8260691,
                                      8369048, 8383978, 8386948, 8386998};
    for (int k = 0; k < 8; ++k)
    {
        entries.push_back({"noiseGateRelMult", noiseGateRelMult, gateIndex[k], gateValue[k]});
    }
    // This list starts at the same value as noiseGateRelMult, 5715092, and differs from the next
    // entry on, so the two cannot stand in for each other.
    int const decayIndex[] = {0, 1, 2, 32, 63, 96, 114, 126, 127};
    std::int32_t const decayValue[] = {5715092, 6120511, 6467022, 8359011, 8386908,
                                       8388423, 8388539, 8388570, 8388572};
    for (int k = 0; k < 9; ++k)
    {
        entries.push_back({"envDcyMult", envDcyMult, decayIndex[k], decayValue[k]});
    }
    int const addIndex[] = {0, 1, 2, 32, 63, 96};
    std::int32_t const addValue[] = {699050, 574209, 473895, 6438, 369, 40};
    for (int k = 0; k < 6; ++k)
    {
        entries.push_back({"envLinAdd", envLinAdd, addIndex[k], addValue[k]});
    }
    // The tail covers every index from 110 to 127 (110 + 17), where the steps are so small that
    // neighbours repeat, such as 14, 14 and 12, 12.
    std::int32_t const addTail[] = {18, 17, 16, 15, 14, 14, 13, 12, 12,
                                    11, 10, 10, 9,  9,  8,  8,  8,  7};
    for (int k = 0; k < 18; ++k)
    {
        entries.push_back({"envLinAdd", envLinAdd, 110 + k, addTail[k]});
    }
    for (SEntry const& e : entries)
    {
        // operator[] does not check bounds, so each index listed above must stay within 0 to 127.
        // The message names the list and index, as one loop serves all the lists.
        EXPECT_EQ(e.list[std::size_t(e.index)], e.value) << e.name << "[" << e.index << "]";
    }
}

// The filled lists run steadily: the multipliers rise, the glide steps fall.
TEST(ParamTextTimes, FilledListsAreMonotonic)
{
    using namespace ParamText;
    // Starts at 1 because each entry is compared with the one before. Index 0 is still covered by
    // the limits below: a rising list that stays under 2^23 at 1 is under it at 0, and a falling
    // one that is positive at 1 is positive at 0.
    for (std::size_t i = 1; i < 128; ++i)
    {
        EXPECT_GT(noiseGateRelMult[i], noiseGateRelMult[i - 1]) << i;
        EXPECT_GT(envDcyMult[i], envDcyMult[i - 1]) << i;
        // Equal neighbours are allowed here, unlike in the two multiplier lists, because the tail
        // of this list repeats values.
        EXPECT_LE(envLinAdd[i], envLinAdd[i - 1]) << i;
        EXPECT_GT(envLinAdd[i], 0) << i;
        EXPECT_LT(noiseGateRelMult[i], 1 << 23) << i;
        EXPECT_LT(envDcyMult[i], 1 << 23) << i;
    }
}
} // namespace
