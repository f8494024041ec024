// The knob menu of an LED: a right click on an assignable LED of a panel of
// the patch on the test canvas lists the fifteen knob pages of eight knobs,
// marks the knobs in use and the LED's own, and assigns or removes the LED's
// knob as one undoable edit of the patch's knob map.

#include "tests/portable/Panel/menus/MenusFixture.h"

#include <optional>

namespace NSMenusTest
{
namespace
{

using NSFile_V11::CBarbTargetSpec;
using NSFile_V11::TKnob;

constexpr u8 kLfo = 26; // its LED 0 ("Rate") is assignable
constexpr u8 kOut = 4;  // its level LEDs are not
constexpr u8 kId = 3;
constexpr unsigned long kRemoveKnob = 1069;
constexpr long kKnobPages = 600128024;

const CBarbTargetSpec kLed(NSFile_V7::kVoiceArea, kId, 0, NSFile_V11::kAssignLED);
const CBarbTargetSpec kParam(NSFile_V7::kVoiceArea, kId, 1, NSFile_V11::kAssignParameter);

class LedMenuTest : public MenusFixture
{
protected:
    void SetUp() override
    {
        MenusFixture::SetUp();
        fPanel = Add(kLfo, kId, 20, 20)->GetPanel();
        ASSERT_GT(fPanel->GetNoOfLeds(), 0);
        ASSERT_TRUE(fPanel->IsLedAssignable(fPanel->GetLed(0)));
        Connect();
    }

    // The LED's knob, if it has one.
    std::optional<unsigned> KnobOfLed() const
    {
        TKnob knob(0);
        if (!fPatch->GetKnobMap().FindKnobFromTarget(kLed, knob))
            return std::nullopt;
        return knob.fValue;
    }

    std::unique_ptr<CMenuPicker> ChooseOnLed(std::vector<u16> path)
    {
        return Choose(CentreOf(*fPanel->GetLed(0)), "Knobs", std::move(path));
    }

    CPanel* fPanel = nullptr;
};

TEST_F(LedMenuTest, ItListsTheKnobsOfEachPageMarkingTheUsedAndTheLedsOwn)
{
    // The LED has knob 9 (page 2, item 2); a parameter of the module knob 113.
    ASSERT_TRUE(fPatch->GetKnobMap().AddKnob(kLed, TKnob(9)));
    ASSERT_TRUE(fPatch->GetKnobMap().AddKnob(kParam, TKnob(113)));
    const auto picker = ChooseOnLed({});
    ASSERT_TRUE(picker->WasShown());
    SShownMenu const& shown = *picker->Shown();
    EXPECT_TRUE(shown.IsEnabled(kRemoveKnob));
    EXPECT_EQ(shown.IndexOf(kRemoveKnob), 16);
    struct SCase
    {
        unsigned page; // from 0
        std::vector<std::string> names;
        std::vector<u32> knobs;
        int checked; // item from 0, -1 none
    };
    const SCase cases[] = {
        {0,
         {"Knob 1", "Knob 2", "Knob 3", "Knob 4", "Knob 5", "Knob 6", "Knob 7", "Knob 8"},
         {0, 1, 2, 3, 4, 5, 6, 7},
         -1},
        {1,
         {"Knob 1", "Knob 2 (used)", "Knob 3", "Knob 4", "Knob 5", "Knob 6", "Knob 7", "Knob 8"},
         {8, 9, 10, 11, 12, 13, 14, 15},
         1},
        {14,
         {"Knob 1", "Knob 2 (used)", "Knob 3", "Knob 4", "Knob 5", "Knob 6", "Knob 7", "Knob 8"},
         {112, 113, 114, 115, 116, 117, 118, 119},
         -1},
    };
    for (SCase const& t : cases)
    {
        SCOPED_TRACE(t.page);
        const int index = shown.IndexOf(2010 + t.page);
        ASSERT_EQ(index, static_cast<int>(t.page));
        SShownMenu::SItem const& item = shown.fItems[static_cast<std::size_t>(index)];
        EXPECT_FALSE(item.fInfo.fDisabledFlag);
        ASSERT_NE(item.fSubMenu, nullptr);
        EXPECT_EQ(item.fSubMenu->Names(), t.names);
        for (std::size_t i = 0; i < item.fSubMenu->fItems.size(); ++i)
        {
            CMenuItemInfo const& knob = item.fSubMenu->fItems[i].fInfo;
            EXPECT_EQ(knob.fUserData, t.knobs[i]);
            EXPECT_EQ(knob.fCheckedFlag, static_cast<int>(i) == t.checked) << i;
            EXPECT_FALSE(knob.fDisabledFlag);
        }
    }
    EXPECT_FALSE(fPatch->AnyUndo());
}

TEST_F(LedMenuTest, AChoiceAssignsOrRemovesTheLedsKnobAsOneEdit)
{
    const u16 remove = ItemIndex(kKnobPages, kRemoveKnob);
    struct SCase
    {
        char const* name;
        std::optional<unsigned> before; // the LED's knob
        std::vector<u16> path;
        std::optional<unsigned> after;
        int pairs;
    };
    const SCase cases[] = {
        {"a knob for an LED without one", std::nullopt, {14, 7}, 119, 1},
        {"another knob", 9, {0, 0}, 0, 1},
        {"remove the knob", 9, {remove}, std::nullopt, 1},
        {"its own knob again", 9, {1, 1}, 9, 0},
        {"remove without a knob: disabled", std::nullopt, {remove}, std::nullopt, 0},
    };
    for (SCase const& t : cases)
    {
        SCOPED_TRACE(t.name);
        if (t.before)
        {
            ASSERT_TRUE(fPatch->GetKnobMap().AddKnob(kLed, TKnob(static_cast<u16>(*t.before))));
        }
        const auto picker = ChooseOnLed(t.path);
        ASSERT_TRUE(picker->WasShown());
        EXPECT_EQ(KnobOfLed(), t.after);
        EXPECT_EQ(UndoAll(), t.pairs);
        EXPECT_EQ(KnobOfLed(), t.before);
        if (t.before)
            fPatch->GetKnobMap().RemoveKnob(TKnob(static_cast<u16>(*t.before)));
    }
}

TEST_F(LedMenuTest, ALedThatCannotBeAssignedOpensNothing)
{
    CPanel* out = Add(kOut, 5, 300, 20)->GetPanel();
    ASSERT_GT(out->GetNoOfLeds(), 0);
    ASSERT_FALSE(out->IsLedAssignable(out->GetLed(0)));
    const auto picker = Choose(CentreOf(*out->GetLed(0)), "Knobs", {});
    EXPECT_FALSE(picker->WasShown());
    EXPECT_FALSE(picker->Clicked());
}

} // namespace
} // namespace NSMenusTest
