// The patch mutator's messages: what each writes (only the module mutation
// lock and a dump aimed at the variations have bytes, the dump as four record
// chunks with its values' integer parts held within their ranges), which are
// the editor's own (left out of what the bubble port sends), how a box
// becomes a target, and what applying each does to a patch with and without
// mutator data.

#include "messages/patch/CMModuleParamDump.h"
#include "messages/patch/CMMorphMapDump.h"
#include "messages/patch/CMMutaClearIndivid.h"
#include "messages/patch/CMMutaLock.h"
#include "messages/patch/CMMutaParamDump.h"
#include "messages/patch/CMMutaParams.h"
#include "messages/patch/CMMutaParentCount.h"
#include "messages/patch/CMMutaSetMarker.h"
#include "portable/Patch/mutator/CMutaSynthData.h"
#include "tests/messages/MessageTestSupport.h"
#include "tests/support/CModelPatchTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
using namespace MessageTest;
using NSFile_V7::kFXArea;
using NSFile_V7::kPatchSettings;
using NSFile_V7::kVoiceArea;
using u8 = unsigned char;

// One row of the write test. An empty fBytes means the message must write nothing at all, and the
// loop then leaves the record's type and usage unchecked.
struct SWriteCase
{
    std::string fName;
    // A factory instead of a finished molecule, because a unique_ptr cannot be copied out of an
    // initializer list; each row builds its message when its turn comes.
    std::function<std::unique_ptr<CMolecule>()> fMake;
    TBytes fBytes;
    bool fEditorOnly;
};

// A dump aimed at target with one module of the voice area in slot 0.
std::unique_ptr<CMolecule> SmallDump(CMMutaParamDump::ETarget target)
{
    // The slot and the module with its one parameter are added before the value is set. The dump
    // is therefore not empty, so when a row using it expects no bytes, that result comes from the
    // target and not from a lack of content.
    auto dump = std::make_unique<CMMutaParamDump>(target);
    CModuleParamData<double>& voice = dump->GetValues(kVoiceArea);
    voice.AddParamSetting(0);
    voice.AddModule(3, 1);
    voice.SetParamValue(3, 0, 0, 12.9);
    return dump;
}

TEST(MutaMessagesTest, OnlyTheLockWritesItsOwnBytesTheOthersAreTheEditors)
{
    // The two lock rows differ in every argument, so each byte after the first can be told apart:
    // voice area, module 7, locked gives 01 07 01, and FX area, module 3, unlocked gives 00 03 00.
    const std::vector<SWriteCase> cases = {
        {"lock voice area module 7",
         [] { return std::make_unique<CMMutaLock>(kVoiceArea, 7, true); },
         {0x90, 0x01, 0x07, 0x01},
         false},
        {"unlock FX area module 3",
         [] { return std::make_unique<CMMutaLock>(kFXArea, 3, false); },
         {0x90, 0x00, 0x03, 0x00},
         false},
        {"dump aimed at the population",
         [] { return SmallDump(CMMutaParamDump::kTargetPopulation); },
         {},
         true},
        {"dump aimed at the storage",
         [] { return SmallDump(CMMutaParamDump::kTargetStorage); },
         {},
         true},
        {"parent count", [] { return std::make_unique<CMMutaParentCount>(2); }, {}, true},
        {"marker",
         [] {
             return std::make_unique<CMMutaSetMarker>(CMutaBoxSpec{kMutaBoxStorage, 4});
         },
         {},
         true},
        {"clear",
         [] {
             return std::make_unique<CMMutaClearIndivid>(CMutaBoxSpec{kMutaBoxPopulation, 6});
         },
         {},
         true},
    };
    for (SWriteCase const& c : cases)
    {
        SCOPED_TRACE(c.fName);
        const std::unique_ptr<CMolecule> molecule = c.fMake();
        const SWritten written = Write(*molecule);
        EXPECT_EQ(written.bytes, c.fBytes);
        EXPECT_EQ(molecule->EditorOnly(), c.fEditorOnly);
        // Type and usage describe a written record, so they are compared just for the rows that
        // expect bytes.
        if (!c.fBytes.empty())
        {
            EXPECT_EQ(written.type, CMolecule::kOrdinary);
            EXPECT_EQ(written.usage, CMolecule::kMSBUsed);
        }
    }
}

// Fills a dump with fractional, negative and oversized values, writes it once, then parses the
// bytes back through the factory and compares chunk by chunk. Checking the parsed chunks instead
// of raw bytes keeps the test independent of how a chunk packs its values.
TEST(MutaMessagesTest, ADumpAimedAtTheVariationsIsFourChunksOfIntegerPartsWithinRange)
{
    CMMutaParamDump dump(CMMutaParamDump::kTargetVariations);
    struct SValue
    {
        NSFile_V7::EContext fContext;
        u8 fModule, fSlot, fParam;
        double fValue;
        // The value expected after the round trip: the fraction is cut off, not rounded, and the
        // result is held between 0 and the parameter's maximum. So 1.99 gives 1, -3.7 gives 0,
        // 25.3 under a maximum of 20 gives 20, and 400.0 under 127 gives 127.
        int fByte;
    };
    // Module 5 of the voice area holds parameter 1 at 20 at most; the others
    // carry no maxima and are held within the record's 7 bits.
    const SValue values[] = {
        {kPatchSettings, 1, 0, 0, 0.5, 0}, {kPatchSettings, 1, 0, 1, 1.99, 1},
        {kVoiceArea, 5, 0, 0, 12.9, 12},   {kVoiceArea, 5, 0, 1, 20.999, 20},
        {kVoiceArea, 5, 0, 2, -0.5, 0},    {kVoiceArea, 5, 9, 0, 127.999, 127},
        {kVoiceArea, 5, 9, 1, 25.3, 20},   {kVoiceArea, 5, 9, 2, 400.0, 127},
        {kFXArea, 2, 0, 0, -3.7, 0},       {kFXArea, 2, 9, 0, 64.5, 64},
    };
    // Slots have to cover what the table above uses: slot 0 in all three contexts, slot 9 in the
    // two areas. The patch settings stay with one slot, so the chunks also differ in how many
    // slots they carry.
    for (NSFile_V7::EContext context : {kPatchSettings, kVoiceArea, kFXArea})
    {
        dump.GetValues(context).AddParamSetting(0);
        if (context != kPatchSettings)
            dump.GetValues(context).AddParamSetting(9);
    }
    // The parameter counts 2, 3 and 1 match the highest parameter index the table uses in each
    // context; a new row with a higher index needs a larger count here.
    dump.GetValues(kPatchSettings).AddModule(1, 2);
    dump.GetValues(kVoiceArea).AddModule(5, 3);
    dump.GetValues(kFXArea).AddModule(2, 1);
    // One maximum per parameter of module 5, in parameter order. Only the middle one is below 127,
    // which is why 25.3 is cut to 20 in parameter 1 while parameter 0 can still carry 127.
    dump.SetParamMaxima(kVoiceArea, 5, {127, 20, 127});
    for (SValue const& v : values)
        dump.GetValues(v.fContext).SetParamValue(v.fModule, v.fSlot, v.fParam, v.fValue);
    // The morph map travels in the same dump and becomes the last chunk. Its delta is negative on
    // purpose: unlike a parameter value, it must come back as -7 and not be held at 0.
    CMMorphMapDump& morphs = dump.GetMorphMapDump();
    morphs.AddParamSetting(0);
    morphs.AddMorph(0, NSFile_V7::CParamSpec(kVoiceArea, 5, 0),
                    NSFile_V11::CMorphMapData_11::TMorphGroup(2), -7);
    // The target decides this: the same class aimed at the population or the storage answers true
    // in the test above.
    EXPECT_FALSE(dump.EditorOnly());

    SWritten written = Write(dump);
    EXPECT_EQ(written.type, CMolecule::kOrdinary);
    EXPECT_EQ(written.usage, CMolecule::kMSBUsed);
    ASSERT_FALSE(written.bytes.empty());

    // Read back chunk after chunk, each through the factory's builder of its
    // first byte, from exactly the written bytes.
    static const CMoleculeFactory factory;
    CMIDIInStream stream(static_cast<std::uint32_t>(written.bytes.size()), written.bytes.data());
    std::vector<std::unique_ptr<CMolecule>> chunks;
    // The limit of 5 ends the loop even if a chunk consumes no bytes, and still lets one surplus
    // chunk in, so that the count check below fails instead of the test hanging.
    while (stream.GetUsedBytes() < written.bytes.size() && chunks.size() < 5)
    {
        // The byte is looked up in the vector at the stream's position and not taken from the
        // stream, so ReadStream still starts at the chunk's first byte.
        chunks.push_back(factory.CreateMoleculeFromID(written.bytes[stream.GetUsedBytes()]));
        // Ends the test on a first byte the factory has no builder for, before the null pointer is
        // used.
        ASSERT_NE(chunks.back(), nullptr);
        chunks.back()->ReadStream(stream);
    }
    // Fatal, because the checks below index chunks 0 to 3 directly.
    ASSERT_EQ(chunks.size(), 4u);
    EXPECT_EQ(stream.GetUsedBytes(), written.bytes.size());
    const NSFile_V7::EContext order[] = {kPatchSettings, kVoiceArea, kFXArea};
    for (int n = 0; n < 3; ++n)
        EXPECT_EQ(As<CMModuleParamDump>(chunks[n]).GetContext(), order[n]) << n;
    for (SValue const& v : values)
    {
        // Maps a value's context to its chunk by the order just checked: patch settings 0, voice
        // area 1, FX area 2.
        auto const& chunk = As<CMModuleParamDump>(chunks[v.fContext == kPatchSettings ? 0
                                                         : v.fContext == kVoiceArea   ? 1
                                                                                      : 2]);
        EXPECT_EQ(chunk.GetParamValue(v.fModule, v.fSlot, v.fParam), v.fByte)
            << "context " << v.fContext << " module " << int(v.fModule) << " slot " << int(v.fSlot)
            << " value " << v.fValue;
    }
    auto const& map = As<CMMorphMapDump>(chunks[3]);
    EXPECT_EQ(map.GetMorphDelta(0, NSFile_V7::CParamSpec(kVoiceArea, 5, 0),
                                NSFile_V11::CMorphMapData_11::TMorphGroup(2)),
              -7);
}

// The marker and the clear message must derive the same target from the same box, so both are
// built from each row and held to one expected number.
TEST(MutaMessagesTest, ABoxBecomesATarget)
{
    struct SCase
    {
        std::string fName;
        CMutaBoxSpec fBox;
        std::int32_t fTarget;
    };
    // The index is judged before the bank: storage with index -7 gives 2, not the 1 that storage
    // otherwise gives. With an index of 0 or more, the population gives 0 and the other banks here
    // give 1, including the number 5 cast into the enum.
    const SCase cases[] = {
        {"a child", {kMutaBoxPopulation, 3}, 0},
        {"the father", CMutaBoxSpec::kFather, 0},
        {"a stored individual", {kMutaBoxStorage, 23}, 1},
        {"a variation", {kMutaBoxVariations, 2}, 1},
        {"bank 5", {static_cast<EMutaBoxType>(5), 3}, 1},
        {"index -1", {kMutaBoxPopulation, -1}, 2},
        {"a stored individual's index below 0", {kMutaBoxStorage, -7}, 2},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.fName);
        const CMMutaSetMarker marker(c.fBox);
        const CMMutaClearIndivid clear(c.fBox);
        EXPECT_EQ(marker.GetTarget(), c.fTarget);
        EXPECT_EQ(clear.GetTarget(), c.fTarget);
        // The index is passed on unchanged even when it is negative and the target is 2.
        EXPECT_EQ(marker.GetIndex(), c.fBox.fIndex);
        EXPECT_EQ(clear.GetIndex(), c.fBox.fIndex);
    }
}

constexpr u8 kLfoType = 26;
constexpr u8 kLfo = 1;

// Gives each test its own patch whose voice area holds one LFO. The helpers build dumps that fit
// this LFO and read its values back from the mutator data.
class MutaMessagesPatchTest : public NSTestSupport::CModelPatchTest
{
protected:
    void SetUp() override
    {
        CModelPatchTest::SetUp();
        AddModule(kVoiceArea, kLfoType, kLfo);
    }

    void Apply(CMolecule const& molecule) { molecule.UseOnPatch(*fPatch); }

    // A dump aimed at target holding the LFO in slot with every parameter at
    // value.
    std::unique_ptr<CMMutaParamDump> Dump(CMMutaParamDump::ETarget target, u8 slot, double value)
    {
        auto dump = std::make_unique<CMMutaParamDump>(target);
        // The slot is added to all three contexts although only the voice area gets a module, so
        // the dump has the same slot everywhere.
        for (NSFile_V7::EContext context : {kPatchSettings, kVoiceArea, kFXArea})
            dump->GetValues(context).AddParamSetting(slot);
        CModuleParamData<double>& voice = dump->GetValues(kVoiceArea);
        // The count comes from the patch's own LFO, so the module in the dump has exactly as many
        // parameters as the one it is applied to.
        const u8 count = Module(kVoiceArea, kLfo)->GetNoOfParams();
        voice.AddModule(kLfo, count);
        for (u8 p = 0; p < count; ++p)
            voice.SetParamValue(kLfo, slot, p, value);
        return dump;
    }

    // Goes through GetMutaSynthData, which hands out a reference even though the fixture's patch
    // starts without such data. A test that expects the data to be absent has to ask
    // FindMutaSynthData instead.
    double Stored(EMutaBoxType type, u8 slot, u8 p)
    {
        return fPatch->GetMutaSynthData()
            .GetParams(type)
            .GetContext(kVoiceArea)
            .GetParamValue(kLfo, slot, p);
    }
};

// The rows run in order on one patch and their effects add up: the dump sets the LFO's parameter 0
// to 30, cut from 30.5, and the lock row after it still expects 30. Moving a row means adjusting
// the expected values.
TEST_F(MutaMessagesPatchTest, WithoutMutatorDataOnlyTheLockAndTheVariationsDumpChangeThePatch)
{
    struct SCase
    {
        std::string fName;
        std::function<std::unique_ptr<CMolecule>()> fMake;
        int fLfoRate; // the LFO's parameter 0 in variation 0 afterwards
        bool fLocked;
    };
    // Read before any message is applied, as the value the first four rows must leave untouched.
    const int before = Module(kVoiceArea, kLfo)->GetParamValue(0, 0);
    const std::vector<SCase> cases = {
        {"parent count", [] { return std::make_unique<CMMutaParentCount>(2); }, before, false},
        {"marker",
         [] {
             return std::make_unique<CMMutaSetMarker>(CMutaBoxSpec{kMutaBoxStorage, 0});
         },
         before, false},
        {"clear",
         [] {
             return std::make_unique<CMMutaClearIndivid>(CMutaBoxSpec{kMutaBoxStorage, 0});
         },
         before, false},
        {"dump aimed at the storage",
         [this] { return Dump(CMMutaParamDump::kTargetStorage, 0, 30.5); }, before, false},
        {"dump aimed at the variations",
         [this] { return Dump(CMMutaParamDump::kTargetVariations, 0, 30.5); }, 30, false},
        {"lock", [] { return std::make_unique<CMMutaLock>(kVoiceArea, kLfo, true); }, 30, true},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.fName);
        EXPECT_NO_THROW(Apply(*c.fMake()));
        // Holds after every row: applying a message must not create mutator data as a side effect,
        // not even the dump that changes the patch.
        EXPECT_EQ(fPatch->FindMutaSynthData(), nullptr);
        EXPECT_EQ(Module(kVoiceArea, kLfo)->GetParamValue(0, 0), c.fLfoRate);
        EXPECT_EQ(Module(kVoiceArea, kLfo)->IsLocked(), c.fLocked);
    }
}

// The rows form a sequence on one patch. The first fills storage 4, which the marker points to,
// the give-back row overwrites and restores, and the clear row empties; the mother from the second
// row must outlast that clear.
TEST_F(MutaMessagesPatchTest, WithMutatorDataEachMessageReachesIt)
{
    CMutaSynthData& data = fPatch->GetMutaSynthData();
    // The marker holds only while the patch shows the audition's variation.
    fPatch->InternalSetFocusedParamSetting(9);
    // Lives outside the table because the give-back row fills it in fMake and reads it again in
    // fTook; both lambdas capture it by reference.
    std::unique_ptr<CMMutaParams> saved;
    struct SCase
    {
        std::string fName;
        std::function<std::unique_ptr<CMolecule>()> fMake;
        // Called after the message has been applied, and tells whether the change arrived. The
        // values compared with == (10.5, 11.5, 40.75) have exact binary forms, so no tolerance is
        // needed.
        std::function<bool()> fTook;
    };
    const std::vector<SCase> cases = {
        {"a dump fills storage 4",
         [this] { return Dump(CMMutaParamDump::kTargetStorage, 4, 10.5); },
         [&] {
             return data.Exists({kMutaBoxStorage, 4}) && Stored(kMutaBoxStorage, 4, 0) == 10.5;
         }},
        {"a dump fills the mother",
         [this] { return Dump(CMMutaParamDump::kTargetPopulation, 6, 11.5); },
         [&] {
             // Slot 6 of the population is the mother's box. Parameter 1 is read here, where the
             // other rows read parameter 0, as the dump sets every parameter to the same value.
             return data.Exists(CMutaBoxSpec::kMother) && Stored(kMutaBoxPopulation, 6, 1) == 11.5;
         }},
        {"the parent count", [] { return std::make_unique<CMMutaParentCount>(2); },
         [&] { return data.GetParentCount() == 2; }},
        {"the marker on storage 4",
         [] {
             return std::make_unique<CMMutaSetMarker>(CMutaBoxSpec{kMutaBoxStorage, 4});
         },
         [&] {
             return data.GetFocus() == CMutaBoxSpec{kMutaBoxStorage, 4};
         }},
        {"no marker",
         [] { return std::make_unique<CMMutaSetMarker>(CMMutaSetMarker::kTargetNone, 5); },
         [&] { return !data.GetFocus().IsValid(); }},
        {"the LFO's values given back",
         [&]
         {
             // The snapshot has to be taken before the next line spoils the value: 10.5 is saved,
             // 99 is written over it, and applying the message must bring 10.5 back.
             saved = std::make_unique<CMMutaParams>(kVoiceArea, kLfo, data);
             data.GetParams(kMutaBoxStorage).GetContext(kVoiceArea).SetParamValue(kLfo, 4, 0, 99);
             // A copy is handed out, so that saved stays available for the parameter count in
             // fTook.
             return std::make_unique<CMMutaParams>(*saved);
         },
         [&] { return saved->GetParamCount() == 8 && Stored(kMutaBoxStorage, 4, 0) == 10.5; }},
        {"storage 4 cleared",
         [] {
             return std::make_unique<CMMutaClearIndivid>(CMutaBoxSpec{kMutaBoxStorage, 4});
         },
         [&] {
             // Also checks that the clear goes no further than its own box.
             return !data.Exists({kMutaBoxStorage, 4}) && data.Exists(CMutaBoxSpec::kMother);
         }},
        {"a dump sets variation 3 of the patch and of the mutator",
         [this] { return Dump(CMMutaParamDump::kTargetVariations, 3, 40.75); },
         [&]
         {
             // The same dump lands twice: the patch keeps the integer part 40, the mutator data
             // the full 40.75. The module takes parameter, then variation, while Stored takes
             // slot, then parameter.
             return Module(kVoiceArea, kLfo)->GetParamValue(0, 3) == 40 &&
                    Stored(kMutaBoxVariations, 3, 0) == 40.75;
         }},
        {"the lock", [] { return std::make_unique<CMMutaLock>(kVoiceArea, kLfo, true); },
         [this] { return Module(kVoiceArea, kLfo)->IsLocked(); }},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.fName);
        // Made exactly once per row, since making the give-back message changes the mutator data.
        const std::unique_ptr<CMolecule> molecule = c.fMake();
        Apply(*molecule);
        EXPECT_TRUE(c.fTook());
    }
}

TEST_F(MutaMessagesPatchTest, ALockForAModuleOrContextTheAreaLacksChangesNothing)
{
    struct SCase
    {
        std::string fName;
        NSFile_V7::EContext fContext;
        u8 fModule;
    };
    // Each row misses in a different way: an id the voice area does not hold, the LFO's id in the
    // wrong area, and a context number forced into the enum by a cast.
    const SCase cases[] = {
        {"a missing module", kVoiceArea, 9},
        {"the module's id in the FX area", kFXArea, kLfo},
        {"context 3", static_cast<NSFile_V7::EContext>(3), kLfo},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.fName);
        EXPECT_NO_THROW(Apply(CMMutaLock(c.fContext, c.fModule, true)));
        // Looks at the voice area's LFO whatever the row's context, so a lookup that went by the
        // module id alone would be caught by the second and third rows.
        EXPECT_FALSE(Module(kVoiceArea, kLfo)->IsLocked());
    }
}

} // namespace
