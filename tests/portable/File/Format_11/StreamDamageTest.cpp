// Truncated and bit-flipped bodies through the parser with a filter that has
// every task: each copy ends with a result or a failure code, and every
// access stays inside the exactly sized input and output buffers (the
// sanitizers watch them). Fixed seeds: the same bodies every run.
#include "tests/portable/File/Format_11/Format11TestSupport.h"

#include <gtest/gtest.h>

#include <random>

using Format_11::CStreamParser;

namespace
{
// A filter with every task, on the fixture's types 7, 9 and 12.
void AddEveryTask(CTestFilter& filter)
{
    filter.Module_Remove(9);
    const std::uint8_t paramMap[] = {Format_11::CStreamFilter::kNew, 2, 0};
    const std::uint8_t defaults[] = {99, 0, 0};
    filter.Param_Reorder(7, paramMap, defaults);
    const std::uint8_t selectorMap[] = {1, 0, Format_11::CStreamFilter::kNew};
    filter.Selector_Reorder(7, selectorMap);
    filter.Param_Scale(12, 1, 100);
    filter.Selector_Scale(7, 0);
    const std::uint8_t inputs[] = {2, 0};
    filter.Input_Reorder(7, inputs);
    const std::uint8_t outputs[] = {1, 0};
    filter.Output_Reorder(12, outputs);
    filter.Morph_Remove(7, 3);
    filter.Ctrl_Remove(12, 2);
    filter.Morph_ReorderGrp([](std::uint8_t group)
                            { return static_cast<std::uint8_t>(7 - group); });
    filter.fScaleParam = [](std::uint8_t v) { return static_cast<std::uint8_t>(v / 2 + 10); };
    filter.fSetup = [](CTestFilter& f) { f.Toolbar_SetModuleID(7, 1); };
}

TBytes Damage(const TBytes& body, std::mt19937& random)
{
    TBytes damaged = body;
    switch (random() % 3)
    {
    case 0:
        damaged.resize(random() % damaged.size());
        break;
    case 1:
        for (unsigned flips = 1 + random() % 4; flips > 0; --flips)
        {
            damaged[random() % damaged.size()] ^= static_cast<unsigned char>(1u << (random() % 8));
        }
        break;
    default:
        damaged[random() % damaged.size()] ^= static_cast<unsigned char>(1u << (random() % 8));
        damaged.resize(damaged.size() - random() % (damaged.size() / 4 + 1));
        break;
    }
    return damaged;
}

template <class TCopy> void DamageRounds(const TBytes& body, std::uint32_t seed, TCopy copy)
{
    std::mt19937 random(seed);
    int failures = 0;
    for (int round = 0; round < 400; ++round)
    {
        const TBytes damaged = Damage(body, random);
        CTestFilter filter;
        AddEveryTask(filter);
        // Now and then an output smaller than the copy needs.
        const std::size_t outputSize = round % 5 == 0 ? random() % body.size() : body.size() * 2;
        const SCopy result = copy(damaged, filter, outputSize);
        EXPECT_EQ(result.fOk, result.fFailure == CStreamParser::EFailure::kNone) << round;
        failures += result.fOk ? 0 : 1;
    }
    EXPECT_GT(failures, 0);
}
} // namespace

TEST(StreamDamageTest, DamagedPatchBodiesEndWithAResultOrACode)
{
    const TBytes body = RecordBody(MakeFixturePatch());
    CTestFilter filter;
    AddEveryTask(filter);
    ASSERT_EQ(CopyPatch(body, filter).fFailure, CStreamParser::EFailure::kNone);
    DamageRounds(body, 11,
                 [](const TBytes& b, CTestFilter& f, std::size_t n) { return CopyPatch(b, f, n); });
}

TEST(StreamDamageTest, DamagedPerformanceBodiesEndWithAResultOrACode)
{
    const TBytes body = RecordBody(*MakeFixturePerformance());
    CTestFilter filter;
    AddEveryTask(filter);
    ASSERT_EQ(CopyPerformance(body, filter).fFailure, CStreamParser::EFailure::kNone);
    DamageRounds(body, 23,
                 [](const TBytes& b, CTestFilter& f, std::size_t n)
                 { return CopyPerformance(b, f, n); });
}
