/*
 * Checks how a module builder answers questions about its parameters, LEDs, contexts and texts,
 * both with no record and with records from the catalogue. A small subclass makes the base usable
 * on its own, and a helper asks it for parameter texts without a patch. Expected texts come from
 * calling the ParamText functions directly or from two marker functions that show which binding is
 * active. Several tests walk the whole catalogue and pass over entries whose record pointer is
 * null, since a builder is made from a record reference.
 */
#include "portable/Modules/CBuildModule.h"
#include "portable/Modules/CModule.h"
#include "portable/Modules/ModuleCatalogue.h"
#include "portable/Modules/ModuleInfoRecords.h"
#include "portable/Modules/ParamText.h"
#include "portable/Panel/CPanel.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace
{
// The builder subclasses come with the panels; the base is all these tests need.
class CTestBuilder : public CBuildModule
{
public:
    // Gives a builder with no record behind it, so the tests can see the base's own defaults.
    CTestBuilder() = default;
    explicit CTestBuilder(SModuleInfo const& info) : CBuildModule(info) {}
    using CBuildModule::SetParamCount;

    // Modules and panels are not what these tests are about.
    std::unique_ptr<CModule> BuildModule() const override { return nullptr; }
    // Returning null is enough because no test here asks for a module or a panel.
    std::unique_ptr<CPanel> BuildPanel() const override { return nullptr; }
};

// Passes null in place of the patch, so a text that depends on other parameters has no live values
// to read and must fall back on the record's defaults.
std::string Text(CBuildModule const& builder, NSVostrane::u8 param, NSVostrane::u8 value)
{
    std::string text;
    builder.GetParamText(param, value, nullptr, text);
    return text;
}

// Single and Other differ only in their letter, so the text itself tells which function is bound.
// The size limit of 15 includes the terminator, and the longest result, such as S255, needs five
// bytes.
void Single(NSVostrane::u8 value, char* text)
{
    std::snprintf(text, 15, "S%d", value);
}
void Other(NSVostrane::u8 value, char* text)
{
    std::snprintf(text, 15, "O%d", value);
}

TEST(CBuildModule, DefaultConstructedBuilderHasTheDocumentedDefaults)
{
    CTestBuilder builder;
    EXPECT_EQ(builder.GetType(), 0u);
    EXPECT_EQ(builder.GetParamCount(), 255u);
    EXPECT_EQ(builder.GetInputCount(), 0u);
    EXPECT_EQ(builder.GetLedCount(), 0u);
    // 7 sets the lowest three bits, one for each of the contexts 0, 1 and 2.
    EXPECT_EQ(builder.GetContextMask(), 7u);
    EXPECT_EQ(builder.GetCategoryIndex(), 255u);
    EXPECT_EQ(builder.GetToolbarIndex(), 255u);
    EXPECT_EQ(builder.GetHeight(), 0u);
    EXPECT_EQ(builder.GetResourceSpec(), nullptr);
    EXPECT_TRUE(builder.HasReplaceButton());
    EXPECT_TRUE(builder.HasNameBar());
    // The string starts out non-empty, so the check proves that the call clears it and does not
    // merely leave it alone.
    std::string hint = "x";
    builder.GetToolbarHintText(hint);
    EXPECT_EQ(hint, "");
    builder.SetParamCount(0);
    EXPECT_EQ(builder.GetParamCount(), 0u);
    builder.SetCategoryIndex(3);
    builder.SetToolbarIndex(4);
    EXPECT_EQ(builder.GetCategoryIndex(), 3u);
    EXPECT_EQ(builder.GetToolbarIndex(), 4u);
}

TEST(CBuildModule, RecordFieldsAndNames)
{
    CTestBuilder builder(kEnvADSRModuleInfo);
    EXPECT_EQ(builder.GetType(), 20u);
    EXPECT_EQ(builder.GetParamCount(), 8u);
    EXPECT_EQ(builder.GetInputCount(), 3u);
    EXPECT_EQ(builder.GetOutputCount(), 2u);
    EXPECT_EQ(builder.GetResourceSpec(), nullptr); // set by the subclass
    std::string name;
    builder.GetParamName(3, name);
    EXPECT_EQ(name, "Sustain");
    EXPECT_TRUE(builder.IsParamMorphable(3));
    // Asks a record with the opposite answer as well, since a function that returned a constant
    // would pass one of the two checks.
    EXPECT_FALSE(CTestBuilder(kMorphModuleInfo).IsParamMorphable(0));
    EXPECT_TRUE(CTestBuilder(kMIDICtrlSendModuleInfo).KeepWhenUnused());
    EXPECT_FALSE(builder.KeepWhenUnused());
}

// The order is circular. For this record 0 stands last, so the parameter after 0 is 1, and the one
// before 1 is 0.
TEST(CBuildModule, EditOrderNavigationWraps)
{
    CTestBuilder builder(kEnvADSRModuleInfo); // edit order 1 2 3 4 5 6 7 0
    EXPECT_EQ(builder.GetNextParamFrom(0), 1u);
    EXPECT_EQ(builder.GetPreviousParamFrom(1), 0u);
    EXPECT_EQ(builder.GetNextParamFrom(3), 4u);
    EXPECT_EQ(builder.GetPreviousParamFrom(3), 2u);

    // Walking the whole order forward and back visits every parameter once.
    for (SModuleTypeEntry const& entry : ModuleCatalogue::Types())
    {
        // Entries without parameters are skipped because the walk starts by reading the first
        // element of the edit order.
        if (!entry.info || entry.info->paramCount == 0)
            continue;
        CTestBuilder b(*entry.info);
        NSVostrane::u8 p = entry.info->editOrder[0];
        for (unsigned i = 0; i < entry.info->paramCount; ++i)
        {
            // Each step forward is undone by one step back. After paramCount steps the walk must
            // be at its start again, so a module with one parameter has itself as its neighbour.
            NSVostrane::u8 next = b.GetNextParamFrom(p);
            EXPECT_EQ(b.GetPreviousParamFrom(next), p) << int(entry.type);
            p = next;
        }
        EXPECT_EQ(p, entry.info->editOrder[0]) << int(entry.type);
    }
}

TEST(CBuildModule, ContextsFollowTheMask)
{
    for (SModuleTypeEntry const& entry : ModuleCatalogue::Types())
    {
        if (!entry.info)
            continue;
        CTestBuilder builder(*entry.info);
        // Type 127 is the one module allowed in context 0 only. All the others are allowed in 0, 1
        // and 2.
        bool voice = entry.type != 127;
        EXPECT_TRUE(builder.IsValidContext(0)) << int(entry.type);
        EXPECT_EQ(builder.IsValidContext(1), voice) << int(entry.type);
        EXPECT_EQ(builder.IsValidContext(2), voice) << int(entry.type);
        EXPECT_FALSE(builder.IsValidContext(3));
        // A negative context must be refused as such, because shifting a mask by a negative count
        // is undefined in C++.
        EXPECT_FALSE(builder.IsValidContext(-1));
    }
}

TEST(CBuildModule, LedNamesAreCheckedAgainstTheLedCount)
{
    // A number at or past the LED count gives the plain text "led". kMix4_2ModuleInfo has two
    // LEDs, so 2 is the first to fall back, 65535 is the largest a u16 holds, and a record with no
    // LEDs falls back at 0 already.
    struct Case
    {
        SModuleInfo const& info;
        NSVostrane::u16 n;
        char const* name;
    };
    Case const cases[] = {
        {kMix4_2ModuleInfo, 0, "Left"}, {kMix4_2ModuleInfo, 1, "Right"},
        {kMix4_2ModuleInfo, 2, "led"},  {kMix4_2ModuleInfo, 65535, "led"},
        {kOut2ModuleInfo, 1, "VU R"},   {kEnvADSRModuleInfo, 0, "led"},
        {kEnvADSRModuleInfo, 9, "led"}, {kLfoA2ModuleInfo, 0, "Rate"},
    };
    for (Case const& c : cases)
    {
        std::string name;
        CTestBuilder(c.info).GetLedName(c.n, name);
        EXPECT_EQ(name, c.name) << c.info.type << "/" << c.n;
    }
    // With no record the LED count is 0, so the same fallback must be reached without reading any
    // record.
    std::string name;
    CTestBuilder().GetLedName(3, name);
    EXPECT_EQ(name, "led");
}

TEST(CBuildModule, LockedTypesAreTheCataloguesLockedTypes)
{
    unsigned locked = 0;
    for (SModuleTypeEntry const& entry : ModuleCatalogue::Types())
    {
        EXPECT_EQ(CBuildModule::IsModuleLockedByDefault(entry.type), entry.lockedByDefault)
            << int(entry.type);
        // The flag counts as 0 or 1. The fixed total guards against the function and the catalogue
        // being wrong in the same way, which the comparison above cannot show.
        locked += entry.lockedByDefault;
    }
    EXPECT_EQ(locked, 41u);
    EXPECT_TRUE(CBuildModule::IsModuleLockedByDefault(81));
    EXPECT_FALSE(CBuildModule::IsModuleLockedByDefault(20));
    EXPECT_FALSE(CBuildModule::IsModuleLockedByDefault(300));
}

// The expected text is taken from ParamText::Default itself, so this fixes which function is the
// fallback and not how it words a value.
TEST(CBuildModule, ParameterWithoutRegisterShowsTheDefaultText)
{
    CTestBuilder builder(kEnvADSRModuleInfo);
    EXPECT_FALSE(builder.HasTextFunction(1));
    char expected[ParamText::kTextBufferSize] = {};
    for (NSVostrane::u8 value : {0, 1, 32, 64, 127})
    {
        ParamText::Default(value, expected);
        EXPECT_EQ(Text(builder, 1, value), expected);
    }
}

// The numbers passed to the getters are text ids from the parameter records. The arguments after
// the first are the defaults of the parameters or part selectors that the text depends on, in the
// order dependency1, dependency2.
TEST(CBuildModule, RecordRegistersReadVariationZeroWithoutAPatch)
{
    char expected[ParamText::kTextBufferSize] = {};

    // Dual text on a parameter: the gain of type 81 depends on "Type" (default 0).
    CTestBuilder amp(kAmpModuleInfo);
    ASSERT_TRUE(amp.HasTextFunction(0));
    ParamText::GetDualDependencyTextFunction(147)(100, 0, expected);
    EXPECT_EQ(Text(amp, 0, 100), expected);

    // Dual text on part selector 0: the delay time of type 172.
    CTestBuilder delay(kDly1aModuleInfo);
    ParamText::GetDualDependencyTextFunction(141)(64, 0, expected);
    EXPECT_EQ(Text(delay, 0, 64), expected);

    // Triple text: coarse tuning of type 97 on fine tuning (64) and tune mode (0).
    CTestBuilder osc(kOscA2ModuleInfo);
    ParamText::GetTripleDependencyTextFunction(60)(69, 64, 0, expected);
    EXPECT_EQ(Text(osc, 0, 69), expected);
    EXPECT_FALSE(osc.HasTextFunction(1));

    // Every record with a text id gets exactly one register.
    for (SModuleTypeEntry const& entry : ModuleCatalogue::Types())
    {
        if (!entry.info)
            continue;
        // A text id of 255 means that the record names no function, so exactly the other
        // parameters must have a register.
        CTestBuilder builder(*entry.info);
        for (NSVostrane::u8 p = 0; p < entry.info->paramCount; ++p)
            EXPECT_EQ(builder.HasTextFunction(p), entry.info->params[p].textFunction != 255)
                << int(entry.type) << "/" << int(p);
    }
}

TEST(CBuildModule, LaterTextBindingReplacesTheEarlierOne)
{
    CTestBuilder builder(kEnvADSRModuleInfo);
    builder.ConnectText(2, &Single);
    EXPECT_EQ(Text(builder, 2, 7), "S7");
    builder.ConnectText(2, &Other);
    EXPECT_EQ(Text(builder, 2, 7), "O7");

    // A dual binding made by hand reads the dependency's default (Shape: 0).
    builder.ConnectText(4, 0, ParamText::GetDualDependencyTextFunction(5));
    EXPECT_EQ(Text(builder, 4, 33), "33"); // DualDefault ignores the dependency
}
} // namespace
