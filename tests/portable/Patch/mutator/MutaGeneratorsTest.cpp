// The generators' numbers, from scripted draws on a real patch (a voice-area
// oscillator of type 97 and LFO of type 26, an FX-area output of type 3):
// which parameters draw, the mutation's gate and reflection, the tuned
// randomizer, the crossover's parent switching, the interpolation's values
// and morphs, the morph copy's limit; and the same through the generators.
//
// Parameters of the oscillator: 0 Coarse (type 2, max 127), 1 Fine (3, 127),
// 2 KBT (8, 1), 3 Pitch M (4, 127), 4 Wave (1, 5), 5 On/Off (10, 1), 6 Tune
// Md (144, 3). Of the LFO: 0 Rate (22, 127), 1 Mode (0, 1), 2 KBT (8, 4),
// 3 Rate M (4, 127), 4 Wave (1, 5), 5 On/Off (10, 1), 6 OutType (99, 5),
// 7 Range (9, 4). Types 8, 10, 0, 99, 9 and 144 are never mutated; 2 and 4
// are class 0 (off in the default lock mask), 3 class 1, 1 and 22 have no
// class.

#include "portable/Patch/mutator/MutaContexts.h"
#include "portable/Patch/mutator/MutaCopy.h"
#include "portable/Patch/mutator/MutaCurves.h"
#include "tests/portable/Patch/mutator/CMutaFixture.h"
#include "tests/portable/Patch/mutator/CScriptedDraws.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

namespace
{
using namespace NSMutaTest;
using TTable = CModuleParamData<double>;
using TMorphs = NSFile_V11::CMorphMapData_11;

constexpr std::int32_t kTop = MutaRandom::kMax;
constexpr std::uint8_t kOscParams = 7;
constexpr std::uint8_t kLfoParams = 8;

double U(std::int32_t draw)
{
    return draw / 2147483647.0;
}

class MutaGeneratorsTest : public CMutaFixture
{
protected:
    // A voice-area table holding slot 0 with the given modules' values.
    static TTable Voice(std::vector<double> const& osc, std::vector<double> const& lfo,
                        std::uint8_t slot = 0)
    {
        TTable table(NSFile_V7::kVoiceArea);
        table.AddParamSetting(slot);
        const auto add = [&](u8 id, std::vector<double> const& values)
        {
            if (values.empty())
                return;
            table.AddModule(id, static_cast<u8>(values.size()));
            for (std::size_t p = 0; p < values.size(); ++p)
                table.SetParamValue(id, slot, static_cast<u8>(p), values[p]);
        };
        add(kOsc, osc);
        add(kLfo, lfo);
        return table;
    }

    static std::vector<double> Row(TTable const& table, u8 id, u8 slot = 0)
    {
        std::vector<double> values;
        for (u8 p = 0; p < table.GetNumberOfParameters(id); ++p)
            values.push_back(table.GetParamValue(id, slot, p));
        return values;
    }

    // The voice-area values of one individual, oscillator then LFO.
    std::vector<double> VoiceOf(CMutaBoxSpec const& box)
    {
        TTable const& table = Data().GetParams(box.fType).GetContext(NSFile_V7::kVoiceArea);
        std::vector<double> values = Row(table, kOsc, static_cast<u8>(box.fIndex));
        for (double v : Row(table, kLfo, static_cast<u8>(box.fIndex)))
            values.push_back(v);
        return values;
    }

    const std::vector<double> fOsc = {64.25, 70.5, 1.5, 10.75, 2.25, 1.5, 3.5};
    const std::vector<double> fLfo = {30.5, 0.5, 2.5, 90.25, 1.25, 1.5, 4.5, 3.5};
};

TEST_F(MutaGeneratorsTest, EligibilityReadsTheModulesOwnTypes)
{
    struct SCase
    {
        std::string fName;
        NSFile_V7::EContext fContext;
        u8 fId, fParam;
        std::int32_t fLock, fSolo;
        bool fEligible;
    };
    const std::vector<SCase> cases = {
        {"coarse, default mask", NSFile_V7::kVoiceArea, kOsc, 0, 254, 0, false},
        {"coarse, bit 0 allowed", NSFile_V7::kVoiceArea, kOsc, 0, 1, 0, true},
        {"fine, default mask", NSFile_V7::kVoiceArea, kOsc, 1, 254, 0, true},
        {"tuning mode, all allowed", NSFile_V7::kVoiceArea, kOsc, 6, 255, 0, false},
        {"wave, nothing allowed", NSFile_V7::kVoiceArea, kOsc, 4, 0, 0, true},
        {"LFO rate, fine soloed", NSFile_V7::kVoiceArea, kLfo, 0, 255, 2, false},
        {"LFO rate, default mask", NSFile_V7::kVoiceArea, kLfo, 0, 254, 0, true},
        {"output destination", NSFile_V7::kFXArea, kOut, 0, 255, 0, false},
        {"past the parameters", NSFile_V7::kVoiceArea, kOsc, 7, 255, 0, false},
    };
    for (SCase const& c : cases)
    {
        Data().SetLockMask(c.fLock);
        Data().SetSoloMask(c.fSolo);
        EXPECT_EQ(Data().IsEnabled(Module(c.fContext, c.fId), c.fParam), c.fEligible) << c.fName;
    }
    EXPECT_FALSE(Data().IsEnabled(nullptr, 0));
    // A module locked against mutation changes nothing.
    Data().SetLockMask(255);
    Data().SetSoloMask(0);
    Apply(std::make_unique<CMMutaLock>(NSFile_V7::kVoiceArea, kOsc, true));
    ASSERT_TRUE(Module(NSFile_V7::kVoiceArea, kOsc)->IsLocked());
    for (u8 p = 0; p < kOscParams; ++p)
        EXPECT_FALSE(Data().IsEnabled(Module(NSFile_V7::kVoiceArea, kOsc), p)) << int(p);
}

TEST_F(MutaGeneratorsTest, MutationGateCurveAndReflection)
{
    // Nothing allowed by the lock mask: only the types without a class,
    // all linear, may change: oscillator 4, LFO 0 and 4.
    Data().SetLockMask(0);
    const double w = 5.999; // top of a value of maximum 5
    struct SCase
    {
        std::string fName;
        double fP, fR;
        std::vector<std::int32_t> fDraws;
        std::vector<double> fOsc, fLfo;
        std::size_t fTaken;
    };
    const std::int32_t quarter = DrawOf(0.75);
    const std::vector<SCase> cases = {
        {"probability 0: every allowed parameter draws, none changes",
         0.0,
         0.25,
         {0, 0, 0},
         fOsc,
         fLfo,
         3},
        {"probability 1: a gate below the top goes through the curve, the top draw not",
         1.0,
         0.25,
         {kTop - 1, quarter, kTop, 0, 0},
         {64.25, 70.5, 1.5, 10.75, 2.25 + 0.5 * w * (U(quarter) - 0.5), 1.5, 3.5},
         // LFO wave: 1.25 - 0.25 * w = -0.24975, reflected at 0.
         {30.5, 0.5, 2.5, 90.25, 0.25 * w - 1.25, 1.5, 4.5, 3.5},
         5},
        {"a gate just below the threshold",
         0.5,
         0.0,
         {DrawOf(0.5) - 1, 0, DrawOf(0.5) + 1, kTop},
         fOsc,
         fLfo,
         4},
    };
    CScriptedDraws draws;
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.fName);
        draws.Script(c.fDraws, kTop);
        TTable dst(NSFile_V7::kVoiceArea);
        CopyMutateContext(*fPatch, Voice(fOsc, fLfo), 0, dst, 3, c.fP, c.fR);
        ASSERT_TRUE(dst.DoesParamSettingExist(3));
        const std::vector<double> osc = Row(dst, kOsc, 3);
        const std::vector<double> lfo = Row(dst, kLfo, 3);
        ASSERT_EQ(osc.size(), c.fOsc.size());
        ASSERT_EQ(lfo.size(), c.fLfo.size());
        for (std::size_t p = 0; p < osc.size(); ++p)
            EXPECT_NEAR(osc[p], c.fOsc[p], 1e-9) << "oscillator " << p;
        for (std::size_t p = 0; p < lfo.size(); ++p)
            EXPECT_NEAR(lfo[p], c.fLfo[p], 1e-9) << "LFO " << p;
        EXPECT_EQ(draws.Taken(), c.fTaken);
    }
}

TEST_F(MutaGeneratorsTest, MutationReflectsOnceAtEitherEnd)
{
    Data().SetLockMask(0);
    struct SCase
    {
        std::string fName;
        u8 fParam; // of the LFO: 0 rate (max 127), 4 wave (max 5)
        double fValue, fRange;
        std::int32_t fDraw;
        double fExpected;
    };
    const std::vector<SCase> cases = {
        // 3.19995 - 0.05 * 127.999 = -3.2.
        {"below 0", 0, 3.19995, 0.05, 0, 3.2},
        // 123.59905 + 0.05 * 127.999 = 129.999 = top + 2.
        {"above the top", 0, 123.59905, 0.05, kTop, 127.999 - 2.0},
        // A deviation wider than the whole range: reflected once, still out.
        {"far above the top", 4, 5.5, 2.0, kTop, 2.0 * 5.999 - (5.5 + 2.0 * 5.999)},
        {"far below 0", 4, 0.5, 2.0, 0, 2.0 * 5.999 - 0.5},
        {"within the range", 4, 2.25, 0.1, kTop, 2.25 + 0.1 * 5.999},
    };
    CScriptedDraws draws;
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.fName);
        std::vector<double> lfo = fLfo;
        lfo[c.fParam] = c.fValue;
        // Rate's gate and curve come first, then the wave's; the other's
        // gate is the top draw, which never passes.
        if (c.fParam == 0)
            draws.Script({0, c.fDraw, kTop});
        else
            draws.Script({kTop, 0, c.fDraw});
        TTable dst(NSFile_V7::kVoiceArea);
        CopyMutateContext(*fPatch, Voice({}, lfo), 0, dst, 0, 1.0, c.fRange);
        EXPECT_NEAR(dst.GetParamValue(kLfo, 0, c.fParam), c.fExpected, 1e-9);
        EXPECT_EQ(draws.Taken(), 3u);
    }
}

TEST_F(MutaGeneratorsTest, AValueLeftOutsideIsHeldWithinTheRangeOnThePatch)
{
    // Two individuals whose LFO wave (max 5) a wide deviation sent out of
    // range, -5.5 and 11.498, made mother; Mutate at probability 0 gives
    // them to child 0, which is auditioned in variation 9.
    Data().SetLockMask(0);
    struct SCase
    {
        double fValue;
        std::int32_t fDraw;
        double fOut;
        u8 fOnPatch;
    };
    const std::vector<SCase> cases = {{5.5, kTop, -5.5, 0}, {0.5, 0, 11.498, 5}};
    CScriptedDraws draws;
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.fOut);
        std::vector<double> lfo = fLfo;
        lfo[4] = c.fValue;
        draws.Script({kTop, 0, c.fDraw});
        TTable mutated(NSFile_V7::kVoiceArea);
        CopyMutateContext(*fPatch, Voice({}, lfo), 0, mutated, 6, 1.0, 2.0);
        ASSERT_NEAR(mutated.GetParamValue(kLfo, 6, 4), c.fOut, 1e-9);

        auto mother = Individual(Population(6), 6, 1);
        mother->GetValues(NSFile_V7::kVoiceArea).SetParamValue(kLfo, 6, 4, c.fOut);
        Apply(std::move(mother));
        Data().SetMutationProbability(0.0);
        draws.Script({}, 0);
        Data().GetMutatedChildrenMolecules(Population(6));
        EXPECT_NEAR(Data()
                        .GetParams(kMutaBoxPopulation)
                        .GetContext(NSFile_V7::kVoiceArea)
                        .GetParamValue(kLfo, 0, 4),
                    c.fOut, 1e-9);
        EXPECT_EQ(Module(NSFile_V7::kVoiceArea, kLfo)->GetParamValue(4, 9), c.fOnPatch);
        // The instrument is sent the same byte.
        auto const& redo = fPatch->GetUndoRedo().PeekUndo()->GetRedoBubble().fMolecules;
        ASSERT_GE(redo.size(), 3u);
        auto const* audition =
            dynamic_cast<CMMutaParamDump const*>(std::prev(redo.end(), 3)->get());
        ASSERT_NE(audition, nullptr);
        ASSERT_EQ(audition->GetTarget(), CMMutaParamDump::kTargetVariations);
        EXPECT_EQ(audition->GetParamByte(NSFile_V7::kVoiceArea, kLfo, 9, 4), c.fOnPatch);
    }
}

TEST_F(MutaGeneratorsTest, TunedCoarseRandomizesFrom49Up)
{
    // Every class allowed: the oscillator's coarse, fine, pitch modulation
    // and wave draw, in that order, one fraction each.
    Data().SetLockMask(255);
    struct SCase
    {
        std::string fName;
        double fMode;
        double fLowest;
    };
    const std::vector<SCase> cases = {
        // D(5, 2, L, 127) = 49 at a draw of 0.
        {"tuned mode 3", 3.75, 49.0},
        // Plainly through curve 4: 0 at a draw of 0.
        {"mode 2", 2.9, 0.0},
    };
    CScriptedDraws draws;
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.fName);
        std::vector<double> osc = fOsc;
        osc[6] = c.fMode;
        double lowest = 1000.0;
        double highest = -1.0;
        for (int n = 0; n <= 100; ++n)
        {
            const auto draw = static_cast<std::int32_t>(n / 100.0 * kTop);
            draws.Script({}, draw);
            TTable dst(NSFile_V7::kVoiceArea);
            CopyRandomizeContext(*fPatch, Voice(osc, {}), 0, dst, 0);
            EXPECT_EQ(draws.Taken(), 4u);
            const double coarse = dst.GetParamValue(kOsc, 0, 0);
            lowest = std::min(lowest, coarse);
            highest = std::max(highest, coarse);
            // Never-mutated parameters, the mode among them, stay.
            for (u8 p : {2, 5, 6})
                EXPECT_EQ(dst.GetParamValue(kOsc, 0, p), osc[p]);
        }
        EXPECT_NEAR(lowest, c.fLowest, 1e-9);
        // Limited to the top of the range.
        EXPECT_EQ(highest, 127.999);
    }
}

TEST_F(MutaGeneratorsTest, CrossoverTakesParentsInRuns)
{
    // A's values are 100 + k, B's 200 + k, for the k-th parameter over both
    // modules (15 parameters); A morphs oscillator 1 in group 2 by 7, B
    // morphs it by -3 and LFO 0 in group 0 by 4.
    std::vector<double> oscA, lfoA, oscB, lfoB;
    for (u8 k = 0; k < kOscParams; ++k)
    {
        oscA.push_back(100 + k);
        oscB.push_back(200 + k);
    }
    for (u8 k = 0; k < kLfoParams; ++k)
    {
        lfoA.push_back(100 + kOscParams + k);
        lfoB.push_back(200 + kOscParams + k);
    }
    const TTable a = Voice(oscA, lfoA, 1);
    const TTable b = Voice(oscB, lfoB, 2);
    TMorphs morphA;
    TMorphs morphB;
    morphA.AddParamSetting(1);
    morphB.AddParamSetting(2);
    const NSFile_V7::CParamSpec oscFine(NSFile_V7::kVoiceArea, kOsc, 1);
    const NSFile_V7::CParamSpec lfoRate(NSFile_V7::kVoiceArea, kLfo, 0);
    morphA.AddMorph(1, oscFine, TMorphs::TMorphGroup(2), 7);
    morphB.AddMorph(2, oscFine, TMorphs::TMorphGroup(2), -3);
    morphB.AddMorph(2, lfoRate, TMorphs::TMorphGroup(0), 4);

    struct SCase
    {
        std::string fName;
        double fC;
        std::vector<std::int32_t> fDraws; // the parent's, then one per parameter
        std::int32_t fFiller;             // every draw after those
        std::string fParents;             // the parent of each parameter
    };
    const std::vector<SCase> cases = {
        {"crossover 0, A first", 0.0, {0}, 0, "AAAAAAAAAAAAAAA"},
        {"crossover 0, B first", 0.0, {kTop}, 0, "BBBBBBBBBBBBBBB"},
        // 1.9999 * U below 1 gives A.
        {"the parent draw's split", 0.0, {DrawOf(0.5)}, 0, "AAAAAAAAAAAAAAA"},
        {"the parent draw's split, above", 0.0, {DrawOf(0.50003)}, 0, "BBBBBBBBBBBBBBB"},
        // A switch after every parameter, carried from module to module.
        {"crossover 1", 1.0, {0}, 0, "ABABABABABABABA"},
        {"crossover 1, B first", 1.0, {kTop}, 0, "BABABABABABABAB"},
        // A fraction of 1 is not below 1: no switch.
        {"crossover 1, draws at the top", 1.0, {0, kTop, kTop, 0}, kTop, "AAABBBBBBBBBBBB"},
        {"crossover one half", 0.5, {0, 0, kTop, kTop, 0}, kTop, "ABBBAAAAAAAAAAA"},
    };
    CScriptedDraws draws;
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.fName);
        draws.Script(c.fDraws, c.fFiller);
        TTable dst(NSFile_V7::kVoiceArea);
        TMorphs morphs;
        RecombineContext(a, morphA, 1, b, morphB, 2, dst, morphs, 4, c.fC);
        EXPECT_EQ(draws.Taken(), 16u);
        std::string parents;
        for (double v : Row(dst, kOsc, 4))
            parents += v >= 200 ? 'B' : 'A';
        for (double v : Row(dst, kLfo, 4))
            parents += v >= 200 ? 'B' : 'A';
        EXPECT_EQ(parents, c.fParents);
        // The values themselves, k-th from the chosen parent.
        std::vector<double> values = Row(dst, kOsc, 4);
        for (double v : Row(dst, kLfo, 4))
            values.push_back(v);
        for (std::size_t k = 0; k < values.size(); ++k)
            EXPECT_EQ(values[k], (c.fParents[k] == 'B' ? 200 : 100) + static_cast<double>(k));
        // Morphs go with the parameter's parent.
        const std::int8_t fine = c.fParents[1] == 'B' ? -3 : 7;
        EXPECT_EQ(morphs.GetMorphDelta(4, oscFine, TMorphs::TMorphGroup(2)), fine);
        EXPECT_EQ(morphs.IsParamMorphed(4, lfoRate, TMorphs::TMorphGroup(0)),
                  c.fParents[kOscParams] == 'B');
        EXPECT_EQ(morphs.GetNumberOfMorphs(4), c.fParents[kOscParams] == 'B' ? 2u : 1u);
    }

    // A parent without its slot: the slot is made empty, nothing drawn.
    draws.Script({});
    TTable dst(NSFile_V7::kVoiceArea);
    TMorphs morphs;
    RecombineContext(a, morphA, 1, b, morphB, 3, dst, morphs, 4, 0.5);
    EXPECT_EQ(draws.Taken(), 0u);
    EXPECT_TRUE(dst.DoesParamSettingExist(4));
    EXPECT_TRUE(morphs.DoesParamSettingExist(4));
    EXPECT_EQ(morphs.GetNumberOfMorphs(4), 0u);
}

TEST_F(MutaGeneratorsTest, InterpolationValuesAndMorphs)
{
    const TTable a = Voice({10, 0.5}, {});
    const TTable b = Voice({24, 0.5}, {}, 1);
    TMorphs morphA;
    TMorphs morphB;
    morphA.AddParamSetting(0);
    morphB.AddParamSetting(1);
    const NSFile_V7::CParamSpec coarse(NSFile_V7::kVoiceArea, kOsc, 0);
    const NSFile_V7::CParamSpec fine(NSFile_V7::kVoiceArea, kOsc, 1);
    // Coarse: 0 in A, 5 in B (group 1); fine: -7 in A, 0 in B (group 6).
    morphB.AddMorph(1, coarse, TMorphs::TMorphGroup(1), 5);
    morphA.AddMorph(0, fine, TMorphs::TMorphGroup(6), -7);
    struct SCase
    {
        int fStep; // t = step / 7
        double fCoarse;
        int fCoarseDelta, fFineDelta;
    };
    // Truncated toward zero, both ways.
    const std::vector<SCase> cases = {{1, 12, 0, -6}, {2, 14, 1, -5}, {3, 16, 2, -4},
                                      {4, 18, 2, -3}, {5, 20, 3, -2}, {6, 22, 4, -1}};
    CScriptedDraws draws;
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.fStep);
        TTable dst(NSFile_V7::kVoiceArea);
        TMorphs morphs;
        InterpolateContext(a, morphA, 0, b, morphB, 1, dst, morphs, 2, c.fStep / 7.0);
        EXPECT_NEAR(dst.GetParamValue(kOsc, 2, 0), c.fCoarse, 1e-12);
        EXPECT_EQ(dst.GetParamValue(kOsc, 2, 1), 0.5);
        EXPECT_EQ(morphs.GetMorphDelta(2, coarse, TMorphs::TMorphGroup(1)), c.fCoarseDelta);
        // A zero delta is not stored.
        EXPECT_EQ(morphs.IsParamMorphed(2, coarse, TMorphs::TMorphGroup(1)), c.fCoarseDelta != 0);
        EXPECT_EQ(morphs.GetMorphDelta(2, fine, TMorphs::TMorphGroup(6)), c.fFineDelta);
        EXPECT_EQ(morphs.GetNumberOfMorphs(2), c.fCoarseDelta != 0 ? 2u : 1u);
    }
    EXPECT_EQ(draws.Taken(), 0u);
}

TEST_F(MutaGeneratorsTest, MorphCopyStopsAt25Parameters)
{
    struct SCase
    {
        int fParams;
        std::size_t fCopied;
    };
    for (SCase const& c : {SCase{24, 24}, SCase{25, 25}, SCase{26, 25}, SCase{40, 25}})
    {
        SCOPED_TRACE(c.fParams);
        TMorphs src;
        src.AddParamSetting(3);
        // Parameters in map order: module m, parameter k; the first two
        // also in a second group.
        for (int n = 0; n < c.fParams; ++n)
        {
            const NSFile_V7::CParamSpec spec(NSFile_V7::kVoiceArea, static_cast<u8>(1 + n / 10),
                                             static_cast<u8>(n % 10));
            src.AddMorph(3, spec, TMorphs::TMorphGroup(0), static_cast<std::int8_t>(n + 1));
            if (n < 2)
                src.AddMorph(3, spec, TMorphs::TMorphGroup(5), -1);
        }
        TMorphs dst;
        dst.AddParamSetting(8);
        dst.AddMorph(8, NSFile_V7::CParamSpec(NSFile_V7::kFXArea, 9, 9), TMorphs::TMorphGroup(0),
                     1);
        CopyMorphs(src, 3, dst, 8);
        EXPECT_EQ(dst.GetNumberOfMorphedParams(8), c.fCopied);
        // The first ones in map order, each with its groups and amounts.
        TMorphs::CMorphSpecIterator from(src, 3);
        std::size_t compared = 0;
        for (TMorphs::CMorphSpecIterator to(dst, 8); !to.IsAtEnd(); ++to, ++from, ++compared)
        {
            ASSERT_FALSE(from.IsAtEnd());
            EXPECT_EQ(to.GetModuleID(), from.GetModuleID());
            EXPECT_EQ(to.GetParamNo(), from.GetParamNo());
            EXPECT_EQ(to.GetMorphGroup().fValue, from.GetMorphGroup().fValue);
            EXPECT_EQ(to.GetMorphDelta(), from.GetMorphDelta());
        }
        EXPECT_EQ(compared, c.fCopied + 2);
    }
}

TEST_F(MutaGeneratorsTest, MutateAtProbabilityZeroCopiesTheParentSixTimes)
{
    struct SCase
    {
        std::string fName;
        std::int32_t fLock;
        std::size_t fDrawsPerChild;
    };
    // The default mask allows oscillator fine and wave, LFO rate and wave;
    // all classes add the oscillator's coarse and pitch modulation and the
    // LFO's rate modulation. The output module has no parameter to change.
    const std::vector<SCase> cases = {{"default mask", 254, 4}, {"every class", 255, 7}};
    Fill(Storage(3), 20);
    Data().SetMutationProbability(0.0);
    CScriptedDraws draws;
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.fName);
        Data().SetLockMask(c.fLock);
        draws.Script({}, 0);
        Data().GetMutatedChildrenMolecules(Storage(3));
        EXPECT_EQ(draws.Taken(), 6 * c.fDrawsPerChild);
        for (std::int32_t child = 0; child < 6; ++child)
            EXPECT_EQ(Values(Population(child)), Values(Storage(3))) << child;
        EXPECT_EQ(Values(CMutaBoxSpec::kMother), Values(Storage(3)));
    }
}

TEST_F(MutaGeneratorsTest, RandomizeKeepsALockedModule)
{
    Data().SetLockMask(255);
    Apply(std::make_unique<CMMutaLock>(NSFile_V7::kVoiceArea, kOsc, true));
    // The template is the patch's focused variation.
    const std::vector<double> variation = VoiceOf(Variation(0));
    CScriptedDraws draws({}, DrawOf(0.9));
    Data().GetRandomizedChildrenMolecules();
    // Only the LFO's rate, rate modulation and wave draw.
    EXPECT_EQ(draws.Taken(), 6u * 3u);
    for (std::int32_t child = 0; child < 6; ++child)
    {
        SCOPED_TRACE(child);
        const std::vector<double> values = VoiceOf(Population(child));
        ASSERT_EQ(values.size(), variation.size());
        for (std::size_t p = 0; p < kOscParams; ++p)
            EXPECT_EQ(values[p], variation[p]) << "oscillator " << p;
        // LFO rate: a fresh linear value, 0.9 * 127.999.
        EXPECT_NEAR(values[kOscParams], DrawOf(0.9) / 2147483647.0 * 127.999, 1e-9);
    }
}

TEST_F(MutaGeneratorsTest, CrossAtZeroAndOne)
{
    // Mother's parameter p is 1 + p, father's 3 + p (held within the
    // range; both plus 0.25).
    Fill(CMutaBoxSpec::kMother, 1);
    Fill(CMutaBoxSpec::kFather, 3);
    const std::vector<double> mother = VoiceOf(CMutaBoxSpec::kMother);
    const std::vector<double> father = VoiceOf(CMutaBoxSpec::kFather);
    const std::size_t count = mother.size();
    ASSERT_EQ(count, std::size_t{kOscParams + kLfoParams});
    // Every draw 0: each context starts with the mother, and switches
    // after every parameter exactly when the crossover is above 0.
    CScriptedDraws draws;
    for (double c : {0.0, 1.0})
    {
        SCOPED_TRACE(c);
        Data().SetCrossoverProbability(c);
        draws.Script({}, 0);
        Data().GetRecombinedChildrenMolecules(CMutaBoxSpec::kMother, CMutaBoxSpec::kFather);
        for (std::int32_t child = 0; child < 6; ++child)
        {
            SCOPED_TRACE(child);
            const std::vector<double> values = VoiceOf(Population(child));
            ASSERT_EQ(values.size(), count);
            for (std::size_t k = 0; k < count; ++k)
            {
                const bool fromFather = c == 1.0 && k % 2 == 1;
                EXPECT_EQ(values[k], fromFather ? father[k] : mother[k]) << k;
            }
        }
        fPatch->Undo();
    }
    // Crossover 0 with the father drawn for the voice area of every child:
    // the whole context from him. Per child, in order: the patch settings,
    // the voice area and the FX area, each one parent draw and one draw per
    // parameter.
    Data().SetCrossoverProbability(0.0);
    std::vector<std::int32_t> script;
    const auto parameters = [this](NSFile_V7::EContext context)
    {
        std::size_t n = 0;
        TTable const& table = Data().GetParams(kMutaBoxPopulation).GetContext(context);
        for (TTable::CModuleIdIterator m(table); !m.IsAtEnd(); ++m)
            n += m.GetParamCount();
        return n;
    };
    const std::size_t settingsCount = parameters(NSFile_V7::kPatchSettings);
    const std::size_t fxCount = parameters(NSFile_V7::kFXArea);
    for (int child = 0; child < 6; ++child)
    {
        script.insert(script.end(), 1 + settingsCount, 0);
        script.push_back(kTop);
        script.insert(script.end(), count, 0);
        script.insert(script.end(), 1 + fxCount, 0);
    }
    draws.Script(script, 0);
    Data().GetRecombinedChildrenMolecules(CMutaBoxSpec::kMother, CMutaBoxSpec::kFather);
    EXPECT_EQ(draws.Taken(), script.size());
    for (std::int32_t child = 0; child < 6; ++child)
        EXPECT_EQ(VoiceOf(Population(child)), father) << child;
}

TEST_F(MutaGeneratorsTest, InterpolateIdenticalParentsAndMorphSteps)
{
    Fill(CMutaBoxSpec::kMother, 4);
    Fill(CMutaBoxSpec::kFather, 4);
    // LFO rate morphed by 5 in group 2 in the father only.
    const TMorphs::TMorphGroup group(2);
    Data().GetParams(kMutaBoxPopulation).SetMorphDelta(NSFile_V7::kVoiceArea, kLfo, 7, 0, group, 5);
    CScriptedDraws draws;
    Data().GetInterpolatedChildrenMolecules(CMutaBoxSpec::kMother, CMutaBoxSpec::kFather);
    EXPECT_EQ(draws.Taken(), 0u);
    const NSFile_V7::CParamSpec rate(NSFile_V7::kVoiceArea, kLfo, 0);
    TMorphs const& morphs = Data().GetParams(kMutaBoxPopulation).GetMorphMap();
    const std::vector<int> deltas = {0, 1, 2, 2, 3, 4};
    for (std::int32_t child = 0; child < 6; ++child)
    {
        SCOPED_TRACE(child);
        EXPECT_EQ(Values(Population(child)), Values(CMutaBoxSpec::kMother));
        const auto slot = static_cast<u8>(child);
        EXPECT_EQ(morphs.IsParamMorphed(slot, rate, group), deltas[child] != 0);
        EXPECT_EQ(morphs.GetMorphDelta(slot, rate, group), deltas[child]);
        EXPECT_EQ(morphs.GetNumberOfMorphs(slot), deltas[child] != 0 ? 1u : 0u);
    }
}

} // namespace
