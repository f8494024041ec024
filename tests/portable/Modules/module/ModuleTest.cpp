#include "gui/PatchWindow/CPatchBackground.h"
#include "messages/NSFile_V7/CCustomData.h"
#include "portable/Modules/CBuildModule.h"
#include "portable/Modules/CModule.h"
#include "portable/Modules/ModuleInfoRecords.h"
#include "portable/Modules/ParamText.h"
#include "portable/Panel/CPanel.h"
#include "portable/Panel/items/CNameBar.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Utility/XPDontExist.h"
#include "portable/Utility/XPOutOfRange.h"
#include "tests/portable/Modules/factory/ModuleFactoryFixture.h"
#include "tests/support/CTestMainToolbar.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

using NSVostrane::s8;
using NSVostrane::u8;
using TGroup = CModule::TMorphGroup;

// A module type made from a catalogue record, as the catalogue's builders
// make it: the record's tables and resource spec, a name, a name bar and a
// replace button. Its panels carry no items.
class CRecordBuilder : public CBuildModule
{
public:
    explicit CRecordBuilder(SModuleInfo const& info, std::string const& name = "Module")
        : CBuildModule(info)
    {
        SetName(name);
        SetHeight(4);
        SetResourceSpec(info.resources);
    }

    std::unique_ptr<CModule> BuildModule() const override
    {
        return std::make_unique<CModule>(*this);
    }
    std::unique_ptr<CPanel> BuildPanel() const override
    {
        return std::make_unique<CPanel>(nullptr, *this, 0, 0);
    }
};

std::string Text(CBuildModule const& builder, u8 param, u8 value)
{
    std::string text;
    builder.GetParamText(param, value, nullptr, text);
    return text;
}

std::string NameBar(CModule const& module)
{
    std::string shown;
    module.GetPanel()->GetNameBar()->GetName(&shown);
    return shown;
}

class ModuleTest : public ::testing::Test
{
protected:
    CRecordBuilder fEnv{kEnvADSRModuleInfo, "ADSR-Env"};
};

// Modules on a canvas of a real patch, which needs the editor running with
// its catalogue. The patch answers its focused variation; its focused morph
// group is the main toolbar's, and without one it answers none.
class ModuleOnPatchTest : public NSModuleFactoryTest::ModuleFactoryFixture
{
protected:
    void SetUp() override { ModuleFactoryFixture::SetUp(); }
    void TearDown() override
    {
        fCanvas.reset();
        fPatch.reset();
        ModuleFactoryFixture::TearDown();
    }

    // The module's panel on a canvas of a new patch whose focused variation
    // is given.
    void PutOnPatch(CModule& module, u8 variation)
    {
        fCanvas.reset();
        fPatch = std::make_unique<CPatch>(false, nullptr);
        fPatch->UpdateParamSettingFocus(variation);
        ASSERT_EQ(fPatch->GetFocusedParamSetting(), variation);
        fCanvas = std::make_unique<CPatchBackground>(fPatch.get(), NSFile_V7::kVoiceArea, 0, 0,
                                                     nullptr, NSVostrane::CRGBColor());
        fCanvas->PrfAddModule(module.GetPanel());
    }

    CRecordBuilder fEnv{kEnvADSRModuleInfo, "ADSR-Env"};
    std::unique_ptr<CPatch> fPatch;
    std::unique_ptr<CPatchBackground> fCanvas;
};

TEST_F(ModuleTest, ANewModuleHasTheTypesDefaultsAndLock)
{
    const std::unique_ptr<CModule> env = fEnv.BuildNewModule();
    EXPECT_EQ(env->GetType(), 20);
    EXPECT_EQ(env->GetNoOfParams(), 8);
    EXPECT_EQ(env->GetNoOfInputs(), 3);
    EXPECT_EQ(env->GetNoOfOutputs(), 2);
    EXPECT_EQ(env->GetHeight(), 4);
    EXPECT_EQ(env->GetName(), "ADSR-Env");
    EXPECT_EQ(env->GetContext(), NSFile_V7::kVoiceArea);
    EXPECT_EQ(env->GetModuleID(), 0);
    EXPECT_EQ(env->GetABCodeState(), NSFile_V11::kControlRate);
    EXPECT_TRUE(env->AreParamsDirty());
    EXPECT_TRUE(env->IsNameDirty());
    EXPECT_FALSE(env->IsLocked());
    for (u8 p = 0; p < 8; ++p)
        for (u8 v = 0; v < CModule::kNoOfVariations; ++v)
            EXPECT_EQ(env->GetParamValue(p, v), kEnvADSRModuleInfo.defaults[p]);
    ASSERT_NE(env->GetPanel(), nullptr);
    EXPECT_EQ(env->GetPanel()->GetModule(), env.get());
    EXPECT_EQ(NameBar(*env), "ADSR-Env");
    env->CleanAllDirtyFlags();
    EXPECT_FALSE(env->AreParamsDirty());
    EXPECT_FALSE(env->IsNameDirty());

    const CRecordBuilder amp(kAmpModuleInfo);
    EXPECT_TRUE(amp.BuildNewModule()->IsLocked()); // type 81
    EXPECT_EQ(env->HasBCode(),
              kEnvADSRModuleInfo.resources->bCycles != 0 || kEnvADSRModuleInfo.resources->bX != 0 ||
                  kEnvADSRModuleInfo.resources->bY != 0 || kEnvADSRModuleInfo.resources->bP != 0);

    // A type without parameters has nothing to fetch.
    const CRecordBuilder none(kKeyboardModuleInfo);
    EXPECT_FALSE(CModule(none).AreParamsDirty());
}

TEST_F(ModuleTest, ABuilderThatMakesNothingOfATypeGivesNone)
{
    // A builder on the default base that takes parts of a record.
    class CNoneBuilder : public CBuildModule
    {
    public:
        CNoneBuilder()
        {
            SetType(20);
            SetParamCount(kEnvADSRModuleInfo.paramCount);
            SetParamTables(kEnvADSRModuleInfo.params, kEnvADSRModuleInfo.defaults,
                           kEnvADSRModuleInfo.editOrder);
            SetConnectorCounts(3, 2);
            SetPartSelectorCount(1);
        }
        std::unique_ptr<CModule> BuildModule() const override { return nullptr; }
        std::unique_ptr<CPanel> BuildPanel() const override { return nullptr; }
    };
    const CNoneBuilder none;
    EXPECT_EQ(none.BuildNewModule(), nullptr);
    EXPECT_EQ(none.BuildNewPanel(), nullptr);
    EXPECT_EQ(none.GetType(), 20);
    EXPECT_EQ(none.GetInputCount(), 3);
    EXPECT_EQ(none.GetOutputCount(), 2);
    EXPECT_EQ(none.GetPartSelectorCount(), 1);
    EXPECT_EQ(none.GetNextParamFrom(0), 1);
    // A module of such a type has no panel.
    const CModule module(none);
    EXPECT_EQ(module.GetPanel(), nullptr);
    EXPECT_EQ(module.GetPatch(), nullptr);
    EXPECT_EQ(module.GetPartSelectorCnt(), 1);
}

TEST_F(ModuleTest, ValuesAreClampedAndAParameterPastTheCountThrows)
{
    CModule env(fEnv);
    env.SetParamValue(0, 4, 200); // "Shape", maximum 3
    EXPECT_EQ(env.GetParamValue(0, 4), 3);
    EXPECT_EQ(env.GetParamValue(0, 3), 0);
    env.SetCommonParamValue(1, 90);
    for (u8 v = 0; v < CModule::kNoOfVariations; ++v)
        EXPECT_EQ(env.GetParamValue(1, v), 90);
    EXPECT_EQ(env.GetMaxParam(1), 127);
    try
    {
        env.SetParamValue(8, 0, 1);
        FAIL() << "no exception";
    }
    catch (XPDontExist const& e)
    {
        EXPECT_EQ(e.fError, XPDontExist::kParameter);
        EXPECT_EQ(e.GetErrorString(), "Parameter doesn't exist");
    }
    EXPECT_THROW(env.SetCommonParamValue(9, 1), XPDontExist);
}

TEST_F(ModuleTest, MorphAmountsKeepTheMorphedCounts)
{
    CModule env(fEnv);
    struct SStep
    {
        u8 param, variation, group;
        s8 amount;
        u8 count; // morphed parameters of the variation afterwards
    };
    const SStep steps[] = {
        {1, 2, 0, 20, 1}, // the first amount of a parameter
        {1, 2, 3, -5, 1}, // a second group of the same parameter
        {2, 2, 0, 7, 2},  // another parameter
        {1, 2, 0, 0, 2},  // one of two groups cleared
        {1, 2, 0, 0, 2},  // an amount that is zero already
        {1, 2, 3, 0, 1},  // the last group of the parameter cleared
        {1, 2, 3, 30, 2}, // morphed again
        {1, 5, 3, 30, 1}, // other variations keep their own count
        {2, 2, 0, -9, 2}, // a changed amount
    };
    for (SStep const& s : steps)
    {
        env.SetMorphDelta(s.param, s.variation, TGroup(s.group), s.amount);
        EXPECT_EQ(env.GetMorphDelta(s.param, s.variation, TGroup(s.group)), s.amount);
        EXPECT_EQ(env.GetNoOfMorphedParams(s.variation), s.count)
            << int(s.param) << "/" << int(s.variation) << "/" << int(s.group);
    }
    EXPECT_EQ(env.GetNoOfMorphedParams(5), 1);
    EXPECT_TRUE(env.IsParamMorphed(2, TGroup(3), 1));
    EXPECT_FALSE(env.IsParamMorphed(2, TGroup(0), 1));
    EXPECT_TRUE(env.IsParamMorphed(2, 1));
    EXPECT_FALSE(env.IsParamMorphed(2, 3));
}

TEST_F(ModuleTest, MorphedValuesAreClampedToTheParametersRange)
{
    CModule env(fEnv);
    struct SCase
    {
        u8 param, value;
        s8 amount;
        u8 result;
    };
    for (SCase const& c : {SCase{1, 120, 20, 127}, SCase{1, 5, -20, 0}, SCase{1, 60, 7, 67},
                           SCase{0, 2, 5, 3}, SCase{0, 2, -1, 1}})
    {
        env.SetParamValue(c.param, 6, c.value);
        env.SetMorphDelta(c.param, 6, TGroup(4), c.amount);
        EXPECT_EQ(env.GetMorphAbsValue(6, TGroup(4), c.param), c.result) << int(c.value);
    }
}

TEST_F(ModuleTest, NamesAreCutToSixteenAndCleaned)
{
    CModule env(fEnv);
    struct SCase
    {
        std::string name;
        std::string stored;
        bool thrown;
    };
    const SCase cases[] = {
        {"Sixteen chars ok", "Sixteen chars ok", false},
        {"Seventeen chars!!", "Seventeen chars!", true},
        {"Tilde~here", "Tilde here", true},
        {std::string("Caf\x8E"), "Caf ", true}, // Mac Roman e-acute
        {"", "", false},
        {"A much longer name than allowed~", "A much longer na", true},
    };
    for (SCase const& c : cases)
    {
        const std::string before = NameBar(env);
        bool thrown = false;
        try
        {
            env.SetName(c.name);
        }
        catch (XPOutOfRange const& e)
        {
            thrown = true;
            EXPECT_EQ(e.fError, XPOutOfRange::kModuleName);
            EXPECT_EQ(e.GetErrorString(), "Invalid module name");
        }
        EXPECT_EQ(thrown, c.thrown) << c.name;
        EXPECT_EQ(env.GetName(), c.stored) << c.name;
        // A refused name is stored but not shown.
        EXPECT_EQ(NameBar(env), c.thrown ? before : c.stored) << c.name;
    }

    // The stored name again only refreshes the name bar.
    env.SetName("Lead");
    env.GetPanel()->GetNameBar()->SetName("stale");
    env.SetName("Lead");
    EXPECT_EQ(NameBar(env), "Lead");

    // A type whose own name breaks the rules: the module is not made.
    const CRecordBuilder bad(kEnvADSRModuleInfo, "Name~");
    EXPECT_THROW(CModule{bad}, XPOutOfRange);
}

TEST_F(ModuleTest, ParameterNamesTakeTheUsersTheCompanionsOrTheTypes)
{
    CModule env(fEnv);
    std::string name;
    env.GetParamName(0, name);
    EXPECT_EQ(name, "Shape");
    // "Shape" has "OutType" (5) as its companion.
    env.SetParamName(5, "Curve");
    env.GetParamName(0, name);
    EXPECT_EQ(name, "Curve");
    env.SetParamName(0, "Own");
    env.GetParamName(0, name);
    EXPECT_EQ(name, "Own");
    // "Decay" has no companion: another parameter's name does not reach it.
    env.GetParamName(2, name);
    EXPECT_EQ(name, "Decay");
    env.SetParamName(2, "");
    env.GetParamName(2, name);
    EXPECT_EQ(name, "");
}

TEST_F(ModuleTest, PartSelectorsPastTheTypesAreNotSelected)
{
    const CRecordBuilder delay(kDly1aModuleInfo); // one part selector
    CModule module(delay);
    EXPECT_EQ(module.GetPartSelectorCnt(), 1);
    module.SetPartSelectorValue(0, 2);
    module.SetPartSelectorValue(1, 5);
    module.SetPartSelectorValue(200, 5);
    EXPECT_EQ(module.GetPartSelectorValue(0), 2);
    EXPECT_EQ(module.GetPartSelectorValue(1), 0);
    EXPECT_EQ(module.GetPartSelectorValue(255), 0);
    module.SetPartSelectorList({3, 4, 5});
    std::vector<u8> list;
    module.GetPartSelectorList(list);
    EXPECT_EQ(list, std::vector<u8>{3});
}

TEST_F(ModuleOnPatchTest, DependentTextsReadTheModuleInTheFocusedVariation)
{
    char expected[ParamText::kTextBufferSize] = {};
    // The delay time depends on part selector 0.
    const CRecordBuilder delay(kDly1aModuleInfo);
    CModule d(delay);
    d.SetPartSelectorValue(0, 2);
    std::string text;
    delay.GetParamText(0, 64, &d, text);
    ParamText::GetDualDependencyTextFunction(141)(64, 2, expected);
    EXPECT_EQ(text, expected);

    // The gain of type 81 depends on "Type": variation 0 without a patch,
    // the focused variation on one.
    const CRecordBuilder amp(kAmpModuleInfo);
    CModule a(amp);
    a.SetParamValue(1, 0, 0);
    a.SetParamValue(1, 3, 1);
    amp.GetParamText(0, 100, &a, text);
    ParamText::GetDualDependencyTextFunction(147)(100, 0, expected);
    EXPECT_EQ(text, expected);
    PutOnPatch(a, 3);
    amp.GetParamText(0, 100, &a, text);
    ParamText::GetDualDependencyTextFunction(147)(100, 1, expected);
    EXPECT_EQ(text, expected);
}

TEST_F(ModuleOnPatchTest, HintTextsShowTheFocusedValueOrTheDefault)
{
    CModule env(fEnv);
    env.SetCommonParamValue(1, 30);
    env.SetParamValue(1, 2, 90);
    env.SetCommonParamValue(7, 1); // "Reset", on/off

    // Without a patch: the type's defaults.
    std::string text;
    env.GetHintText(1, text);
    EXPECT_EQ(text, Text(fEnv, 1, kEnvADSRModuleInfo.defaults[1]));
    env.GetHintTextForParamControllerValue(7, text);
    EXPECT_EQ(text, "0");
    env.GetHintTextWithMorph(1, text, true);
    EXPECT_EQ(text, Text(fEnv, 1, kEnvADSRModuleInfo.defaults[1]) + "\n(" +
                        std::to_string(kEnvADSRModuleInfo.defaults[1]) + ")");

    PutOnPatch(env, 2);
    env.GetHintText(1, text);
    EXPECT_EQ(text, Text(fEnv, 1, 90));
    env.GetHintTextForParamControllerValue(1, text);
    EXPECT_EQ(text, "90");
    env.GetHintTextForParamControllerValue(7, text);
    EXPECT_EQ(text, "64");
    env.GetHintTextWithMorph(1, text, false);
    EXPECT_EQ(text, Text(fEnv, 1, 90)); // not morphed
}

TEST_F(ModuleOnPatchTest, MorphHintsShowTheRangeOfTheToolbarsFocusedGroup)
{
    CModule env(fEnv);
    env.SetParamValue(1, 2, 100);
    env.SetMorphDelta(1, 2, TGroup(4), 40);
    env.SetParamValue(0, 2, 2); // "Shape", maximum 3
    env.SetMorphDelta(0, 2, TGroup(4), -1);
    env.SetMorphDelta(2, 2, TGroup(1), 9);
    PutOnPatch(env, 2);
    const NSTestSupport::CTestMainToolbar toolbar(TGroup(4));
    ASSERT_EQ(fPatch->GetFocusedMorphGroup().fValue, 4);

    // A full-range parameter runs from its value to the morphed one, held to
    // the maximum; a stepped one spans its whole range; a parameter morphed
    // in another group only reads as it stands.
    std::string text;
    env.GetHintTextWithMorph(1, text, false);
    EXPECT_EQ(text, Text(fEnv, 1, 100) + " -- " + Text(fEnv, 1, 127));
    env.GetHintTextWithMorph(1, text, true);
    EXPECT_EQ(text, Text(fEnv, 1, 100) + " -- " + Text(fEnv, 1, 127) + "\n(100 -- 127)");
    env.GetHintTextWithMorph(0, text, true);
    EXPECT_EQ(text, Text(fEnv, 0, 0) + " -- " + Text(fEnv, 0, 3));
    env.GetHintTextWithMorph(2, text, false);
    EXPECT_EQ(text, Text(fEnv, 2, env.GetParamValue(2, 2)));

    // The group the strip focuses next is the one the hints follow.
    toolbar.Focus(TGroup(1));
    env.GetHintTextWithMorph(1, text, true);
    EXPECT_EQ(text, Text(fEnv, 1, 100) + "\n(100)");
}

TEST_F(ModuleTest, CloneTakesOverValuesMorphsAndPlaceButNotUserNames)
{
    std::unique_ptr<CModule> env = fEnv.BuildNewModule();
    env->SetModuleID(12);
    env->SetContext(NSFile_V7::kFXArea);
    env->SetQuantPos(3, 7);
    env->SetName("Copied");
    env->SetColor(static_cast<NSFile_V11::EModuleColor>(5));
    env->SetABCodeState(NSFile_V11::kAudioRate);
    env->Lock(true);
    env->SetParamName(1, "Atk");
    env->SetQuantHeight(6);
    for (u8 v = 0; v < CModule::kNoOfVariations; ++v)
    {
        env->SetParamValue(1, v, static_cast<u8>(10 + v));
        for (u8 p = 0; p < v % 4; ++p)
            env->SetMorphDelta(p, v, TGroup(v % 8), static_cast<s8>(v + 1));
    }

    const std::unique_ptr<CModule> clone = env->Clone();
    EXPECT_EQ(clone->GetModuleID(), 12);
    EXPECT_EQ(clone->GetContext(), NSFile_V7::kFXArea);
    EXPECT_EQ(clone->GetColumn(), 3);
    EXPECT_EQ(clone->GetRow(), 7);
    EXPECT_EQ(clone->GetName(), "Copied");
    EXPECT_EQ(clone->GetColor(), 5);
    EXPECT_EQ(clone->GetABCodeState(), NSFile_V11::kAudioRate);
    EXPECT_TRUE(clone->IsLocked());
    EXPECT_EQ(clone->GetHeight(), 4);
    EXPECT_TRUE(clone->AreParamsDirty());
    for (u8 v = 0; v < CModule::kNoOfVariations; ++v)
    {
        EXPECT_EQ(clone->GetNoOfMorphedParams(v), env->GetNoOfMorphedParams(v)) << int(v);
        for (u8 p = 0; p < clone->GetNoOfParams(); ++p)
        {
            EXPECT_EQ(clone->GetParamValue(p, v), env->GetParamValue(p, v));
            for (u8 g = 0; g < CModule::kNoOfMorphGroups; ++g)
                EXPECT_EQ(clone->GetMorphDelta(p, v, TGroup(g)),
                          env->GetMorphDelta(p, v, TGroup(g)));
        }
    }
    std::string name;
    clone->GetParamName(1, name);
    EXPECT_EQ(name, "Attack");
    EXPECT_NE(clone->GetPanel(), env->GetPanel());
}

TEST_F(ModuleTest, ThePlaceSizesThePanelAndModulesOrderByColumnThenRow)
{
    CModule a(fEnv), b(fEnv);
    a.SetQuantPos(1, 9);
    b.SetQuantPos(2, 0);
    EXPECT_TRUE(a < b);
    EXPECT_FALSE(b < a);
    b.SetQuantPos(1, 10);
    EXPECT_TRUE(a < b);
    a.SetQuantHeight(4);
    EXPECT_EQ(a.GetPanel()->GetRect().GetWidth(), 256);
    EXPECT_EQ(a.GetPanel()->GetRect().GetHeight(), 60);
    EXPECT_EQ(a.GetPanel()->GetAbsRect().fLeft, 256);
    EXPECT_EQ(a.GetPanel()->GetAbsRect().fTop, 135);
}

} // namespace
