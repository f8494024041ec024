// A patch page as it is drawn: bank 1 open, two of its entries selected;
// kept as flash-list.png in the build folder for looking.

#include "tests/portable/Dialogs/Browser/FlashListFixture.h"
#include "tests/support/BuildPaths.h"

#include "platform/draw/CPngWriter.h"
#include "platform/draw/CSurface.h"
#include "platform/window/CNativeWindow.h"

#include <filesystem>

namespace NSFlashListTest
{
namespace
{

class FlashListPictureTest : public FlashListFixture
{
protected:
    bool IsBlack(int x, int y) const
    {
        const NSPlatform::SColor c = fWindow->GetNative()->Surface().GetPixel(x, y);
        return c.red < 0x100 && c.green < 0x100 && c.blue < 0x100;
    }
    bool IsWhite(int x, int y) const
    {
        const NSPlatform::SColor c = fWindow->GetNative()->Surface().GetPixel(x, y);
        return c.red >= 0xFF00 && c.green >= 0xFF00 && c.blue >= 0xFF00;
    }
};

TEST_F(FlashListPictureTest, APatchPageWithAnOpenBankAndASelectionIsWrittenToFlashListPng)
{
    ConnectWithFlash();
    CFlashListView& list = List(kPatch);
    NSPlatform::SInputEvent in;
    in.type = NSPlatform::SInputEvent::EType::kModifiers;
    in.modifiers = NSPlatform::kInputAlt;
    fSystem->Script(in);
    Pump();
    list.ItemClicked(&RowOf(list, "1-1 : Strings"));
    list.ItemClicked(&RowOf(list, "1-10 : Lead"));
    in.modifiers = 0;
    fSystem->Script(in);
    Pump();
    List(kPerformance); // the second page, below
    fBackdrop->Invalidate(false);
    Settle();

    // Row by row: the selected captions boxed in black from 24 pixels right
    // and 3 down of the row's corner, the others on white.
    const std::pair<const char*, bool> rows[] = {
        {"Bank 1", false},     {"1-1 : Strings", true}, {"1-5 : Bass", false},
        {"1-10 : Lead", true}, {"Bank 2", false},
    };
    for (auto const& [caption, selected] : rows)
    {
        SCOPED_TRACE(caption);
        const CLocalRect r = RowOf(list, caption).GetRect();
        EXPECT_EQ(IsBlack(r.fLeft + 24, r.fTop + 3), selected);
        EXPECT_EQ(IsWhite(r.fLeft + 24, r.fTop + 3), !selected);
        EXPECT_TRUE(IsWhite(r.fLeft + 24, r.fTop + 2)) << "above the box";
        EXPECT_TRUE(IsWhite(r.fLeft + 3, r.fTop + 8)) << "left of the icon";
        int drawn = 0;
        for (int y = 1; y < 17; ++y)
            for (int x = 4; x < 20; ++x)
                drawn += !IsWhite(r.fLeft + x, r.fTop + y);
        EXPECT_GT(drawn, 40) << "the icon";
    }
    const std::string path = std::string(NSTestSupport::BinaryDir()) + "/flash-list.png";
    NSPlatform::CPngWriter::Write(fWindow->GetNative()->Surface(), path);
    EXPECT_TRUE(std::filesystem::exists(path));
}

} // namespace
} // namespace NSFlashListTest
