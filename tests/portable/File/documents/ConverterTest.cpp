/*
 * Checks conversion of patches and performances up the version chain, and the helpers that rewrite
 * single records on the way. The chain tests fill a version-12 document, give it to a
 * CFileConverter, whose constructor runs the whole conversion, and compare what GetConvertedFile
 * hands back with values worked out by hand. FillChainPatch and ExpectChainResult belong together:
 * a number changed in one has to be traced again for the other. The later tests leave the
 * converter out and pass loose parameter, morph, knob, controller and cable records straight to
 * the helpers, so a wrong map or a misplaced index shows up without a chain around it.
 */
#include "portable/File/CFileConverter.h"
#include "portable/File/CFileUnknown.h"
#include "portable/File/CPatchFile.h"
#include "portable/File/CPerformanceFile.h"
#include "portable/File/ConvertOperations.h"
#include "portable/File/XFileBase.h"
#include "tests/portable/File/documents/ConversionTestSupport.h"
#include "tests/portable/File/documents/DocumentTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

using namespace NSFileConvert;
using NSFile_V11::CBarbTargetSpec;
using NSFile_V11::CMorphMapData_11;
using NSFile_V11::TKnob;
using NSFile_V7::CParamSpec;
using NSFile_V7::kVoiceArea;
using TGroup = CMorphMapData_11::TMorphGroup;

namespace
{
// The version-12 patch of the worked chain to version 23.
void FillChainPatch(CPatchFile_12& patch)
{
    // AddModule stores the type only for areas above 0, so in the settings area the 6, 95 and 138
    // here are notes for the reader. What the records carry there is the ids 1, 2 and 5. The
    // values equal their own indexes, which makes an exchange of two parameters visible.
    AddModule(patch, 0, 6, 1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
    AddModule(patch, 0, 95, 2, {64, 0});
    AddModule(patch, 0, 138, 5, {10, 20});
    // The push order matters: type 3 becomes the first entry of the voice module list and type 94
    // the second, and ExpectChainResult walks the list in that order to check the lock flags.
    AddModule(patch, 1, 3, 3, {50, 0});
    AddModule(patch, 1, 94, 4, {127, 7, 0});
    // Id 1 is used in the settings area too. The two don't clash, because every area has its own
    // parameter record.
    AddModule(patch, 2, 87, 1, {100, 0, 0, 5});
    // The morph map keeps its own settings, apart from those AddModule creates in the parameter
    // records, so setting 0 is added here before the morph. The morph sits on parameter 0 of voice
    // module 4, whose value 127 is rescaled during the chain, so the amount must be rescaled with
    // it.
    patch.fMorphMapData.AddParamSetting(0);
    patch.fMorphMapData.AddMorph(0, CParamSpec(kVoiceArea, 4, 0), TGroup(5), 3);
}

// The chain worked by hand, step by step:
// 12->13 type 138 gains parameter 2 = 64; 13->14 type 3 gains parameter 2 = 0;
// 14->15 adds setting 8 and inverts type 3 p1 (0->1), type 95 p1 (0->1),
// type 94 p2 (0->1), type 87 p3 (5->0); 15->16 type 95 p0 64->51 and type 87
// p0 100->95; 16->17 type 94 p0 127->64 with its morph +3->+2; 18->19 type 3
// p2 is 0, under the limit; 20->21 the morph moves from group 5 to 4 and
// pseudo-module 1 exchanges 4/5 and 12/13; 22->23 locks type 3 only.
void ExpectChainResult(const CPatchFile_23& patch)
{
    // Since each value started out equal to its index, the exchanged pairs read directly as 5, 4
    // at indexes 4 and 5 and 13, 12 at indexes 12 and 13.
    EXPECT_EQ(ValuesOf(patch.fModuleParamData[0], 1),
              (TValues{0, 1, 2, 3, 5, 4, 6, 7, 8, 9, 10, 11, 13, 12}));
    EXPECT_EQ(ValuesOf(patch.fModuleParamData[0], 2), (TValues{51, 1}));
    EXPECT_EQ(ValuesOf(patch.fModuleParamData[0], 5), (TValues{10, 20, 64}));
    // Trace: {50, 0} grows to {50, 0, 0}, then the inversion turns parameter 1 into 1, giving {50,
    // 1, 0}. ValuesOf reads setting 0 by default, so the values of the added setting 8 are not
    // compared here.
    EXPECT_EQ(ValuesOf(patch.fModuleParamData[1], 3), (TValues{50, 1, 0}));
    EXPECT_EQ(ValuesOf(patch.fModuleParamData[1], 4), (TValues{64, 7, 1}));
    // Inverting the 5 in parameter 3 must give 0, so a value above 1 counts as on.
    EXPECT_EQ(ValuesOf(patch.fModuleParamData[2], 1), (TValues{95, 0, 0, 0}));
    const CParamSpec unison(kVoiceArea, 4, 0);
    // The amount has to be found under group 4 and be gone from group 5. Checking both tells a
    // move from a copy.
    EXPECT_EQ(patch.fMorphMapData.GetMorphDelta(0, unison, TGroup(4)), 2);
    EXPECT_FALSE(patch.fMorphMapData.IsParamMorphed(0, unison, TGroup(5)));
    // Two settings means the original 0 plus the added 8. The morph map must gain the setting as
    // well, or it would fall out of step with the parameter records.
    EXPECT_EQ(patch.fMorphMapData.GetNumberOfParamSettings(), 2);
    EXPECT_TRUE(patch.fMorphMapData.DoesParamSettingExist(8));
    // The iterator follows the order in which FillChainPatch pushed the modules: first type 3,
    // locked, then type 94, unlocked.
    NSFile_V11::CModuleData_11::CConstIterator voice(patch.fModuleData[0]);
    EXPECT_TRUE((*voice).fLocked);
    ++voice;
    EXPECT_FALSE((*voice).fLocked);
    EXPECT_FALSE(FirstModule(patch, 1).fLocked);
}

// Runs one whole conversion and checks the ownership rules around it. The status is copied into
// the two out parameters while the converter still holds the document, before the result is taken
// out.
std::unique_ptr<CFileData> Convert(std::unique_ptr<CFileData> data, CFileData::EVersion target,
                                   bool& converted, CFileData::EVersion& original)
{
    CFileConverter converter(data, target);
    // The constructor takes the document over from the caller's pointer, which must be null
    // afterwards.
    EXPECT_EQ(data, nullptr);
    converted = converter.IsConverted();
    original = converter.GetOriginalVersion();
    auto result = converter.GetConvertedFile();
    // Once the result is handed out the converter holds nothing, so its data version falls back to
    // kVersionNone.
    EXPECT_EQ(converter.GetDataVersion(), CFileData::kVersionNone);
    return result;
}
} // namespace

TEST(ConverterTest, ChainFromVersion12To23WorkedByHand)
{
    auto source = std::make_unique<CPatchFile_12>();
    FillChainPatch(*source);
    bool converted = false;
    CFileData::EVersion original{};
    const auto result = Convert(std::move(source), CFileData::kVersion23, converted, original);
    EXPECT_TRUE(converted);
    EXPECT_EQ(original, CFileData::kVersion12);
    ASSERT_EQ(result->GetVersion(), CFileData::kVersion23);
    EXPECT_TRUE(result->fConverted);
    // The version number alone would not prove the type of the object, and the following checks
    // need the version-23 members, so the cast is asserted before use.
    const auto* patch = dynamic_cast<const CPatchFile_23*>(result.get());
    ASSERT_NE(patch, nullptr);
    EXPECT_EQ(patch->fFileHeader.fVersion, CFileData::kVersion23);
    ExpectChainResult(*patch);
}

TEST(ConverterTest, TheConvertersOwnObjectGivesItsRecordsAndTheResultIsACopysResult)
{
    // Converting its own object, the converter hands each version's records
    // on; stepping an object it does not hold, it copies them and leaves the
    // object as it was. Both give the same version-23 document.
    const auto filled = [](auto patch)
    {
        FillPatch(*patch);
        return std::unique_ptr<CFileData>(std::move(patch));
    };
    // Factories rather than objects, because every source is needed twice: one instance is
    // consumed by the converter and a second, equal one is stepped by hand. The starting versions
    // 12, 16, 20 and 22 enter the chain at different points.
    const std::function<std::unique_ptr<CFileData>()> sources[] = {
        []
        {
            auto patch = std::make_unique<CPatchFile_12>();
            FillChainPatch(*patch);
            return std::unique_ptr<CFileData>(std::move(patch));
        },
        [&] { return filled(std::make_unique<CPatchFile_12>()); },
        [&] { return filled(std::make_unique<CPatchFile_16>()); },
        [&] { return filled(std::make_unique<CPatchFile_20>()); },
        [&] { return filled(std::make_unique<CPatchFile_22>()); },
    };
    for (std::size_t i = 0; i < std::size(sources); ++i)
    {
        std::unique_ptr<CFileData> held = sources[i]();
        CFileConverter converter(held, CFileData::kVersion23);
        const std::unique_ptr<CFileData> taken = converter.GetConvertedFile();
        ASSERT_EQ(taken->GetVersion(), CFileData::kVersion23) << i;

        const std::unique_ptr<CFileData> source = sources[i]();
        const TBytes before = WrittenBytes(*source);
        // A converter built on a null pointer holds no document, so the source stepped below can't
        // be its own object and the copying path is taken.
        std::unique_ptr<CFileData> nothing;
        const CFileConverter stepper(nothing, CFileData::kVersion23);
        std::unique_ptr<CFileData> copied = source->Convert(stepper);
        // Convert returns the document one step further, or null at the end of the chain, which
        // ends the loop. The old object is released only after the next one has been made from it.
        while (std::unique_ptr<CFileData> next = copied->Convert(stepper))
        {
            copied = std::move(next);
        }
        EXPECT_EQ(WrittenBytes(*source), before) << i;
        ASSERT_EQ(copied->GetVersion(), CFileData::kVersion23) << i;
        EXPECT_EQ(WrittenBytes(*taken), WrittenBytes(*copied)) << i;
    }
}

TEST(ConverterTest, PerformanceChainConvertsEverySlotAndKeepsHeaderAndGlobalKnobs)
{
    auto source = std::make_unique<CPerformanceFile_12>();
    for (auto& slot : source->fPatch)
    {
        FillChainPatch(slot);
    }
    // The target is parameter 1 of module 4 in slot 3. The chain leaves that parameter at its
    // index with its value 7, so the global assignment should be found under the same target
    // afterwards.
    const CBarbTargetSpec onUnison(CBarbTargetSpec::TSlot(3), CParamSpec(kVoiceArea, 4, 1));
    source->fGlobalKnobMapData.AddKnob(onUnison, TKnob(77));
    bool converted = false;
    CFileData::EVersion original{};
    const auto result = Convert(std::move(source), CFileData::kVersion23, converted, original);
    const auto* performance = dynamic_cast<const CPerformanceFile_23*>(result.get());
    ASSERT_NE(performance, nullptr);
    EXPECT_TRUE(converted);
    for (const auto& slot : performance->fPatch)
    {
        ExpectChainResult(slot);
    }
    TKnob knob;
    ASSERT_TRUE(performance->fGlobalKnobMapData.FindKnobFromTarget(onUnison, knob));
    EXPECT_EQ(knob, TKnob(77));
}

TEST(ConverterTest, NothingRunsAtOrAboveTheTargetOrForTargetsThatAreNoVersion)
{
    struct SCase
    {
        CFileData::EVersion source;
        CFileData::EVersion target;
    };
    // The rows cover a target equal to the source, a target below it, and two enum values that
    // name no version. In all four the document must come back untouched.
    for (const SCase c : {SCase{CFileData::kVersion23, CFileData::kVersion23},
                          SCase{CFileData::kVersion23, CFileData::kVersion7},
                          SCase{CFileData::kVersion12, CFileData::kVersionNone},
                          SCase{CFileData::kVersion12, CFileData::kVersionUnknown}})
    {
        SCOPED_TRACE(testing::Message() << c.source << "->" << c.target);
        std::unique_ptr<CFileData> data;
        if (c.source == CFileData::kVersion23)
        {
            data = std::make_unique<CPatchFile_23>();
        }
        else
        {
            data = std::make_unique<CPatchFile_12>();
        }
        // The raw pointer is remembered before the move so that the result can be compared by
        // identity: the same object must come back, not an equal copy.
        const CFileData* const held = data.get();
        // Starts as true so that the check for false proves the value was really written by
        // Convert.
        bool converted = true;
        CFileData::EVersion original{};
        const auto result = Convert(std::move(data), c.target, converted, original);
        EXPECT_FALSE(converted);
        EXPECT_EQ(original, c.source);
        EXPECT_EQ(result.get(), held);
        EXPECT_FALSE(result->fConverted);
    }
}

TEST(ConverterTest, EndsOfTheChain)
{
    std::unique_ptr<CFileData> none;
    const CFileConverter converter(none, CFileData::kVersion23);
    EXPECT_EQ(converter.GetDataVersion(), CFileData::kVersionNone);
    // Null is how Convert reports that there is no further step, which holds for the newest patch
    // and performance classes and for raw files of unknown content.
    EXPECT_EQ(CPatchFileCurrent().Convert(converter), nullptr);
    EXPECT_EQ(CPatchFile_23().Convert(converter), nullptr);
    EXPECT_EQ(CPerformanceFileCurrent().Convert(converter), nullptr);
    EXPECT_EQ(CPerformanceFile_23().Convert(converter), nullptr);
    EXPECT_EQ(CFileUnknown().Convert(converter), nullptr);

    for (const bool performance : {false, true})
    {
        std::unique_ptr<CFileData> data;
        if (performance)
        {
            data = std::make_unique<CPerformanceFile_11>();
        }
        else
        {
            data = std::make_unique<CPatchFile_11>();
        }
        try
        {
            // The exception leaves the constructor itself, as that is where the steps run. No
            // converter object exists afterwards to be asked for a result.
            CFileConverter failing(data, CFileData::kVersion23);
            ADD_FAILURE() << "version 11 converted";
        }
        catch (const XFileBase& error)
        {
            EXPECT_EQ(error.fKind, XFileBase::kUnsupportedVersion);
            EXPECT_EQ(error.fMessage, "Unsupported file version");
        }
    }
}

TEST(ConverterTest, CubifyScaleAndLimitOnValuesAndMorphs)
{
    NSFile_V11::CModuleCustomData_11 custom(kVoiceArea);
    NSFile_V11::CModuleParamData_11 params(kVoiceArea);
    CMorphMapData_11 morphs;
    NSFile_V11::CKnobMapData_11 knobs(NSFile_V11::CKnobMapData_11::kPatchKnobMap);
    NSFile_V11::CCtrlMapData_11 ctrls;
    // The bundle refers to the local records instead of copying them: params and morphs are filled
    // after this line, and the results are read from the same locals.
    const SConvertRecords records{custom, params, morphs, knobs, ctrls};
    params.AddParamSetting(0);
    params.AddModule(1, 2);
    morphs.AddParamSetting(0);
    const CParamSpec p0(kVoiceArea, 1, 0);

    struct SCase
    {
        const char* name;
        std::uint8_t value;
        std::int8_t amount;
        TValueMap map; // none: gConvertTable
        std::uint8_t newValue;
        std::int8_t newAmount;
    };
    // In the first row 64 with +63 reaches 127, and 51 with +76 reaches 127 again, so the end
    // point is kept. In the last, 40 and 60 become 48 and 72, hence +24. Where value 100 is
    // already mapped to the ceiling 127, ScaleParam is expected to keep an amount of 1 with the
    // old sign, whereas the cubify row at 0 may end with amount 0.
    const SCase cases[] = {
        {"cubify 64 +63", 64, 63, nullptr, 51, 76},
        {"cubify 0 -10", 0, -10, nullptr, 0, 0},
        {"sub 100 +20", 100, 20, &Convert_LFORateSub, 127, 1},
        {"sub 100 -20", 100, -20, &Convert_LFORateSub, 127, -1},
        {"clk 40 +20", 40, 20, &Convert_LFORateClk, 48, 24},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        params.SetParamValue(1, 0, 0, c.value);
        // The rows share one set of records, so the previous morph is taken away first. On the
        // first pass there is none yet, and the removal must cope with that.
        morphs.RemoveMorph(0, p0, TGroup(3));
        morphs.AddMorph(0, p0, TGroup(3), c.amount);
        if (c.map == nullptr)
        {
            HandleCubifyParam(records, 0, 1, 0);
        }
        else
        {
            ScaleParam(records, 0, 1, 0, c.map);
        }
        EXPECT_EQ(params.GetParamValue(1, 0, 0), c.newValue);
        // The morph has to stay on record even when its new amount is 0, so its presence is
        // checked apart from the amount.
        EXPECT_TRUE(morphs.IsParamMorphed(0, p0, TGroup(3)));
        EXPECT_EQ(morphs.GetMorphDelta(0, p0, TGroup(3)), c.newAmount);
    }
}

TEST(ConverterTest, RateMapsAtTheirBounds)
{
    struct SCase
    {
        TValueMap map;
        std::uint8_t in;
        std::uint8_t out;
    };
    // The inputs sit on both sides of a bend or limit. The BPM map climbs by 4 from 10 to 26 (32
    // to 96), by 2 from 27 to 32 (98 to 108), then by 1 up to 127 at input 51. The Clk map adds 8
    // up to 47 and 12 from 48, so 47 gives 55 but 48 gives 60. ScaleGlide treats 200 like 127.
    const SCase cases[] = {
        {&Convert_LFORateHi, 0, 12},     {&Convert_LFORateHi, 115, 127},
        {&Convert_LFORateHi, 116, 127},  {&Convert_LFORateLo, 50, 62},
        {&Convert_LFORateSub, 63, 127},  {&Convert_LFORateSub, 62, 125},
        {&Convert_LFORateBPM, 10, 32},   {&Convert_LFORateBPM, 11, 36},
        {&Convert_LFORateBPM, 26, 96},   {&Convert_LFORateBPM, 27, 98},
        {&Convert_LFORateBPM, 32, 108},  {&Convert_LFORateBPM, 33, 109},
        {&Convert_LFORateBPM, 51, 127},  {&Convert_LFORateBPM, 52, 127},
        {&Convert_LFORateClk, 47, 55},   {&Convert_LFORateClk, 48, 60},
        {&Convert_LFORateClk, 116, 127}, {&ScaleGlide, 15, 1},
        {&ScaleGlide, 127, 87},          {&ScaleGlide, 200, 87},
    };
    for (const SCase& c : cases)
    {
        EXPECT_EQ(c.map(c.in), c.out) << int(c.in);
    }
    EXPECT_EQ(GetRandomConvertFunction(0), &Convert_LFORateSub);
    EXPECT_EQ(GetRandomConvertFunction(4), &Convert_LFORateClk);
    // Index 5 lies past the last map and yields null, so a caller has to test the pointer before
    // calling through it.
    EXPECT_EQ(GetRandomConvertFunction(5), nullptr);
    int locked = 0;
    // The counter is an int because an 8-bit one would wrap from 255 to 0 and never end the loop.
    // The total notices a type added to or dropped from the locked set, but not one exchanged for
    // another.
    for (int type = 0; type < 256; ++type)
    {
        locked += GetDefaultMutationLock(static_cast<std::uint8_t>(type)) ? 1 : 0;
    }
    EXPECT_EQ(locked, 41);
}

TEST(ConverterTest, SwapWithoutMorphAndRemovalsKeepRecordsAligned)
{
    NSFile_V11::CModuleCustomData_11 custom(kVoiceArea);
    NSFile_V11::CModuleParamData_11 params(kVoiceArea);
    CMorphMapData_11 morphs;
    NSFile_V11::CKnobMapData_11 knobs(NSFile_V11::CKnobMapData_11::kPatchKnobMap);
    NSFile_V11::CCtrlMapData_11 ctrls;
    const SConvertRecords records{custom, params, morphs, knobs, ctrls};
    params.AddParamSetting(0);
    params.AddModule(1, 11);
    // Each value is ten times its index, so after a swap or removal the value tells which
    // parameter it came from.
    for (std::uint8_t i = 0; i < 11; ++i)
    {
        params.SetParamValue(1, 0, i, static_cast<std::uint8_t>(i * 10));
    }
    morphs.AddParamSetting(0);
    morphs.AddMorph(0, CParamSpec(kVoiceArea, 1, 4), TGroup(2), 8);
    knobs.AddKnob(CBarbTargetSpec(CParamSpec(kVoiceArea, 1, 4)), TKnob(17));
    ctrls.AddCtrl(CParamSpec(kVoiceArea, 1, 5), 7);

    // Values, knobs and controllers follow the parameter to its new index, while the morph keeps
    // its old one. That is why the knob is looked up at 5 and the controller at 4, but the morph
    // still at 4.
    SwapParamsWithoutMorph(records, 1, 4, 5);
    EXPECT_EQ(params.GetParamValue(1, 0, 4), 50);
    EXPECT_EQ(params.GetParamValue(1, 0, 5), 40);
    TKnob knob;
    ASSERT_TRUE(knobs.FindKnobFromParam(CParamSpec(kVoiceArea, 1, 5), knob));
    EXPECT_EQ(knob, TKnob(17));
    unsigned char ctrl = 0;
    ASSERT_TRUE(ctrls.FindCtrlFromParam(CParamSpec(kVoiceArea, 1, 4), ctrl));
    EXPECT_EQ(ctrl, 7);
    EXPECT_EQ(morphs.GetMorphDelta(0, CParamSpec(kVoiceArea, 1, 4), TGroup(2)), 8);

    // Parameter 2 (value 20, its own morph, knob and controller) ends as 0.
    morphs.AddMorph(0, CParamSpec(kVoiceArea, 1, 2), TGroup(1), 3);
    knobs.AddKnob(CBarbTargetSpec(CParamSpec(kVoiceArea, 1, 2)), TKnob(2));
    ctrls.AddCtrl(CParamSpec(kVoiceArea, 1, 2), 9);
    // The indexes run downwards so that a removal doesn't shift those still to come. Removing 9
    // leaves parameter 2 in place, removing 1 moves it to 1, and removing 0 moves it to 0. Its
    // morph, knob and controller have to make the same two moves.
    for (const std::uint8_t p : {9, 1, 0})
    {
        RemoveParam(records, 1, p);
    }
    EXPECT_EQ(params.GetNumberOfParameters(1), 8);
    EXPECT_EQ(params.GetParamValue(1, 0, 0), 20);
    EXPECT_EQ(morphs.GetMorphDelta(0, CParamSpec(kVoiceArea, 1, 0), TGroup(1)), 3);
    ASSERT_TRUE(knobs.FindKnobFromParam(CParamSpec(kVoiceArea, 1, 0), knob));
    EXPECT_EQ(knob, TKnob(2));
    ASSERT_TRUE(ctrls.FindCtrlFromParam(CParamSpec(kVoiceArea, 1, 0), ctrl));
    EXPECT_EQ(ctrl, 9);

    NSFile_V11::CCableData_11 cables(kVoiceArea);
    // Two cables run from outputs 0 and 1 of module 1 to connectors 0 and 1 of module 2.
    for (std::uint8_t output = 0; output < 2; ++output)
    {
        cables.PushBack(NSFile_V11::CCableSegmentSpec(NSFile_V7::CConnector(1, output, true),
                                                      NSFile_V7::CConnector(2, output, false),
                                                      NSFile_V11::kCableColor0));
    }
    // The cable on output 0 goes away with it, and the one on output 1 moves down to 0. Its other
    // end, on module 2, must keep connector 1, since only outputs of module 1 are renumbered.
    RemoveOutput(cables, 1, 0);
    ASSERT_EQ(cables.GetNumberOfCables(), 1u);
    const NSFile_V11::CCableData_11::CConstIterator left(cables);
    EXPECT_EQ(left->fEndA.fConnector, 0);
    EXPECT_EQ(left->fEndB.fConnector, 1);
}
