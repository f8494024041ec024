/*
 * Tests radio button groups, progress bars and static text, comparing what each view was told with
 * what its native control shows. A new position or text waits in the view until an update pass
 * writes it to the control, so many checks read the control before and after such a pass.
 * Rectangles are different: they are read from the control straight after Position or the
 * constructor. Clicks on a radio button go the other way, as a request that the owner may answer
 * with SetPos.
 */
#include "NativeControlFixture.h"

#include "Vostrane/Core/controls/CProgressBarView.h"
#include "Vostrane/Core/controls/CRadioButtonGroupView.h"
#include "Vostrane/Core/controls/CRadioButtonView.h"
#include "Vostrane/Core/dialogs/CDialogItemInfo.h"
#include "Vostrane/Core/views/CStaticTextView.h"
#include "platform/controls/ControlTypes.h"

#include <string>

namespace NSControlsTest
{
namespace
{

using CRadio = TRecording<CRadioButtonView>;

// Adds nothing to the fixture; it gives the progress bar and static text tests a suite name of
// their own.
class StandardControlsTest : public NativeControlFixture
{
};

// ---- Radio buttons

class RadioGroupTest : public NativeControlFixture
{
protected:
    void SetUp() override
    {
        NativeControlFixture::SetUp();
        fGroup = std::make_unique<CRadioButtonGroupView>(Root());
        for (int i = 0; i < 3; ++i)
        {
            // The group is the parent of its buttons, and the order in which they are made gives
            // their positions 0, 1 and 2.
            fButtons.push_back(std::make_unique<CRadio>(fGroup.get(), "Choice"));
            // Each button is 100 by 16 and starts 20 below the one before: rows 20 to 36, 40 to 56
            // and 60 to 76.
            const CLocalRect r(20, static_cast<s16>(20 + 20 * i), 120,
                               static_cast<s16>(36 + 20 * i));
            fButtons.back()->Position(&r);
        }
        // The group takes its rectangle from its buttons, so they must have been positioned before
        // this.
        fGroup->AutoPositionToSubViews();
        fOwner->fRead = [this]
        {
            s16 pos = 0;
            if (fGroup->GetRequestedChange(&pos))
                fRequests.push_back(pos);
        };
        Update();
    }
    void TearDown() override
    {
        // The buttons are children of the group and go before it.
        fButtons.clear();
        fGroup.reset();
        NativeControlFixture::TearDown();
    }
    // The control values in the order of the positions; 1 marks the checked button.
    std::vector<s16> Values() const
    {
        std::vector<s16> out;
        for (const auto& b : fButtons)
            out.push_back(Value(*b));
        return out;
    }

    std::unique_ptr<CRadioButtonGroupView> fGroup;
    std::vector<std::unique_ptr<CRadio>> fButtons;
    std::vector<s16> fRequests;
};

TEST_F(RadioGroupTest, TheGroupSpansItsButtonsAndShowsItsPosition)
{
    // The smallest rectangle around all three buttons, from the first one's top at 20 to the last
    // one's bottom at 76.
    EXPECT_TRUE(fGroup->GetRect().IsEqual(CLocalRect(20, 20, 120, 76)));
    EXPECT_EQ(fGroup->GetCount(), 3);
    EXPECT_EQ(Values(), (std::vector<s16>{1, 0, 0}));
    EXPECT_EQ(fGroup->RadioButtonToPos(fButtons[2].get()), 2);
    EXPECT_EQ(fGroup->PosToRadioButton(1), fButtons[1].get());
    // The count itself is one past the last position and gives null.
    EXPECT_EQ(fGroup->PosToRadioButton(3), nullptr);
    EXPECT_EQ(fButtons[0]->GetRadioButtonGroup(), fGroup.get());
}

TEST_F(RadioGroupTest, AClickOffersThePositionAndTheOwnerDecides)
{
    // Row 48 lies in the second button, which covers rows 40 to 55.
    ClickAt(50, 48);
    EXPECT_EQ(fButtons[1]->fClicked, std::vector<s16>{NSPlatform::kControlRadioButtonPart});
    EXPECT_EQ(fRequests, std::vector<s16>{1});
    // Nothing changes until the owner sets the position.
    EXPECT_EQ(Values(), (std::vector<s16>{1, 0, 0}));
    fGroup->SetPos(1);
    fApp->ForceInvalidate();
    EXPECT_EQ(Values(), (std::vector<s16>{0, 1, 0}));
}

TEST_F(RadioGroupTest, ClickingTheCheckedButtonOffersNothing)
{
    const int cycles = fOwner->fCycles;
    // Row 28 lies in the first button, which is checked from the start. The click is still tracked
    // and recorded; it just leads to no request.
    ClickAt(50, 28);
    EXPECT_EQ(fButtons[0]->fClicked, std::vector<s16>{NSPlatform::kControlRadioButtonPart});
    EXPECT_TRUE(fRequests.empty());
    EXPECT_EQ(fOwner->fCycles, cycles + 1) << "only the click's own cycle";
}

TEST_F(RadioGroupTest, RemovingTheCheckedButtonChecksTheOneNowAtThePosition)
{
    // Destroying the first button takes it out of the group. The group's position stays 0, which
    // now means the former second button, and the next update pass checks it.
    fButtons.erase(fButtons.begin());
    EXPECT_EQ(fGroup->GetCount(), 2);
    fApp->ForceInvalidate();
    EXPECT_EQ(Values(), (std::vector<s16>{1, 0}));
}

// ---- Progress bar

TEST_F(StandardControlsTest, AProgressBarShowsIndeterminateThenHalf)
{
    CProgressBarView bar(Root());
    const CLocalRect r(20, 20, 220, 36);
    bar.Position(&r);
    // The control lies one pixel inside the view on every side.
    EXPECT_TRUE(CNativeControlView::MacGetControlRect(bar.GetNativeControl())
                    .IsEqual(CLocalRect(21, 21, 219, 35)));
    EXPECT_TRUE(bar.GetUsedRectangle().IsEqual(CLocalRect(21, 21, 219, 35)));
    auto indeterminate = [&]
    {
        // Starts at neither 0 nor 1, so a call that wrote nothing could not pass for an answer.
        u8 flag = 9;
        CNativeControlView::MacGetData(bar.GetNativeControl(), &flag, 1,
                                       CNativeControlView::kControlDataIndeterminate);
        return flag;
    };
    bar.SetPos(CProgressBarView::kIndeterminate);
    EXPECT_EQ(indeterminate(), 0) << "shown at the next update pass";
    Update();
    EXPECT_EQ(indeterminate(), 1);
    // An ordinary position is enough to end the indeterminate state; no other call is needed.
    bar.SetPos(500);
    Update();
    EXPECT_EQ(indeterminate(), 0);
    EXPECT_EQ(Value(bar), 500);
}

TEST_F(StandardControlsTest, AProgressBarFromADialogItemIsTwoLarger)
{
    const CDialogItemInfo item(CLocalRect(10, 10, 110, 24), CDialogItemInfo::kUserItem, 1, true,
                               nullptr, 0);
    CProgressBarView bar(Root(), &item);
    // The view grows by 2 on each side of the item's (10, 10, 110, 24), and its control is drawn
    // in by 1 again, which leaves the control one pixel larger than the item all round.
    EXPECT_TRUE(bar.GetRect().IsEqual(CLocalRect(8, 8, 112, 26)));
    EXPECT_TRUE(CNativeControlView::MacGetControlRect(bar.GetNativeControl())
                    .IsEqual(CLocalRect(9, 9, 111, 25)));
}

// ---- Static text

std::string ControlText(const CStaticTextView& view)
{
    char buffer[CStaticTextView::kMaxStringLength + 1] = {};
    const s32 size = CNativeControlView::MacGetData(view.GetNativeControl(), buffer,
                                                    CStaticTextView::kMaxStringLength,
                                                    CNativeControlView::kControlDataText);
    // Holds the length to the 1000 bytes asked for, in case the returned size counts more than was
    // copied.
    return std::string(buffer, static_cast<std::size_t>(std::min<s32>(size, 1000)));
}

TEST_F(StandardControlsTest, StaticTextFollowsAtTheNextUpdateOnce)
{
    CStaticTextView text(Root(), "Start");
    const CLocalRect r(20, 20, 220, 40);
    text.Position(&r);
    EXPECT_EQ(text.GetTransparentMode(), CView::kViewRectAllTransparent);
    EXPECT_EQ(ControlText(text), "Start");
    Update();
    ClearPending();

    // The same text: no invalidation.
    text.SetString("Start");
    fApp->ForceInvalidate();
    EXPECT_FALSE(IsPending(30, 30));

    // Two changes before one pass: the control keeps "Start" until then and goes straight to "B".
    text.SetString("A");
    text.SetString("B");
    EXPECT_EQ(ControlText(text), "Start");
    fApp->ForceInvalidate();
    EXPECT_EQ(ControlText(text), "B");
    EXPECT_TRUE(IsPending(30, 30));
    char out[CStaticTextView::kMaxStringLength + 1];
    text.GetString(out);
    EXPECT_STREQ(out, "B");
}

TEST_F(StandardControlsTest, StaticTextIsCutAt1000Characters)
{
    const std::string longText(1500, 'z');
    CStaticTextView text(Root(), longText.c_str());
    char out[CStaticTextView::kMaxStringLength + 1];
    text.GetString(out);
    EXPECT_EQ(std::string(out), std::string(1000, 'z'));
    // Text given to the constructor is in the control at once, unlike text from SetString, which
    // needs the update pass below.
    EXPECT_EQ(ControlText(text), std::string(1000, 'z'));
    // Another letter than before, so that a SetString without effect could not pass.
    text.SetString(std::string(2000, 'y').c_str());
    text.GetString(out);
    EXPECT_EQ(std::string(out), std::string(1000, 'y'));
    fApp->ForceInvalidate();
    EXPECT_EQ(ControlText(text), std::string(1000, 'y'));
}

TEST_F(StandardControlsTest, StaticTextFromADialogItemTakesItsRectangleAndText)
{
    const CDialogItemInfo item(CLocalRect(10, 50, 200, 70), CDialogItemInfo::kStaticText, 2, true,
                               "Hello", 0);
    CStaticTextView text(Root(), &item);
    EXPECT_TRUE(text.GetRect().IsEqual(CLocalRect(10, 50, 200, 70)));
    EXPECT_EQ(ControlText(text), "Hello");
    const CLocalRect moved(30, 60, 230, 80);
    text.Position(&moved);
    // Unlike the progress bar's, this control has exactly the view's rectangle.
    EXPECT_TRUE(CNativeControlView::MacGetControlRect(text.GetNativeControl()).IsEqual(moved));
}

} // namespace
} // namespace NSControlsTest
