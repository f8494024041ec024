// The slot selection dialog with two synths as it is drawn, kept as
// slot-dialog.png in the build folder for looking.

#include "tests/portable/Dialogs/slot/SlotDialogFixture.h"
#include "tests/support/BuildPaths.h"

#include "platform/draw/CPngWriter.h"
#include "platform/draw/CSurface.h"
#include "platform/window/CNativeWindow.h"

#include <filesystem>

namespace NSSlotDialogTest
{
namespace
{

class SlotDialogPictureTest : public SlotDialogFixture
{
protected:
    bool IsBackground(int x, int y) const
    {
        const NSPlatform::SColor c = fDialog->GetNative()->Surface().GetPixel(x, y);
        const NSVostrane::CRGBColor b = fDialog->GetBackgroundColor();
        const auto near = [](unsigned v, unsigned w) { return v + 0x200 >= w && v <= w + 0x200; };
        return near(c.red, b.fRed) && near(c.green, b.fGreen) && near(c.blue, b.fBlue);
    }
    // Pixels of the rectangle that are not the background.
    int Drawn(CLocalRect const& r) const
    {
        int drawn = 0;
        for (int y = r.fTop; y < r.fBottom; ++y)
            for (int x = r.fLeft; x < r.fRight; ++x)
                drawn += !IsBackground(x, y);
        return drawn;
    }
};

TEST_F(SlotDialogPictureTest, TwoSynthsGroupsButtonsAndNamesAreDrawnAndThePictureIsWritten)
{
    Connect();
    ConnectSecond(0);
    TInfo info("New patch", true);
    CDialogSlot& dialog = Open(info);
    dialog.ForcePaint();

    EXPECT_TRUE(IsBackground(4, 4));
    for (unsigned char p = 0; p < 2; ++p)
        for (unsigned char s = 0; s < 4; ++s)
        {
            SCOPED_TRACE(std::to_string(p) + "/" + std::to_string(s));
            // Each slot button shows its circle and caption inside its group.
            EXPECT_GT(Drawn(dialog.GetSlotButton(TPort(p), TSlot(s))->GetRect()), 40);
        }
    // Each slot shows the name of its patch.
    EXPECT_GT(Drawn(dialog.GetPatchName(TPort(0), TSlot(0))->GetRect()), 20);
    EXPECT_GT(Drawn(dialog.GetPatchName(TPort(1), TSlot(3))->GetRect()), 20);
    EXPECT_GT(Drawn(dialog.GetLocalButton().GetRect()), 40);
    EXPECT_GT(Drawn(dialog.GetOKButton().GetRect()), 100);

    const std::string path = std::string(NSTestSupport::BinaryDir()) + "/slot-dialog.png";
    NSPlatform::CPngWriter::Write(dialog.GetNative()->Surface(), path);
    EXPECT_TRUE(std::filesystem::exists(path));
}

} // namespace
} // namespace NSSlotDialogTest
