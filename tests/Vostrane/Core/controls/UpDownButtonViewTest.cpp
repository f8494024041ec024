/*
 * Sends mouse input to an up/down arrow view and checks how its step requests reach the owner. The
 * fixture places the arrows in the window and gives the owner a read hook that adds each requested
 * step to a number starting at 10. The tests then compare that number with the actions the view
 * recorded.
 */
#include "NativeControlFixture.h"

#include "Vostrane/Core/controls/CUpDownButtonView.h"
#include "platform/controls/ControlTypes.h"

#include <vector>

namespace NSControlsTest
{
namespace
{

using CArrows = TRecording<CUpDownButtonView>;

class UpDownButtonViewTest : public NativeControlFixture
{
protected:
    void SetUp() override
    {
        NativeControlFixture::SetUp();
        fArrows = std::make_unique<CArrows>(Root());
        const CLocalRect r(40, 40, 53, 64);
        fArrows->Position(&r);
        fOwner->fRead = [this]
        {
            s16 step = 0;
            if (fArrows->GetRequestedChange(&step))
            {
                fNumber += step;
                s16 again = 0;
                // The first read must use the request up: a second one in the same pass would
                // count the step twice, and fReadTwice would leave 0.
                fReadTwice += fArrows->GetRequestedChange(&again) ? 1 : 0;
            }
        };
        Update();
    }
    void TearDown() override
    {
        // The arrows were built on Root(), so they go before the base fixture is torn down.
        fArrows.reset();
        NativeControlFixture::TearDown();
    }

    std::unique_ptr<CArrows> fArrows;
    int fNumber = 10;
    int fReadTwice = 0;
};

TEST_F(UpDownButtonViewTest, AViewWithoutItemWaitsOutsideTheWindow)
{
    CUpDownButtonView arrows(Root());
    // 13 wide and 24 high, like the fixture's arrows, but ending at the window's origin, so no
    // part lies inside.
    EXPECT_TRUE(arrows.GetRect().IsEqual(CLocalRect(-13, -24, 0, 0)));
    EXPECT_EQ(arrows.GetNativeControl()->Minimum(), -32768);
    EXPECT_EQ(arrows.GetNativeControl()->Maximum(), 32767);
}

TEST_F(UpDownButtonViewTest, HoldingAnArrowStepsTheOwnersNumberOncePerRepetition)
{
    ClickAlong(46, 44, {}, 120);
    // How often a held arrow repeats is not fixed here, so the count is taken from the recording:
    // 5 actions must give 15, and the click on the lower arrow then 14.
    const auto ups = static_cast<int>(fArrows->fActions.size());
    EXPECT_GT(ups, 2);
    for (s16 part : fArrows->fActions)
        EXPECT_EQ(part, NSPlatform::kControlUpButtonPart);
    EXPECT_EQ(fNumber, 10 + ups);
    EXPECT_EQ(fReadTwice, 0);
    ClickAt(46, 60);
    EXPECT_EQ(fNumber, 10 + ups - 1);
    // A step read outside its pass is gone.
    s16 step = 0;
    EXPECT_FALSE(fArrows->GetRequestedChange(&step));
}

TEST_F(UpDownButtonViewTest, ADisabledViewIsDeactivatedAndOffersNothing)
{
    fArrows->SetEnabled(false);
    Update();
    EXPECT_FALSE(Active(*fArrows));
    ClickAt(46, 44);
    EXPECT_TRUE(fArrows->fActions.empty());
    EXPECT_EQ(fNumber, 10);
}

} // namespace
} // namespace NSControlsTest
