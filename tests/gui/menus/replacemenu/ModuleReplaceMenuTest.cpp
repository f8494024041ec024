// The replace menu of a module: the members of its replacement group in
// the database's order, named by their toolbar hints, the module's own type
// and the types not allowed in its area disabled; no menu for fewer than
// two candidates; a pick gives the type of a module item and nothing else.

#include "tests/gui/menus/replacemenu/ReplaceMenuFixture.h"

namespace NSReplaceMenuTest
{
namespace
{

using NSFile_V7::EContext;

struct SItem
{
    u8 type;
    bool disabled;
    friend bool operator==(SItem const&, SItem const&) = default;
};

std::ostream& operator<<(std::ostream& out, SItem const& item)
{
    return out << int(item.type) << (item.disabled ? " disabled" : "");
}

class ModuleReplaceMenuTest : public ReplaceMenuFixture
{
protected:
    // The menu's items, each checked for its name and the mark of a module
    // item.
    std::vector<SItem> Items(CModuleReplaceMenu const& menu) const
    {
        std::vector<SItem> items;
        for (u16 i = 0; i < menu.GetMenu().CountItems(); ++i)
        {
            CMenuItemInfo info;
            menu.GetMenu().GetItemInfo(i, &info);
            const u8 type = static_cast<u8>(info.fUserData & 0xff);
            EXPECT_EQ(info.fUserData & ~0xffu, 0x10000u) << i;
            EXPECT_EQ(std::string(info.fName), Hint(type)) << i;
            items.push_back({type, info.fDisabledFlag});
        }
        EXPECT_EQ(menu.GetCandidateCount(), static_cast<s32>(items.size()));
        return items;
    }
};

TEST_F(ModuleReplaceMenuTest, TheGroupIsListedWithTheOwnTypeAndMisplacedTypesDisabled)
{
    struct SCase
    {
        u8 type;
        EContext context;
        std::vector<SItem> items;
    };
    // 127 may only be placed in the FX area.
    const SCase cases[] = {
        {61,
         NSFile_V7::kVoiceArea,
         {{61, true},
          {62, false},
          {28, false},
          {34, false},
          {74, false},
          {83, false},
          {82, false}}},
        {170, NSFile_V7::kVoiceArea, {{170, true}, {171, false}, {127, true}}},
        {170, NSFile_V7::kFXArea, {{170, true}, {171, false}, {127, false}}},
        {127, NSFile_V7::kFXArea, {{170, false}, {171, false}, {127, true}}},
        {40,
         NSFile_V7::kFXArea,
         {{184, false},
          {185, false},
          {194, false},
          {66, false},
          {193, false},
          {19, false},
          {123, false},
          {140, false},
          {116, false},
          {40, true},
          {161, false},
          {48, false},
          {47, false},
          {18, false},
          {113, false},
          {114, false}}},
    };
    for (SCase const& t : cases)
    {
        SCOPED_TRACE(testing::Message() << int(t.type) << " in context " << t.context);
        const CModuleReplaceMenu menu(t.type, t.context);
        EXPECT_EQ(Items(menu), t.items);
    }
}

TEST_F(ModuleReplaceMenuTest, FewerThanTwoCandidatesShowNoMenu)
{
    // A group of one member, beside the table.
    CReplaceDataBase::Get()->Module_Begin("Alone");
    CReplaceDataBase::Get()->Add(u8{6});
    CReplaceDataBase::Get()->Module_End();
    struct SCase
    {
        char const* name;
        u8 type;
        bool database;
        bool catalogue;
        s32 candidates;
    };
    const SCase cases[] = {
        {"a type in no group", 30, true, true, 0},
        {"a group of one", 6, true, true, 1},
        {"no catalogue", 61, true, false, 0},
        {"no database", 61, false, true, 0},
    };
    for (SCase const& t : cases)
    {
        SCOPED_TRACE(t.name);
        if (!t.database)
            CReplaceDataBase::Destroy();
        CModuleFactory::gFactory = t.catalogue ? fFactory.get() : nullptr;
        CModuleReplaceMenu menu(t.type, NSFile_V7::kVoiceArea);
        CModuleFactory::gFactory = fFactory.get();
        EXPECT_EQ(menu.GetCandidateCount(), t.candidates);
        // A shown menu would take the click queued for it.
        ScriptClicks({});
        u8 chosen = 77;
        EXPECT_FALSE(menu.DoReplaceMenu(*fBackdrop, CLocalPoint(20, 20), &chosen));
        EXPECT_EQ(chosen, 77);
        EXPECT_TRUE(fSystem->HasScriptedInput());
        Drain();
    }
}

TEST_F(ModuleReplaceMenuTest, APickOfAnEnabledItemGivesItsType)
{
    CModuleReplaceMenu menu(170, NSFile_V7::kVoiceArea);
    const s16 x = 30, y = 40;
    struct SCase
    {
        char const* name;
        std::vector<std::optional<u16>> clicks; // an item's position, or far away
        std::optional<u8> chosen;
    };
    const SCase cases[] = {
        {"enabled", {1}, 171},
        {"dismissed", {std::nullopt}, std::nullopt},
        // A disabled item leaves the menu open; the next click decides (the
        // last one dismisses).
        {"own type", {0}, std::nullopt},
        {"invalid type, then enabled", {2, 1}, 171},
    };
    for (SCase const& t : cases)
    {
        SCOPED_TRACE(t.name);
        std::vector<NSPlatform::SPoint> points;
        for (std::optional<u16> const& click : t.clicks)
            points.push_back(click ? ItemCentre(menu.GetMenu(), x, y, *click) : kFarAway);
        ScriptClicks(points);
        u8 chosen = 77;
        EXPECT_EQ(menu.DoReplaceMenu(*fBackdrop, CLocalPoint(x, y), &chosen), t.chosen.has_value());
        EXPECT_EQ(chosen, t.chosen.value_or(77));
        Drain();
    }
}

TEST_F(ModuleReplaceMenuTest, OnlyAModuleItemGivesAType)
{
    const CModuleReplaceMenu menu(61, NSFile_V7::kVoiceArea);
    const u8 group[] = {61, 62, 28, 34, 74, 83, 82};
    for (u16 i = 0; i < 7; ++i)
    {
        u8 chosen = 0;
        EXPECT_TRUE(menu.HandleSelection(menu.GetMenu(), i, &chosen));
        EXPECT_EQ(chosen, group[i]);
    }
    CMenu other;
    other.AppendItem("a command", 5);
    for (u32 data : {0x20005u, 0x110005u, 0x0ffu})
    {
        CMenuItemInfo info;
        info.SetName("data");
        info.fUserData = data;
        other.AppendItem(&info);
    }
    struct SCase
    {
        CMenu const& menu;
        u16 item;
    };
    const SCase cases[] = {
        {menu.GetMenu(), 7}, {menu.GetMenu(), CMenu::kNoItemChosen},
        {other, 0},          {other, 1},
        {other, 2},          {other, 3},
    };
    for (SCase const& t : cases)
    {
        u8 chosen = 77;
        EXPECT_FALSE(menu.HandleSelection(t.menu, t.item, &chosen)) << t.item;
        EXPECT_EQ(chosen, 77);
    }
}

} // namespace
} // namespace NSReplaceMenuTest
