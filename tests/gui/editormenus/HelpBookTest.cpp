// The help book beside the program: the keyboard shortcuts page lists every
// shortcut of the patch window with its Linux keys, and every module type of
// the catalogue has the page its panel menu's help item asks for.
#include "Vostrane/Core/app/CKeySpec.h"
#include "gui/CKey.h"
#include "gui/Utils.h"
#include "portable/Modules/CModuleFactory.h"
#include "portable/Modules/ModuleCatalogue.h"
#include "tests/support/CEditorDesktopTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace
{

using NSVostrane::CKeySpec;

// The book is read from the build folder, where Q5_BINARY_DIR points at compile time, so it has to
// be built before these tests run. Both tests look their pages up under this path.
const std::filesystem::path kBook = std::filesystem::path(Q5_BINARY_DIR) / "Q5Edit.help";

// Reads the page's bytes as they stand, with no newline translation. A page that can't be opened
// gives an empty string and no error, so the caller has to check for emptiness before searching
// it.
std::string ReadPage(std::string const& name)
{
    std::ifstream in(kBook / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The key's name on a Linux keyboard; empty for a key the page has no name
// for.
std::string KeyName(CKeySpec::EVirtualKey key)
{
    // These names have to match the page's data-key values letter for letter, as the shortcuts
    // test searches for them as plain text.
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
    // The digit is worked out from the distance to k1, which relies on k1 to k8 having consecutive
    // values: k3 is 2 past k1 and gives "3". The letters have no such order to rely on and are
    // looked up one by one.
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
    // The shortcuts test stops at an empty name, so a key added to the table below needs its name
    // here as well.
    return {};
}

// The instrument's modifiers on Linux: Command is Ctrl, Option Alt and
// Control Super.
std::string ModifierName(CKey::EModifier modifier)
{
    // kNone gives an empty string, which the page has to spell as data-mod="". There is no default
    // case; a value outside the enumeration falls through to "?".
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

// The state's word in the page's data-state attribute.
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

// The patch window's shortcut table, row by row (a row for "down, repeat"
// is two rows; option rows stand under kOption).
std::vector<CKey> PatchWindowShortcuts()
{
    using K = CKeySpec;
    std::vector<CKey> rows;
    // Adds one row for each state in the list, so a key passed with `held` becomes two rows, down
    // and repeat, each needing its own entry on the page.
    const auto add = [&rows](K::EVirtualKey key, std::initializer_list<K::EState> states,
                             CKey::EModifier modifier)
    {
        for (K::EState state : states)
            rows.emplace_back(key, state, modifier);
    };
    const auto down = {K::kDown};
    const auto held = {K::kDown, K::kRepeat};
    const auto up = {K::kUp};
    add(K::kEscape, down, CKey::kNone);
    add(K::kNumberPadDelete, down, CKey::kNone);
    add(K::kDelete, down, CKey::kNone);
    add(K::kBackspace, down, CKey::kNone);
    for (K::EVirtualKey digit : {K::k1, K::k2, K::k3, K::k4, K::k5, K::k6, K::k7, K::k8})
        add(digit, down, CKey::kNone);
    add(K::kF, down, CKey::kNone);
    add(K::kV, down, CKey::kNone);
    add(K::kArrowUp, held, CKey::kNone);
    // The release is listed under kAny: one row stands for letting the key go with whatever
    // modifier is held, while the presses have separate rows for none, Option and Shift. The left
    // and right arrows have no release row.
    add(K::kArrowUp, up, CKey::kAny);
    add(K::kArrowDown, held, CKey::kNone);
    add(K::kArrowDown, up, CKey::kAny);
    add(K::kArrowLeft, held, CKey::kNone);
    add(K::kArrowRight, held, CKey::kNone);
    add(K::kArrowDown, held, CKey::kOption);
    add(K::kArrowUp, held, CKey::kOption);
    add(K::kArrowLeft, down, CKey::kOption);
    add(K::kArrowRight, down, CKey::kOption);
    for (K::EVirtualKey arrow : {K::kArrowUp, K::kArrowDown, K::kArrowLeft, K::kArrowRight})
        add(arrow, down, CKey::kShift);
    add(K::kSpace, down, CKey::kNone);
    add(K::kSpace, down, CKey::kControl);
    for (K::EVirtualKey key :
         {K::kA, K::kB, K::kC, K::kD, K::kM, K::kL, K::kR, K::kF5, K::kF6, K::kF7, K::kF8})
        add(key, down, CKey::kNone);
    add(K::kF8, down, CKey::kControl);
    // F5 to F8 have a press row above and a release row here. F8 also has a press under Control,
    // and the kAny release row serves both presses.
    for (K::EVirtualKey key : {K::kF5, K::kF6, K::kF7, K::kF8})
        add(key, up, CKey::kAny);
    for (K::EVirtualKey key : {K::kU, K::kN, K::kI, K::kX, K::kS, K::kO, K::kT, K::kE, K::kZ})
        add(key, down, CKey::kNone);
    add(K::kZ, up, CKey::kNone);
    return rows;
}

TEST(HelpBook, TheShortcutsPageListsEveryShortcutOfThePatchWindowWithItsLinuxKeys)
{
    const std::string page = ReadPage("zvq5_ref_-_keyboard_shortcuts.htm");
    ASSERT_FALSE(page.empty()) << "the help book is made before the tests";
    const std::vector<CKey> rows = PatchWindowShortcuts();
    // Guards the table against a row lost or added by accident: 34 rows up to the Shift arrows, 2
    // for Space, 11 for the plain keys from A to F8, 1 for Control with F8, 4 releases, 9 more
    // letters and the release of Z make 62. A new shortcut changes this number too.
    ASSERT_EQ(rows.size(), 62u);
    for (CKey const& row : rows)
    {
        const std::string key = KeyName(row.fVirtualKey);
        ASSERT_FALSE(key.empty()) << "key " << row.fVirtualKey;
        // The three attributes have to stand on the page in this order with single spaces between
        // them. Control with F8 pressed is searched for as data-mod="Super" data-key="F8"
        // data-state="down". The closing quotes keep key F from being found in F5.
        const std::string entry = "data-mod=\"" + ModifierName(row.fModifier) + "\" data-key=\"" +
                                  key + "\" data-state=\"" + StateName(row.fState) + "\"";
        // An expectation and not an assertion, so one run names every missing entry.
        EXPECT_NE(page.find(entry), std::string::npos) << entry;
    }
}

// Runs the page lookup inside a started editor with a module factory in place. The fixture owns
// the factory, and gFactory is given only its address, so the factory has to live until the test
// body is done.
class HelpBookModules : public NSTestSupport::CEditorDesktopTest
{
protected:
    void SetUp() override
    {
        StartEditor();
        fFactory = std::make_unique<CModuleFactory>();
        CModuleFactory::gFactory = fFactory.get();
    }
    void TearDown() override
    {
        fFactory.reset();
        StopEditor();
    }
    std::unique_ptr<CModuleFactory> fFactory;
};

TEST_F(HelpBookModules, EveryCatalogueTypeHasItsOwnPage)
{
    std::size_t types = 0;
    for (SModuleTypeEntry const& entry : ModuleCatalogue::Types())
    {
        const std::string page = Utils::GetHelpURLForModule(static_cast<unsigned char>(entry.type));
        SCOPED_TRACE(std::to_string(entry.type) + " " + page);
        // The file check below can't catch a type without a page by itself, because error.htm is a
        // real file in the book and would pass it.
        EXPECT_NE(page, "error.htm");
        EXPECT_TRUE(std::filesystem::is_regular_file(kBook / page));
        ++types;
    }
    // The loop would pass without checking anything if the catalogue were empty, so the number of
    // types is fixed here. It has to be changed together with the catalogue.
    EXPECT_EQ(types, 173u);
    // The page of an unknown type, too.
    EXPECT_EQ(Utils::GetHelpURLForModule(0), "error.htm");
    EXPECT_TRUE(std::filesystem::is_regular_file(kBook / "error.htm"));
}

} // namespace
