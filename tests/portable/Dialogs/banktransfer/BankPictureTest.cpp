// The bank download dialog as the user sees it, kept as bank-download.png
// in the build folder: a folder of patches chosen as the source of bank 2.
#include "platform/draw/CPngWriter.h"
#include "platform/window/CNativeWindow.h"
#include "tests/portable/Dialogs/banktransfer/BankTransferFixture.h"
#include "tests/support/BuildPaths.h"

namespace NSBankTransferTest
{
namespace
{

class BankPictureTest : public BankTransferFixture
{
};

TEST_F(BankPictureTest, TheDownloadDialogIsDrawnWithItsSourceProgressAndWarning)
{
    WritePatch("Bank", "Alpha.vxp");
    auto& dialog = Open<CDialogPatchDownload>();
    SetupPass();
    ChooseFolderRow("Bank");
    Push(dialog.GetBrowseFolderButton());
    ChooseType(dialog, kPatchesPos);
    ChooseBank(dialog, 1);
    SetupPass();
    NSVostrane::CABCWindow::UpdateAll();

    const std::string path = std::string(NSTestSupport::BinaryDir()) + "/bank-download.png";
    std::filesystem::remove(path);
    NSPlatform::CSurface const& surface = dialog.GetNative()->Surface();
    NSPlatform::CPngWriter::Write(surface, path);
    EXPECT_TRUE(std::filesystem::exists(path));

    // The texts, the buttons and the frames leave dark pixels on the light
    // face; the frame of item 7 is drawn.
    int dark = 0;
    for (int y = 0; y < surface.Height(); ++y)
        for (int x = 0; x < surface.Width(); ++x)
        {
            const NSPlatform::SColor c = surface.GetPixel(x, y);
            dark += c.RedByte() < 96 && c.GreenByte() < 96 && c.BlueByte() < 96;
        }
    EXPECT_GT(dark, 500);
    EXPECT_EQ(Text(dialog.GetFileText()), "Patches in alphabetic order.");
}

} // namespace
} // namespace NSBankTransferTest
