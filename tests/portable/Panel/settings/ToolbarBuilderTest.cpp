// The patch-settings types' builders, made from their catalogue records as
// the catalogue makes them.

#include "gui/morph/CMorphContainer.h"
#include "portable/Modules/CModule.h"
#include "portable/Modules/ModuleCatalogue.h"
#include "portable/Modules/ParamText.h"
#include "portable/Panel/builders/CBModuleToolbar.h"
#include "portable/Panel/settings/CModuleArpeggiator.h"
#include "portable/Panel/settings/CModuleBend.h"
#include "portable/Panel/settings/CModuleGlide.h"
#include "portable/Panel/settings/CModuleMisc.h"
#include "portable/Panel/settings/CModulePatchGain.h"
#include "portable/Panel/settings/CModuleVibrato.h"
#include "tests/support/CPanelWindowFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace
{

using NSVostrane::u8;

// Checks the builder of each patch-settings type against its catalogue record and a small table of
// what the record does not hold: the panel class, the panel's ID and the text ids. One test
// compares the description and the parameter texts, another builds panels and modules. The last
// two use a type that has no settings panel and a record with one table taken out, to show which
// answers come from the record and which depend on the type.
struct SToolbarType
{
    u8 fType;
    char const* fName;
    // The panel is of the type's class.
    std::function<bool(CPanel const*)> fIsItsPanel;
    u8 fID; // the panel's ID; 0 for the gain panel, which keeps the default
    // The text ids of parameters 0, 1, ...; -1 for none.
    std::vector<int> fTexts;
};

// Also true for a class derived from TPanel, and false for a null panel, so it can be called on a
// module's panel without a check first.
template <class TPanel> bool Is(CPanel const* panel)
{
    return dynamic_cast<TPanel const*>(panel) != nullptr;
}

// Each text list needs one entry per parameter, with -1 holding the place of a parameter without a
// text. Morph has 16 entries: parameters 0 to 7 have no text, 8 to 15 use the ids 221 to 228.
std::vector<SToolbarType> const& ToolbarTypes()
{
    static const std::vector<SToolbarType> types = {
        {6,
         "Morph",
         Is<CMorphContainer>,
         1,
         {-1, -1, -1, -1, -1, -1, -1, -1, 221, 222, 223, 224, 225, 226, 227, 228}},
        {95, "Gain", Is<CModulePatchGain>, 0, {118, 7}},
        {135, "Glide", Is<CModuleGlide>, 3, {116, 115}},
        {137, "Bend", Is<CModuleBend>, 4, {117, 162}},
        {138, "Vibrato", Is<CModuleVibrato>, 5, {120, 119, 171}},
        {136, "Arpeggiator", Is<CModuleArpeggiator>, 6, {3, 112, 113, 111}},
        {153, "Misc", Is<CModuleMisc>, 7, {121, 3}},
    };
    return types;
}

// Runs a formatter directly to get the expected text. The result is copied into the string before
// the local buffer goes away.
std::string Text(ParamText::TSingelDependencyTextFunction function, u8 value)
{
    char buffer[ParamText::kTextBufferSize] = {};
    function(value, buffer);
    return buffer;
}

class ToolbarBuilderTest : public NSTestSupport::CPanelWindowFixture
{
protected:
    void SetUp() override { OpenWindow(320, 240); }
    void TearDown() override { CloseWindow(); }
};

// The tables are compared by address, so the builder must hand out the record's own tables and not
// copies of them.
TEST_F(ToolbarBuilderTest, EachTypeIsDescribedFromItsRecordWithItsOwnTexts)
{
    for (SToolbarType const& t : ToolbarTypes())
    {
        SCOPED_TRACE(t.fName);
        SModuleInfo const* info = ModuleCatalogue::FindModuleInfo(t.fType);
        ASSERT_NE(info, nullptr);
        const CBModuleToolbar builder(*info, t.fName);
        EXPECT_EQ(builder.GetType(), t.fType);
        EXPECT_EQ(builder.GetName(), t.fName);
        std::string hint;
        builder.GetToolbarHintText(hint);
        EXPECT_EQ(hint, t.fName);
        EXPECT_EQ(builder.GetHeight(), 255);
        EXPECT_FALSE(builder.HasReplaceButton());
        EXPECT_FALSE(builder.HasNameBar());
        EXPECT_EQ(builder.GetResourceSpec(), info->resources);
        EXPECT_EQ(builder.GetParamCount(), info->paramCount);
        EXPECT_EQ(builder.GetParamInfo(), info->params);
        EXPECT_EQ(builder.GetDefaultValues(), info->defaults);
        EXPECT_EQ(builder.GetEditOrder(), info->editOrder);
        EXPECT_EQ(builder.GetInputCount(), 0);
        EXPECT_EQ(builder.GetOutputCount(), 0);
        // Fatal on a mismatch, since the loop below uses the parameter number as index into the
        // text list.
        ASSERT_EQ(t.fTexts.size(), info->paramCount);
        for (u8 p = 0; p < info->paramCount; ++p)
        {
            SCOPED_TRACE(int(p));
            EXPECT_EQ(builder.HasTextFunction(p), t.fTexts[p] >= 0);
            if (t.fTexts[p] < 0)
                continue;
            // Two fixed values and the default are tried; a default of 0 or 1 merely repeats a
            // check.
            for (u8 value : {u8(0), u8(1), info->defaults[p]})
            {
                std::string text;
                builder.GetParamText(p, value, nullptr, text);
                EXPECT_EQ(text,
                          Text(ParamText::GetSingelDependencyTextFunction(t.fTexts[p]), value));
            }
        }
    }
}

TEST_F(ToolbarBuilderTest, EachTypeBuildsItsPanelAndAModuleThatOwnsOne)
{
    for (SToolbarType const& t : ToolbarTypes())
    {
        SCOPED_TRACE(t.fName);
        const CBModuleToolbar builder(*ModuleCatalogue::FindModuleInfo(t.fType), t.fName);
        std::unique_ptr<CPanel> panel = builder.BuildPanel();
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(t.fIsItsPanel(panel.get()));
        EXPECT_EQ(panel->GetSuperView(), nullptr);
        EXPECT_EQ(panel->GetReplaceView(), nullptr);
        EXPECT_EQ(panel->GetNameBar(), nullptr);
        EXPECT_EQ(panel->GetNoOfControls(), builder.GetParamCount());
        // The gain panel's context is left unchecked along with its ID.
        if (t.fID != 0)
        {
            EXPECT_EQ(panel->GetID(), t.fID);
            EXPECT_EQ(panel->GetContext(), NSFile_V7::kPatchSettings);
        }

        // The module brings a panel of its own, apart from the one built above, and it must be of
        // the same class.
        std::unique_ptr<CModule> module = builder.BuildModule();
        ASSERT_NE(module, nullptr);
        EXPECT_EQ(module->GetType(), t.fType);
        EXPECT_TRUE(t.fIsItsPanel(module->GetPanel()));
    }
}

// Type 7 is in the catalogue but is no patch-settings type. Its counts still come from the record,
// while texts, panel and module are refused: the builder answers null instead of building
// something generic.
TEST_F(ToolbarBuilderTest, AnotherTypeHasNoTextsAndBuildsNeitherPanelNorModule)
{
    SModuleInfo const* osc = ModuleCatalogue::FindModuleInfo(7);
    ASSERT_NE(osc, nullptr);
    const CBModuleToolbar builder(*osc, "Osc");
    EXPECT_EQ(builder.GetType(), 7);
    EXPECT_EQ(builder.GetParamCount(), osc->paramCount);
    EXPECT_EQ(builder.GetInputCount(), osc->inputCount);
    EXPECT_EQ(builder.GetOutputCount(), osc->outputCount);
    EXPECT_EQ(builder.GetLedCount(), 0);
    for (u8 p = 0; p < builder.GetParamCount(); ++p)
        EXPECT_FALSE(builder.HasTextFunction(p)) << int(p);
    EXPECT_EQ(builder.BuildPanel(), nullptr);
    EXPECT_EQ(builder.BuildModule(), nullptr);
}

// The three parameter tables are given together or not at all: without the edit order, the
// parameter infos and defaults are withheld too, although the record still has them. The parameter
// count of 2 and the text functions do not depend on it.
TEST_F(ToolbarBuilderTest, ARecordWithoutItsNavigationOrderGivesNoParameterTables)
{
    // A copy is changed, so the catalogue's own record stays whole for other tests; declared
    // before the builder, it also outlives it.
    SModuleInfo record = *ModuleCatalogue::FindModuleInfo(135);
    record.editOrder = nullptr;
    const CBModuleToolbar builder(record, "Glide");
    EXPECT_EQ(builder.GetParamInfo(), nullptr);
    EXPECT_EQ(builder.GetDefaultValues(), nullptr);
    EXPECT_EQ(builder.GetEditOrder(), nullptr);
    EXPECT_EQ(builder.GetParamCount(), 2);
    EXPECT_TRUE(builder.HasTextFunction(1));
}

} // namespace
