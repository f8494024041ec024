// The shortcut table on its own: the modifier code of a key event, the
// lookup that prefers the exact modifier to "any", the first binding of a
// key staying, and rows given for option under their other code.

#include "Vostrane/Core/app/CKeySpec.h"
#include "Vostrane/Core/app/CModifierKeyStatus.h"
#include "gui/CKey.h"
#include "gui/PatchWindow/CShortcutKeys.h"
#include "tests/gui/PatchWindow/shortcuts/KeyEvents.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

using NSShortcutTest::kCommand;
using NSShortcutTest::kControl;
using NSShortcutTest::Key;
using NSShortcutTest::kOption;
using NSShortcutTest::kShift;
using NSVostrane::CKeySpec;
using NSVostrane::CModifierKeyStatus;
using NSVostrane::u16;

// A window class of its own, with the rows its table is made of.
class CProbeWindow
{
public:
    using THandler = void (CProbeWindow::*)();
    // Fills fKeys with ten rows, two of which repeat a key, state and modifier that are already
    // bound. The tests read the table without calling this themselves.
    static void InitializeShortcutKeys();

    // The handlers have empty bodies because the tests just compare their addresses with what a
    // lookup returns and call none of them.
    void First() {}
    void Second() {}
    void Plain() {}
    void Option() {}
    void OptionAgain() {}
    void Control() {}
    void Command() {}
    void Shift() {}
    void Any() {}
    void UpCommand() {}

    static CShortcutKeys<CProbeWindow, THandler> fKeys;
};

CShortcutKeys<CProbeWindow, CProbeWindow::THandler> CProbeWindow::fKeys;

void CProbeWindow::InitializeShortcutKeys()
{
    using K = CKeySpec;
    auto& keys = fKeys;
    keys.Add(K::kA, K::kDown, CKey::kNone, &CProbeWindow::First);
    // This repeats the row above in key, state and modifier, so First must stay bound and no
    // lookup may return Second.
    keys.Add(K::kA, K::kDown, CKey::kNone, &CProbeWindow::Second);
    keys.Add(K::kArrowUp, K::kDown, CKey::kNone, &CProbeWindow::Plain);
    keys.Add(K::kArrowUp, K::kDown, decltype(fKeys)::kOptionRow, &CProbeWindow::Option);
    // kOptionRow and CKey::kOption have to count as one modifier. This row is therefore a second
    // binding of option with the up arrow, and the handler Option stays.
    keys.Add(K::kArrowUp, K::kDown, CKey::kOption, &CProbeWindow::OptionAgain);
    keys.Add(K::kArrowUp, K::kDown, CKey::kControl, &CProbeWindow::Control);
    keys.Add(K::kArrowUp, K::kDown, CKey::kCommand, &CProbeWindow::Command);
    keys.Add(K::kArrowUp, K::kDown, CKey::kShift, &CProbeWindow::Shift);
    keys.Add(K::kArrowUp, K::kUp, CKey::kAny, &CProbeWindow::Any);
    // This comes after the kAny row for the same key and state. A lookup that took the first
    // fitting row would return Any for command, so the exact row has to win although it was added
    // later.
    keys.Add(K::kArrowUp, K::kUp, CKey::kCommand, &CProbeWindow::UpCommand);
}

// An even number of modifiers gives kNone. An odd number gives the first one held in the fixed
// order control, command, shift, option, whichever key went down first. Command, shift and option
// are three keys without control, so the code is kCommand, while all four cancel to kNone.
TEST(ShortcutLookupTest, ModifierCodeCountsOddSetsByTheFirstKeyDown)
{
    struct SCase
    {
        u16 modifiers;
        CKey::EModifier code;
    };
    const SCase cases[] = {
        {0, CKey::kNone},
        {kControl, CKey::kControl},
        {kCommand, CKey::kCommand},
        {kShift, CKey::kShift},
        {kOption, CKey::kOption},
        // Two keys cancel out.
        {kControl | kCommand, CKey::kNone},
        {kControl | kShift, CKey::kNone},
        {kControl | kOption, CKey::kNone},
        {kCommand | kShift, CKey::kNone},
        {kCommand | kOption, CKey::kNone},
        {kShift | kOption, CKey::kNone},
        // Three keys: the first of control, command, shift, option.
        {kCommand | kShift | kOption, CKey::kCommand},
        {kControl | kShift | kOption, CKey::kControl},
        {kControl | kCommand | kShift, CKey::kControl},
        {kControl | kCommand | kOption, CKey::kControl},
        {kControl | kCommand | kShift | kOption, CKey::kNone},
        // Caps lock is no modifier.
        {CModifierKeyStatus::kCapsLockBit, CKey::kNone},
        {CModifierKeyStatus::kCapsLockBit | kShift, CKey::kShift},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.modifiers));
        EXPECT_EQ(
            ShortcutModifierCode(CModifierKeyStatus(static_cast<NSVostrane::s16>(c.modifiers))),
            c.code);
    }
}

// The modifiers of a query are reduced to one code before rows are compared. Shift with option
// becomes none and finds Plain; all four with the arrow's release also become none, have no exact
// row there and fall back to Any.
TEST(ShortcutLookupTest, LookupFindsTheExactModifierBeforeAnyAndKeepsTheFirstBinding)
{
    using K = CKeySpec;
    using H = CProbeWindow::THandler;
    struct SCase
    {
        char const* name;
        CKeySpec key;
        H handler; // none: no row answers
    };
    const SCase cases[] = {
        {"first binding", Key(K::kA, K::kDown, 0), &CProbeWindow::First},
        {"state differs", Key(K::kA, K::kRepeat, 0), nullptr},
        {"modifier differs", Key(K::kA, K::kDown, kShift), nullptr},
        {"plain", Key(K::kArrowUp, K::kDown, 0), &CProbeWindow::Plain},
        {"option row", Key(K::kArrowUp, K::kDown, kOption), &CProbeWindow::Option},
        {"control", Key(K::kArrowUp, K::kDown, kControl), &CProbeWindow::Control},
        {"command", Key(K::kArrowUp, K::kDown, kCommand), &CProbeWindow::Command},
        {"three count as command", Key(K::kArrowUp, K::kDown, kCommand | kShift | kOption),
         &CProbeWindow::Command},
        {"shift and option count as none", Key(K::kArrowUp, K::kDown, kShift | kOption),
         &CProbeWindow::Plain},
        {"shift", Key(K::kArrowUp, K::kDown, kShift), &CProbeWindow::Shift},
        {"exact before any", Key(K::kArrowUp, K::kUp, kCommand), &CProbeWindow::UpCommand},
        {"any without modifier", Key(K::kArrowUp, K::kUp, 0), &CProbeWindow::Any},
        {"any with option", Key(K::kArrowUp, K::kUp, kOption), &CProbeWindow::Any},
        {"any with four", Key(K::kArrowUp, K::kUp, kControl | kCommand | kShift | kOption),
         &CProbeWindow::Any},
        {"no row", Key(K::kArrowDown, K::kDown, 0), nullptr},
    };
    // Two rows of the ten were second bindings of a key already present.
    EXPECT_EQ(CProbeWindow::fKeys.GetCount(), 8u);
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Second marks an untouched result, since its row was dropped as a duplicate and no lookup
        // can return it. A miss must return false and leave found as it was; starting from null
        // would not show whether a miss had written null.
        H found = &CProbeWindow::Second;
        EXPECT_EQ(CProbeWindow::fKeys.GetMethod(&c.key, found), c.handler != nullptr);
        EXPECT_TRUE(found == (c.handler != nullptr ? c.handler : &CProbeWindow::Second));
    }
}

} // namespace
