// The module icon sheet ("VMTB" 264) as the built Q5Edit.rsrc holds it and
// the module tabs read it: 10 icons of 22 x 22 a row on a 23-pixel grid, as
// tall as the largest type id of the catalogue needs; every toolbar type's
// cell drawn, every other cell the key colour. The sheet is written as
// icon-sheet.png into the build folder for looking.

#include "Vostrane/Core/files/CMemoryMedia.h"
#include "Vostrane/Core/images/CBMPUtils.h"
#include "Vostrane/Core/images/CBitmap32.h"
#include "platform/draw/CPngWriter.h"
#include "platform/draw/CSurface.h"
#include "platform/resources/CResourceFileImage.h"
#include "portable/Modules/ModuleCatalogue.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/BuiltResourceFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{

using NSVostrane::u8;
using TRgb = std::array<u8, 3>;

// Held in the order red, green, blue, the order in which Rgb returns a pixel, so the two compare
// directly.
constexpr TRgb kKey{0xFF, 0x00, 0xFF};
constexpr int kIcon = 22;
// One pixel more than the icon, which leaves a spare column and row between neighbours;
// CellColours does not look at them.
constexpr int kGrid = 23;
constexpr int kPerRow = 10;

class IconSheetTest : public testing::Test
{
protected:
    // A failed ASSERT here keeps the test body from running, so the tests use fSheet without
    // checking it for null.
    void SetUp() override
    {
        std::string error;
        NSPlatform::CResourceFileImage const* file = NSTestSupport::BuiltResourceImage(&error);
        ASSERT_TRUE(file) << error;
        auto const* entry = file->Find(NSPlatform::ResourceTypeFromText("VMTB"), 264);
        ASSERT_NE(entry, nullptr) << "no icon sheet in Q5Edit.rsrc";
        auto data = file->Data(*entry);
        // The media is handed a pointer into this vector, so the vector is declared first and
        // outlives it.
        std::vector<u8> bytes(data.begin(), data.end());
        NSVostrane::CMemoryMedia media(static_cast<NSVostrane::TMediaPos>(bytes.size()),
                                       bytes.data());
        fSheet = NSVostrane::CBMPUtils::UnpackBMPTo32Bit(&media);
        ASSERT_TRUE(fSheet);
    }

    TRgb Rgb(int x, int y) const
    {
        // A pixel takes four bytes, of which the first is skipped. Rows are stepped by
        // GetRowBytes, not by four times the width, so padding at the end of a row does no harm.
        const u8* p = fSheet->GetPixelPtr() + std::size_t(y) * fSheet->GetRowBytes() + 4 * x;
        return {p[1], p[2], p[3]};
    }

    // The colours of the type's cell at (23 x (t mod 10), 23 x (t div 10)).
    std::set<TRgb> CellColours(int type) const
    {
        std::set<TRgb> colours;
        // Type 97 has column 7 and row 9, so its cell starts at (161, 207); type 208 has column 8
        // and row 20 and starts at (184, 460). Nothing checks the bounds: the caller must pass a
        // type whose row the sheet has.
        const int left = kGrid * (type % kPerRow);
        const int top = kGrid * (type / kPerRow);
        for (int y = top; y < top + kIcon; ++y)
            for (int x = left; x < left + kIcon; ++x)
                colours.insert(Rgb(x, y));
        return colours;
    }

    std::unique_ptr<NSVostrane::CBitmap32> fSheet;
};

// Gives 0 when the catalogue has no toolbar type, which the size test then rejects, as it asks for
// more than 200.
int LargestToolbarType()
{
    int largest = 0;
    for (SModuleTypeEntry const& entry : ModuleCatalogue::Types())
        if (entry.category != SModuleTypeEntry::kNone)
            largest = std::max(largest, int(entry.type));
    return largest;
}

// An id the catalogue lacks and an entry of category kNone both count as no toolbar type, so both
// must leave their cell blank.
bool IsToolbarType(int type)
{
    SModuleTypeEntry const* entry = ModuleCatalogue::FindType(static_cast<unsigned>(type));
    return entry != nullptr && entry->category != SModuleTypeEntry::kNone;
}

TEST_F(IconSheetTest, IsTenIconsWideAndTallEnoughForTheLargestTypeId)
{
    EXPECT_EQ(fSheet->GetWidth(), kPerRow * kGrid);
    EXPECT_EQ(fSheet->GetWidth(), 230);
    const int largest = LargestToolbarType();
    ASSERT_GT(largest, 200);
    // With 208 as the largest id the last row is 20. The sheet then needs at least 23 * 20 + 22 =
    // 482 lines, and must stay below 23 * 22 = 506, so that no whole unused row follows.
    EXPECT_GE(fSheet->GetHeight(), kGrid * (largest / kPerRow) + kIcon);
    EXPECT_LT(fSheet->GetHeight(), kGrid * (largest / kPerRow + 2));
}

// A few types by name, each in its category's colour with a glyph (more than
// the colour, the frame and the key); ids the catalogue does not have show
// only the key.
TEST_F(IconSheetTest, AToolbarTypesCellIsDrawnAndAnUnusedIdsCellIsTheKey)
{
    struct SCase
    {
        int fType;
        bool fDrawn;
        char const* fWhat;
    };
    const SCase cases[] = {
        {4, true, "Out2, first cell row"},     {97, true, "OscA2, column 7"},
        {126, true, "the name bar"},           {208, true, "the largest id, last row"},
        {199, true, "MonoKeyboard, column 9"}, {0, false, "id 0"},
        {2, false, "an id between types"},     {209, false, "past the largest id"},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.fWhat);
        // The cases rest on the catalogue, so a changed catalogue stops the test here instead of
        // being reported as a wrong drawing.
        ASSERT_EQ(IsToolbarType(c.fType), c.fDrawn) << "the catalogue changed";
        const std::set<TRgb> colours = CellColours(c.fType);
        if (c.fDrawn)
        {
            // The icon has to cover its whole 22 x 22 cell: a single pixel of key colour left in a
            // corner fails.
            EXPECT_EQ(colours.count(kKey), 0u);
            EXPECT_GE(colours.size(), 3u) << "frame, colour and glyph";
            const int left = kGrid * (c.fType % kPerRow);
            const int top = kGrid * (c.fType / kPerRow);
            SModuleTypeEntry const* entry = ModuleCatalogue::FindType(unsigned(c.fType));
            SCategoryInfo const& category = ModuleCatalogue::Categories()[entry->category];
            // The pixel two in from the corner shows the category colour. The shift by 8 keeps the
            // high byte of each component, as 0xFFFF becomes 0xFF.
            EXPECT_EQ(Rgb(left + 2, top + 2), (TRgb{u8(category.red >> 8), u8(category.green >> 8),
                                                    u8(category.blue >> 8)}));
        }
        else
        {
            EXPECT_EQ(colours, std::set<TRgb>{kKey});
        }
    }
}

TEST_F(IconSheetTest, EveryToolbarTypeHasAnIconAndNothingElseIsDrawn)
{
    // A height of 483 gives 21 rows, so the loop covers the ids 0 to 209.
    const int rows = fSheet->GetHeight() / kGrid;
    int drawn = 0;
    for (int type = 0; type < rows * kPerRow; ++type)
    {
        SCOPED_TRACE(type);
        const std::set<TRgb> colours = CellColours(type);
        if (IsToolbarType(type))
        {
            EXPECT_EQ(colours.count(kKey), 0u);
            ++drawn;
        }
        else
        {
            EXPECT_EQ(colours, std::set<TRgb>{kKey});
        }
    }
    // Without this an empty catalogue and a sheet of nothing but key colour would pass.
    EXPECT_GT(drawn, 150);

    // The checks above do not end the test when they fail, so the picture is written for a faulty
    // sheet too.
    NSPlatform::CSurface picture(fSheet->GetWidth(), fSheet->GetHeight(), 32);
    for (int y = 0; y < fSheet->GetHeight(); ++y)
        for (int x = 0; x < fSheet->GetWidth(); ++x)
        {
            const TRgb c = Rgb(x, y);
            picture.SetPixel(x, y, NSPlatform::SColor::FromBytes(c[0], c[1], c[2]));
        }
    const std::string path = std::string(NSTestSupport::BinaryDir()) + "/icon-sheet.png";
    NSPlatform::CPngWriter::Write(picture, path);
    // file_size throws when the file does not exist, so a write that made no file fails here as
    // well.
    EXPECT_GT(std::filesystem::file_size(path), 0u);
}

} // namespace
