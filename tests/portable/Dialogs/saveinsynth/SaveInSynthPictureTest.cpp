// The save in synth dialog as it is drawn, kept as save-in-synth.png in the
// build folder for looking.

#include "tests/portable/Dialogs/saveinsynth/SaveInSynthFixture.h"
#include "tests/support/BuildPaths.h"

#include "Vostrane/Core/dialogs/CDialogItemInfo.h"
#include "platform/draw/CPngWriter.h"
#include "platform/draw/CSurface.h"
#include "platform/window/CNativeWindow.h"

#include <filesystem>

namespace NSSaveInSynthTest
{
namespace
{

class SaveInSynthPictureTest : public SaveInSynthFixture
{
protected:
    // Each channel within 0x200 of the grey level.
    bool IsGrey(int x, int y, unsigned level) const
    {
        const NSPlatform::SColor c = fDialog->GetNative()->Surface().GetPixel(x, y);
        const auto near = [level](unsigned v) { return v + 0x200 >= level && v <= level + 0x200; };
        return near(c.red) && near(c.green) && near(c.blue);
    }
};

TEST_F(SaveInSynthPictureTest, TheFrameAroundThePopUpsIsSunkenAndThePictureIsWritten)
{
    ConnectWithFlash();
    CDialogSaveInSynth& dialog = Open("Bass");
    dialog.GetLocationPopup().RequestIndex(4);
    Settle();
    dialog.ForcePaint();

    const NSVostrane::CLocalRect frame = dialog.GetDialogItemInfo(8)->fRect;
    const int middle = (frame.fTop + frame.fBottom) / 2;
    // The shadow on the top and left edges, the light on the bottom and
    // right edges.
    EXPECT_TRUE(IsGrey(frame.fLeft, middle, 0xAAAA));
    EXPECT_TRUE(IsGrey((frame.fLeft + frame.fRight) / 2, frame.fTop, 0xAAAA));
    EXPECT_TRUE(IsGrey(frame.fRight - 1, middle, 0xFFFF));
    EXPECT_TRUE(IsGrey((frame.fLeft + frame.fRight) / 2, frame.fBottom - 1, 0xFFFF));
    // Inside the frame, clear of the pop-ups and their labels, the
    // background.
    EXPECT_TRUE(IsGrey(frame.fRight - 4, frame.fTop + 4, dialog.GetBackgroundColor().fRed));

    const std::string path = std::string(NSTestSupport::BinaryDir()) + "/save-in-synth.png";
    NSPlatform::CPngWriter::Write(dialog.GetNative()->Surface(), path);
    EXPECT_TRUE(std::filesystem::exists(path));
}

} // namespace
} // namespace NSSaveInSynthTest
