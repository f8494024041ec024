// The help book beside the program: the keyboard shortcuts page lists every
// shortcut of the patch window with its Linux keys, and every module type of
// the catalogue has the page its panel menu's help item asks for.
#include "Vostrane/Core/app/CKeySpec.h"
#include "gui/CKey.h"
#include "gui/PatchWindow/CPatchView.h"
#include "portable/Modules/CModuleFactory.h"
#include "portable/Modules/ModuleCatalogue.h"
#include "portable/Modules/ModuleHelp.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/CEditorCatalogueTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace
{

using NSVostrane::CKeySpec;

const std::filesystem::path kBook =
    std::filesystem::path(NSTestSupport::BinaryDir()) / "Q5Edit.help";

std::string ReadPage(std::string const& name)
{
    std::ifstream in(kBook / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The key's name on a Linux keyboard; empty for a key the page has no name
// for.
std::string KeyName(CKeySpec::EVirtualKey key)
{
    switch (key)
    {
    case CKeySpec::kEscape:
        return "Escape";
    case CKeySpec::kNumberPadDelete:
        return "Keypad Delete";
    case CKeySpec::kDelete:
        return "Delete";
    case CKeySpec::kBackspace:
        return "Backspace";
    case CKeySpec::kSpace:
        return "Space";
    case CKeySpec::kArrowUp:
        return "Up";
    case CKeySpec::kArrowDown:
        return "Down";
    case CKeySpec::kArrowLeft:
        return "Left";
    case CKeySpec::kArrowRight:
        return "Right";
    case CKeySpec::kF5:
        return "F5";
    case CKeySpec::kF6:
        return "F6";
    case CKeySpec::kF7:
        return "F7";
    case CKeySpec::kF8:
        return "F8";
    default:
        break;
    }
    if (key >= CKeySpec::k1 && key <= CKeySpec::k8)
        return std::to_string(key - CKeySpec::k1 + 1);
    // Letters, by their place on the keyboard's rows.
    const std::pair<CKeySpec::EVirtualKey, char> letters[] = {
        {CKeySpec::kE, 'E'}, {CKeySpec::kR, 'R'}, {CKeySpec::kT, 'T'}, {CKeySpec::kU, 'U'},
        {CKeySpec::kI, 'I'}, {CKeySpec::kO, 'O'}, {CKeySpec::kA, 'A'}, {CKeySpec::kS, 'S'},
        {CKeySpec::kD, 'D'}, {CKeySpec::kF, 'F'}, {CKeySpec::kL, 'L'}, {CKeySpec::kZ, 'Z'},
        {CKeySpec::kX, 'X'}, {CKeySpec::kC, 'C'}, {CKeySpec::kV, 'V'}, {CKeySpec::kB, 'B'},
        {CKeySpec::kN, 'N'}, {CKeySpec::kM, 'M'}};
    for (auto const& [code, letter] : letters)
        if (code == key)
            return std::string(1, letter);
    return {};
}

// The instrument's modifiers on Linux: Command is Ctrl, Option Alt and
// Control Super.
std::string ModifierName(CKey::EModifier modifier)
{
    switch (modifier)
    {
    case CKey::kNone:
        return "";
    case CKey::kControl:
        return "Super";
    case CKey::kOption:
        return "Alt";
    case CKey::kCommand:
        return "Ctrl";
    case CKey::kShift:
        return "Shift";
    case CKey::kAny:
        return "any";
    }
    return "?";
}

std::string StateName(CKeySpec::EState state)
{
    switch (state)
    {
    case CKeySpec::kDown:
        return "down";
    case CKeySpec::kRepeat:
        return "repeat";
    case CKeySpec::kUp:
        return "up";
    }
    return "?";
}

// The patch window's shortcut table, row by row, walked through its own
// lookup: every key and state is asked for under each modifier code (a key
// event whose modifier word gives that code). A key and state answering
// under all five codes has a row for any modifiers, plus a row of its own
// for each code that answers with another handler; otherwise each code that
// answers is a row. The caller checks the walk found as many rows as the
// table holds.
std::vector<CKey> PatchWindowShortcuts()
{
    using K = CKeySpec;
    using NSVostrane::CModifierKeyStatus;
    using THandler = CPatchView::TKeyHandler;
    const std::pair<CKey::EModifier, NSVostrane::u16> codes[] = {
        {CKey::kNone, 0},
        {CKey::kControl, CModifierKeyStatus::kControlBit},
        {CKey::kCommand, CModifierKeyStatus::kCommandBit},
        {CKey::kShift, CModifierKeyStatus::kShiftBit},
        {CKey::kOption, CModifierKeyStatus::kOptionBit}};
    std::vector<CKey> rows;
    for (int k = K::kUnknownKey + 1; k <= K::kWinNumberPadClear; ++k)
        for (K::EState state : {K::kDown, K::kRepeat, K::kUp})
        {
            const auto key = static_cast<K::EVirtualKey>(k);
            std::vector<std::pair<CKey::EModifier, THandler>> answers;
            for (auto const& [code, bits] : codes)
            {
                CKeySpec spec;
                spec.fVirtualKey = key;
                spec.fState = state;
                spec.fModifiers = CModifierKeyStatus(static_cast<NSVostrane::s16>(bits));
                THandler handler = nullptr;
                if (CPatchView::fKeys.GetMethod(&spec, handler))
                    answers.emplace_back(code, handler);
            }
            if (answers.size() < std::size(codes))
            {
                for (auto const& answer : answers)
                    rows.emplace_back(key, state, answer.first);
                continue;
            }
            // The handler most codes answer with is the row for any.
            THandler any = answers.front().second;
            std::size_t best = 0;
            for (auto const& candidate : answers)
            {
                const auto same = static_cast<std::size_t>(
                    std::count_if(answers.begin(), answers.end(),
                                  [&](auto const& a) { return a.second == candidate.second; }));
                if (same > best)
                {
                    best = same;
                    any = candidate.second;
                }
            }
            rows.emplace_back(key, state, CKey::kAny);
            for (auto const& answer : answers)
                if (answer.second != any)
                    rows.emplace_back(key, state, answer.first);
        }
    return rows;
}

TEST(HelpBook, TheShortcutsPageListsEveryShortcutOfThePatchWindowWithItsLinuxKeys)
{
    const std::string page = ReadPage("zvq5_ref_-_keyboard_shortcuts.htm");
    ASSERT_FALSE(page.empty()) << "the help book is made before the tests";
    const std::vector<CKey> rows = PatchWindowShortcuts();
    ASSERT_EQ(rows.size(), CPatchView::fKeys.GetCount());
    ASSERT_EQ(rows.size(), 62u);
    for (CKey const& row : rows)
    {
        const std::string key = KeyName(row.fVirtualKey);
        ASSERT_FALSE(key.empty()) << "key " << row.fVirtualKey;
        const std::string entry = "data-mod=\"" + ModifierName(row.fModifier) + "\" data-key=\"" +
                                  key + "\" data-state=\"" + StateName(row.fState) + "\"";
        EXPECT_NE(page.find(entry), std::string::npos) << entry;
    }
}

class HelpBookModules : public NSTestSupport::CEditorCatalogueTest
{
};

TEST_F(HelpBookModules, EveryCatalogueTypeHasItsOwnPage)
{
    std::size_t types = 0;
    for (SModuleTypeEntry const& entry : ModuleCatalogue::Types())
    {
        const std::string page = Utils::GetHelpURLForModule(static_cast<unsigned char>(entry.type));
        SCOPED_TRACE(std::to_string(entry.type) + " " + page);
        EXPECT_NE(page, "error.htm");
        EXPECT_TRUE(std::filesystem::is_regular_file(kBook / page));
        ++types;
    }
    EXPECT_EQ(types, 173u);
    // The page of an unknown type, too.
    EXPECT_EQ(Utils::GetHelpURLForModule(0), "error.htm");
    EXPECT_TRUE(std::filesystem::is_regular_file(kBook / "error.htm"));
}

} // namespace
