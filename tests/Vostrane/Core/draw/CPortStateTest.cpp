/*
 * Covers saving the settings of a port, applying them to another, and emptying a port's clip for
 * the length of a scope. A state is read from the current port and applied to the current port, so
 * the tests switch ports between the two steps. Numeric fields that were not read hold 666, which
 * must not reach a port as a setting. Null clips nest like a stack.
 */
#include "DrawFixture.h"
#include "Vostrane/Core/draw/CMacGrafPortState.h"
#include "Vostrane/Core/draw/CMacNullClip.h"
#include "platform/draw/CRaster.h"

using namespace NSVostrane;

using CPortStateTest = DrawFixture;

TEST_F(CPortStateTest, ANewStateIsUnread)
{
    const CMacGrafPortState state;
    EXPECT_EQ(state.fPenMode, 666);
    EXPECT_EQ(state.fTextSize, 666);
    EXPECT_TRUE(state.fForeColor.IsEqual(CRGBColor::kBlack));
    EXPECT_TRUE(CMacGrafPortState::GetState().IsEqual(state)); // no port current
}

TEST_F(CPortStateTest, StateReadFromOnePortAndAppliedToAnother)
{
    NSPlatform::CSurface sa(2, 2, 32), sb(2, 2, 32);
    NSPlatform::CPort a(&sa), b(&sb);
    a.SetForeColor({0x1111, 0x2222, 0x3333});
    a.SetBackColor({0x4444, 0x5555, 0x6666});
    a.SetPenMode(NSPlatform::EPenMode::kXor);
    a.SetTextMode(NSPlatform::ETextMode::kCopy);
    a.SetFont(4);
    a.SetFace(0x105 & 0xFF);
    a.SetTextSize(9);
    NSPlatform::CPort::SetCurrent(&a);
    const CMacGrafPortState state = CMacGrafPortState::GetState();
    EXPECT_EQ(state.fPenMode, CMacGrafPortState::kPenXor);
    EXPECT_EQ(state.fTextMode, CMacGrafPortState::kTextCopy);
    EXPECT_EQ(state.fTextFace, 5);
    NSPlatform::CPort::SetCurrent(&b);
    // The argument is the state to apply, and it goes to the current port, which is b by now.
    CMacGrafPortState().SetState(state);
    EXPECT_EQ(b.State(), a.State());
    EXPECT_TRUE(CMacGrafPortState::GetState().IsEqual(state));
}

TEST_F(CPortStateTest, NestedNullClipsRestoreInReverseOrder)
{
    NSPlatform::CSurface s(10, 10, 32);
    NSPlatform::CPort port(&s);
    port.SetClipRect({0, 0, 5, 5});
    const CMacSuperPort super(&port);
    // CMacNullClip takes no port, so the one to be emptied must be set before the scope opens.
    fManager->MacSetSuperPort(&super);
    {
        CMacNullClip outer;
        EXPECT_TRUE(port.Clip().IsEmpty());
        port.SetClipRect({0, 0, 8, 8}); // someone narrows the clip inside
        {
            // Saves the 8 by 8 clip set just above, while outer still holds the 5 by 5 one.
            CMacNullClip inner;
            NSPlatform::CRaster::FillRect(port, {0, 0, 10, 10});
            EXPECT_EQ(s.GetPixel(1, 1), NSPlatform::SColor{}); // nothing drawn over zero bytes
            // The default fore colour has the same zero value as untouched pixels, so it takes red
            // to show that nothing gets through.
            port.SetForeColor({0xFFFF, 0, 0});
            NSPlatform::CRaster::FillRect(port, {0, 0, 10, 10});
            EXPECT_EQ(s.GetPixel(1, 1), NSPlatform::SColor{});
        }
        EXPECT_EQ(port.Clip(), NSPlatform::CBandRegion(NSPlatform::SPixelRect{0, 0, 8, 8}));
        // Outer must still restore its port's clip when the platform no longer has that port as
        // current.
        NSPlatform::CPort::SetCurrent(nullptr);
    }
    EXPECT_EQ(port.Clip(), NSPlatform::CBandRegion(NSPlatform::SPixelRect{0, 0, 5, 5}));
}

TEST_F(CPortStateTest, UnreadSettingsAreNotAppliedAsValues)
{
    NSPlatform::CSurface s(2, 2, 32);
    NSPlatform::CPort port(&s);
    port.SetPenMode(NSPlatform::EPenMode::kXor);
    port.SetFont(4);
    port.SetTextSize(9);
    NSPlatform::CPort::SetCurrent(&port);
    // Pen mode, font and size are unread in the argument, so the port keeps its own. Colours have
    // no such marker: a new state's fore colour is an ordinary black.
    CMacGrafPortState().SetState(CMacGrafPortState());
    EXPECT_EQ(port.State().penMode, NSPlatform::EPenMode::kXor);
    EXPECT_EQ(port.State().fontNumber, 4);
    EXPECT_EQ(port.State().size, 9);
    EXPECT_EQ(port.State().fore, NSPlatform::SColor{});
}
