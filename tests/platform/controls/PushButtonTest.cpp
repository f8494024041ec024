/*
 * Checks the looks of a push button pixel by pixel: frame, default ring, title and pressed face.
 * Each test starts with one button covering columns 20 to 99 and rows 20 to 39. No test calls
 * Draw: changing the data, title, hilite or activity must repaint the button by itself.
 */
#include "ControlsFixture.h"

#include "platform/controls/CControlLook.h"

#include <array>

using namespace NSPlatform;

class PushButton : public ControlsFixture
{
protected:
    // Not owned here; the window's control list disposes of it.
    CControl* fButton = nullptr;
    void SetUp() override
    {
        ControlsFixture::SetUp();
        fButton = Make(kPushButtonProc, SRect{20, 20, 40, 100}, "OK");
    }
    EControlStatus SetDefault(std::uint8_t flag)
    {
        return fButton->SetData(kControlPushButtonDefaultTag, std::span(&flag, 1));
    }
};

TEST_F(PushButton, TheDefaultFlagIsAOneByteTagThatDrawsTheRing)
{
    const SColor plainEdge = Pixel(21, 30); // the second pixel column of the frame
    // A plain frame is one pixel wide, so column 21 already shows the face. The default ring takes
    // both columns, which makes this pixel the one that tells the two apart.
    EXPECT_EQ(plainEdge, CControlLook::Face());
    EXPECT_EQ(Pixel(20, 30), CControlLook::Frame(true));

    ASSERT_EQ(SetDefault(1), EControlStatus::kOk);
    EXPECT_EQ(Pixel(20, 30), CControlLook::Accent(true)) << "a ring two pixels wide";
    EXPECT_EQ(Pixel(21, 30), CControlLook::Accent(true));
    std::array<std::uint8_t, 1> out{};
    std::size_t size = 0;
    EXPECT_EQ(fButton->GetData(kControlPushButtonDefaultTag, out, size), EControlStatus::kOk);
    EXPECT_EQ(size, 1u);
    EXPECT_EQ(out[0], 1);

    fButton->Deactivate();
    EXPECT_EQ(Pixel(20, 30), CControlLook::Accent(false)) << "inactive default looks faded";
    fButton->Activate();

    ASSERT_EQ(SetDefault(0), EControlStatus::kOk);
    EXPECT_EQ(Pixel(21, 30), plainEdge);
    EXPECT_EQ(fButton->GetDataSize(kControlPushButtonDefaultTag, size), EControlStatus::kOk);
    EXPECT_EQ(size, 1u);

    const std::array<std::uint8_t, 2> two{1, 1};
    // The length is checked before the content: two bytes are refused even though both say 1, and
    // no ring appears.
    EXPECT_EQ(fButton->SetData(kControlPushButtonDefaultTag, two), EControlStatus::kDataSizeWrong);
    EXPECT_EQ(Pixel(21, 30), plainEdge);
}

TEST_F(PushButton, TheTitleIsDrawnInsideTheFace)
{
    bool ink = false;
    // The area starts two pixels inside the bounds, clear of the frame and of a ring.
    for (int y = 22; y < 38; ++y)
        for (int x = 22; x < 98; ++x)
            ink = ink || Pixel(x, y).red < 0x8000;
    EXPECT_TRUE(ink);
    fButton->SetTitle("");
    for (int y = 22; y < 38; ++y)
        for (int x = 22; x < 98; ++x)
            ASSERT_EQ(Pixel(x, y), CControlLook::Face()) << x << "," << y;
}

TEST_F(PushButton, PressingDrawsThePressedFace)
{
    fButton->SetHilite(kControlButtonPart);
    EXPECT_EQ(Pixel(25, 25), CControlLook::PressedFace());
    fButton->SetHilite(0);
    EXPECT_EQ(Pixel(25, 25), CControlLook::Face());
}
