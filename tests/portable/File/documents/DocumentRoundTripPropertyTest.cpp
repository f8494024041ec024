/*
 * Draws whole patches and performances at random and sends them through writing, reading and
 * conversion. CheckVersion runs the seeds for one data version, CGenerator fills a document from
 * each, and ExpectStable compares the bytes at every stage. The generator's only state is its
 * random engine, so the order of the draws decides the contents. Comparing written bytes covers
 * all the records a writer puts out without needing an equality operator on them.
 */
#include "messages/stream/CRC.h"
#include "portable/File/CFileConverter.h"
#include "portable/File/CPatchFile.h"
#include "portable/File/CPerformanceFile.h"
#include "portable/File/XFileBase.h"
#include "tests/portable/File/documents/DocumentTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <random>
#include <string>
#include <vector>

// Generated documents of every data version: whatever the project's writers
// make is read back unchanged, and after conversion to the current version
// the document the editor saves reads back to the same content. The
// generator draws every field within its record's documented range from a
// fixed seed, so each run checks the same documents.
namespace
{
using namespace NSFile_V11;
using NSFile_V7::CParamSpec;
using NSFile_V7::EContext;

// Fills patches and performances from one random engine. Every draw advances it, so adding,
// removing or moving a Pick changes everything drawn afterwards for that seed. The standard leaves
// the distribution's algorithm to the library, so another toolchain may draw other documents from
// the same seeds.
class CGenerator
{
public:
    explicit CGenerator(std::uint32_t seed) : fRandom(seed) {}

    // Both bounds are included and low must not be above high. Callers that index a list with size
    // - 1 as the upper bound therefore have to rule out an empty list first.
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(fRandom); }
    bool Coin() { return Pick(0, 1) == 1; }

    // Gives 0 to maxLength characters from the printable ASCII range, blank and tilde included, so
    // empty texts and texts of full length both occur.
    std::string Text(int maxLength)
    {
        std::string text(static_cast<std::size_t>(Pick(0, maxLength)), ' ');
        for (char& c : text)
        {
            c = static_cast<char>(Pick(0x20, 0x7e));
        }
        return text;
    }

    // A patch with settings 0 to n - 1 in every area, the pseudo-modules of
    // the patch settings, modules in each area (some without parameters,
    // some areas without any), and cables, names, morphs, knobs, controllers
    // and custom data on them. In versions 11 and 12 the custom data
    // contexts are drawn freely, as those versions read them unchecked.
    template <class TPatch> void FillPatch(TPatch& patch, bool freeCustomContexts)
    {
        FillHeader(patch.fPatchHeaderData);
        // About one patch in four has no settings at all. Its modules are still added and still
        // become targets, but no parameter values are written for them.
        const int settings = Pick(0, 3) == 0 ? 0 : Pick(1, 10);
        // Every area gets the same settings before the first module is added, because AddParams
        // writes values into settings 0 to settings - 1 and does not create them.
        for (auto& params : patch.fModuleParamData)
        {
            for (int s = 0; s < settings; ++s)
            {
                params.AddParamSetting(static_cast<std::uint8_t>(s));
            }
        }
        // Collects each parameter that is added below. Morphs, knobs and controllers draw from
        // this list, so it must be complete before they are filled, and they then refer only to
        // parameters the patch has.
        std::vector<CParamSpec> targets;
        // The pseudo-modules 1 to 7 go into the first parameter record. The voice and FX areas use
        // the second and third, which is why FillArea adds one to its area index there.
        for (std::uint8_t pseudo = 1; pseudo <= 7; ++pseudo)
        {
            AddParams(patch.fModuleParamData[0], NSFile_V7::kPatchSettings, pseudo, settings,
                      targets);
        }
        const EContext areas[] = {NSFile_V7::kVoiceArea, NSFile_V7::kFXArea};
        for (std::size_t area = 0; area < 2; ++area)
        {
            FillArea(patch, area, areas[area], settings, targets);
        }
        FillMorphs(patch.fMorphMapData, settings, targets);
        // The empty check protects Target, which would otherwise draw from 0 to -1. The draws are
        // independent, so the same knob or the same parameter can come up more than once.
        for (int k = Pick(0, 6); k > 0 && !targets.empty(); --k)
        {
            patch.fKnobMapData.AddKnob(CBarbTargetSpec(Target(targets)),
                                       TKnob(static_cast<unsigned short>(Pick(0, 119))));
        }
        for (int c = Pick(0, 5); c > 0 && !targets.empty(); --c)
        {
            patch.fCtrlMapData.AddCtrl(Target(targets), static_cast<unsigned char>(Pick(0, 119)));
        }
        for (auto& custom : patch.fModuleCustomData)
        {
            // The context is given when a record is constructed, so a new record is built aside
            // and assigned over the patch's own. Without free contexts it takes over the context
            // that the patch gave to this place.
            NSFile_V11::CModuleCustomData_11 record(
                freeCustomContexts ? static_cast<EContext>(Pick(0, 2)) : custom.GetContext());
            for (int m = Pick(0, 3); m > 0; --m)
            {
                auto data = std::make_unique<NSFile_V7::CCustomData>();
                for (int b = Pick(1, 12); b > 0; --b)
                {
                    data->WriteCustomUBYTE(static_cast<unsigned char>(Pick(0, 255)));
                }
                // The module id is drawn without looking at the modules of the area, so custom
                // data can belong to an id that no module has. The buffer is moved in and must not
                // be used afterwards.
                record.AddCustomData(static_cast<std::uint8_t>(Pick(1, 255)), std::move(data));
            }
            custom = record;
        }
        for (int v = Pick(0, 3); v > 0; --v)
        {
            patch.fCurrentVoiceData.AddVoice(
                Coin() ? NSFile_V7::kVoiceArea : NSFile_V7::kFXArea,
                NSFile_V1::CVoice(static_cast<unsigned char>(Pick(0, 127)),
                                  static_cast<unsigned char>(Pick(0, 127)),
                                  static_cast<unsigned char>(Pick(0, 127))));
        }
        patch.fTextpadData.SetText(Text(60));
    }

    // Fills the header, every slot's patch and the global knobs. The free flag is handed on to
    // FillPatch, so the patches in a performance follow the same rule for custom data contexts as
    // a patch of that version on its own.
    template <class TPerformance> void FillPerformance(TPerformance& performance, bool free)
    {
        CPerformanceHeader_11& header = performance.fPerformanceHeader;
        header.fFirstSetting = static_cast<std::uint8_t>(Pick(0, 15));
        header.fFocusedSlot = CPerformanceHeader_11::TSlot(static_cast<unsigned char>(Pick(0, 3)));
        header.fGlobalPages = Coin();
        header.fKeyboardRange = Coin();
        header.fMasterClockRate = static_cast<std::uint16_t>(Pick(30, 240));
        for (auto& slot : header.fSlots)
        {
            slot.fPatchName = Text(16);
            slot.fEnabled = Coin();
            slot.fKeyboard = Coin();
            slot.fHold = Coin();
            slot.fMidiChannel = static_cast<std::uint8_t>(Pick(0, 16));
            // The two ends of the range are drawn separately, so the lower one can lie above the
            // upper one. The round trip has to keep such a pair as it is.
            slot.fKbdRangeLower = static_cast<std::uint8_t>(Pick(0, 127));
            slot.fKbdRangeUpper = static_cast<std::uint8_t>(Pick(0, 127));
        }
        for (auto& patch : performance.fPatch)
        {
            FillPatch(patch, free);
        }
        for (int k = Pick(0, 6); k > 0; --k)
        {
            // Unlike the knobs in a patch, these are not drawn from existing parameters: slot,
            // area, module and parameter are independent and may name something the performance
            // does not contain.
            const CParamSpec param(Coin() ? NSFile_V7::kVoiceArea : NSFile_V7::kFXArea,
                                   static_cast<unsigned char>(Pick(1, 255)),
                                   static_cast<unsigned char>(Pick(0, 20)));
            performance.fGlobalKnobMapData.AddKnob(
                CBarbTargetSpec(CBarbTargetSpec::TSlot(static_cast<unsigned char>(Pick(0, 3))),
                                param),
                TKnob(static_cast<unsigned short>(Pick(0, 119))));
        }
    }

private:
    void FillHeader(CPatchHeaderData_11& header)
    {
        header.SetVoiceCount(static_cast<unsigned char>(Pick(1, 32)));
        header.SetOctaveShift(static_cast<signed char>(Pick(-2, 2)));
        header.SetSplitterPos(static_cast<short>(Pick(0, 16383)));
        header.SetCategory(static_cast<ECategory>(Pick(kNoCategory, kLastCategory)));
        header.fVoiceMode = static_cast<std::uint32_t>(Pick(0, 2));
        header.fFocusedVariation = static_cast<std::uint8_t>(Pick(0, 8));
        for (unsigned char colour = 0; colour < CPatchHeaderData_11::kNumberOfCableColors; ++colour)
        {
            header.SetVisibleCableColor(colour, Coin());
        }
    }

    // A module of the record with 0 to 12 parameters in every setting; its
    // parameters become targets.
    void AddParams(CModuleParamData_11& params, EContext context, std::uint8_t id, int settings,
                   std::vector<CParamSpec>& targets)
    {
        const int count = Pick(0, 3) == 0 ? 0 : Pick(1, 12);
        // The module is added even with a count of 0, which gives the record an entry without
        // parameters. It has to be there before SetParamValue is called for its id.
        params.AddModule(id, static_cast<std::uint8_t>(count));
        for (int s = 0; s < settings; ++s)
        {
            for (int i = 0; i < count; ++i)
            {
                params.SetParamValue(id, static_cast<std::uint8_t>(s), static_cast<std::uint8_t>(i),
                                     static_cast<std::uint8_t>(Pick(0, 127)));
            }
        }
        // A parameter becomes one target however many settings there are. A module with id 5 and
        // three parameters adds (5, 0), (5, 1) and (5, 2), also when the patch has no settings.
        for (int i = 0; i < count; ++i)
        {
            targets.emplace_back(context, id, static_cast<unsigned char>(i));
        }
    }

    template <class TPatch>
    void FillArea(TPatch& patch, std::size_t area, EContext context, int settings,
                  std::vector<CParamSpec>& targets)
    {
        // Shuffling the ids 1 to 255 and keeping the first few gives distinct ids without drawing
        // again on a collision. About one area in three keeps none and stays empty.
        std::vector<std::uint8_t> ids(255);
        std::iota(ids.begin(), ids.end(), std::uint8_t(1));
        std::shuffle(ids.begin(), ids.end(), fRandom);
        ids.resize(static_cast<std::size_t>(Pick(0, 2) == 0 ? 0 : Pick(1, 8)));
        for (const std::uint8_t id : ids)
        {
            std::vector<std::uint8_t> selectors(static_cast<std::size_t>(Pick(0, 3)));
            for (std::uint8_t& selector : selectors)
            {
                selector = static_cast<std::uint8_t>(Pick(0, 63));
            }
            CModuleData_11::CModuleDumpItem item(
                static_cast<std::uint8_t>(Pick(1, 200)), id,
                static_cast<std::uint8_t>(Pick(0, 127)), static_cast<std::uint8_t>(Pick(0, 127)),
                kModuleColor0, Coin() ? kAudioRate : kControlRate, selectors);
            item.fLocked = Coin();
            patch.fModuleData[area].PushBack(item);
            // The module, its parameters and its optional name are stored in separate records and
            // are linked by the id alone, so all three calls use the same one.
            AddParams(patch.fModuleParamData[area + 1], context, id, settings, targets);
            if (Coin())
            {
                patch.fModuleNameData[area].AddName(id, Text(16));
            }
        }
        for (int c = Pick(0, 5); c > 0 && !ids.empty(); --c)
        {
            // Takes an id from the modules just placed in this area, so a cable never ends at an
            // absent module. Both ends can fall on the same module. The loop's empty check keeps
            // the upper bound from becoming -1.
            const auto end = [&]
            { return ids[static_cast<std::size_t>(Pick(0, static_cast<int>(ids.size()) - 1))]; };
            patch.fCableData[area].PushBack(CCableSegmentSpec(
                NSFile_V7::CConnector(end(), static_cast<unsigned char>(Pick(0, 15)), Coin()),
                NSFile_V7::CConnector(end(), static_cast<unsigned char>(Pick(0, 15)), false),
                static_cast<ECableColor>(Pick(0, 6))));
        }
    }

    // Adds each setting before its morphs, and adds the setting even if it gets no morph. The
    // keyboard assignments belong to the groups and not to a setting, so they are drawn for
    // patches without settings as well.
    void FillMorphs(CMorphMapData_11& morphs, int settings, const std::vector<CParamSpec>& targets)
    {
        for (int s = 0; s < settings; ++s)
        {
            morphs.AddParamSetting(static_cast<std::uint8_t>(s));
            for (int m = Pick(0, 4); m > 0 && !targets.empty(); --m)
            {
                morphs.AddMorph(
                    static_cast<std::uint8_t>(s), Target(targets),
                    CMorphMapData_11::TMorphGroup(static_cast<unsigned char>(Pick(0, 7))),
                    static_cast<std::int8_t>(Pick(-127, 127)));
            }
        }
        for (unsigned char g = 0; g < CMorphMapData_11::kNumberOfGroups; ++g)
        {
            morphs.SetKeyboardMorphAssign(CMorphMapData_11::TMorphGroup(g),
                                          static_cast<NSFile_V7::EKeyboardMorphAssign>(Pick(0, 2)));
        }
    }

    // Requires a list that is not empty; the callers check this in their loop conditions.
    CParamSpec Target(const std::vector<CParamSpec>& targets)
    {
        return targets[static_cast<std::size_t>(Pick(0, static_cast<int>(targets.size()) - 1))];
    }

    std::mt19937 fRandom;
};

// The seeds of the generated documents: each is combined with the version.
constexpr std::uint32_t kSeeds[] = {1,    2,    3,    5,     8,     13,    21,    34,
                                    55,   89,   144,  233,   377,   610,   987,   1597,
                                    2584, 4181, 6765, 10946, 17711, 28657, 46368, 75025};

// Write, read, write again gives the same bytes; after conversion to version
// 23 (none for version 11, which has no step) the document the editor saves
// reads back to the same bytes.
template <class TData, class TCurrent> void ExpectStable(const TData& generated)
{
    const TBytes written = WrittenBytes(generated);
    // Held as the base type because the converter takes the document in that form. The object
    // itself is still a TData, so the next line writes it with that version's writer.
    std::unique_ptr<CFileData> first = ReadAs<TData>(written);
    // An ASSERT leaves only this function. CheckVersion then goes on with the next document, so
    // one failing seed does not hide the others.
    ASSERT_EQ(WrittenBytes(*first), written);
    if (generated.GetVersion() == CFileData::kVersion11)
    {
        try
        {
            // The refusal is expected from the constructor already, so GetConvertedFile is never
            // reached for version 11.
            CFileConverter converter(first, CFileData::kVersion23);
            ADD_FAILURE() << "version 11 converted";
        }
        catch (const XFileBase& error)
        {
            EXPECT_EQ(error.fKind, XFileBase::kUnsupportedVersion);
        }
        return;
    }
    CFileConverter converter(first, CFileData::kVersion23);
    const std::unique_ptr<CFileData> converted = converter.GetConvertedFile();
    ASSERT_EQ(converted->GetVersion(), CFileData::kVersion23);
    // From here on the converted document is compared with its own reading and not with the bytes
    // from before the conversion, which belong to the generated version.
    const TBytes saved = WrittenBytes(*converted);
    std::unique_ptr<TCurrent> reopened;
    ASSERT_NO_THROW(reopened = ReadAs<TCurrent>(saved));
    EXPECT_EQ(WrittenBytes(*reopened), saved);
}

template <class TPatch, class TPerformance> void CheckVersion()
{
    const int version = TPatch().GetVersion();
    // True for versions 11 and 12 only.
    const bool free = version < CFileData::kVersion13;
    for (const std::uint32_t seed : kSeeds)
    {
        SCOPED_TRACE(testing::Message() << "version " << version << ", seed " << seed);
        // Versions have two digits, so the seeds do not collide. Seed 2 with version 13 gives 213
        // for the patch and 263 for the performance, and the largest addition, 50 + 23, stays
        // below the step of 100.
        CGenerator patchGenerator(seed * 100 + static_cast<std::uint32_t>(version));
        TPatch patch;
        patchGenerator.FillPatch(patch, free);
        ExpectStable<TPatch, CPatchFile_23>(patch);

        // Every third seed in the list is even, so each version gets 24 patches and 8
        // performances. This limits the run time, as a performance contains several complete
        // patches.
        if (seed % 2 == 0)
        {
            CGenerator performanceGenerator(seed * 100 + 50 + static_cast<std::uint32_t>(version));
            TPerformance performance;
            performanceGenerator.FillPerformance(performance, free);
            ExpectStable<TPerformance, CPerformanceFile_23>(performance);
        }
    }
}
} // namespace

TEST(DocumentRoundTripPropertyTest, EveryVersionIsStableThroughConversionAndSaving)
{
    // Has to come before the first document is written, since each one ends with a CRC word.
    CRC_Init();
    CheckVersion<CPatchFile_11, CPerformanceFile_11>();
    CheckVersion<CPatchFile_12, CPerformanceFile_12>();
    CheckVersion<CPatchFile_13, CPerformanceFile_13>();
    CheckVersion<CPatchFile_14, CPerformanceFile_14>();
    CheckVersion<CPatchFile_15, CPerformanceFile_15>();
    CheckVersion<CPatchFile_16, CPerformanceFile_16>();
    CheckVersion<CPatchFile_17, CPerformanceFile_17>();
    CheckVersion<CPatchFile_18, CPerformanceFile_18>();
    CheckVersion<CPatchFile_19, CPerformanceFile_19>();
    CheckVersion<CPatchFile_20, CPerformanceFile_20>();
    CheckVersion<CPatchFile_21, CPerformanceFile_21>();
    CheckVersion<CPatchFile_22, CPerformanceFile_22>();
    CheckVersion<CPatchFile_23, CPerformanceFile_23>();
}
