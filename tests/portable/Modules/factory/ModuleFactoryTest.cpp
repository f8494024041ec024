// The module catalogue factory over the editor's resource file as built:
// every type's module and panel, the toolbar's categories and positions,
// the lookups, the current colour and the help pages.

#include "Vostrane/Core/support/Exceptions.h"
#include "portable/Modules/CBuildModule.h"
#include "portable/Modules/CModule.h"
#include "portable/Modules/CModuleFactory.h"
#include "portable/Modules/ModuleCatalogue.h"
#include "portable/Modules/ModuleHelp.h"
#include "portable/Panel/CPanel.h"
#include "portable/Utility/XPOutOfRange.h"
#include "tests/portable/Modules/catalogue/DocumentedCatalogue.h"
#include "tests/portable/Modules/factory/ModuleFactoryFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

namespace
{

using ModuleFactoryTest = NSModuleFactoryTest::ModuleFactoryFixture;

// These seven have no toolbar place, which is why the toolbar test finds 166 of the catalogue's
// 173 types.
constexpr NSVostrane::u8 kSettingsTypes[] = {6, 95, 135, 136, 137, 138, 153};

TEST_F(ModuleFactoryTest, EveryCatalogueTypeBuildsItsModuleAndPanel)
{
    EXPECT_EQ(CModuleFactory::gFactory, fFactory.get());
    unsigned types = 0;
    for (SModuleTypeEntry const& entry : ModuleCatalogue::Types())
    {
        SCOPED_TRACE(int(entry.type));
        ++types;
        // The builder must exist before anything else is asked of the type, so a null one ends the
        // test here instead of being dereferenced below.
        CBuildModule const* builder = fFactory->GetModuleBuilder(entry.type);
        ASSERT_NE(builder, nullptr);
        EXPECT_EQ(builder->GetType(), entry.type);

        std::unique_ptr<CModule> module = fFactory->CreateModuleFromType(entry.type);
        ASSERT_NE(module, nullptr);
        EXPECT_EQ(module->GetType(), entry.type);
        ASSERT_NE(module->GetPanel(), nullptr);
        // The settings panels but the gain's always answer the top patch's
        // module (there is no top patch here).
        bool topPatch = entry.type >= 135 && (entry.type <= 138 || entry.type == 153);
        // Types 135 to 138 and 153 expect null; 6 and 95, also settings types, fall outside that
        // condition and must answer the module just made.
        EXPECT_EQ(module->GetPanel()->GetModule(), topPatch ? nullptr : module.get());

        std::unique_ptr<CPanel> panel = fFactory->CreatePanelFromType(entry.type);
        ASSERT_NE(panel, nullptr);
        // A panel made on its own belongs to no module, unlike the one a module brings with it.
        EXPECT_EQ(panel->GetModule(), nullptr);
        // A negative layout id means there are no layout items to count. The skip also keeps
        // entry.info from being dereferenced for such a type, as info may be null in the
        // catalogue.
        if (entry.layoutId < 0)
            continue;
        // A panel built from its layout carries one item per parameter,
        // connector and part selector of the type, and its LEDs.
        SModuleInfo const& info = *entry.info;
        EXPECT_EQ(panel->GetRect().GetWidth(), CPanel::kWidthQuant);
        // The builder's height is in rows, not pixels: ModuleTest expects a module 4 rows high to
        // have a panel 60 high.
        EXPECT_EQ(panel->GetRect().GetHeight(), builder->GetHeight() * CPanel::kHeightQuant);
        EXPECT_EQ(panel->GetNoOfControls(), info.paramCount);
        EXPECT_EQ(panel->GetNoOfInputs(), info.inputCount);
        EXPECT_EQ(panel->GetNoOfOutputs(), info.outputCount);
        EXPECT_EQ(panel->GetNoOfSelectors(), info.partSelectorCount);
        EXPECT_EQ(panel->GetNoOfLeds(), info.ledCount);
    }
    EXPECT_EQ(types, 173u);
}

TEST_F(ModuleFactoryTest, ArrangesTheToolbarInSixteenCategories)
{
    auto const& kCategories = DocumentedCatalogue::kCategories;
    // Fatal on purpose: the loop below uses 16 both to index the documented table and to ask the
    // factory.
    ASSERT_EQ(fFactory->GetNumberOfCategorys(), 16);
    unsigned positions = 0;
    unsigned spacings = 0;
    // Collects the types met in all categories together, so that a type placed twice is caught
    // even when the two places lie in different categories.
    std::set<unsigned> found;
    for (NSVostrane::u8 c = 0; c < 16; ++c)
    {
        SCOPED_TRACE(kCategories[c].name);
        EXPECT_EQ(fFactory->GetCategoryName(c), kCategories[c].name);
        EXPECT_TRUE(fFactory->GetCategoryColor(c).IsEqual(
            NSVostrane::CRGBColor(static_cast<NSVostrane::u16>(kCategories[c].red),
                                  static_cast<NSVostrane::u16>(kCategories[c].green),
                                  static_cast<NSVostrane::u16>(kCategories[c].blue))));
        // Also fatal, because the documented count bounds the position loop and is used afterwards
        // as the first position past the end.
        ASSERT_EQ(fFactory->GetCategoryItemCount(c), kCategories[c].items);
        for (NSVostrane::u8 p = 0; p < kCategories[c].items; ++p)
        {
            ++positions;
            NSVostrane::u8 type = 0;
            std::string hint;
            // False marks a spacing, a position that counts towards the category's items but holds
            // no module; type and hint are not looked at then.
            if (!fFactory->GetModuleByIndex(c, p, type, hint))
            {
                ++spacings;
                continue;
            }
            // Each position holds the type the catalogue places there.
            SModuleTypeEntry const* entry = ModuleCatalogue::FindType(type);
            ASSERT_NE(entry, nullptr);
            // Closes the circle: the position led to a type, and the type's own entry must lead
            // back to the same category and position.
            EXPECT_EQ(entry->category, c);
            EXPECT_EQ(entry->toolbarIndex, p);
            std::string expected;
            fFactory->GetModuleBuilder(type)->GetToolbarHintText(expected);
            EXPECT_EQ(hint, expected);
            // The second member of insert's result is false when the type is in the set already,
            // so this fails on the second place of a type.
            EXPECT_TRUE(found.insert(type).second);
        }
        NSVostrane::u8 type = 0;
        std::string hint;
        // Positions run from 0 to the item count less one; asking for the count itself must answer
        // false, the same as a spacing does.
        EXPECT_FALSE(fFactory->GetModuleByIndex(c, kCategories[c].items, type, hint));
    }
    // The three totals tie together: 224 positions less 58 spacings leave 166, one for each
    // distinct type.
    EXPECT_EQ(positions, 224u);
    EXPECT_EQ(spacings, 58u);
    EXPECT_EQ(found.size(), 166u);

    struct SPosition
    {
        NSVostrane::u8 category, position;
        bool filled;
        NSVostrane::u8 type;
        char const* hint;
    };
    // Fixed samples that do not lean on the catalogue's own tables. A null hint is not compared,
    // and an unfilled position has neither its type nor its hint checked.
    static constexpr SPosition kPositions[] = {
        {0, 2, false, 0, ""},
        {0, 16, true, 126, "Name Bar"},
        {15, 8, true, 57, nullptr},
        {2, 0, true, 97, "OscA2"},
    };
    for (SPosition const& p : kPositions)
    {
        // Puts both numbers into one trace value: category 15, position 8 shows as 1508.
        SCOPED_TRACE(int(p.category) * 100 + p.position);
        NSVostrane::u8 type = 0;
        std::string hint;
        ASSERT_EQ(fFactory->GetModuleByIndex(p.category, p.position, type, hint), p.filled);
        if (!p.filled)
            continue;
        EXPECT_EQ(type, p.type);
        if (p.hint != nullptr)
        {
            EXPECT_EQ(hint, p.hint);
        }
    }
}

TEST_F(ModuleFactoryTest, SettingsTypesHaveBuildersButNoToolbarPosition)
{
    for (NSVostrane::u8 type : kSettingsTypes)
    {
        SCOPED_TRACE(int(type));
        CBuildModule const* builder = fFactory->GetModuleBuilder(type);
        ASSERT_NE(builder, nullptr);
        EXPECT_EQ(builder->GetCategoryIndex(), CBuildModule::kNone);
        EXPECT_EQ(builder->GetToolbarIndex(), CBuildModule::kNone);
        // Walks the whole toolbar for each settings type, since a builder that answers kNone does
        // not by itself prove that no position hands the type out.
        for (NSVostrane::u8 c = 0; c < fFactory->GetNumberOfCategorys(); ++c)
            for (NSVostrane::u8 p = 0; p < fFactory->GetCategoryItemCount(c); ++p)
            {
                NSVostrane::u8 found = 0;
                std::string hint;
                // Only a filled position is compared; in a spacing, found has no meaning.
                if (fFactory->GetModuleByIndex(c, p, found, hint))
                {
                    EXPECT_NE(found, type);
                }
            }
    }
    EXPECT_EQ(fFactory->GetModuleBuilder(135)->GetName(), "Glide");
    EXPECT_NE(fFactory->CreatePanelFromType(135), nullptr);
}

TEST_F(ModuleFactoryTest, TypesOutsideTheCatalogueDoNotExist)
{
    unsigned absent = 0;
    // The counter is wider than u8 so that the loop can end: a u8 would wrap from 255 to 0 and
    // never reach 256.
    for (unsigned type = 0; type < 256; ++type)
    {
        if (ModuleCatalogue::FindType(type) != nullptr)
            continue;
        SCOPED_TRACE(type);
        ++absent;
        auto const t = static_cast<NSVostrane::u8>(type);
        // Looking up a builder answers null for an absent type, while making a module or panel and
        // asking for counts throw. Callers of the lookup have to test its result.
        EXPECT_EQ(fFactory->GetModuleBuilder(t), nullptr);
        // Pass 0 makes a module and pass 1 a panel, so both share the checks on the exception.
        for (int make = 0; make < 2; ++make)
        {
            // Written out instead of EXPECT_THROW because the error code and the text are checked
            // too, not just the exception's class.
            try
            {
                if (make == 0)
                    fFactory->CreateModuleFromType(t);
                else
                    fFactory->CreatePanelFromType(t);
                // Reached only when the call returned. The failure is not fatal, so the remaining
                // types are still tried.
                ADD_FAILURE() << "no exception";
            }
            catch (XPOutOfRange const& e)
            {
                EXPECT_EQ(e.fError, XPOutOfRange::kModuleType);
                EXPECT_EQ(e.GetErrorString(), "Module type doesn't exist");
            }
        }
        EXPECT_THROW(fFactory->GetParamCount(t), XPOutOfRange);
    }
    // FindType missed exactly 83 of the 256 values, so the catalogue's 173 entries all have
    // different types.
    EXPECT_EQ(absent, 256u - 173u);
    EXPECT_THROW(fFactory->CreateModuleFromType(2), XPOutOfRange);
    EXPECT_THROW(fFactory->CreateModuleFromType(250), XPOutOfRange);
}

TEST_F(ModuleFactoryTest, FortyOneTypesStartLocked)
{
    unsigned locked = 0;
    for (SModuleTypeEntry const& entry : ModuleCatalogue::Types())
    {
        SCOPED_TRACE(int(entry.type));
        std::unique_ptr<CModule> module = fFactory->CreateModuleFromType(entry.type);
        EXPECT_EQ(module->IsLocked(), entry.lockedByDefault);
        // The lock is known in two places, the catalogue entry and the builder's static answer by
        // type; a new module has to agree with both.
        EXPECT_EQ(module->IsLocked(), CBuildModule::IsModuleLockedByDefault(entry.type));
        // A bool adds 0 or 1, so the sum is the number of locked types.
        locked += module->IsLocked();
    }
    EXPECT_EQ(locked, 41u);
    EXPECT_TRUE(fFactory->CreateModuleFromType(81)->IsLocked());
    EXPECT_FALSE(fFactory->CreateModuleFromType(20)->IsLocked());
}

TEST_F(ModuleFactoryTest, AnswersTheCountsAndLimitsOfAType)
{
    EXPECT_EQ(fFactory->GetParamCount(38), 3);
    EXPECT_EQ(fFactory->GetInputCount(38), 2);
    EXPECT_EQ(fFactory->GetOutputCount(38), 1);
    EXPECT_EQ(fFactory->GetPartSelectorCount(38), 1);
    for (SModuleTypeEntry const& entry : ModuleCatalogue::Types())
    {
        // Some entries may come without an info record and have nothing to compare against.
        if (entry.info == nullptr)
            continue;
        SCOPED_TRACE(int(entry.type));
        SModuleInfo const& info = *entry.info;
        EXPECT_EQ(fFactory->GetParamCount(entry.type), info.paramCount);
        EXPECT_EQ(fFactory->GetInputCount(entry.type), info.inputCount);
        EXPECT_EQ(fFactory->GetOutputCount(entry.type), info.outputCount);
        EXPECT_EQ(fFactory->GetPartSelectorCount(entry.type), info.partSelectorCount);
        for (NSVostrane::u8 p = 0; p < info.paramCount; ++p)
        {
            // Maxima and defaults are both indexed by parameter number, so the two tables must
            // each cover paramCount entries in the same order.
            EXPECT_EQ(fFactory->GetMaxParamValue(entry.type, p), info.params[p].maximum);
            EXPECT_EQ(fFactory->GetDefaultParamValue(entry.type, p), info.defaults[p]);
        }
    }
    // A type that exists but has no parameters answers 0; it does not throw as an absent type
    // does.
    EXPECT_EQ(fFactory->GetParamCount(126), 0);
    EXPECT_TRUE(fFactory->GetModuleBuilder(127)->IsValidContext(0));
    EXPECT_FALSE(fFactory->GetModuleBuilder(127)->IsValidContext(1));
}

TEST_F(ModuleFactoryTest, ModulesAndPanelsMadeByTypeTakeTheCurrentColour)
{
    EXPECT_EQ(fFactory->GetCurrentModuleColor(), 0);
    EXPECT_FALSE(fFactory->IsMutaLockVisible());
    // Colour 7 differs from the starting 0, and going back to 0 afterwards shows that an earlier
    // choice does not stick.
    for (int colour : {7, 0, 24})
    {
        SCOPED_TRACE(colour);
        fFactory->SetCurrentModuleColor(static_cast<NSFile_V11::EModuleColor>(colour));
        // One ordinary toolbar type, the name bar and a settings type.
        for (NSVostrane::u8 type : {97, 126, 135})
        {
            SCOPED_TRACE(int(type));
            std::unique_ptr<CModule> module = fFactory->CreateModuleFromType(type);
            EXPECT_EQ(module->GetColor(), colour);
            EXPECT_EQ(module->GetPanel()->GetColor(), colour);
            // The panel made without a module must take the colour by itself, as there is no
            // module to pass it on.
            EXPECT_EQ(fFactory->CreatePanelFromType(type)->GetColor(), colour);
        }
    }
}

TEST_F(ModuleFactoryTest, NamesTheHelpPageOfAType)
{
    EXPECT_EQ(Utils::GetHelpURLForModule(0), "error.htm");
    EXPECT_EQ(Utils::GetHelpURLForModule(97), "zvq5_ref_-_OscA2.htm");
    EXPECT_EQ(Utils::GetHelpURLForModule(126), "zvq5_ref_-_Name.htm");
    EXPECT_EQ(Utils::GetHelpURLForModule(135), "zvq5_ref_-_Glide.htm");
    // A type the catalogue lacks has no page of its own.
    EXPECT_EQ(Utils::GetHelpURLForModule(2), "error.htm");
    // The page is looked up through the global, not through fFactory: type 97 had its page above
    // and gets the error page once the global is null. This has to stay last in the test, as later
    // lookups would all fail.
    CModuleFactory::gFactory = nullptr;
    EXPECT_EQ(Utils::GetHelpURLForModule(97), "error.htm");
}

TEST_F(ModuleFactoryTest, DestroyingTheCatalogueClearsItsGlobal)
{
    // Destroys the catalogue early, within the test, so that the global can be looked at
    // afterwards.
    fFactory.reset();
    EXPECT_EQ(CModuleFactory::gFactory, nullptr);
}

// A catalogue that cannot read a layout is not made, and leaves no builder
// behind (the sanitizers watch the ones made before).
class ModuleFactoryWithoutLayoutTest : public NSTestSupport::CEditorDesktopTest
{
protected:
    // Only the editor is started here, with its resources altered; the test body makes the
    // catalogue itself so that it can catch the exception.
    void SetUp() override { StartEditor(EditorResources({}, {{"PANL", 1017, ""}})); }
    void TearDown() override { StopEditor(); }
};

TEST_F(ModuleFactoryWithoutLayoutTest, AMissingLayoutFailsTheWholeCatalogue)
{
    // C++ does not run the destructor of an object whose constructor throws, so clearing gFactory
    // cannot be left to the destructor on this path.
    EXPECT_THROW(CModuleFactory(), NSVostrane::XNotFound);
    EXPECT_EQ(CModuleFactory::gFactory, nullptr);
}

} // namespace
