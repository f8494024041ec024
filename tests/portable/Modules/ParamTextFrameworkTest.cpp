// The text id tables, the default texts and the shared formatting functions.

#include "tests/portable/Modules/ParamTextCases.h"

#include <algorithm>

namespace
{
using namespace ParamText;
using ParamTextCases::RunText;

// These wrappers return the formatter's text as a string and give it the same guarded buffer as
// the table cases.
std::string Sci(float value, char const* unit)
{
    return RunText([&](char* text) { FloatToStrSci(value, text, unit); });
}

std::string Sci6(float value, char const* unit)
{
    return RunText([&](char* text) { FloatToStrSci6(value, text, unit); });
}

// The unit shows only in texts of whole seconds: below that the formatter writes just the prefix,
// as in 999m, while 1.00s keeps its s.
std::string Time(float seconds)
{
    return RunText([&](char* text) { FloatToStrTime(seconds, text, "s"); });
}

std::string TimeShort(float seconds)
{
    return RunText([&](char* text) { FloatToStrTimeShort(seconds, text, "s"); });
}

TEST(ParamTextFramework, SingleTableMapsIdsAndDefaultsOthers)
{
    // Function pointers are compared, so another function with the same texts would still fail.
    // The rows cover ids that share a function (3 and 47), gaps that fall back to Default, both
    // ends of the MorphGroupSource run, and ids outside the table: -1, 229 and 1000.
    struct SCase
    {
        int id;
        TSingelDependencyTextFunction expected;
    };
    SCase const cases[] = {{0, Default},
                           {1, Negative},
                           {3, OnOff},
                           {47, OnOff},
                           {13, Semitone},
                           {28, EnvelopeTime},
                           {56, Default},
                           {95, Default},
                           {98, Default},
                           {99, SwitchCtrl},
                           {101, SwitchCtrl},
                           {121, OctShift},
                           {140, Default},
                           {143, Default},
                           {173, OscFreqSingle},
                           {187, ClkGenSource},
                           {220, NoiseGateLevel},
                           {221, MorphGroupSource1},
                           {228, MorphGroupSource8},
                           {229, Default},
                           {1000, Default},
                           {-1, Default}};
    for (SCase const& c : cases)
    {
        EXPECT_EQ(GetSingelDependencyTextFunction(c.id), c.expected) << "id " << c.id;
    }
}

// The three tables are looked up independently with the same ids: 0 has a dual function but only
// the default in the triple table, and 1 is Negative in the single table but DualDefault here.
// Unlisted and negative ids still give a function that can be called.
TEST(ParamTextFramework, DualAndTripleTablesMapTheirIds)
{
    EXPECT_EQ(GetDualDependencyTextFunction(0), OscSubFreq);
    EXPECT_EQ(GetDualDependencyTextFunction(65), OscSemi2);
    EXPECT_EQ(GetDualDependencyTextFunction(95), LevMult);
    EXPECT_EQ(GetDualDependencyTextFunction(103), LFOFreq);
    EXPECT_EQ(GetDualDependencyTextFunction(147), AmpGainNew);
    EXPECT_EQ(GetDualDependencyTextFunction(217), GlideTimeRate);
    EXPECT_EQ(GetDualDependencyTextFunction(1), DualDefault);
    EXPECT_EQ(GetDualDependencyTextFunction(-5), DualDefault);
    EXPECT_EQ(GetTripleDependencyTextFunction(60), OscFreqDep);
    EXPECT_EQ(GetTripleDependencyTextFunction(110), ClkGenTempo);
    EXPECT_EQ(GetTripleDependencyTextFunction(198), DXOscFreq);
    EXPECT_EQ(GetTripleDependencyTextFunction(0), TripleDefault);
    EXPECT_EQ(GetTripleDependencyTextFunction(229), TripleDefault);
}

TEST(ParamTextFramework, DefaultTexts)
{
    // The single default scales like From0to100, while the dual and triple defaults print the raw
    // value, as 255 shows.
    ParamTextCases::Check({Q5_SINGLE(Default, 1, "0.8"), Q5_SINGLE(Default, 32, "25"),
                           Q5_SINGLE(Default, 127, "100")});
    ParamTextCases::Check({Q5_DUAL(DualDefault, 0, 9, "0"), Q5_DUAL(DualDefault, 255, 0, "255")});
    ParamTextCases::Check({Q5_TRIPLE(TripleDefault, 42, 1, 2, "42")});
}

TEST(ParamTextFramework, Tables)
{
    // An index equal to the count, or far past it, must give an empty text. The buffer starts
    // filled with non-zero bytes, so that result proves that a terminator was written.
    char const* texts[] = {"a", "b", "c"};
    EXPECT_EQ(RunText([&](char* t) { Table(texts, 3, 2, t); }), "c");
    EXPECT_EQ(RunText([&](char* t) { Table(texts, 3, 3, t); }), "");
    EXPECT_EQ(RunText([&](char* t) { Table(texts, 3, 255, t); }), "");
    EXPECT_EQ(RunText([&](char* t) { Table2("x", "y", 1, t); }), "y");
    EXPECT_EQ(RunText([&](char* t) { Table2("x", "y", 2, t); }), "");
    EXPECT_EQ(RunText([&](char* t) { Table3("x", "y", "z", 2, t); }), "z");
    EXPECT_EQ(RunText([&](char* t) { Table3("x", "y", "z", 3, t); }), "");
    EXPECT_EQ(RunText([&](char* t) { IntToStr(-12, t, "BPM"); }), "-12BPM");
}

TEST(ParamTextFramework, FloatToStrSci)
{
    struct SCase
    {
        float value;
        char const* unit;
        char const* expected;
    };
    // Prefixed values get three digits and unprefixed ones four: 4.70ms but 4.700s. 0.01f falls
    // just short of the 10 ms step, keeps the two decimals meant for smaller values and so rounds
    // to 10.00 rather than 10.0. A negative value lands in the milli range whatever its size,
    // hence -1000.00ms for -1.
    SCase const cases[] = {{0.0047f, "s", "4.70ms"},
                           {0.047f, "s", "47.0ms"},
                           {0.47f, "s", "470ms"},
                           {4.7f, "s", "4.700s"},
                           {47.0f, "s", "47.00s"},
                           {470.0f, "s", "470.0s"},
                           {4700.0f, "s", "4.70ks"},
                           {47000.0f, "s", "47.0ks"},
                           {1760.0f, "Hz", "1.76kHz"},
                           // A single-precision 0.01 lies below the double 0.01.
                           {0.01f, "s", "10.00ms"},
                           {0.0f, "Hz", "0.00mHz"},
                           {-1.0f, "s", "-1000.00ms"}};
    for (SCase const& c : cases)
    {
        EXPECT_EQ(Sci(c.value, c.unit), c.expected) << c.value;
    }
}

TEST(ParamTextFramework, FloatToStrSci6)
{
    // 12345 + 5 = 12350 gives 12.35kHz, and the same offset lifts an exact 10000 to 10.005, which
    // reads 10.01kHz.
    EXPECT_EQ(Sci6(12345.0f, "Hz"), "12.35kHz"); // 5 is added before dividing
    EXPECT_EQ(Sci6(10000.0f, "Hz"), "10.01kHz");
    EXPECT_EQ(Sci6(0.01f, "Hz"), "10.000mHz");
    EXPECT_EQ(Sci6(8.1757989f, "Hz"), "8.1758Hz");
    EXPECT_EQ(Sci6(440.0f, "Hz"), "440.00Hz");
    // Below 10 kHz the text has three decimals and the value is not lifted: the offset would have
    // made this 2.642kHz.
    EXPECT_EQ(Sci6(2637.02f, "Hz"), "2.637kHz");
}

TEST(ParamTextFramework, FloatToStrTime)
{
    EXPECT_EQ(Time(0.0005f), "0.50m");
    EXPECT_EQ(Time(0.0999f), "99.9m");
    // 0.9994 and 0.9996 straddle the change of unit: the second would round to 1000m, so it is
    // shown as 1.00s.
    EXPECT_EQ(Time(0.9994f), "999m");
    EXPECT_EQ(Time(0.9996f), "1.00s");
    EXPECT_EQ(Time(12.34f), "12.4s"); // 50 ms added before one decimal
    EXPECT_EQ(TimeShort(0.0052f), "5.2m");
    EXPECT_EQ(TimeShort(0.052f), "52m");
    // The 50 ms offset applies here too: 9.99 becomes 10.04 and reads 10.0s, and an exact 10
    // becomes 10.05 and reads 10.1s.
    EXPECT_EQ(TimeShort(9.99f), "10.0s");
    EXPECT_EQ(TimeShort(10.0f), "10.1s");
}

// Every text of every id, for every value and dependency value, stays inside
// the buffer, and none comes near its end, so none was cut.
TEST(ParamTextFramework, EveryTextFitsTheBuffer)
{
    std::size_t longest = 0;
    auto measure = [&](std::string const& text) { longest = std::max(longest, text.size()); };
    // Runs from one below the first id to one past the last mapped one, 228, so the fallbacks are
    // measured as well.
    for (int id = -1; id <= 229; ++id)
    {
        TSingelDependencyTextFunction const single = GetSingelDependencyTextFunction(id);
        TDualDependencyTextFunction const dual = GetDualDependencyTextFunction(id);
        TTripleDependencyTextFunction const triple = GetTripleDependencyTextFunction(id);
        // All byte values are tried, not only 0 to 127, since the functions accept any unsigned
        // char.
        for (int v = 0; v < 256; ++v)
        {
            measure(ParamTextCases::Single(single, v));
            // A step of 255 tries just 0 and 255 for the default function; a real dual function
            // gets all 256 dependencies.
            for (int d = 0; d < 256; d += (dual == DualDefault ? 255 : 1))
            {
                measure(ParamTextCases::Dual(dual, v, d));
            }
            // Skips the default because the loops below cost 86 * 9 calls per value, about 198,000
            // for one id.
            if (triple == TripleDefault)
            {
                continue;
            }
            // Every third value keeps the run short yet still reaches both ends, as 255 is a
            // multiple of 3.
            for (int d1 = 0; d1 < 256; d1 += 3)
            {
                for (int d2 = 0; d2 < 9; ++d2)
                {
                    measure(ParamTextCases::Triple(triple, v, d1, d2));
                }
            }
        }
    }
    // A text cut to fit would fill the buffer up to its terminator, with a length of
    // kTextBufferSize - 1. Requiring at least two characters less tells a complete text from a cut
    // one. Overruns are already reported by RunText during the loops.
    EXPECT_LT(longest, kTextBufferSize - 2);
}
} // namespace
