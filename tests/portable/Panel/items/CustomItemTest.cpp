/*
 * Checks custom panel items: how they read parameters and part selectors through their
 * dependencies, how a mode text changes its mode, and when dependency texts redraw. The fake
 * container supplies the values, and the tests change them between calls to see what an item
 * notices. Mode changes make a round trip: a click sends a request, the test collects the wished
 * byte and hands it back through SetCustomData. Redraw checks clear the pending area before each
 * UpdateGraphics that they judge.
 */
#include "PanelItemsFixture.h"
#include "messages/NSFile_V7/CCustomData.h"
#include "portable/Panel/customs/CDualDependencyText.h"
#include "portable/Panel/customs/CPnlCustom.h"
#include "portable/Panel/customs/CPnlInfoTextABC.h"
#include "portable/Panel/customs/CSingelDependencyText.h"
#include "portable/Panel/customs/CTripleDependencyText.h"
#include "portable/Panel/graphs/CPnlGenericGraph.h"

#include <cstdio>

namespace NSPanelItemsTest
{
namespace
{

using NSRecordingPanel::EOp;

// A custom item with a wish for its second dependency.
class CWishingItem : public CPnlCustom
{
public:
    CWishingItem(CGroupView* panel) : CPnlCustom(panel, 0, 0, 3) {}
    bool GetRequestedChange(u8 index, u8& value) override
    {
        // The index is the position of the dependency in the item, not a parameter number.
        // Refusing the other positions leaves exactly one wish to be found.
        if (index != fWishIndex)
            return false;
        value = 99;
        return true;
    }
    // The default 1 is the part selector in the test below, which may not produce a wish. Setting
    // it to 0 moves the wish to the parameter.
    u8 fWishIndex = 1;
};

// A value text of fModes modes whose text names its mode.
class CModeText : public CPnlInfoTextABC
{
public:
    CModeText(CPanel* panel, u8 modes) : CPnlInfoTextABC(panel, 20, 20, modes, 40, 15) {}
    void GetText(std::string& text) const override
    {
        text = "mode " + std::to_string(GetCurrentMode());
    }
};

void Sum(unsigned char a, unsigned char b, char* text)
{
    // The operands are promoted to int before they are added, so 200 and 100 print as 300 and do
    // not wrap at 256. The buffer size bounds the write.
    std::snprintf(text, ParamText::kTextBufferSize, "%d", a + b);
}

void Odd(unsigned char a, char* text)
{
    std::snprintf(text, ParamText::kTextBufferSize, "%s", a % 2 ? "odd" : "even");
}

void Three(unsigned char a, unsigned char b, unsigned char c, char* text)
{
    std::snprintf(text, ParamText::kTextBufferSize, "%d/%d/%d", a, b, c);
}

class CustomItemTest : public PanelItemsFixture
{
};

TEST_F(CustomItemTest, DependenciesReadTheirValuesFromTheContainer)
{
    auto* item = Make<CWishingItem>(fPanel.get());
    EXPECT_EQ(NSRecordingPanel::Requests(EOp::kAddCustom).size(), 1u);
    EXPECT_EQ(NSRecordingPanel::Lists(fPanel.get()).fCustomDataItems.size(), 1u);
    item->AddDependency(CDependencyItem(CDependencyItem::kParameter, 4));
    item->AddDependency(CDependencyItem(CDependencyItem::kPartSelector, 1));
    // Type 7 is neither of the two kinds used above. It checks that an unknown type reads as 0
    // even though its number 4 matches a parameter that holds 40.
    item->AddDependency(CDependencyItem(static_cast<CDependencyItem::EDependencyType>(7), 4));
    NSRecordingPanel::gFake.fParamValues[4] = 40;
    NSRecordingPanel::gFake.fSelectorValues[1] = 2;
    NSRecordingPanel::gFake.fHintTexts[4] = "40 Hz";
    struct SCase
    {
        u8 index;
        u8 value;
    };
    // Positions 0 and 1 give the parameter and the selector. Position 2 has the unknown type, and
    // 3 and 200 lie past the last dependency, so these three read as 0.
    for (SCase t : {SCase{0, 40}, SCase{1, 2}, SCase{2, 0}, SCase{3, 0}, SCase{200, 0}})
        EXPECT_EQ(item->GetDependencyValue(t.index), t.value) << int(t.index);
    std::string hint;
    item->GetParamHintText(0, hint);
    EXPECT_EQ(hint, "40 Hz");
    // Position 9 does not exist, and the string must keep the text from the call before.
    item->GetParamHintText(9, hint);
    EXPECT_EQ(hint, "40 Hz");

    // Parameter and selector numbers are separate: 4 counts only as a parameter and 1 only as a
    // selector, so a number asked of the wrong kind is not matched.
    EXPECT_TRUE(item->IsDependentOf(4));
    EXPECT_FALSE(item->IsDependentOf(1));
    EXPECT_TRUE(item->ParamChange(4));
    EXPECT_FALSE(item->ParamChange(5));
    EXPECT_TRUE(item->SelectorChange(1));
    EXPECT_FALSE(item->SelectorChange(4));

    // A new item starts out dirty. CleanDirtyDependencies takes the current values as the
    // reference, so parameter 4 going from 40 to 41 makes it dirty again.
    EXPECT_TRUE(item->IsDirtyDependencies());
    item->CleanDirtyDependencies();
    EXPECT_FALSE(item->IsDirtyDependencies());
    NSRecordingPanel::gFake.fSelectorValues[1] = 3; // part selectors are not recorded
    EXPECT_FALSE(item->IsDirtyDependencies());
    NSRecordingPanel::gFake.fParamValues[4] = 41;
    EXPECT_TRUE(item->IsDirtyDependencies());

    // Only parameter dependencies are asked for a wish.
    u8 param = 0, value = 0;
    EXPECT_FALSE(item->GetDependencyRequestedChange(param, value));
    item->fWishIndex = 0;
    EXPECT_TRUE(item->GetDependencyRequestedChange(param, value));
    // The result names the parameter behind the dependency, 4, and not its position, 0.
    EXPECT_EQ(param, 4);
    EXPECT_EQ(value, 99);
    EXPECT_FALSE(item->OnClick(0, 0));
}

TEST_F(CustomItemTest, AnItemWithoutDependenciesNeverBecomesDirty)
{
    auto* graph = Make<CPnlGenericGraph>(fPanel.get(), 5, 5, 30, 20);
    EXPECT_FALSE(graph->IsDirtyDependencies());
    // The graph has no dependency on parameter 0, so a change of its value must go unnoticed.
    NSRecordingPanel::gFake.fParamValues[0] = 5;
    EXPECT_FALSE(graph->IsDirtyDependencies());
    EXPECT_FALSE(graph->OnClick(10, 10));
    EXPECT_EQ(graph->GetRect().GetWidth(), 30);
}

TEST_F(CustomItemTest, AThreeModeTextCyclesThroughCustomData)
{
    auto* text = Make<CModeText>(fPanel.get(), 3);
    // The text starts in mode 0 and each click wishes for the next one, wrapping after 2. Four
    // clicks give 1, 2, 0, 1.
    const std::vector<int> expected = {1, 2, 0, 1};
    for (std::size_t i = 0; i < expected.size(); ++i)
    {
        // Cleared in each pass, so that the size of 1 below counts this click alone.
        NSRecordingPanel::gFake.fRequests.clear();
        // Odd passes use the second click, which must advance the mode just as the first click
        // does.
        EXPECT_TRUE(i % 2 ? text->OnSecondClick(0, 0) : text->OnClick(0, 0));
        EXPECT_EQ(NSRecordingPanel::Requests(EOp::kCustomRequestChange).size(), 1u);
        // The panel collects the wish and hands the stored byte back.
        NSFile_V7::CCustomData wish;
        EXPECT_TRUE(text->GetCustomRequestedChange(wish));
        EXPECT_EQ(wish.GetData(),
                  (std::vector<unsigned char>{static_cast<unsigned char>(expected[i])}));
        text->SetCustomData(wish);
        EXPECT_EQ(text->GetCurrentMode(), expected[i]);
        NSFile_V7::CCustomData stored;
        text->GetCustomData(stored);
        EXPECT_EQ(stored.GetData(), wish.GetData());
        text->UpdateGraphics();
        std::string shown;
        text->GetText(shown);
        EXPECT_EQ(shown, "mode " + std::to_string(expected[i]));
    }
}

TEST_F(CustomItemTest, MalformedModeRecordsLeaveTheTextUnchanged)
{
    auto* text = Make<CModeText>(fPanel.get(), 3);
    // Mode 2 is set first because the starting mode is 0: a bad record that reset the text would
    // otherwise go unseen.
    NSFile_V7::CCustomData one;
    one.WriteCustomUBYTE(2);
    text->SetCustomData(one);
    ASSERT_EQ(text->GetCurrentMode(), 2);
    struct SCase
    {
        std::vector<unsigned char> bytes;
    };
    // The cases are an empty record, the first value past the modes 0 to 2, and the largest byte.
    for (SCase const& t : {SCase{{}}, SCase{{3}}, SCase{{255}}})
    {
        NSFile_V7::CCustomData data;
        for (unsigned char b : t.bytes)
            data.WriteCustomUBYTE(b);
        EXPECT_NO_THROW(text->SetCustomData(data));
        EXPECT_EQ(text->GetCurrentMode(), 2) << t.bytes.size();
    }
}

TEST_F(CustomItemTest, ASingleModeTextTakesNoClicksAndHasNoCustomData)
{
    auto* text = Make<CModeText>(fPanel.get(), 1);
    EXPECT_FALSE(text->OnClick(0, 0));
    EXPECT_FALSE(text->OnSecondClick(0, 0));
    EXPECT_TRUE(NSRecordingPanel::Requests(EOp::kCustomRequestChange).empty());
    NSFile_V7::CCustomData data;
    EXPECT_FALSE(text->GetCustomRequestedChange(data));
    text->GetCustomData(data);
    EXPECT_EQ(data.GetSize(), 0u);
    // Even a byte that names the single mode is accepted without effect.
    data.WriteCustomUBYTE(0);
    text->SetCustomData(data);
    EXPECT_EQ(text->GetCurrentMode(), 0);
}

TEST_F(CustomItemTest, DependencyTextsRedrawOnlyWhenTheirTextChanges)
{
    auto* dual = Make<CDualDependencyText>(fPanel.get(), 20, 40, 50, &Sum);
    dual->AddDependency(CDependencyItem(CDependencyItem::kParameter, 0));
    dual->AddDependency(CDependencyItem(CDependencyItem::kParameter, 1));
    EXPECT_EQ(dual->GetRect().GetHeight(), 14);
    // The three value pairs give 3 + 4 = 7, 5 + 2 = 7 and 5 + 3 = 8, so only the third update has
    // a new text to show.
    NSRecordingPanel::gFake.fParamValues = {{0, 3}, {1, 4}};
    const CLocalRect r = dual->GetRect();
    const int x = r.fLeft + 3, y = r.fTop + 3;
    // Removes what making the item left pending, so the check sees only the update.
    ClearPending();
    dual->UpdateGraphics();
    std::string text;
    dual->GetText(text);
    EXPECT_EQ(text, "7");
    EXPECT_TRUE(IsPending(x, y));
    // Other values, the same text: no redraw.
    ClearPending();
    NSRecordingPanel::gFake.fParamValues = {{0, 5}, {1, 2}};
    dual->UpdateGraphics();
    EXPECT_FALSE(IsPending(x, y));
    ClearPending();
    NSRecordingPanel::gFake.fParamValues = {{0, 5}, {1, 3}};
    dual->UpdateGraphics();
    EXPECT_TRUE(IsPending(x, y));

    auto* single = Make<CSingelDependencyText>(fPanel.get(), 20, 60, 50, &Odd);
    // Parameter 1 still holds 3 from the last dual step, hence "odd".
    single->AddDependency(CDependencyItem(CDependencyItem::kParameter, 1));
    single->GetText(text);
    EXPECT_EQ(text, "odd");
    auto* triple = Make<CTripleDependencyText>(fPanel.get(), 20, 80, 50, &Three);
    // The order of adding is the order of the arguments: parameter 0 is 5, parameter 1 is 3 and
    // selector 0 is 1, which gives "5/3/1".
    triple->AddDependency(CDependencyItem(CDependencyItem::kParameter, 0));
    triple->AddDependency(CDependencyItem(CDependencyItem::kParameter, 1));
    triple->AddDependency(CDependencyItem(CDependencyItem::kPartSelector, 0));
    NSRecordingPanel::gFake.fSelectorValues[0] = 1;
    triple->GetText(text);
    EXPECT_EQ(text, "5/3/1");
}

} // namespace
} // namespace NSPanelItemsTest
