/*
 * Copies a fixture patch or performance through the stream parser with a CTestFilter and checks
 * what the filter's tasks did to it. A test registers its tasks first, then copies the body, and
 * reads the output back with the records, so that the stream writers are checked by a different
 * reader. The small helpers flatten the record containers into ids, strings and numbers that
 * compare easily. Expected values rest on the fixture's modules, cables, knobs and controllers, so
 * a change there has to be followed here. The remaining tests cover bodies and registrations that
 * have to be refused.
 */
#include "portable/File/CFileByteStream.h"
#include "portable/File/Format_11/XStreamRefused.h"

#include "tests/portable/File/Format_11/Format11TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace NSFile_V11;
using Format_11::CStreamParser;
using NSFile_V7::CParamSpec;
using NSFile_V7::kFXArea;
using NSFile_V7::kVoiceArea;

namespace
{
// Holds for the module, cable and name arrays. The parameter and custom data arrays have the voice
// area at index 1, which is why the tests write that index out.
constexpr std::uint8_t kVoice = 0; // array index of the voice area's records
constexpr std::uint8_t kFX = 1;

// The ids keep the order of the list, so a comparison also catches modules that changed places.
std::vector<int> ModuleIds(const CModuleData_11& modules)
{
    std::vector<int> ids;
    for (CModuleData_11::CConstIterator it(modules); !it.IsAtEnd(); ++it)
    {
        ids.push_back((*it).fId);
    }
    return ids;
}

// An unknown id and a module without selectors both give an empty list.
std::vector<std::uint8_t> Selectors(const CModuleData_11& modules, std::uint8_t id)
{
    for (CModuleData_11::CConstIterator it(modules); !it.IsAtEnd(); ++it)
    {
        if ((*it).fId == id)
        {
            return (*it).fPartSelectors;
        }
    }
    return {};
}

// "module:connector(o|i)>module:connector" per cable.
std::vector<std::string> Cables(const CCableData_11& cables)
{
    // Only the first end carries its direction; "1:1i>3:1" starts at an input, which matters when
    // just outputs are renumbered.
    std::vector<std::string> list;
    for (CCableData_11::CConstIterator it(cables); !it.IsAtEnd(); ++it)
    {
        list.push_back(std::to_string(it->fEndA.fModuleId) + ":" +
                       std::to_string(it->fEndA.fConnector) + (it->fEndA.fIsOutput ? "o" : "i") +
                       ">" + std::to_string(it->fEndB.fModuleId) + ":" +
                       std::to_string(it->fEndB.fConnector));
    }
    return list;
}

std::vector<int> NamedIds(const CModuleNameData_11& names)
{
    std::vector<int> ids;
    for (CModuleNameData_11::CIterator it(names); !it.IsAtEnd(); ++it)
    {
        ids.push_back(it.GetModuleID());
    }
    return ids;
}

std::vector<int> CustomIds(const CModuleCustomData_11& custom)
{
    std::vector<int> ids;
    for (CModuleCustomData_11::CIterator it(custom); !it.IsAtEnd(); ++it)
    {
        ids.push_back(it.GetModuleID());
    }
    return ids;
}

int KnobOf(const CPatchFile_13& patch, const CParamSpec& spec)
{
    TKnob knob;
    // -1 stands for no knob, because 0 is a knob that can be assigned.
    return patch.fKnobMapData.FindKnobFromParam(spec, knob) ? knob.fValue : -1;
}

int CtrlOf(const CPatchFile_13& patch, const CParamSpec& spec)
{
    unsigned char ctrl = 0;
    return patch.fCtrlMapData.FindCtrlFromParam(spec, ctrl) ? ctrl : -1;
}

bool Morphed(const CPatchFile_13& patch, std::uint8_t setting, const CParamSpec& spec, int group)
{
    return patch.fMorphMapData.IsParamMorphed(
        setting, spec, CMorphMapData_11::TMorphGroup(static_cast<unsigned char>(group)));
}

// The fixture's parameter values: module 1, parameter 2, setting 0 has 20 + 20 + 0 = 40. The
// remainder keeps each value below 128, the limit for a parameter value.
int OldValue(int id, int param, int setting)
{
    return (id * 20 + param * 10 + setting) % 128;
}

// Copies the fixture patch with the filter and reads the result back with
// the records.
CPatchFile_13 Filtered(CTestFilter& filter)
{
    const SCopy copy = CopyPatch(RecordBody(MakeFixturePatch()), filter);
    // EXPECT rather than ASSERT, since ASSERT can't be used in a function that returns a value;
    // after a failed copy the output is still read.
    EXPECT_TRUE(copy.fOk);
    return ReadRecordBody(copy.fOutput);
}
} // namespace

TEST(StreamFilterTest, ARemovedTypeTakesEverythingOfItsModulesAlong)
{
    CTestFilter filter;
    filter.Module_Remove(9); // voice module 2
    const CPatchFile_13 patch = Filtered(filter);

    EXPECT_EQ(ModuleIds(patch.fModuleData[kVoice]), (std::vector<int>{1, 3}));
    EXPECT_EQ(ModuleIds(patch.fModuleData[kFX]), (std::vector<int>{1}));
    EXPECT_FALSE(patch.fModuleParamData[1].DoesModuleExist(2));
    EXPECT_TRUE(patch.fModuleParamData[1].DoesModuleExist(3));
    // The fixture's cables 1:0o>2:1 and 2:0o>3:0 each have an end at module 2 and go with it; the
    // two between modules 1 and 3 stay unchanged.
    EXPECT_EQ(Cables(patch.fCableData[kVoice]), (std::vector<std::string>{"3:1o>1:2", "1:1i>3:1"}));
    // For knobs, morphs and controllers, an assignment to module 2 has to be gone while one to a
    // remaining module is still in place, so that clearing a whole map wouldn't pass.
    EXPECT_EQ(KnobOf(patch, CParamSpec(kVoiceArea, 2, 1)), -1);
    EXPECT_EQ(KnobOf(patch, CParamSpec(kVoiceArea, 1, 2)), 9);
    EXPECT_FALSE(Morphed(patch, 0, CParamSpec(kVoiceArea, 2, 1), 0));
    EXPECT_TRUE(Morphed(patch, 0, CParamSpec(kVoiceArea, 3, 1), 0));
    EXPECT_EQ(CtrlOf(patch, CParamSpec(kVoiceArea, 2, 0)), -1);
    EXPECT_EQ(CtrlOf(patch, CParamSpec(kVoiceArea, 1, 2)), 7);
    EXPECT_EQ(NamedIds(patch.fModuleNameData[kVoice]), (std::vector<int>{1, 3}));
    EXPECT_EQ(CustomIds(patch.fModuleCustomData[1]), (std::vector<int>{1}));

    // The knob map keeps its 120 knobs: the knob only becomes unassigned.
    const SCopy copy = CopyPatch(RecordBody(MakeFixturePatch()), filter);
    for (const auto& [offset, tag] : SectionOffsets(copy.fOutput))
    {
        if (tag == 0x62)
        {
            // The tag and a two-byte length come first, so the count starts at the third byte
            // after the tag, high byte first: 0x00 0x78 is 120.
            EXPECT_EQ(copy.fOutput[offset + 3] << 8 | copy.fOutput[offset + 4], 120);
        }
    }
}

TEST(StreamFilterTest, AParameterReorderTakesDefaultsAndDropsParameters)
{
    CTestFilter filter;
    // Type 7 (voice modules 1 and 3) had 4 parameters: the new first takes
    // the default 99, old 2 and old 0 follow; old 1 and 3 are dropped.
    const std::uint8_t map[] = {Format_11::CStreamFilter::kNew, 2, 0};
    // Only the entry whose map value is kNew is used: the 99. The zeros stand at places that are
    // filled from old parameters.
    const std::uint8_t defaults[] = {99, 0, 0};
    filter.Param_Reorder(7, map, defaults);
    const CPatchFile_13 patch = Filtered(filter);

    const auto& voice = patch.fModuleParamData[1];
    for (const int id : {1, 3})
    {
        // The length of the map sets the new number of parameters, three instead of four.
        ASSERT_EQ(voice.GetNumberOfParameters(static_cast<std::uint8_t>(id)), 3);
        for (std::uint8_t s = 0; s < 9; ++s)
        {
            const auto module = static_cast<std::uint8_t>(id);
            // In each of the nine settings the default is the same, while the moved values keep
            // their own: for module 1 in setting 0 the three are 99, 40 and 20.
            EXPECT_EQ(voice.GetParamValue(module, s, 0), 99);
            EXPECT_EQ(voice.GetParamValue(module, s, 1), OldValue(id, 2, s));
            EXPECT_EQ(voice.GetParamValue(module, s, 2), OldValue(id, 0, s));
        }
    }
    EXPECT_EQ(voice.GetNumberOfParameters(2), 2); // type 9 is untouched
    // Morphs and controllers follow their parameters; a knob on parameter 0
    // stays on 0.
    EXPECT_TRUE(Morphed(patch, 0, CParamSpec(kVoiceArea, 1, 1), 3));
    // Old parameter 0 is now number 2, and its morph in setting 1 went along.
    EXPECT_TRUE(Morphed(patch, 1, CParamSpec(kVoiceArea, 1, 2), 1));
    EXPECT_FALSE(Morphed(patch, 0, CParamSpec(kVoiceArea, 3, 1), 0)); // old 1 dropped
    // Controller 7 and knob 9 were on old parameter 2 of module 1, which is now number 1.
    EXPECT_EQ(CtrlOf(patch, CParamSpec(kVoiceArea, 1, 1)), 7);
    EXPECT_EQ(KnobOf(patch, CParamSpec(kVoiceArea, 1, 1)), 9);
    EXPECT_EQ(KnobOf(patch, CParamSpec(kVoiceArea, 1, 0)), 0);
}

TEST(StreamFilterTest, ScalingRescalesValuesSelectorsAndMorphs)
{
    CTestFilter filter;
    filter.Param_Scale(7, 2, 127);
    // Scaling counts selectors in their old order, although the reorder below also moves them: old
    // selector 1 is halved and then lands in place 0.
    filter.Selector_Scale(7, 1);
    const std::uint8_t swap[] = {1, 0};
    filter.Selector_Reorder(7, swap);
    const CPatchFile_13 patch = Filtered(filter);

    const auto& voice = patch.fModuleParamData[1];
    // 40 / 2 = 20 for the scaled parameter; its neighbour, parameter 1, has no task and keeps 30.
    EXPECT_EQ(voice.GetParamValue(1, 0, 2), OldValue(1, 2, 0) / 2);
    EXPECT_EQ(voice.GetParamValue(1, 0, 1), OldValue(1, 1, 0));
    // Module 1, setting 0: value 40 morphed by -12 to 28; scaled 20 and 14.
    EXPECT_EQ(patch.fMorphMapData.GetMorphDelta(0, CParamSpec(kVoiceArea, 1, 2),
                                                CMorphMapData_11::TMorphGroup(3)),
              -6);
    // Parameter 1 isn't scaled, so neither is the morph on it.
    EXPECT_EQ(patch.fMorphMapData.GetMorphDelta(0, CParamSpec(kVoiceArea, 3, 1),
                                                CMorphMapData_11::TMorphGroup(0)),
              5);
    // Selector 1 halved, then the two swapped.
    EXPECT_EQ(Selectors(patch.fModuleData[kVoice], 1), (std::vector<std::uint8_t>{20, 1}));
    EXPECT_EQ(Selectors(patch.fModuleData[kVoice], 3), (std::vector<std::uint8_t>{3, 5}));
    // The FX module is of type 12, and tasks for type 7 leave its selector alone.
    EXPECT_EQ(Selectors(patch.fModuleData[kFX], 1), (std::vector<std::uint8_t>{20}));
}

TEST(StreamFilterTest, ConnectorsAreRenumberedAndADroppedOneDropsItsCable)
{
    CTestFilter filter;
    // Entry i names the old connector that becomes number i, so this swaps the two inputs of type
    // 9.
    const std::uint8_t inputs[] = {1, 0};
    filter.Input_Reorder(9, inputs);
    // Old output 1 becomes output 0. Old output 0 isn't in the map, so a cable on it has nowhere
    // to go and is dropped.
    const std::uint8_t outputs[] = {1};
    filter.Output_Reorder(7, outputs);
    const CPatchFile_13 patch = Filtered(filter);
    // 1:0o>2:1 loses its output; 2:0o>3:0 keeps its numbers (type 7's
    // inputs are not reordered); 3:1o>1:2 becomes output 0.
    EXPECT_EQ(Cables(patch.fCableData[kVoice]),
              (std::vector<std::string>{"2:0o>3:0", "3:0o>1:2", "1:1i>3:1"}));
    // The FX module is of type 12, so its cable passes unchanged.
    EXPECT_EQ(Cables(patch.fCableData[kFX]), (std::vector<std::string>{"1:0o>1:0"}));
}

TEST(StreamFilterTest, TheMorphGroupFunctionMovesMorphs)
{
    CTestFilter filter;
    // Group 0 becomes group 7 and the others stay as they are, so both a moved morph and an
    // unmoved one can be checked.
    filter.Morph_ReorderGrp([](std::uint8_t group)
                            { return static_cast<std::uint8_t>(group == 0 ? 7 : group); });
    filter.Morph_Remove(12, 1);
    filter.Ctrl_Remove(12, 2);
    const CPatchFile_13 patch = Filtered(filter);
    // Looks in both places: the morph has to appear in the new group and no longer be found in the
    // old one.
    EXPECT_TRUE(Morphed(patch, 0, CParamSpec(kVoiceArea, 2, 1), 7));
    EXPECT_FALSE(Morphed(patch, 0, CParamSpec(kVoiceArea, 2, 1), 0));
    EXPECT_TRUE(Morphed(patch, 0, CParamSpec(kVoiceArea, 3, 1), 7));
    EXPECT_TRUE(Morphed(patch, 0, CParamSpec(kVoiceArea, 1, 2), 3));
    // Looks in group 7, where a morph from group 0 would be after the move, so that a morph that
    // merely moved isn't taken for a removed one.
    EXPECT_FALSE(Morphed(patch, 4, CParamSpec(kFXArea, 1, 1), 7));
    // The task names type 12, so the controller on the same parameter number of voice module 1, of
    // type 7, stays.
    EXPECT_EQ(CtrlOf(patch, CParamSpec(kFXArea, 1, 2)), -1);
    EXPECT_EQ(CtrlOf(patch, CParamSpec(kVoiceArea, 1, 2)), 7);
}

TEST(StreamFilterTest, APerformanceUsesEachSlotsOwnModuleMap)
{
    CTestFilter filter;
    // Slot s has type 9 + s at voice module 2, so type 10 is found in slot 1 alone, while the id 2
    // exists in all four.
    filter.Module_Remove(10); // module 2 of slot B only
    const TBytes body = RecordBody(*MakeFixturePerformance());
    const SCopy copy = CopyPerformance(body, filter);
    ASSERT_TRUE(copy.fOk);
    // One call per slot, so that a filter can set up each patch separately.
    EXPECT_EQ(filter.fSetupCalls, 4);

    auto stream = std::make_unique<CFileByteStream>();
    for (const unsigned char b : copy.fOutput)
    {
        stream->PutUByte(b);
    }
    stream->SetWritePosAsSize();
    stream->ResetIndex();
    auto read = std::make_unique<CPerformanceFile_13>();
    read->ReadMolecules(*stream);
    for (std::uint8_t slot = 0; slot < 4; ++slot)
    {
        // Only slot 1 loses module 2; a module map left over from another slot would show here as
        // a wrong list.
        const std::vector<int> expected =
            slot == 1 ? std::vector<int>{1, 3} : std::vector<int>{1, 2, 3};
        EXPECT_EQ(ModuleIds(read->fPatch[slot].fModuleData[kVoice]), expected) << int(slot);
        TKnob knob;
        // A global knob's target names the slot besides the module. The four targets differ in the
        // slot alone, and just the one in slot 1 has lost its module.
        const bool assigned = read->fGlobalKnobMapData.FindKnobFromTarget(
            CBarbTargetSpec(CBarbTargetSpec::TSlot(slot), kVoiceArea, 2, 1, kAssignParameter),
            knob);
        EXPECT_EQ(assigned, slot != 1) << int(slot);
    }
    // The slot settings in the performance header have no task and must come through as they were,
    // here checked in the last slot.
    EXPECT_EQ(read->fPerformanceHeader.fSlots[3].fBank.fValue, 6);
    EXPECT_EQ(read->fPerformanceHeader.fSlots[3].fProgram.fValue, 103);
}

TEST(StreamFilterTest, EachDamagedSectionGivesItsCode)
{
    const TBytes body = RecordBody(MakeFixturePatch());
    const std::pair<unsigned char, CStreamParser::EFailure> cases[] = {
        {0x4a, CStreamParser::EFailure::kModuleList},  {0x52, CStreamParser::EFailure::kCableList},
        {0x4d, CStreamParser::EFailure::kParamList},   {0x5b, CStreamParser::EFailure::kCustomData},
        {0x5a, CStreamParser::EFailure::kModuleNames}, {0x62, CStreamParser::EFailure::kKnobMap},
        {0x65, CStreamParser::EFailure::kMorphMap},    {0x60, CStreamParser::EFailure::kCtrlMap},
        {0x21, CStreamParser::EFailure::kPatchHeader}, {0x6f, CStreamParser::EFailure::kTextpad},
        {0x69, CStreamParser::EFailure::kPlayedNotes},
    };
    for (const auto& [tag, failure] : cases)
    {
        // Starts from the undamaged body each time, so each case has a single fault and the code
        // can only come from that section.
        TBytes damaged = body;
        // The offsets are taken from the undamaged body, because stepping over a section needs its
        // correct length.
        for (const auto& [offset, found] : SectionOffsets(body))
        {
            if (found == tag)
            {
                // Two length bytes follow the tag, and this is the low one; the section now claims
                // a byte that belongs to its neighbour.
                ++damaged[offset + 2]; // the length one byte too long
                // A tag can occur more than once, as for the lists of the voice and FX areas; the
                // first one is enough.
                break;
            }
        }
        CTestFilter filter;
        const SCopy copy = CopyPatch(damaged, filter);
        EXPECT_FALSE(copy.fOk) << int(tag);
        EXPECT_EQ(copy.fFailure, failure) << int(tag);
    }
}

TEST(StreamFilterTest, ItemsAndTasksOutsideTheTablesAreRefused)
{
    // A module id of 128 fails the module list; a context of 3 fails the
    // controller map.
    CPatchFile_13 patch = MakeFixturePatch();
    patch.fModuleData[kVoice].PushBack(
        CModuleData_11::CModuleDumpItem(7, 128, 0, 0, kModuleColor0, kControlRate, {}));
    CTestFilter filter;
    EXPECT_EQ(CopyPatch(RecordBody(patch), filter).fFailure, CStreamParser::EFailure::kModuleList);

    // A second patch, because the bad module in the first would stop the copy before the
    // controller map.
    CPatchFile_13 badContext = MakeFixturePatch();
    badContext.fCtrlMapData.AddCtrl(CParamSpec(static_cast<NSFile_V7::EContext>(3), 1, 0), 50);
    EXPECT_EQ(CopyPatch(RecordBody(badContext), filter).fFailure,
              CStreamParser::EFailure::kCtrlMap);

    // Registration beyond capacities and ranges throws.
    CTestFilter full;
    // Eight removed types fill the table, so the ninth is refused for lack of room and not for its
    // number.
    for (std::uint8_t type = 1; type <= 8; ++type)
    {
        full.Module_Remove(type);
    }
    EXPECT_THROW(full.Module_Remove(9), Format_11::XStreamRefused);
    // No controller task has been registered on this filter yet, so it is the type number 220 that
    // is refused.
    EXPECT_THROW(full.Ctrl_Remove(220, 0), Format_11::XStreamRefused);
    // The maps of 129, 21 and 11 entries are each too long for parameters, inputs and outputs; the
    // zeros in them only fill the length.
    const std::vector<std::uint8_t> longMap(129, 0);
    EXPECT_THROW(full.Param_Reorder(1, longMap), Format_11::XStreamRefused);
    const std::vector<std::uint8_t> inputs(21, 0);
    EXPECT_THROW(full.Input_Reorder(1, inputs), Format_11::XStreamRefused);
    const std::vector<std::uint8_t> outputs(11, 0);
    EXPECT_THROW(full.Output_Reorder(1, outputs), Format_11::XStreamRefused);
    // The same limit as in the module list above: an id of 128 is refused.
    EXPECT_THROW(full.Toolbar_SetModuleID(1, 128), Format_11::XStreamRefused);
    // Fifty morph tasks, here all for type 1 with different parameters, are accepted; the next one
    // finds the table full.
    for (int i = 0; i < 50; ++i)
    {
        full.Morph_Remove(1, static_cast<std::uint8_t>(i));
    }
    EXPECT_THROW(full.Morph_Remove(1, 50), Format_11::XStreamRefused);
}

TEST(StreamFilterTest, PatchSettingsModulesAreNamedInSetupPatch)
{
    // Context-2 module 1 of type 7 from SetupPatch: its parameters (none in
    // the fixture's patch-settings list) and its one controller are
    // filtered like any module of the type.
    CPatchFile_13 patch = MakeFixturePatch();
    // Patch settings have no module list from which a type could be learnt, so without the call in
    // fSetup the filter couldn't connect this controller with type 7.
    patch.fCtrlMapData.AddCtrl(CParamSpec(NSFile_V7::kPatchSettings, 1, 3), 60);
    CTestFilter filter;
    filter.Ctrl_Remove(7, 3);
    filter.fSetup = [](CTestFilter& f) { f.Toolbar_SetModuleID(7, 1); };
    const SCopy copy = CopyPatch(RecordBody(patch), filter);
    // Ends the test on a failed copy, since a missing controller in incomplete output would look
    // like a removed one.
    ASSERT_TRUE(copy.fOk);
    EXPECT_EQ(CtrlOf(ReadRecordBody(copy.fOutput), CParamSpec(NSFile_V7::kPatchSettings, 1, 3)),
              -1);
}
