// The browser as it is drawn, its disk page on a folder of patch documents
// and its patch bank page on the simulated instrument's flash: kept as
// browser-disk.png and browser-flash.png in the build folder for looking.

#include "tests/portable/Dialogs/Browser/FlashListFixture.h"
#include "tests/portable/Dialogs/Browser/window/BrowserFixture.h"
#include "tests/support/BuildPaths.h"

#include "Vostrane/Core/windows/CWindowTogglerEx.h"
#include "gui/toolbar/CTabView.h"
#include "platform/draw/CPngWriter.h"
#include "platform/draw/CSurface.h"
#include "platform/window/CNativeWindow.h"
#include "portable/Dialogs/Browser/CBrowser.h"
#include "portable/Dialogs/Browser/CHardDriveView.h"
#include "portable/File/CPrefManager.h"

#include <filesystem>

namespace NSFlashListTest
{
namespace
{

using TToggler = NSVostrane::CWindowTogglerEx<CBrowser>;

class BrowserPictureTest : public FlashListFixture
{
protected:
    void SetUp() override
    {
        FlashListFixture::SetUp();
        NSBrowserTest::RegisterDocumentTypes();
        std::filesystem::create_directory(fFolder.File("Banks"));
        fPrefs = std::make_unique<CPrefManager>();
        fPrefs->fData.fBrowserFolder = fFolder.Path();
        CPrefManager::gPrefManager = fPrefs.get();
    }

    void TearDown() override
    {
        if (CBrowser* browser = TToggler::GetFloater())
            CABCWindow::Take(browser).reset();
        CPrefManager::gPrefManager = nullptr;
        fPrefs.reset();
        FlashListFixture::TearDown();
        NSBrowserTest::ForgetDocumentTypes();
    }

    CBrowser& Browser()
    {
        TToggler::Open();
        CBrowser& browser = *TToggler::GetFloater();
        Draw(browser);
        return browser;
    }

    void Draw(CBrowser& browser)
    {
        fApp->ForceSetup();
        browser.Invalidate();
        browser.ForcePaint();
    }

    static NSPlatform::SColor Pixel(CBrowser const& browser, int x, int y)
    {
        return browser.GetNative()->Surface().GetPixel(x, y);
    }

    static void Keep(CBrowser const& browser, const char* name)
    {
        const std::string path = std::string(NSTestSupport::BinaryDir()) + "/" + name;
        NSPlatform::CPngWriter::Write(browser.GetNative()->Surface(), path);
        EXPECT_TRUE(std::filesystem::exists(path));
    }

    // Pixels of a row's icon that are not white.
    static int IconPixels(CBrowser const& browser, CLVItemView const& row)
    {
        const CLocalRect r = row.GetRect();
        int drawn = 0;
        for (int y = 1; y < 17; ++y)
            for (int x = 4; x < 20; ++x)
            {
                const NSPlatform::SColor c = Pixel(browser, r.fLeft + x, r.fTop + y);
                drawn += !(c.red >= 0xFF00 && c.green >= 0xFF00 && c.blue >= 0xFF00);
            }
        return drawn;
    }

    std::unique_ptr<CPrefManager> fPrefs;
};

TEST_F(BrowserPictureTest, TheDiskAndPatchBankPagesAreWrittenToPngFiles)
{
    ConnectWithFlash();
    CBrowser& browser = Browser();
    CHardDriveView& disk = browser.GetPages().GetDiskPage().GetList();
    ASSERT_GE(disk.GetNumberOfItems(), 5u) << "the folder and the four slot documents";
    EXPECT_EQ(disk.GetItem(0)->GetCaption(), "Banks");

    // The bar: white along its top, its three bottom lines grey, black and
    // white, the light line right of the tabs 18 below the top.
    const CLocalRect bar = browser.GetBar().GetRect();
    const int x = browser.GetBar().GetTabBar().GetRect().fRight + 5;
    const NSPlatform::SColor white{0xFFFF, 0xFFFF, 0xFFFF};
    const NSPlatform::SColor black{0, 0, 0};
    EXPECT_EQ(Pixel(browser, x, bar.fTop), white);
    EXPECT_EQ(Pixel(browser, x, bar.fBottom - 2), black);
    EXPECT_EQ(Pixel(browser, x, bar.fBottom - 1), white);
    EXPECT_NE(Pixel(browser, x, bar.fBottom - 3), Pixel(browser, x, bar.fBottom - 4));
    EXPECT_NE(Pixel(browser, x, bar.fTop + 18), Pixel(browser, x, bar.fTop + 17));
    // Each disk row with its icon.
    for (std::size_t i = 0; i < 5; ++i)
    {
        SCOPED_TRACE(disk.GetItem(i)->GetCaption());
        EXPECT_GT(IconPixels(browser, *disk.GetItem(i)->GetView()), 40);
    }
    Keep(browser, "browser-disk.png");

    // The patch banks' tab asked for, as its click asks.
    browser.GetBar().GetTabBar().TabClicked(2);
    Pump(2);
    Settle();
    CFlashListView& patches = browser.GetPages().GetPatchPage().GetList();
    ASSERT_EQ(browser.GetPages().GetSelectedSubView(), &browser.GetPages().GetPatchPage());
    ASSERT_GE(patches.GetNumberOfItems(), 1u);
    Draw(browser);
    EXPECT_EQ(patches.GetItem(0)->GetCaption(), "Bank 1");
    EXPECT_GT(IconPixels(browser, *patches.GetItem(0)->GetView()), 40);
    Keep(browser, "browser-flash.png");
}

} // namespace
} // namespace NSFlashListTest
