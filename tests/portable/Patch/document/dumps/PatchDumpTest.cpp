// The dump handlers on a real patch: the collect policy of each dump, the
// mends for variations, groups and missing modules, and a complete dump of
// one patch applied to a fresh one.

#include "messages/CBubble.h"
#include "messages/NSFile_V7/CCustomData.h"
#include "messages/patch/CMCableDump.h"
#include "messages/patch/CMCtrlMapDump.h"
#include "messages/patch/CMCurrentNotesDump.h"
#include "messages/patch/CMKnobMapDump.h"
#include "messages/patch/CMModuleCustomDataDump.h"
#include "messages/patch/CMModuleDump.h"
#include "messages/patch/CMModuleNameDump.h"
#include "messages/patch/CMModuleParamDump.h"
#include "messages/patch/CMMorphMapDump.h"
#include "messages/patch/CMNotePadDump.h"
#include "messages/patch/CMParamFocusDump.h"
#include "messages/patch/CMPatchHeaderDump.h"
#include "messages/patch/CMPatchNameDump.h"
#include "portable/Patch/content/CPatchHeader.h"
#include "portable/Patch/content/CPatchParamSetting.h"
#include "portable/Patch/document/CPatchLoad.h"
#include "portable/Patch/maps/CCtrlMap.h"
#include "portable/Patch/maps/CKnobMap.h"
#include "portable/Patch/maps/CMorphMap.h"
#include "portable/Utility/XPatchError.h"
#include "tests/portable/Patch/document/dumps/PatchTestFixture.h"
#include "tests/support/PatchSnapshot.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

using NSFile_V11::CBarbTargetSpec;
using NSFile_V11::CCableSegmentSpec;
using NSFile_V7::CConnector;
using NSFile_V7::CParamSpec;
using NSFile_V7::kFXArea;
using NSFile_V7::kVoiceArea;

namespace
{

using TGroup = NSFile_V11::CMorphMapData_11::TMorphGroup;

// What a dump handler threw: count 0 when it threw nothing.
XPatchError Apply(std::function<void()> const& handler)
{
    // An error of another type isn't caught here, so it leaves Apply and fails the calling test
    // instead of passing for a count of 0.
    try
    {
        handler();
    }
    catch (XPatchError const& error)
    {
        // Returned by value, because the caught object doesn't outlive the handler. The tests can
        // then read count, type and message after the call is over.
        return error;
    }
    return XPatchError();
}

// One expected outcome, written as a brace list in the order type, count, message. With count 0
// the other two members are ignored, so a row that expects success may hold whatever type and
// message it likes.
struct SExpected
{
    XPatchError::EDumpType type;
    unsigned count;
    std::string message;
};

void ExpectError(XPatchError const& error, SExpected const& expected)
{
    EXPECT_EQ(error.fCount, expected.count);
    // An error that counts nothing has no type or message worth comparing. This lets the knob test
    // pass the same message for kept and dropped targets and vary the count alone.
    if (expected.count != 0)
    {
        EXPECT_EQ(error.fDumpType, expected.type);
        EXPECT_EQ(error.GetErrorMessage(), expected.message);
    }
}

class PatchDumpTest : public NSPatchTest::PatchTestFixture
{
};

// The entry that can't be created stands between two that can. Module 3 therefore shows that the
// handler goes on after a failure, and the count of 1 shows that it reports the failure once, at
// the end.
TEST_F(PatchDumpTest, ModuleDumpCreatesEveryEntryItCanAndCountsTheRest)
{
    CPatch& patch = NewPatch();
    CMModuleDump dump(kVoiceArea);
    const auto type = NSVostrane::u8(PlainType().type);
    // The second number is the module's index, which the presence checks below use. The three
    // entries also differ in the number after it, so modules 1 and 3 don't ask for the same place.
    dump.PushBack({type, 1, 0, 0, NSFile_V11::kModuleColor0, NSFile_V11::kControlRate, {}});
    dump.PushBack(
        {MissingType(), 2, 1, 0, NSFile_V11::kModuleColor0, NSFile_V11::kControlRate, {}});
    dump.PushBack({type, 3, 2, 0, NSFile_V11::kModuleColor0, NSFile_V11::kControlRate, {}});

    // Taken before the dump so that the check rests on the difference: three entries, one of
    // unknown type, give modulesBefore + 2. An entry that failed must not be counted in the patch
    // load.
    const unsigned modulesBefore = patch.GetPatchLoad().GetModuleCount();
    const XPatchError error = Apply([&] { patch.HandleModuleDump(dump); });

    EXPECT_EQ(error.fCount, 1);
    EXPECT_EQ(error.fDumpType, XPatchError::kModules);
    CPatchData const& area = patch.GetPatchData(kVoiceArea);
    EXPECT_TRUE(area.IsModulePresent(1));
    EXPECT_FALSE(area.IsModulePresent(2));
    EXPECT_TRUE(area.IsModulePresent(3));
    EXPECT_EQ(patch.GetPatchLoad().GetModuleCount(), modulesBefore + 2);
}

TEST_F(PatchDumpTest, ParameterDumpCountsEachFailingModuleAndVariation)
{
    SModuleInfo const& type = PlainType();
    // PlainType guarantees at least three parameters, so count - 1 still covers parameter 0, the
    // one whose value is checked.
    const NSVostrane::u8 count = type.paramCount;
    struct SCase
    {
        char const* name;
        NSVostrane::u8 dumpCount; // parameters in the record for module 1
        NSVostrane::u8 variation; // the record's one variation
        bool missingModule;       // the record names module 9, which is absent
        SExpected expected;
        bool applied; // module 1's parameter 0 took the value
    };
    // A record with too few parameters is accepted and applies what it has, while one with too
    // many is refused as a whole, so even parameter 0 keeps its old value. In the last row the
    // absent module 9 costs one count but doesn't stop module 1 from taking its values.
    const SCase cases[] = {
        {"complete", count, 3, false, {XPatchError::kModuleParams, 0, ""}, true},
        {"fewer parameters",
         NSVostrane::u8(count - 1),
         3,
         false,
         {XPatchError::kModuleParams, 0, ""},
         true},
        {"more parameters",
         NSVostrane::u8(count + 1),
         3,
         false,
         {XPatchError::kModuleParams, 1, "Incomplete parameter data"},
         false},
        {"variation above 9",
         count,
         12,
         false,
         {XPatchError::kModuleParams, 1, "Parameter value out of range"},
         false},
        {"missing module",
         count,
         3,
         true,
         {XPatchError::kModuleParams, 1, "Module doesn't exist"},
         true},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.name);
        CPatch& patch = NewPatch();
        CModule& module = Add(patch, kVoiceArea, type, 1);
        const NSVostrane::u8 before = module.GetParamValue(0, 3);
        // The new value must differ from the old, or applied and refused would look the same. A
        // module that starts at 1 gets 2; one that starts at 0 or 5 gets 1.
        const NSVostrane::u8 value = before == 1 ? 2 : 1;
        CMModuleParamDump dump(kVoiceArea);
        dump.AddModule(1, c.dumpCount);
        dump.AddParamSetting(c.variation);
        for (NSVostrane::u8 p = 0; p < c.dumpCount; ++p)
            dump.SetParamValue(1, c.variation, p, value);
        // Module 9 gets a record but no values, since its absence alone is what the handler has to
        // count.
        if (c.missingModule)
            dump.AddModule(9, count);

        ExpectError(Apply([&] { patch.HandleModuleParamDump(dump); }), c.expected);
        // Read from variation 3 in each case. For the record of variation 12 this shows that its
        // values didn't end up in a valid variation instead.
        EXPECT_EQ(module.GetParamValue(0, 3), c.applied ? value : before);
    }
}

TEST_F(PatchDumpTest, CableAndNameDumpsApplyEveryEntryTheyCan)
{
    SModuleInfo const& type = PlainType();
    // Left unclean, as during synchronisation. The cables and names then start out awaited, which
    // gives the two dirty checks below something to prove.
    CPatch& patch = NewPatch(false);
    Add(patch, kVoiceArea, type, 1);
    Add(patch, kVoiceArea, type, 2, 1);
    CPatchData& area = patch.GetPatchData(kVoiceArea);

    // Three cables, of which the middle one is valid. The first starts at the absent module 9, and
    // the third at output outputCount, one past the last, since outputs are numbered from 0. That
    // makes two failures and one cable connected.
    CMCableDump cables(kVoiceArea);
    cables.PushBack(CCableSegmentSpec(CConnector(9, 0, true), CConnector(2, 0, false),
                                      NSFile_V11::kCableColor1));
    cables.PushBack(CCableSegmentSpec(CConnector(1, 0, true), CConnector(2, 0, false),
                                      NSFile_V11::kCableColor1));
    cables.PushBack(CCableSegmentSpec(CConnector(1, NSVostrane::u8(type.outputCount), true),
                                      CConnector(1, 0, false), NSFile_V11::kCableColor1));
    // Two failures are merged into one error with a single message, here the one for the missing
    // module of the first cable.
    ExpectError(Apply([&] { patch.HandleCableDump(cables); }),
                {XPatchError::kCables, 2, "Module doesn't exist"});
    EXPECT_EQ(area.GetNoOfCableSegments(), 1);
    EXPECT_EQ(patch.GetPatchLoad().GetCableCount(), 1);
    // The query needs a variable to write to; the test looks at its return value alone. Cables
    // count as received even though two of them failed.
    NSVostrane::u16 segments = 0;
    EXPECT_FALSE(area.IsCablesDirty(segments));

    // The name for the absent module 9 comes second, so "Two" arriving at module 2 shows that the
    // loop outlives the failure.
    CMModuleNameDump names(kVoiceArea);
    names.AddName(1, "One");
    names.AddName(9, "Nine");
    names.AddName(2, "Two");
    ExpectError(Apply([&] { patch.HandleModuleNameDump(names); }),
                {XPatchError::kModuleNames, 1, "Module doesn't exist"});
    EXPECT_EQ(area.GetModule(1)->GetName(), "One");
    EXPECT_EQ(area.GetModule(2)->GetName(), "Two");
    NSVostrane::u8 dirtyName = 0;
    EXPECT_FALSE(area.IsModuleNameDirty(dirtyName));
}

TEST_F(PatchDumpTest, ParameterFocusDumpTakesOnlyAParameterThePatchHas)
{
    SModuleInfo const& type = PlainType();
    struct SCase
    {
        char const* name;
        CParamSpec spec;
        bool taken;
    };
    // Parameter 2 exists because PlainType asks for at least three. Index paramCount is one past
    // the last. The FX row names module 1, which was added to the voice area alone, so the same
    // index must not be found across areas.
    const SCase cases[] = {
        {"parameter", CParamSpec(kVoiceArea, 1, 2), true},
        {"missing module", CParamSpec(kVoiceArea, 9, 0), false},
        {"parameter beyond the type's", CParamSpec(kVoiceArea, 1, type.paramCount), false},
        {"other area", CParamSpec(kFXArea, 1, 0), false},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.name);
        CPatch& patch = NewPatch();
        Add(patch, kVoiceArea, type, 1);
        // The focus the new patch has by itself, read after the module is added so that the dump
        // is the one step between this and the comparison.
        const CParamSpec before = patch.GetParamFocus();
        // A focus that can't be taken is ignored without an error, unlike the other dumps here, so
        // the count is 0 in all four cases.
        EXPECT_EQ(Apply([&] { patch.HandleParamFocusDump(CMParamFocusDump(c.spec)); }).fCount, 0);
        EXPECT_EQ(patch.GetParamFocus(), c.taken ? c.spec : before);
    }
}

TEST_F(PatchDumpTest, KnobMapDumpRepairsTargetsThePatchLacks)
{
    SModuleInfo const& type = PlainType();
    struct SCase
    {
        char const* name;
        CBarbTargetSpec target;
        bool kept;
    };
    // Parameters and LEDs are checked against separate limits, each at its edge. With ledCount 4,
    // LED 3 is kept and LED 4 dropped. PlainType guarantees one LED or more, so ledCount - 1 can't
    // wrap below zero.
    const SCase cases[] = {
        {"parameter", CBarbTargetSpec(CParamSpec(kVoiceArea, 1, 0)), true},
        {"missing module", CBarbTargetSpec(CParamSpec(kVoiceArea, 9, 0)), false},
        {"parameter beyond the type's", CBarbTargetSpec(CParamSpec(kVoiceArea, 1, type.paramCount)),
         false},
        {"last LED",
         CBarbTargetSpec(kVoiceArea, 1, NSVostrane::u8(type.ledCount - 1), NSFile_V11::kAssignLED),
         true},
        {"LED beyond the type's LEDs",
         CBarbTargetSpec(kVoiceArea, 1, NSVostrane::u8(type.ledCount), NSFile_V11::kAssignLED),
         false},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.name);
        CPatch& patch = NewPatch();
        Add(patch, kVoiceArea, type, 1);
        CMKnobMapDump dump;
        dump.AddKnob(c.target, CKnobMap::TKnob(3));

        const XPatchError error = Apply([&] { patch.HandleKnobMapDump(dump); });

        ExpectError(error, {XPatchError::kKnobMap, c.kept ? 0u : 1u, "Knob assignment problem"});
        EXPECT_EQ(patch.GetKnobMap().IsKnobUsed(CKnobMap::TKnob(3)), c.kept);
        // The patch was clean before the dump, so taking out a target must not leave the map
        // marked as awaiting new data.
        EXPECT_FALSE(patch.GetKnobMap().IsDirty());
    }
}

TEST_F(PatchDumpTest, ControllerMapDumpDropsInvalidControllers)
{
    CPatch& patch = NewPatch();
    Add(patch, kVoiceArea, PlainType(), 1);
    CMCtrlMapDump dump;
    // Both assignments name parameters that module 1 has, so the controller number is the one
    // thing that can make the first fail: 11 is refused and 20 is kept.
    dump.AddCtrl(CParamSpec(kVoiceArea, 1, 0), 11);
    dump.AddCtrl(CParamSpec(kVoiceArea, 1, 1), 20);

    ExpectError(Apply([&] { patch.HandleCtrlMapDump(dump); }),
                {XPatchError::kCtrlMap, 1, "Ctrl assignment problem"});
    EXPECT_FALSE(patch.GetCtrlMap().IsCtrlUsed(11));
    EXPECT_TRUE(patch.GetCtrlMap().IsCtrlUsed(20));
}

TEST_F(PatchDumpTest, MorphMapDumpReplacesTheModulesAmountsAndCountsVariationsAbove9)
{
    CPatch& patch = NewPatch();
    CModule& module = Add(patch, kVoiceArea, PlainType(), 1);
    const CParamSpec spec(kVoiceArea, 1, 0);
    // An old morph of variation 0 that the dump does not carry.
    CMMorphMapDump first;
    first.AddParamSetting(0);
    first.AddMorph(0, spec, TGroup(4), 30);
    // The later check for 0 in group 4 means nothing unless 30 was there first, so the test stops
    // here if the setup dump fails.
    ASSERT_EQ(Apply([&] { patch.HandleMorphMapDump(first); }).fCount, 0);
    ASSERT_EQ(module.GetMorphDelta(0, 0, TGroup(4)), 30);

    // Variation 0 now carries group 2 alone. As the dump replaces the module's amounts and doesn't
    // merge them, group 4 must fall from 30 to 0 while group 2 becomes -12.
    CMMorphMapDump dump;
    dump.AddParamSetting(0);
    dump.AddMorph(0, spec, TGroup(2), -12);
    dump.AddParamSetting(12);
    dump.AddMorph(12, spec, TGroup(1), 5);
    dump.AddMorph(0, CParamSpec(kVoiceArea, 9, 0), TGroup(0), 7);

    const XPatchError error = Apply([&] { patch.HandleMorphMapDump(dump); });

    // Variation 12 is counted; the missing module 9 is repaired out of the
    // map and counted into the same error.
    EXPECT_EQ(error.fCount, 2);
    EXPECT_EQ(error.fDumpType, XPatchError::kMorphMap);
    EXPECT_EQ(module.GetMorphDelta(0, 0, TGroup(4)), 0);
    EXPECT_EQ(module.GetMorphDelta(0, 0, TGroup(2)), -12);
    EXPECT_FALSE(patch.GetMorphMap().DoesParamSettingExist(12));
    EXPECT_FALSE(patch.GetMorphMap().IsParamMorphed(0, CParamSpec(kVoiceArea, 9, 0)));
    // The amount is kept both in the module, as its delta, and in the patch's morph map. The test
    // reads both, since a handler that updated one of them would leave the patch at odds with
    // itself.
    EXPECT_TRUE(patch.GetMorphMap().IsParamMorphed(0, spec, TGroup(2)));
}

TEST_F(PatchDumpTest, CustomDataDumpAppliesTheEntriesThatFit)
{
    SModuleInfo const& type = CustomDataType();
    CPatch& patch = NewPatch();
    CModule& fits = Add(patch, kVoiceArea, type, 1);
    Add(patch, kVoiceArea, type, 2, 1);

    auto Data = [](unsigned size, unsigned char fill)
    {
        auto data = std::make_unique<NSFile_V7::CCustomData>();
        for (unsigned i = 0; i < size; ++i)
            data->WriteCustomUBYTE(fill);
        return data;
    };
    NSFile_V7::CCustomData before;
    fits.GetCustomData(before);
    CMModuleCustomDataDump dump(kVoiceArea);
    // Three entries: the exact size, one byte too many, and the right size for a module that isn't
    // there. The last two give the count of 2, and the message is that of the wrong size, which
    // comes first.
    dump.AddCustomData(1, Data(type.resources->customDataSize, 0));
    dump.AddCustomData(2, Data(type.resources->customDataSize + 1u, 0));
    dump.AddCustomData(9, Data(type.resources->customDataSize, 0));

    const XPatchError error = Apply([&] { patch.HandleModuleCustomDataDump(dump); });

    EXPECT_EQ(error.fCount, 2);
    EXPECT_EQ(error.fDumpType, XPatchError::kModuleCustomData);
    EXPECT_EQ(error.GetErrorMessage(), "Incomplete custom data");
    NSFile_V7::CCustomData after;
    fits.GetCustomData(after);
    EXPECT_EQ(after.GetSize(), type.resources->customDataSize);
}

TEST_F(PatchDumpTest, HeaderDumpMarksEditedOnlyForAnEditOfACleanPatch)
{
    struct SCase
    {
        char const* name;
        bool clean;
        std::function<void(NSFile_V11::CPatchHeaderData_11&)> change;
        bool edited;
    };
    // The splitter and the focused variation are taken over without counting as an edit. The voice
    // count does count as one, but not on a patch that is still synchronising, where the dump is
    // part of loading.
    const SCase cases[] = {
        {"splitter", true, [](auto& h) { h.SetSplitterPos(400); }, false},
        {"focused variation", true, [](auto& h) { h.fFocusedVariation = 4; }, false},
        {"voices on a clean patch", true, [](auto& h) { h.SetVoiceCount(7); }, true},
        {"voices while synchronising", false, [](auto& h) { h.SetVoiceCount(7); }, false},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.name);
        CPatch& patch = NewPatch(c.clean);
        patch.ClearEditedFlag();
        // The dump starts as a copy of the patch's own header, so the one change of the case is
        // all that differs.
        CMPatchHeaderDump dump(patch.GetPatchHeader());
        c.change(dump);
        EXPECT_EQ(Apply([&] { patch.HandlePatchHeaderDump(dump); }).fCount, 0);
        EXPECT_EQ(patch.IsEdited(), c.edited);
        // Whether or not the patch is marked edited, the header's data must be taken over in full.
        EXPECT_TRUE(patch.GetPatchHeader() == dump);
    }
}

TEST_F(PatchDumpTest, HeaderDumpKeepsTheFocusForAVariationAbove9)
{
    CPatch& patch = NewPatch();
    // Set to 2 beforehand, so that a focus that is kept can be told from one that falls back to
    // variation 0.
    patch.UpdateParamSettingFocus(2);
    CMPatchHeaderDump dump(patch.GetPatchHeader());
    dump.fFocusedVariation = 200;
    dump.SetVoiceCount(5);

    ExpectError(Apply([&] { patch.HandlePatchHeaderDump(dump); }),
                {XPatchError::kPatchHeader, 1, "Parameter value out of range"});
    EXPECT_EQ(patch.GetFocusedParamSetting(), 2);
    // The invalid focus is counted, yet the rest of the header still applies: the voice count from
    // the same dump arrives.
    EXPECT_EQ(patch.GetPatchHeader().GetVoiceCount(), 5);
}

TEST_F(PatchDumpTest, NameDumpDuringSynchronisationDoesNotMarkEdited)
{
    CPatch& synchronising = NewPatch(false);
    synchronising.ClearEditedFlag();
    synchronising.HandlePatchNameDump(CMPatchNameDump("Pad"));
    EXPECT_FALSE(synchronising.IsEdited());
    EXPECT_EQ(synchronising.GetFlashName(), "Pad");

    // The first patch's reference stays valid when another is made, because the fixture holds each
    // patch through its own pointer and growing the list moves just the pointers.
    CPatch& clean = NewPatch();
    clean.ClearEditedFlag();
    clean.HandlePatchNameDump(CMPatchNameDump("Lead"));
    EXPECT_TRUE(clean.IsEdited());
}

TEST_F(PatchDumpTest, ACompleteDumpGivesAnEqualPatch)
{
    SModuleInfo const& plain = PlainType();
    SModuleInfo const& custom = CustomDataType();
    CPatch& source = NewPatch();
    for (NSFile_V7::EContext context : {kFXArea, kVoiceArea})
    {
        CModule& a = Add(source, context, plain, 1, 0, 0);
        Add(source, context, plain, 2, 0, 8);
        Add(source, context, custom, 3, 1, 0);
        a.SetName("First");
        a.SetParamValue(1, 4, 3);
        CPatchData& area = source.GetPatchData(context);
        area.ConnectCable(CCableSegmentSpec(CConnector(1, 0, true), CConnector(2, 0, false),
                                            NSFile_V11::kCableColor1));
        // The cable was connected on the area directly, so the load is told separately. The cable
        // dump's handler counts the cables it connects, and the copy's load would differ from the
        // source's without this call.
        source.AddCableToPatchLoad(context);
        source.GetMorphMap().AddMorph(4, CParamSpec(context, 2, 1), TGroup(3), -40);
        // Writes into the module the same amount the line above put in the map: parameter 1,
        // variation 4, group 3, -40. A morph dump fills both places, so the source has to hold
        // both too.
        source.GetPatchData(context).GetModule(2)->SetMorphDelta(1, 4, TGroup(3), -40);
    }
    source.GetKnobMap().AddKnob(CBarbTargetSpec(CParamSpec(kVoiceArea, 2, 0)), CKnobMap::TKnob(9));
    source.GetCtrlMap().AddCtrl(CParamSpec(kFXArea, 1, 2), 20);
    source.SetFlashName("Round");

    source.HandleNotePadDump(CMNotePadDump(NSFile_V11::CTextpadData_11("Notes")));
    const CParamSpec focus(kFXArea, 3, 0);

    // The complete dump as one bubble, in the order the synth sends it: each
    // molecule reaches its handler through its own UseOnPatch.
    CPatchParamSetting const& settings = source.GetParamSettings();
    CBubble bubble;
    auto push = [&](std::unique_ptr<CMolecule> molecule)
    { bubble.fMolecules.push_back(std::move(molecule)); };
    push(std::make_unique<CMPatchHeaderDump>(source.GetPatchHeader()));
    push(std::make_unique<CMPatchNameDump>(source.GetFlashName()));
    // Within an area the modules go first. The handlers for cables, parameters, names and custom
    // data count an absent module as an error, so an earlier place in the bubble would make them
    // fail on the empty copy.
    for (NSFile_V7::EContext context : {kFXArea, kVoiceArea})
    {
        CPatchData const& area = source.GetPatchData(context);
        push(std::make_unique<CMModuleDump>(area));
        push(std::make_unique<CMCableDump>(area));
        push(std::make_unique<CMModuleParamDump>(settings, area));
        push(std::make_unique<CMModuleNameDump>(area));
        push(std::make_unique<CMModuleCustomDataDump>(area));
    }
    // The maps and the focus follow both areas for a like reason: targets whose module is absent
    // would be repaired out, and a focus on one would be ignored in silence.
    push(std::make_unique<CMMorphMapDump>(settings, source.GetMorphMap()));
    push(std::make_unique<CMKnobMapDump>(source.GetKnobMap()));
    push(std::make_unique<CMCtrlMapDump>(source.GetCtrlMap()));
    push(std::make_unique<CMCurrentNotesDump>(source.GetCurrentNotes()));
    push(std::make_unique<CMNotePadDump>(source.GetTextpad()));
    push(std::make_unique<CMParamFocusDump>(focus));

    CPatch& copy = NewPatch(false);
    // If the copy were clean already, the dirty checks at the end would pass without any dump
    // having done its work.
    ASSERT_TRUE(copy.IsPatchDirty());
    // The bubble input tries each molecule and throws afterwards if errors were counted, so no
    // throw means that no handler had anything to drop or repair.
    EXPECT_NO_THROW(copy.BubbleInput(bubble, kNoForceSetup));

    EXPECT_EQ(PatchSnapshot(copy), PatchSnapshot(source));
    EXPECT_EQ(copy.GetTextpad().GetText(), "Notes");
    // Compared with the value sent, since the source never took this focus itself.
    EXPECT_EQ(copy.GetParamFocus(), focus);
    // Every area the synchronisation asks for has arrived; the page focus is
    // no dump's.
    EXPECT_FALSE(copy.GetMorphMap().IsDirty());
    // The parts are asked one by one and not through IsPatchDirty, which could still report the
    // page focus that no dump brings.
    EXPECT_FALSE(copy.GetKnobMap().IsDirty());
    EXPECT_FALSE(copy.GetCtrlMap().IsDirty());
    EXPECT_FALSE(copy.GetPatchData(kVoiceArea).IsDirty());
    EXPECT_FALSE(copy.GetPatchData(kFXArea).IsDirty());
}

} // namespace
