/*
 * Builds patch content in memory, constructs dump messages straight from it, and reads the result
 * back through the dumps' accessors and iterators. The module, cable, parameter, name and custom
 * data tests fill the fixture's FX-area content, while the morph, knob and controller tests use
 * maps of their own. Each dump is constructed only after its source is filled, so the checks
 * compare it with the state at that moment. Parameter and morph dumps also take a set of
 * variations, which limits what they hold.
 */
#include "messages/patch/CMCableDump.h"
#include "messages/patch/CMCtrlMapDump.h"
#include "messages/patch/CMKnobMapDump.h"
#include "messages/patch/CMModuleCustomDataDump.h"
#include "messages/patch/CMModuleDump.h"
#include "messages/patch/CMModuleNameDump.h"
#include "messages/patch/CMModuleParamDump.h"
#include "messages/patch/CMMorphMapDump.h"
#include "portable/Modules/CModule.h"
#include "portable/Patch/content/CPatchData.h"
#include "portable/Patch/content/CPatchParamSetting.h"
#include "portable/Patch/maps/CCtrlMap.h"
#include "portable/Patch/maps/CKnobMap.h"
#include "tests/portable/Patch/content/data/CContentTestBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using NSContentTest::CContentTestBuilder;
using NSFile_V11::CCableSegmentSpec;
using NSFile_V7::CConnector;
using NSFile_V7::CParamSpec;

namespace
{

using TGroup = NSFile_V11::CMorphMapData_11::TMorphGroup;

// GoogleTest makes a new fixture object for each test, so every test starts with empty content and
// module ids can be reused between tests.
class DumpFromContentTest : public ::testing::Test
{
protected:
    // Id and position are set while the local pointer still owns the module; push_back then takes
    // ownership. Tests change the module afterwards through the returned reference, which is valid
    // only as long as fContent keeps the module.
    CModule& Add(unsigned char id, unsigned char column, unsigned char row)
    {
        std::unique_ptr<CModule> module = fType.BuildNewModule();
        module->SetModuleID(id);
        module->SetQuantPos(column, row);
        return fContent.push_back(std::move(module));
    }

    // Makes the set of variations a dump is asked for. The ids need not be consecutive: {0, 3}
    // asks for two variations, not for a range.
    static CPatchParamSetting Settings(std::vector<unsigned char> const& ids)
    {
        CPatchParamSetting settings;
        for (unsigned char id : ids)
            settings.AddParamSetting(id);
        return settings;
    }

    // Every module here is of type 200 with three parameters, so the valid parameter indexes are 0
    // to 2. Members are destroyed in reverse order, so the builder outlives the modules in
    // fContent.
    CContentTestBuilder fType{200, 3, true, 10};
    CPatchData fContent{CPatchData::kOwnsModules, NSFile_V7::kFXArea};
};

TEST_F(DumpFromContentTest, ModuleDumpListsEveryModuleInAreaOrder)
{
    // Id 5 goes in before id 2, so finding 5 first below shows that the dump follows the order of
    // the list and does not sort by id.
    CModule& a = Add(5, 2, 7);
    a.SetColor(static_cast<NSFile_V11::EModuleColor>(4));
    a.SetABCodeState(NSFile_V11::kAudioRate);
    Add(2, 0, 1);

    const CMModuleDump dump(fContent);

    EXPECT_EQ(dump.GetContext(), NSFile_V7::kFXArea);
    // Stops the test on a wrong count, as the iterator below is dereferenced and advanced without
    // an end check.
    ASSERT_EQ(dump.GetNumberOfModules(), 2u);
    NSFile_V11::CModuleData_11::CConstIterator it(dump);
    const auto& first = *it;
    EXPECT_EQ(first.fType, 200);
    EXPECT_EQ(first.fId, 5);
    EXPECT_EQ(first.fColumn, 2);
    EXPECT_EQ(first.fRow, 7);
    EXPECT_EQ(first.fColor, 4);
    // The value given to SetABCodeState comes back under another name, as the record's fBandWidth.
    EXPECT_EQ(first.fBandWidth, NSFile_V11::kAudioRate);
    EXPECT_FALSE(first.fLocked);
    EXPECT_EQ((*++it).fId, 2);
}

TEST_F(DumpFromContentTest, CableDumpHoldsEverySegmentWithItsColour)
{
    Add(1, 0, 0);
    Add(2, 0, 4);
    Add(3, 0, 8);
    // The two segments form a chain 1-2-3 that shares connector 0 of module 2, so the dump must
    // keep both segments although they have an end in common.
    fContent.ConnectCable(CCableSegmentSpec(CConnector(1, 0, true), CConnector(2, 0, false),
                                            NSFile_V11::kCableColor0));
    fContent.ConnectCable(CCableSegmentSpec(CConnector(2, 0, false), CConnector(3, 1, false),
                                            NSFile_V11::kCableColor0));

    const CMCableDump dump(fContent);

    EXPECT_EQ(dump.GetContext(), NSFile_V7::kFXArea);
    std::vector<CCableSegmentSpec> cables;
    for (NSFile_V11::CCableData_11::CConstIterator it(dump); !it.IsAtEnd(); ++it)
        cables.push_back(*it);
    ASSERT_EQ(cables.size(), 2u);
    // Segments compare their ends in either order.
    EXPECT_NE(std::find(cables.begin(), cables.end(),
                        CCableSegmentSpec(CConnector(1, 0, true), CConnector(2, 0, false),
                                          NSFile_V11::kCableColor0)),
              cables.end());
    EXPECT_NE(std::find(cables.begin(), cables.end(),
                        CCableSegmentSpec(CConnector(2, 0, false), CConnector(3, 1, false),
                                          NSFile_V11::kCableColor0)),
              cables.end());
    EXPECT_EQ(CMCableDump(CPatchData(CPatchData::kOwnsModules, NSFile_V7::kVoiceArea))
                  .GetNumberOfCables(),
              0u);
}

TEST_F(DumpFromContentTest, ParamDumpHoldsEveryVariationOfTheSet)
{
    CModule& a = Add(4, 0, 0);
    CModule& b = Add(9, 1, 0);
    // The setter takes parameter, variation, value, while the dump's GetParamValue takes module,
    // variation, parameter. Parameter 2 of variation 3 is therefore written as (2, 3, 77) and read
    // from module 4 as (4, 3, 2).
    a.SetParamValue(2, 3, 77);
    b.SetParamValue(0, 0, 11);

    const CPatchParamSetting settings = Settings({0, 3});
    const CMModuleParamDump all(settings, fContent);
    EXPECT_EQ(all.GetContext(), NSFile_V7::kFXArea);
    EXPECT_EQ(all.GetNumberOfModules(), 2);
    EXPECT_EQ(all.GetNumberOfParamSettings(), 2);
    EXPECT_EQ(all.GetNumberOfParameters(4), 3);
    EXPECT_EQ(all.GetParamValue(4, 3, 2), 77);
    EXPECT_EQ(all.GetParamValue(9, 0, 0), 11);
    EXPECT_FALSE(all.DoesParamSettingExist(5));

    // Built from a single module instead of the whole area: only module 9 is counted, though
    // module 4 is in the same content.
    const CMModuleParamDump one(settings, b);
    EXPECT_EQ(one.GetNumberOfModules(), 1);
    EXPECT_TRUE(one.DoesModuleExist(9));
    EXPECT_EQ(one.GetParamValue(9, 0, 0), 11);

    // An area without modules holds no modules and no variations.
    const CMModuleParamDump none(settings,
                                 CPatchData(CPatchData::kOwnsModules, NSFile_V7::kVoiceArea));
    // The temporary area ended with the declaration above, so these counts have to come from the
    // dump itself.
    EXPECT_EQ(none.GetNumberOfModules(), 0);
    EXPECT_EQ(none.GetNumberOfParamSettings(), 0);
}

TEST_F(DumpFromContentTest, NameAndCustomDataDumpsReadTheModuleList)
{
    Add(3, 0, 0).SetName("Osc");
    Add(6, 1, 0).SetName("Env");

    const CMModuleNameDump names(fContent);
    std::vector<std::pair<int, std::string>> read;
    for (NSFile_V11::CModuleNameData_11::CIterator it(names); !it.IsAtEnd(); ++it)
        read.emplace_back(it.GetModuleID(), it.GetModuleName());
    // Comparing the whole list checks the pairing of id and name, the order, and that there are no
    // extra entries.
    EXPECT_EQ(read, (std::vector<std::pair<int, std::string>>{{3, "Osc"}, {6, "Env"}}));

    // Modules without custom data leave no entries.
    const CMModuleCustomDataDump custom(fContent);
    EXPECT_EQ(custom.GetContext(), NSFile_V7::kFXArea);
    EXPECT_TRUE(NSFile_V11::CModuleCustomData_11::CIterator(custom).IsAtEnd());
}

TEST_F(DumpFromContentTest, MorphMapDumpKeepsOnlyTheCommonVariations)
{
    NSFile_V11::CMorphMapData_11 map;
    map.AddParamSetting(0);
    map.AddParamSetting(4);
    map.AddMorph(0, CParamSpec(NSFile_V7::kVoiceArea, 3, 1), TGroup(2), -20);
    map.AddMorph(4, CParamSpec(NSFile_V7::kFXArea, 1, 0), TGroup(7), 5);
    map.SetKeyboardMorphAssign(TGroup(1), NSFile_V7::kKeyboardMorphAssign1);

    // The map has variations 0 and 4 and the set asks for 0, 1 and 2, so only 0 is in both.
    // Variation 4 is dropped with its morph, and 1 and 2 are not created as empty ones.
    const CMMorphMapDump dump(Settings({0, 1, 2}), map);

    EXPECT_EQ(dump.GetNumberOfParamSettings(), 1);
    EXPECT_TRUE(dump.DoesParamSettingExist(0));
    EXPECT_FALSE(dump.DoesParamSettingExist(4));
    EXPECT_EQ(dump.GetMorphDelta(0, CParamSpec(NSFile_V7::kVoiceArea, 3, 1), TGroup(2)), -20);
    EXPECT_EQ(dump.GetNumberOfMorphs(0), 1u);
    // Group 1 was given a keyboard assignment in the map, yet the dump reports none: this
    // constructor does not carry the assignment over.
    EXPECT_EQ(dump.GetKeybAssignFromGroup(TGroup(1)), NSFile_V7::kKeyboardMorphNone);
}

TEST_F(DumpFromContentTest, MapDumpsCopyTheMapsRecords)
{
    CKnobMap knobs;
    knobs.AddKnob(NSFile_V11::CBarbTargetSpec(CParamSpec(NSFile_V7::kVoiceArea, 2, 1)),
                  CKnobMap::TKnob(17));
    const CMKnobMapDump knobDump(knobs);
    CKnobMap::TKnob knob;
    // The lookup hands the knob back through its second argument, so the test must stop here if it
    // fails, before knob is read.
    ASSERT_TRUE(knobDump.FindKnobFromParam(CParamSpec(NSFile_V7::kVoiceArea, 2, 1), knob));
    EXPECT_EQ(knob.fValue, 17);
    EXPECT_EQ(knobDump.GetMapType(), NSFile_V11::CKnobMapData_11::kPatchKnobMap);

    // Nothing is added to this map: a new one already holds controller 7 for patch settings module
    // 2 and controller 17 for module 7. Both results start at 0, so the expected values can only
    // come from the lookups.
    CCtrlMap ctrls;
    const CMCtrlMapDump ctrlDump(ctrls);
    unsigned char level = 0;
    unsigned char shift = 0;
    ASSERT_TRUE(ctrlDump.FindCtrlFromParam(CParamSpec(NSFile_V7::kPatchSettings, 2, 0), level));
    ASSERT_TRUE(ctrlDump.FindCtrlFromParam(CParamSpec(NSFile_V7::kPatchSettings, 7, 0), shift));
    EXPECT_EQ(level, 7);
    EXPECT_EQ(shift, 17);
}

} // namespace
