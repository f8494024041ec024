// Images through the application: the bitmap cache behind drawing by id,
// its flush on a screen change, "BMP " and "VCOL" resources.
#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/draw/CGraphicManager.h"
#include "Vostrane/Core/draw/CPalette.h"
#include "Vostrane/Core/images/CABCBitmap.h"
#include "Vostrane/Core/images/CBitmap1.h"
#include "Vostrane/Core/images/CBitmap32.h"
#include "Vostrane/Core/images/CBitmapCache.h"
#include "Vostrane/Core/images/CBitmapSequence.h"
#include "Vostrane/Core/images/CTransparentBitmap.h"
#include "Vostrane/Core/images/TBitmapID.h"
#include "Vostrane/Core/support/Exceptions.h"
#include "platform/clock/CHeadlessClock.h"
#include "platform/draw/CPort.h"
#include "platform/draw/CScreens.h"
#include "platform/resources/CResourceFileImage.h"
#include "platform/resources/CResourceFileWriter.h"
#include "platform/resources/CResourceManager.h"
#include "platform/window/headless/CHeadlessWindowSystem.h"
#include "tests/support/CHeadlessDesktopTest.h"
#include "tests/support/CTestResourceFile.h"

#include "ImageFixtures.h"

#include <gtest/gtest.h>

using namespace NSVostrane;
using namespace NSImageFixtures;

namespace
{

// Gives each test a headless desktop, a resource file built in memory and a running application.
class ApplicationImagesTest : public NSTestSupport::CHeadlessDesktopTest
{
protected:
    void SetUp() override
    {
        InstallDesktop();

        // Resources: a 4 x 2 JPEG (id 130), a BMP strip, a colour table.
        fJPEG = CompressPattern(4, 2);
        // Each colour takes three bytes and the first belongs to entry 5, so entry e starts at (e
        // - 5) * 3. Entries 5 to 240 fill 236 * 3 = 708 bytes, and entry 240 starts at 705.
        Bytes vcol(708, 0);
        vcol[0] = 0xFF;
        vcol[1] = 0x01;
        vcol[705] = 0x80; // entry 240: the last colour's red
        NSPlatform::CResourceFileWriter writer;
        // The text is a four-character resource type, so "BMP " needs its trailing space.
        const auto add = [&](const char* type, s16 id, const Bytes& data)
        { EXPECT_TRUE(writer.Add(NSPlatform::ResourceTypeFromText(type), id, "", data)); };
        add("JPEG", 130, fJPEG);
        add("JPEG", 131, Bytes(40, 0x42)); // corrupt
        // Blue, red, blue, with the bottom-left pixel (the key) blue.
        add("BMP ", 200, BMP(3, 1, {0xFF, 0, 0, 0, 0, 0xFF, 0xFF, 0, 0}));
        add("VCOL", 300, vcol);
        // One whole colour and a stray byte, too short to make a second colour.
        add("VCOL", 301, Bytes{0x10, 0x20, 0x30, 0x40});
        fResources.Open(writer.Bytes());

        CApplicationStartupInfo info("Test", CApplication::GetFileSpecForCurrentApplication());
        fApp = std::make_unique<CApplication>(&info);
        fApp->Initialize();
    }

    void TearDown() override
    {
        // Taken down in the reverse order of SetUp(): the application goes while its resources and
        // the desktop still exist.
        fApp.reset();
        fResources.Close();
        UninstallDesktop();
    }

    NSTestSupport::CTestResourceFile fResources;
    Bytes fJPEG;
    std::unique_ptr<CApplication> fApp;
};

} // namespace

TEST_F(ApplicationImagesTest, CachedBitmapIsLoadedOnceAndKeyedByTheWholeID)
{
    CABCBitmap* bitmap = CABCCanvas::GetCachedBitmap(TBitmapID(130));
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->GetBitDepth(), 32);
    EXPECT_EQ(bitmap->GetWidth(), 4);
    // The same pointer shows that the second request was answered from the cache.
    EXPECT_EQ(CABCCanvas::GetCachedBitmap(TBitmapID(130)), bitmap);
    EXPECT_EQ(fApp->GetBitmapCache()->CountItems(), 1u);
    // Only the low 16 bits name the resource.
    EXPECT_NE(CABCCanvas::GetCachedBitmap(TBitmapID(0x10000 + 130)), bitmap);
    // The larger ID names the same resource but gets its own entry, so the cache must compare the
    // whole ID.
    EXPECT_EQ(fApp->GetBitmapCache()->CountItems(), 2u);

    s16 width = 0, height = 0;
    CABCCanvas::GetBitmapSize(TBitmapID(130), &width, &height);
    EXPECT_EQ(width, 4);
    EXPECT_EQ(height, 2);

    CABCCanvas::FlushBitmap(TBitmapID(130));
    EXPECT_EQ(fApp->GetBitmapCache()->Find(TBitmapID(130)), nullptr);
    // TouchBitmap() brings the flushed image back into the cache without handing out a pointer.
    CABCCanvas::TouchBitmap(TBitmapID(130));
    EXPECT_NE(fApp->GetBitmapCache()->Find(TBitmapID(130)), nullptr);
}

TEST_F(ApplicationImagesTest, MissingAndCorruptImagesPassOutAndRegisterNothing)
{
    EXPECT_THROW(CABCCanvas::GetCachedBitmap(TBitmapID(999)), XNotFound);
    EXPECT_THROW(CABCCanvas::GetCachedBitmap(TBitmapID(131)), XBadFormat);
    s16 width = 0, height = 0;
    EXPECT_THROW(CABCCanvas::GetBitmapSize(TBitmapID(131), &width, &height), XBadFormat);
    // Neither failure may leave an entry behind, or a later request would find a bitmap that was
    // never loaded.
    EXPECT_EQ(fApp->GetBitmapCache()->CountItems(), 0u);

    // Drawing by id swallows the failure and draws nothing.
    CBitmap32 canvas(4, 2);
    canvas.Erase(CRGBColor::kRed);
    canvas.DrawBitmap(0, 0, TBitmapID(131));
    canvas.DrawBitmap(0, 0, TBitmapID(999), 0, 0, 2, 2);
    // In a 32-bit pixel byte 1 is red and byte 2 is green, so the first pixel still has the red it
    // was erased to.
    EXPECT_EQ(canvas.GetPixelPtr()[1], 0xFF);
    EXPECT_EQ(canvas.GetPixelPtr()[2], 0x00);
}

TEST_F(ApplicationImagesTest, DrawingByIDCopiesTheCachedBitmap)
{
    const SRGBImage reference = Reference(fJPEG);
    CBitmap32 canvas(4, 2);
    canvas.DrawBitmap(0, 0, TBitmapID(130));
    // Points at the fourth pixel of the second row. The reference is packed without row padding at
    // three bytes a pixel, so the same pixel is number 4 + 3 there.
    const u8* p = canvas.GetPixelPtr() + canvas.GetRowBytes() + 4 * 3;
    EXPECT_EQ(p[1], reference.rgb[(4 + 3) * 3]);
    EXPECT_EQ(p[3], reference.rgb[(4 + 3) * 3 + 2]);

    // Frame 1 of a two-frame sequence over the 4-pixel image: x 2, width 1.
    CBitmap32 frame(1, 2);
    const CBitmapSequence sequence(TBitmapID(130), 2);
    frame.DrawBitmapSequence(0, 0, &sequence, 1);
    // The frame begins at x = 2 of the image, so its first pixel matches the reference's third.
    EXPECT_EQ(frame.GetPixelPtr()[1], reference.rgb[2 * 3]);
}

TEST_F(ApplicationImagesTest, ScreenChangeEmptiesTheCacheAndDecodesForTheNewTarget)
{
    CABCCanvas::GetCachedBitmap(TBitmapID(130));
    ASSERT_EQ(fApp->GetBitmapCache()->CountItems(), 1u);

    NSPlatform::CScreens::SetDepth(0, 16);
    // The cache is not emptied by the depth change itself but by the next poll, reached here
    // through Idle() and further down by a direct call.
    fApp->Idle(); // polls the seed
    EXPECT_EQ(fApp->GetBitmapCache()->CountItems(), 0u);
    EXPECT_EQ(CGraphicManager::gGraphicMgr->GetBitmapDestForMainScreen()->GetBitDepth(), 16);
    // The same ID now decodes to the new depth; an old cached bitmap would still have 32 bits.
    EXPECT_EQ(CABCCanvas::GetCachedBitmap(TBitmapID(130))->GetBitDepth(), 16);

    NSPlatform::CScreens::SetDepth(0, 8);
    CGraphicManager::gGraphicMgr->MacPollForSeedChange();
    EXPECT_EQ(fApp->GetBitmapCache()->CountItems(), 0u);
    EXPECT_EQ(CABCCanvas::GetCachedBitmap(TBitmapID(130))->GetBitDepth(), 8);

    // No change, no flush.
    CGraphicManager::gGraphicMgr->MacPollForSeedChange();
    // The one entry is the 8-bit bitmap fetched just before the poll.
    EXPECT_EQ(fApp->GetBitmapCache()->CountItems(), 1u);
}

TEST_F(ApplicationImagesTest, TransparentBitmapFromABMPResource)
{
    const CTransparentBitmap t(200);
    ASSERT_EQ(t.GetWidth(), 3);
    const u8* mask = t.GetMask()->GetPixelPtr();
    // The mask has one bit per pixel, leftmost in the high bit, so the middle of three pixels is
    // 0100 0000. The blue pixels match the key and stay clear.
    EXPECT_EQ(mask[0], 0x40); // only the red middle pixel is drawn
    EXPECT_THROW(CTransparentBitmap(201), XNotFound);
}

TEST_F(ApplicationImagesTest, TransparentBitmapByID)
{
    const CTransparentBitmap t(TBitmapID(130), 1, 0, 2, 2);
    EXPECT_EQ(t.GetWidth(), 2);
    const CABCBitmap* cached = fApp->GetBitmapCache()->Find(TBitmapID(130));
    ASSERT_NE(cached, nullptr);
    // The copy starts at x = 1, so its first pixel equals the cached second pixel; 4 + 1 is that
    // pixel's red byte.
    EXPECT_EQ(t.GetBitmap()->GetPixelPtr()[1], cached->GetPixelPtr()[4 + 1]);

    // A bitmap that cannot be had: the image is one colour, the mask empty.
    const CTransparentBitmap missing(TBitmapID(999), 0, 0, 3, 2);
    // The image is three pixels wide, so the first mask byte of each row covers it all.
    for (int y = 0; y < 2; ++y)
        EXPECT_EQ(missing.GetMask()->GetPixelPtr()[y * missing.GetMask()->GetRowBytes()], 0);
    CBitmap32 canvas(3, 2);
    canvas.Erase(CRGBColor::kRed);
    canvas.DrawTransparentBitmap(0, 0, &missing);
    canvas.DrawTransparentBitmap(0, 0, TBitmapID(999), 0, 0, 3, 2);
    EXPECT_EQ(canvas.GetPixelPtr()[1], 0xFF);
    EXPECT_EQ(canvas.GetPixelPtr()[2], 0x00);
    // Without a source rectangle the missing image is reported, whereas the call with one draws
    // nothing and returns.
    EXPECT_THROW(canvas.DrawTransparentBitmap(0, 0, TBitmapID(999)), XNotFound);
}

TEST_F(ApplicationImagesTest, ColourTableResources)
{
    const auto palette = CPalette::LoadVostraneVCOL(300);
    EXPECT_TRUE(palette->GetColor(0).IsEqual(CRGBColor::kWhite));
    // A byte of 0xFF gives 0xFF00, not 0xFFFF.
    EXPECT_TRUE(palette->GetColor(5).IsEqual(CRGBColor(0xFF00, 0x0100, 0)));
    // The single byte 0x80 at offset 705 becomes the high byte of the red component.
    EXPECT_TRUE(palette->GetColor(240).IsEqual(CRGBColor(0x8000, 0, 0)));
    // Entry 241 would start at offset 708, just past the table, so its grey does not come from the
    // resource.
    EXPECT_TRUE(palette->GetColor(241).IsEqual(CRGBColor(0xEEEE, 0xEEEE, 0xEEEE)));

    // A shorter table: the colours beyond its end are black.
    const auto shorter = CPalette::LoadVostraneVCOL(301);
    // The three bytes 10, 20, 30 fill entry 5. The fourth does not become the red of entry 6,
    // which is black.
    EXPECT_TRUE(shorter->GetColor(5).IsEqual(CRGBColor(0x1000, 0x2000, 0x3000)));
    EXPECT_TRUE(shorter->GetColor(6).IsEqual(CRGBColor()));

    EXPECT_THROW(CPalette::LoadVostraneVCOL(399), XNotFound);
}
