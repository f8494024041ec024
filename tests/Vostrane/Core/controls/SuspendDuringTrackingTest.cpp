#include "NativeControlFixture.h"

#include "Vostrane/Core/controls/CCheckBoxView.h"
#include "platform/controls/ControlTypes.h"

namespace NSControlsTest
{
namespace
{

using CBox = TRecording<CCheckBoxView>;

class SuspendDuringTrackingTest : public NativeControlFixture
{
protected:
    NSPlatform::SInputEvent Focus(bool gained) const
    {
        NSPlatform::SInputEvent in;
        in.type = gained ? NSPlatform::SInputEvent::EType::kFocusGained
                         : NSPlatform::SInputEvent::EType::kFocusLost;
        in.window = fWindow->GetNative();
        return in;
    }
};

// The program loses the focus to another one while a check box is held: the
// click ends as if released outside (no request, one setup cycle), long
// before the mouse-up that another program may have taken.
TEST_F(SuspendDuringTrackingTest, TheClickEndsWithPartZeroAndOffersNothing)
{
    CBox box(Root(), "Box");
    const CLocalRect r(20, 80, 160, 96);
    box.Position(&r);
    bool requested = false;
    fOwner->fRead = [&] { requested = requested || box.GetRequestedChange(); };
    fSystem->Script(Focus(true));
    Pump(2);
    Update();
    fOwner->fCycles = 0;

    using EType = NSPlatform::SInputEvent::EType;
    const std::uint32_t start = fClock.Ticks();
    fSystem->Script(Mouse(EType::kMouseButton, true, 40, 88));
    fSystem->Script(Focus(false), start + 4);
    fSystem->Script(Mouse(EType::kMouseButton, false, 40, 88), start + 120);
    while (box.fClicked.empty() && fClock.Ticks() < start + 120)
        fApp->DriveCompleteEventLoop();
    EXPECT_LT(fClock.Ticks(), start + 120);
    EXPECT_EQ(box.fClicked, std::vector<s16>{NSPlatform::kControlNoPart});
    EXPECT_FALSE(requested);
    EXPECT_EQ(fOwner->fCycles, 1);
    EXPECT_FALSE(box.IsBusyWithUser());
}

} // namespace
} // namespace NSControlsTest
