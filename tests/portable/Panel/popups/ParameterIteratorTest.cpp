/*
 * Checks the two ways a panel's parameter iterator moves: ++ goes through the controls by
 * parameter number and stops at the end, while NavNextParam and NavPrevParam follow the module
 * type's edit order and wrap. The fixture builds a panel from a three-parameter type and gives it
 * one push button per parameter, so a test can compare both the number and the control it lands
 * on. The last test holds the panel's own next and previous answers against an iterator started at
 * the same number.
 */
#include "PopupsFixture.h"
#include "portable/Modules/SModuleInfo.h"
#include "portable/Panel/CPanel.h"
#include "portable/Panel/CPanelParameterIterator.h"
#include "portable/Panel/items/CPnlPushButton.h"
#include "tests/support/CTestModuleBuilder.h"

namespace NSPopupsTest
{
namespace
{

constexpr u8 kNoneByte = 255;

constexpr SParamInfo kParam{.name = {'P'},
                            .maximum = 1,
                            .defaultValue = 0,
                            .morphable = 0,
                            .companion = kNoneByte,
                            .momentary = 0,
                            .midiAssignable = 1,
                            .textFunction = kNoneByte,
                            .kind = 0,
                            .dependency1 = kNoneByte,
                            .dependency2 = kNoneByte,
                            .affected = nullptr};
// The entries are identical, so a parameter is told apart by its position alone.
const SParamInfo kParams[3] = {kParam, kParam, kParam};
// The order is a rotation of 0, 1, 2: the list wraps between 1 and 2, while going from 2 to 0 is
// an ordinary step inside it.
const u8 kEditOrder[3] = {2, 0, 1};
const u8 kDefaults[3] = {0, 0, 0};
const SModuleResourceSpec kResources{};
// A type of three parameters visited in the order 2, 0, 1.
const SModuleInfo kType{.type = 1,
                        .params = kParams,
                        .editOrder = kEditOrder,
                        .defaults = kDefaults,
                        .leds = nullptr,
                        .resources = &kResources,
                        .paramCount = 3,
                        .inputCount = 0,
                        .outputCount = 0,
                        .partSelectorCount = 0,
                        .ledCount = 0,
                        .keepWhenUnused = 0,
                        .contextMask = 7};

class ParameterIteratorTest : public PopupsFixture
{
protected:
    void SetUp() override
    {
        // The base set-up comes first because it creates the backdrop that the panel takes as its
        // parent.
        PopupsFixture::SetUp();
        fPanel = std::make_unique<CPanel>(fBackdrop.get(), fBuilder, 0, 0);
        // Controls in parameter order, as the builders make them.
        for (int p = 0; p < 3; ++p)
            fControls.push_back(std::make_unique<CPnlPushButton>(fPanel.get(), 10 + 40 * p, 20, 30,
                                                                 "P", kNormalButtonHeight));
    }
    void TearDown() override
    {
        // Children go before parents: the buttons were built on the panel and the panel on the
        // backdrop, which the base teardown frees.
        fControls.clear();
        fPanel.reset();
        PopupsFixture::TearDown();
    }

    NSTestSupport::CTestModuleBuilder fBuilder{kType};
    std::unique_ptr<CPanel> fPanel;
    std::vector<std::unique_ptr<CPnlControl>> fControls;
};

TEST_F(ParameterIteratorTest, WalksTheControlsInParameterOrderToTheEnd)
{
    // Nothing adds the buttons explicitly; constructing them with the panel as parent must be
    // enough to make the count 3.
    ASSERT_EQ(fPanel->GetNoOfControls(), 3);
    CPanel::CParameterIterator it(fPanel.get(), 0);
    for (u8 p = 0; p < 3; ++p)
    {
        ASSERT_FALSE(it.IsAtEnd()) << int(p);
        EXPECT_EQ(it.GetParamNo(), p);
        EXPECT_EQ(*it, fControls[p].get());
        ++it;
    }
    EXPECT_TRUE(it.IsAtEnd());
    EXPECT_EQ(*it, nullptr);
    ++it;
    EXPECT_TRUE(it.IsAtEnd()) << "the end stays the end";

    CPanel const* constPanel = fPanel.get();
    // A start equal to the number of controls, 3, or anything above it up to the largest u8 is
    // already the end.
    for (u8 p : {u8{3}, u8{4}, u8{255}})
        EXPECT_TRUE(CPanel::CParameterIterator(constPanel, p).IsAtEnd()) << int(p);
}

struct SNavCase
{
    u8 from;
    bool next;
    u8 to;
};

TEST_F(ParameterIteratorTest, JumpsInTheTypesEditOrderAndWraps)
{
    // From 1, the last entry of the edit order, next wraps to the first entry, 2; from 2, previous
    // wraps back to 1.
    for (SNavCase c : {SNavCase{1, true, 2}, SNavCase{2, true, 0}, SNavCase{0, true, 1},
                       SNavCase{2, false, 1}, SNavCase{0, false, 2}, SNavCase{1, false, 0}})
    {
        CPanel::CParameterIterator it(fPanel.get(), c.from);
        if (c.next)
            it.NavNextParam();
        else
            it.NavPrevParam();
        EXPECT_EQ(it.GetParamNo(), c.to) << int(c.from) << (c.next ? " next" : " previous");
        EXPECT_EQ(*it, fControls[c.to].get());
    }
    // Three steps either way come back.
    CPanel::CParameterIterator it(fPanel.get(), 1);
    std::vector<int> visited;
    for (int i = 0; i < 3; ++i)
    {
        it.NavNextParam();
        visited.push_back(it.GetParamNo());
    }
    EXPECT_EQ(visited, (std::vector<int>{2, 0, 1}));

    CPanel::CParameterIterator end(fPanel.get(), 3);
    end.NavNextParam();
    EXPECT_TRUE(end.IsAtEnd()) << "navigating from the end stays there";
}

TEST_F(ParameterIteratorTest, ThePanelAnswersTheNextAndPreviousParameterOfTheIterator)
{
    CPanel const* panel = fPanel.get();
    // From the end, or past it, the answer is the end: the number of controls.
    for (SNavCase c :
         {SNavCase{1, true, 2}, SNavCase{2, true, 0}, SNavCase{0, true, 1}, SNavCase{2, false, 1},
          SNavCase{0, false, 2}, SNavCase{1, false, 0}, SNavCase{3, true, 3}, SNavCase{3, false, 3},
          SNavCase{255, true, 3}, SNavCase{255, false, 3}})
    {
        // Out-of-range numbers are not echoed: 255 gives 3, just as 3 itself does.
        const u8 answer =
            c.next ? panel->GetNextParamNo(c.from) : panel->GetPreviousParamNo(c.from);
        EXPECT_EQ(answer, c.to) << int(c.from) << (c.next ? " next" : " previous");
        CPanel::CParameterIterator it(panel, c.from);
        if (c.next)
            it.NavNextParam();
        else
            it.NavPrevParam();
        EXPECT_EQ(answer, it.GetParamNo()) << int(c.from) << (c.next ? " next" : " previous");
    }
}

} // namespace
} // namespace NSPopupsTest
