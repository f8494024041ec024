/*
 * Checks the ordering of CKey, which std::map needs to keep a shortcut table. Each pair is
 * compared in both directions, so equal keys show as less in neither. The table test then relies
 * on that order to keep 18 combinations of one key apart.
 */
#include "gui/CKey.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace
{
using NSVostrane::CKeySpec;

TEST(KeyOrderTest, KeysOrderByVirtualKeyThenStateThenModifier)
{
    struct SCase
    {
        CKey fLeft;
        CKey fRight;
        bool fLess;
        bool fGreater;
    };
    const CKey base(CKeySpec::kA, CKeySpec::kDown, CKey::kShift);
    // The lower state wins even when its modifier is the higher one, and the virtual key outweighs
    // both. Among modifiers, kShift sorts after kNone and before kAny.
    const std::vector<SCase> cases = {
        {base, base, false, false},
        {base, CKey(CKeySpec::kA, CKeySpec::kDown, CKey::kAny), true, false},
        {base, CKey(CKeySpec::kA, CKeySpec::kDown, CKey::kNone), false, true},
        {base, CKey(CKeySpec::kA, CKeySpec::kRepeat, CKey::kNone), true, false},
        {base, CKey(CKeySpec::kA, CKeySpec::kUp, CKey::kNone), true, false},
        {CKey(CKeySpec::kA, CKeySpec::kUp, CKey::kAny),
         CKey(CKeySpec::kS, CKeySpec::kDown, CKey::kNone), true, false},
        {CKey(CKeySpec::kArrowUp, CKeySpec::kDown, CKey::kNone), base, false, true},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.fLeft.fVirtualKey << "/" << c.fLeft.fState << "/"
                                        << c.fLeft.fModifier << " vs " << c.fRight.fVirtualKey
                                        << "/" << c.fRight.fState << "/" << c.fRight.fModifier);
        EXPECT_EQ(c.fLeft < c.fRight, c.fLess);
        EXPECT_EQ(c.fRight < c.fLeft, c.fGreater);
    }
}

TEST(KeyOrderTest, AShortcutTableFindsEachKeyOnce)
{
    std::map<CKey, int> table;
    // Numbers the entries in loop order: 6 modifiers by 3 states run from 0 to 17, so kAny with
    // kUp comes last and holds 17.
    int n = 0;
    for (CKey::EModifier modifier :
         {CKey::kNone, CKey::kControl, CKey::kOption, CKey::kCommand, CKey::kShift, CKey::kAny})
        for (CKeySpec::EState state : {CKeySpec::kDown, CKeySpec::kRepeat, CKeySpec::kUp})
            table[CKey(CKeySpec::kDelete, state, modifier)] = n++;
    // Overwrites the entry that held 0; an equal key must not add a nineteenth.
    table[CKey(CKeySpec::kDelete, CKeySpec::kDown, CKey::kNone)] = 100;
    EXPECT_EQ(table.size(), 18u);
    EXPECT_EQ(table.at(CKey(CKeySpec::kDelete, CKeySpec::kDown, CKey::kNone)), 100);
    EXPECT_EQ(table.at(CKey(CKeySpec::kDelete, CKeySpec::kUp, CKey::kAny)), 17);
    EXPECT_EQ(table.count(CKey(CKeySpec::kBackspace, CKeySpec::kDown, CKey::kNone)), 0u);
}

} // namespace
