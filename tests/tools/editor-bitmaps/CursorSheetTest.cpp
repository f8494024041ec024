// Every cursor of the built Q5Edit.rsrc as the editor hands it to the window
// system, laid side by side and enlarged in cursors.png in the build folder:
// black and white where the mask is set, the backdrop where it is clear.

#include "Vostrane/Core/app/CMouse.h"
#include "platform/draw/CPngWriter.h"
#include "platform/draw/CSurface.h"
#include "platform/resources/CResourceFileImage.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/CEditorDesktopTest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace
{

using NSPlatform::SColor;

// Each cursor pixel becomes a kScale x kScale square; the cursors stand
// kGap pixels apart and from the sheet's edges.
constexpr int kScale = 6;
constexpr int kGap = 8;
constexpr int kCell = 16 * kScale;

const SColor kBackdrop = SColor::FromBytes(0x6A, 0x8E, 0xB4);
const SColor kBlack = SColor::FromBytes(0x00, 0x00, 0x00);
const SColor kWhite = SColor::FromBytes(0xFF, 0xFF, 0xFF);
const SColor kHotSpot = SColor::FromBytes(0xE0, 0x20, 0x20);

struct SFileCursor
{
    std::int16_t fId;
    std::span<const std::uint8_t> fBytes; // 16 data words, 16 mask words, hot spot v, h
};

int Word(std::span<const std::uint8_t> bytes, std::size_t at)
{
    return (bytes[at] << 8) | bytes[at + 1];
}

class CursorSheetTest : public NSTestSupport::CEditorDesktopTest
{
protected:
    void SetUp() override
    {
        std::string error;
        fFile = NSTestSupport::BuiltResourceImage(&error);
        ASSERT_TRUE(fFile) << error;
        for (NSPlatform::CResourceFileImage::SEntry const& entry : fFile->Entries())
            if (NSPlatform::ResourceTypeToText(entry.fType) == "CURS")
                fCursors.push_back({entry.fId, fFile->Data(entry)});
        StartEditor();
    }

    void TearDown() override { StopEditor(); }

    NSPlatform::CResourceFileImage const* fFile = nullptr;
    std::vector<SFileCursor> fCursors;
};

// The cursor the window system was given, drawn enlarged with its top-left
// corner at (left, top); a bar under it marks the hot spot's column and one
// to its left the hot spot's row.
void DrawCursor(NSPlatform::CSurface& sheet, NSPlatform::CCursorImages::SCursorImage const& image,
                int left, int top)
{
    for (int row = 0; row < 16; ++row)
        for (int column = 0; column < 16; ++column)
        {
            const int bit = 0x8000 >> column;
            if ((image.mask[row] & bit) == 0)
                continue;
            const SColor colour = (image.data[row] & bit) != 0 ? kBlack : kWhite;
            for (int y = 0; y < kScale; ++y)
                for (int x = 0; x < kScale; ++x)
                    sheet.SetPixel(left + column * kScale + x, top + row * kScale + y, colour);
        }
    for (int i = 0; i < kScale; ++i)
        for (int j = 2; j < kGap - 2; ++j)
        {
            sheet.SetPixel(left + image.hotX * kScale + i, top + kCell + j, kHotSpot);
            sheet.SetPixel(left - j - 1, top + image.hotY * kScale + i, kHotSpot);
        }
}

TEST_F(CursorSheetTest, EveryCursorOfTheFileIsDrawnAsTheWindowSystemGetsIt)
{
    ASSERT_GE(fCursors.size(), 8u);
    const int width = kGap + static_cast<int>(fCursors.size()) * (kCell + kGap);
    const int height = kCell + 2 * kGap;
    NSPlatform::CSurface sheet(width, height, 32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            sheet.SetPixel(x, y, kBackdrop);

    for (std::size_t i = 0; i < fCursors.size(); ++i)
    {
        SFileCursor const& cursor = fCursors[i];
        SCOPED_TRACE("CURS " + std::to_string(cursor.fId));
        ASSERT_EQ(cursor.fBytes.size(), 68u);
        NSVostrane::CMouse::SetArrowShape();
        NSVostrane::CMouse::SetUserShape(cursor.fId);
        ASSERT_EQ(NSVostrane::CMouse::GetCurrentCursorID(), cursor.fId);
        ASSERT_TRUE(fSystem->CursorImage().has_value());
        NSPlatform::CCursorImages::SCursorImage const& image = *fSystem->CursorImage();
        EXPECT_EQ(image.hotY, Word(cursor.fBytes, 64));
        EXPECT_EQ(image.hotX, Word(cursor.fBytes, 66));
        DrawCursor(sheet, image, kGap + static_cast<int>(i) * (kCell + kGap), kGap);
    }
    NSPlatform::CPngWriter::Write(sheet, std::string(NSTestSupport::BinaryDir()) + "/cursors.png");
    EXPECT_GT(std::filesystem::file_size(std::string(NSTestSupport::BinaryDir()) + "/cursors.png"),
              0u);

    // The middle of each enlarged pixel against the file's own words: ink
    // where data and mask are set, white where only the mask is, the
    // backdrop where the mask is clear; every cursor has ink and a clear
    // part.
    for (std::size_t i = 0; i < fCursors.size(); ++i)
    {
        SFileCursor const& cursor = fCursors[i];
        SCOPED_TRACE("CURS " + std::to_string(cursor.fId));
        const int left = kGap + static_cast<int>(i) * (kCell + kGap);
        int ink = 0;
        int clear = 0;
        for (int row = 0; row < 16; ++row)
            for (int column = 0; column < 16; ++column)
            {
                const int bit = 0x8000 >> column;
                const bool data = (Word(cursor.fBytes, 2 * row) & bit) != 0;
                const bool mask = (Word(cursor.fBytes, 32 + 2 * row) & bit) != 0;
                const SColor expected = !mask ? kBackdrop : (data ? kBlack : kWhite);
                ink += mask && data;
                clear += !mask;
                EXPECT_EQ(sheet.GetPixel(left + column * kScale + kScale / 2,
                                         kGap + row * kScale + kScale / 2),
                          expected)
                    << "row " << row << ", column " << column;
            }
        EXPECT_GT(ink, 0) << "no ink";
        EXPECT_GT(clear, 0) << "no transparent part";
    }
}

} // namespace
