/*
 * Checks the editor's bitmaps from drawing to use: encoding as BMP and unpacking again, the rules
 * of an image set, the generated images against the built resource file, and loading through a
 * running application. Sample supplies a small image for the encoding, set and application tests.
 * The last test writes it into a resource file of its own, which must be open before the
 * application starts.
 */
#include "Vostrane/Core/files/CMemoryMedia.h"
#include "Vostrane/Core/images/CBMPUtils.h"
#include "Vostrane/Core/images/CBitmap32.h"
#include "Vostrane/Core/images/TBitmapID.h"
#include "platform/resources/CResourceFileImage.h"
#include "platform/resources/CResourceFileWriter.h"
#include "tests/support/BuiltResourceFile.h"
#include "tests/support/CEditorTestApplication.h"
#include "tests/support/CHeadlessDesktopTest.h"
#include "tests/support/CTestResourceFile.h"
#include "tools/editor-bitmaps/CImageSet.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace
{

using namespace NSEditorBitmaps;
using NSVostrane::u8;

std::array<u8, 3> Rgb(NSVostrane::CABCBitmap const& bitmap, int x, int y)
{
    // A pixel takes four bytes and the colour is in the last three, so byte 0 is skipped. Rows are
    // stepped by GetRowBytes, not by the width: pixel (2, 1) starts at one row plus 8 bytes.
    const u8* p = bitmap.GetPixelPtr() + std::size_t(y) * bitmap.GetRowBytes() + 4 * x;
    return {p[1], p[2], p[3]};
}

std::unique_ptr<NSVostrane::CBitmap32> Unpack(std::vector<std::uint8_t> const& bmp)
{
    NSVostrane::CMemoryMedia media(static_cast<NSVostrane::TMediaPos>(bmp.size()));
    media.Write(static_cast<NSVostrane::TMediaPos>(bmp.size()), bmp.data());
    // Writing leaves the position behind the data, so it is set back to the start before the
    // reader runs.
    media.SetPos(0);
    return NSVostrane::CBMPUtils::UnpackBMPTo32Bit(&media);
}

// Three columns (rows padded) and two rows of distinct colours.
CImage Sample()
{
    CImage image(3, 2, SRgb{1, 2, 3});
    image.SetPixel(2, 0, SRgb{0xFF, 0, 0});
    image.SetPixel(0, 1, SRgb{0, 0xFF, 0});
    image.FrameRect(0, 0, 3, 2, SRgb{9, 9, 9});
    // Set after the frame, so the frame cannot cover it. The application test reads this pixel
    // back.
    image.SetPixel(1, 1, SRgb{0x10, 0x20, 0x30});
    return image;
}

TEST(EditorBitmaps, AnImageIsAWellFormed24BitBMP)
{
    const CImage image = Sample();
    const std::vector<std::uint8_t> bmp = image.ToBMP24();
    // The headers take 14 + 40 = 54 bytes. A row of three pixels is 9 bytes, padded to a multiple
    // of 4 as 12, and two rows make 78 bytes in total.
    ASSERT_EQ(bmp.size(), 54u + 2 * 12);
    EXPECT_EQ(bmp[0], 'B');
    EXPECT_EQ(bmp[1], 'M');
    EXPECT_EQ(bmp[28], 24); // bits per pixel
    auto bitmap = Unpack(bmp);
    ASSERT_EQ(bitmap->GetWidth(), 3);
    ASSERT_EQ(bitmap->GetHeight(), 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
        {
            const SRgb c = image.Pixel(x, y);
            EXPECT_EQ(Rgb(*bitmap, x, y), (std::array<u8, 3>{c.r, c.g, c.b})) << x << "," << y;
        }
    EXPECT_THROW(CImage(0, 1), std::invalid_argument);
    EXPECT_THROW(CImage(1, 4097), std::invalid_argument);
}

TEST(EditorBitmaps, EachImageHasOneOwner)
{
    CImageSet set;
    // Added out of order on purpose: the set returns them by type and then by signed id, so CBMP
    // -2 comes before CBMP 300 and VMTB 300 is last. The same id under two types is no clash.
    set.Add("VMTB", 300, "b", Sample());
    set.Add("CBMP", 300, "a", Sample());
    set.Add("CBMP", -2, "c", Sample());
    // The refused images have a type and id already in use, a type the set does not take, and a
    // quote in the name. The count of 3 below shows that none of them was kept.
    EXPECT_THROW(set.Add("CBMP", 300, "again", Sample()), std::invalid_argument);
    EXPECT_THROW(set.Add("PICT", 1, "x", Sample()), std::invalid_argument);
    EXPECT_THROW(set.Add("CBMP", 1, "quote\"", Sample()), std::invalid_argument);
    ASSERT_EQ(set.Images().size(), 3u);
    EXPECT_EQ(set.Images()[0].fName, "c");
    EXPECT_EQ(set.Images()[1].fName, "a");
    EXPECT_EQ(set.Images()[2].fName, "b");
}

TEST(EditorBitmaps, TheGeneratorIsDeterministicAndItsImagesAreInTheResourceFile)
{
    const CImageSet first = MakeAllImages();
    // A second run in the same process has to give the same images in the same order, byte for
    // byte.
    const CImageSet second = MakeAllImages();
    ASSERT_EQ(first.Images().size(), second.Images().size());
    std::string error;
    NSPlatform::CResourceFileImage const* file = NSTestSupport::BuiltResourceImage(&error);
    ASSERT_TRUE(file) << error;
    for (std::size_t i = 0; i < first.Images().size(); ++i)
    {
        SEditorImage const& image = first.Images()[i];
        SCOPED_TRACE(image.fType + " " + std::to_string(image.fId));
        const std::vector<std::uint8_t> bytes = image.fImage.ToBMP24();
        EXPECT_EQ(bytes, second.Images()[i].fImage.ToBMP24());
        auto bitmap = Unpack(bytes);
        EXPECT_EQ(bitmap->GetWidth(), image.fImage.Width());
        EXPECT_EQ(bitmap->GetHeight(), image.fImage.Height());
        auto const* stored = file->Find(NSPlatform::ResourceTypeFromText(image.fType), image.fId);
        ASSERT_NE(stored, nullptr);
        const auto data = file->Data(*stored);
        // A "JPEG" image is stored compressed: as a JPEG stream.
        if (image.fType == "JPEG")
        {
            ASSERT_GE(data.size(), 2u);
            // 0xFF 0xD8 is the marker that opens a JPEG stream. The stored bytes cannot equal the
            // BMP, so the exact comparison is skipped.
            EXPECT_EQ(data[0], 0xFF);
            EXPECT_EQ(data[1], 0xD8);
            continue;
        }
        EXPECT_EQ(std::vector<std::uint8_t>(data.begin(), data.end()), bytes);
    }
}

class EditorTestApplicationTest : public NSTestSupport::CHeadlessDesktopTest
{
protected:
    void SetUp() override
    {
        InstallDesktop();
        NSPlatform::CResourceFileWriter writer;
        writer.Add(NSPlatform::ResourceTypeFromText("VMTB"), 900, "sample", Sample().ToBMP24());
        // The resource file is opened before the application starts and closed only after the
        // application is gone; TearDown undoes the steps of SetUp in reverse.
        fResources.Open(writer.Bytes());
        fApp = NSTestSupport::CRunningTestApplication::Start<NSTestSupport::CEditorTestApplication>(
            "Bitmaps");
    }
    void TearDown() override
    {
        fApp.reset();
        fResources.Close();
        UninstallDesktop();
    }

    NSTestSupport::CTestResourceFile fResources;
    std::unique_ptr<NSTestSupport::CEditorTestApplication> fApp;
};

TEST_F(EditorTestApplicationTest, TheProgramsOwnImagesAreUnpackedOnceAndCached)
{
    const NSVostrane::TBitmapID id(900, 1);
    NSVostrane::CABCBitmap* bitmap = fApp->GetBitmap(nullptr, id);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->GetWidth(), 3);
    EXPECT_EQ(Rgb(*bitmap, 1, 1), (std::array<u8, 3>{0x10, 0x20, 0x30}));
    // The same pointer on the second call shows that the bitmap came from the cache and was not
    // unpacked again.
    EXPECT_EQ(fApp->GetBitmap(nullptr, id), bitmap);
    // Only id 900 was written, so a missing image must throw and not return null.
    EXPECT_ANY_THROW(fApp->GetBitmap(nullptr, NSVostrane::TBitmapID(901, 1)));
}

} // namespace
