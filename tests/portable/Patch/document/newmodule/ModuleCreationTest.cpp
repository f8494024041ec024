// Module creation in an area: the refusals, each leaving the patch as it was,
// what a new module is given, and the new-module molecule around it.

#include "messages/patch/CMModuleNew.h"
#include "messages/patch/CMParamFocusDump.h"
#include "portable/Modules/CModuleFactory.h"
#include "portable/Panel/CPanel.h"
#include "portable/Patch/document/CPatchLoad.h"
#include "portable/Utility/XPDoubleAssignment.h"
#include "portable/Utility/XPOutOfRange.h"
#include "portable/Utility/XPToMany.h"
#include "tests/messages/MessageTestSupport.h"
#include "tests/support/CModelPatchTest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

using NSFile_V7::EContext;
using NSFile_V7::kFXArea;
using NSFile_V7::kPatchSettings;
using NSFile_V7::kVoiceArea;
using NSVostrane::u8;

namespace
{
// The attack/decay envelope: 8 parameters, no part selector.
constexpr u8 kEnvType = 84;
// An oscillator with one part selector.
constexpr u8 kOscType = 9;

// Test requests are built as SRequest values, passed to the patch by Create, and judged by the
// module that comes back or by the counts Sizes takes before and after.
class ModuleCreationTest : public NSTestSupport::CModelPatchTest
{
protected:
    // The defaults form a request that is accepted in a patch where voice id 1 is free, so a test
    // names just the fields it is about.
    struct SRequest
    {
        EContext fContext = kVoiceArea;
        u8 fType = kEnvType;
        u8 fId = 1;
        u8 fColumn = 0;
        u8 fRow = 0;
        // Held as an int and cast in Create, so that a case can ask for a colour outside the
        // range, such as 25.
        int fColour = 0;
        NSFile_V11::EModuleBandWidth fBandWidth = NSFile_V11::kControlRate;
        std::vector<u8> fSelectors;
        bool fLocked = false;

        // The comma assigns first and then yields the object, which lets calls be chained. On a
        // temporary SRequest() the returned reference lasts until the end of the full expression,
        // so a chain must be passed straight to Create or copied, as the case tables do.
        SRequest& Context(EContext v) { return fContext = v, *this; }
        SRequest& Type(u8 v) { return fType = v, *this; }
        SRequest& Id(u8 v) { return fId = v, *this; }
        SRequest& Column(u8 v) { return fColumn = v, *this; }
        SRequest& Row(u8 v) { return fRow = v, *this; }
        SRequest& Colour(int v) { return fColour = v, *this; }
        SRequest& BandWidth(NSFile_V11::EModuleBandWidth v) { return fBandWidth = v, *this; }
        SRequest& Selectors(std::vector<u8> v) { return fSelectors = std::move(v), *this; }
        SRequest& Locked(bool v) { return fLocked = v, *this; }
    };

    CModule& Create(SRequest const& r)
    {
        // Exceptions pass through to the test. The reference is to the module held in the patch's
        // area, not to a copy, so it must not be used once that module is gone.
        return fPatch->InternalNewModule(r.fContext, r.fType, r.fId, r.fColumn, r.fRow,
                                         NSFile_V11::EModuleColor(r.fColour), r.fBandWidth,
                                         r.fSelectors, r.fLocked);
    }

    // What a refusal must leave alone.
    std::vector<std::size_t> Sizes() const
    {
        // The order is module counts of the FX area, voice area and patch settings, then the
        // load's count, then the untouched values of the two areas. These are counts alone: a
        // changed value inside an existing module would not show.
        CPatchLoad const& load = fPatch->GetPatchLoad();
        return {fPatch->GetPatchData(kFXArea).size(),
                fPatch->GetPatchData(kVoiceArea).size(),
                fPatch->GetPatchData(kPatchSettings).size(),
                load.GetModuleCount(),
                fPatch->GetUntouchedValues(kFXArea).GetNumberOfModules(),
                fPatch->GetUntouchedValues(kVoiceArea).GetNumberOfModules()};
    }
};
} // namespace

TEST_F(ModuleCreationTest, RefusalsLeaveThePatchAsItWas)
{
    // Id 5 is occupied first to give the duplicate case something to collide with. The other cases
    // ask for the free id 6, so the one bad field is what gets them refused.
    Create(SRequest().Id(5));
    struct SCase
    {
        std::string fName;
        SRequest fRequest;
        // A reference is enough here, because the object typeid yields lives until the program
        // ends.
        std::type_info const& fError;
        std::string fText;
    };
    const std::vector<SCase> cases = {
        {"id in use", SRequest().Id(5), typeid(XPDoubleAssignment), "Module already exist"},
        {"column 128", SRequest().Id(6).Column(128), typeid(XPOutOfRange),
         "Invalid module position"},
        {"row 128", SRequest().Id(6).Row(128), typeid(XPOutOfRange), "Invalid module position"},
        {"colour 25", SRequest().Id(6).Colour(25), typeid(XPOutOfRange), "??? out of range"},
        {"context 3", SRequest().Context(EContext(3)).Id(6), typeid(XPOutOfRange),
         "Invalid context specification"},
        {"a type the catalogue lacks", SRequest().Type(250).Id(6), typeid(XPOutOfRange),
         "Module type doesn't exist"},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.fName);
        // Taken afresh for each case, so a refusal that did leave something behind is reported
        // under its own case and does not fail the later ones too.
        const std::vector<std::size_t> before = Sizes();
        try
        {
            Create(c.fRequest);
            ADD_FAILURE() << "not refused";
        }
        catch (XPatchError const& e)
        {
            // Catching by reference keeps the thrown object's own type, so typeid compares the
            // exact class, and one merely derived from the expected class would fail. An exception
            // outside XPatchError is not caught here and fails the test.
            EXPECT_EQ(typeid(e), c.fError);
            EXPECT_EQ(e.GetErrorString(), c.fText);
        }
        EXPECT_EQ(Sizes(), before);
    }
    // Column and row 127 and colour 24 are taken.
    CModule& last = Create(SRequest().Id(6).Column(127).Row(127).Colour(24));
    // This module has id 6, which the refused requests also asked for, so its creation shows that
    // none of them left the id occupied.
    EXPECT_EQ(last.GetColumn(), 127);
    EXPECT_EQ(last.GetColor(), 24);
}

TEST_F(ModuleCreationTest, AnAreaTakes127ModulesAndNoMore)
{
    for (int id = 1; id <= 127; ++id)
    {
        Create(SRequest().Context(kFXArea).Type(kEnvType).Id(u8(id)));
    }
    EXPECT_EQ(fPatch->GetPatchData(kFXArea).size(), 127u);
    try
    {
        // Id 128 has not been used in this area, so a duplicate cannot be the reason for the
        // refusal; the 127 modules already there are.
        Create(SRequest().Context(kFXArea).Id(128));
        ADD_FAILURE() << "the 128th module was taken";
    }
    catch (XPToMany const& e)
    {
        EXPECT_EQ(e.GetErrorString(), "Too many modules");
    }
    EXPECT_EQ(fPatch->GetPatchData(kFXArea).size(), 127u);
    // The other area is not full.
    EXPECT_NO_THROW(Create(SRequest().Context(kVoiceArea).Id(1)));
}

TEST_F(ModuleCreationTest, TheNewModuleTakesTheRequest)
{
    // The count is read first because the test relies on growth by one, not on what a new patch's
    // load starts with.
    const NSVostrane::u16 loadBefore = fPatch->GetPatchLoad().GetModuleCount();
    // Each value differs from the SRequest default, so a field that was lost on the way would show
    // up in the checks below.
    CModule& module = Create(SRequest()
                                 .Context(kFXArea)
                                 .Type(kOscType)
                                 .Id(9)
                                 .Column(2)
                                 .Row(14)
                                 .Colour(7)
                                 .BandWidth(NSFile_V11::kAudioRate)
                                 .Selectors({2})
                                 .Locked(true));
    EXPECT_EQ(fPatch->GetPatchData(kFXArea).GetModule(9), &module);
    EXPECT_EQ(module.GetType(), kOscType);
    EXPECT_EQ(module.GetModuleID(), 9);
    EXPECT_EQ(module.GetColumn(), 2);
    EXPECT_EQ(module.GetRow(), 14);
    EXPECT_EQ(module.GetContext(), kFXArea);
    EXPECT_EQ(module.GetColor(), 7);
    EXPECT_EQ(module.GetABCodeState(), NSFile_V11::kAudioRate);
    EXPECT_EQ(module.GetPartSelectorValue(0), 2);
    EXPECT_TRUE(module.IsLocked());
    EXPECT_EQ(fPatch->GetPatchLoad().GetModuleCount(), loadBefore + 1);
}

TEST_F(ModuleCreationTest, PartSelectorListIsFittedToTheType)
{
    // The default is read from a module made with an empty selector list, which spares the test a
    // fixed number from the catalogue. That module uses id 1, hence the ids below start at 2.
    const u8 byDefault = Create(SRequest().Type(kOscType).Id(1)).GetPartSelectorValue(0);
    struct SCase
    {
        std::string fName;
        std::vector<u8> fList;
        std::vector<u8> fExpected;
    };
    // The type has one selector, so {3, 4, 5} gives {3}: the first value is used and the other two
    // have nowhere to go. An empty list leaves the selector at the value read above.
    const std::vector<SCase> cases = {
        {"one value", {3}, {3}},
        {"values past the type's selectors are left out", {3, 4, 5}, {3}},
        {"a selector the list lacks keeps the type's default", {}, {byDefault}},
    };
    u8 id = 2;
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.fName);
        std::vector<u8> list;
        Create(SRequest().Type(kOscType).Id(id++).Selectors(c.fList)).GetPartSelectorList(list);
        EXPECT_EQ(list, c.fExpected);
    }
    std::vector<u8> none;
    // With no selectors in the type, both given values are surplus: the module is still created
    // and its list comes back empty. By now id is 5, after the three cases took 2 to 4.
    Create(SRequest().Type(kEnvType).Id(id).Selectors({1, 2})).GetPartSelectorList(none);
    EXPECT_TRUE(none.empty());
}

TEST_F(ModuleCreationTest, UntouchedValuesStartFromTheModulesOwnValuesOutsideThePatchSettings)
{
    // The baseline for the check at the end: of the modules added below, the voice one raises this
    // count by one and the patch settings one does not.
    const std::size_t settings = fPatch->GetUntouchedValues(kVoiceArea).GetNumberOfModules();
    CModule& fx = Create(SRequest().Context(kFXArea).Id(3));
    CModule& voice = Create(SRequest().Context(kVoiceArea).Id(3));
    Create(SRequest().Context(kPatchSettings).Type(kEnvType).Id(40));
    // Both modules have id 3, which is allowed because ids are distinct per area. Each must
    // therefore be looked up in the store of its own area.
    for (auto [context, module] : {std::pair{kFXArea, &fx}, std::pair{kVoiceArea, &voice}})
    {
        auto const& store = fPatch->GetUntouchedValues(context);
        // An assertion, so that the parameter reads below are not reached for a module the store
        // lacks.
        ASSERT_TRUE(store.DoesModuleExist(3));
        EXPECT_EQ(store.GetNumberOfParameters(3), module->GetNoOfParams());
        for (u8 p = 0; p < module->GetNoOfParams(); ++p)
        {
            // The argument orders differ: the store takes the module id first and the parameter
            // last, the module takes the parameter first. The cast prints the index as a number
            // rather than a character.
            EXPECT_EQ(store.GetParamValue(3, 0, p), module->GetParamValue(p, 0)) << int(p);
        }
    }
    EXPECT_EQ(fPatch->GetUntouchedValues(kVoiceArea).GetNumberOfModules(), settings + 1);
    EXPECT_FALSE(fPatch->GetUntouchedValues(kVoiceArea).DoesModuleExist(40));
    EXPECT_FALSE(fPatch->GetUntouchedValues(kFXArea).DoesModuleExist(40));
}

TEST_F(ModuleCreationTest, NewModuleMoleculeMakesACleanSelectedModuleAndAnEdit)
{
    Connect(CPatch::TSlot{0});
    // The checks below trace the bytes to the module: 12 is the id, 4 the column, 5 the row, and
    // the 2 near the end the part selector value.
    const std::unique_ptr<CMolecule> molecule = MessageTest::ReadWhole(
        {CMModuleNew::kCommand, kOscType, kVoiceArea, 12, 4, 5, 3, 1, 1, 2, 0});
    ASSERT_NE(molecule, nullptr);
    molecule->UseOnPatch(*fPatch);
    CModule* module = Module(kVoiceArea, 12);
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(module->GetColumn(), 4);
    EXPECT_EQ(module->GetRow(), 5);
    EXPECT_EQ(module->GetPartSelectorValue(0), 2);
    EXPECT_TRUE(module->IsLocked());
    EXPECT_FALSE(module->AreParamsDirty());
    EXPECT_FALSE(module->IsNameDirty());
    // Selected, its area focused, its first parameter the focus, and the
    // instrument told of that focus at once, which its copy of the slot
    // takes.
    EXPECT_TRUE(module->GetPanel()->IsSelected());
    EXPECT_FALSE(fPatch->IsSelectionEmpty());
    EXPECT_EQ(fPatch->GetContextFocus(), kVoiceArea);
    const NSFile_V7::CParamSpec focus = fPatch->GetParamFocus();
    EXPECT_EQ(focus.fContext, kVoiceArea);
    EXPECT_EQ(focus.fModuleId, 12);
    EXPECT_EQ(focus.fParamNumber, 0);
    // The focus message is looked for among the real-time messages, and exactly one is expected.
    // The size is asserted because front() on an empty list is undefined.
    const auto sent = SlotRig().RealTime(CPatch::TSlot{0});
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent.front().fFrame.fData,
              (std::vector<std::uint8_t>{CMParamFocusDump::kCommand, 0, kVoiceArea, 12,
                                         focus.fParamNumber}));
    const CSimEditorProtocol::SParamFocus& onInstrument =
        SlotRig().Instrument().fSlots[0].fParamFocus;
    EXPECT_EQ(onInstrument.fContext, kVoiceArea);
    EXPECT_EQ(onInstrument.fModule, 12);
    EXPECT_EQ(onInstrument.fParam, focus.fParamNumber);
    // Using the molecule directly on the patch marks it edited but sends the instrument no edit;
    // the focus message above is a separate kind of traffic.
    EXPECT_TRUE(SlotRig().Edits(CPatch::TSlot{0}).empty());
    EXPECT_TRUE(fPatch->IsEdited());

    // A refused one is dropped without a word.
    fPatch->ClearEditedFlag();
    // The same molecule again asks for id 12, now in use, so creation is refused and the exception
    // stays inside UseOnPatch. The flag was cleared just before because the first use had set it;
    // otherwise the next check could not tell the two uses apart.
    EXPECT_NO_THROW(molecule->UseOnPatch(*fPatch));
    EXPECT_FALSE(fPatch->IsEdited());
    EXPECT_EQ(fPatch->GetPatchData(kVoiceArea).size(), 1u);
}
