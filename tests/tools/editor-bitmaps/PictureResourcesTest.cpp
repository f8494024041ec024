// Every picture and cursor the editor reads by type and id, checked in the
// built Q5Edit.rsrc: each is there, in the format its reader takes, as large
// as its reader draws it and cut into the cells its reader copies; and the
// file holds no picture or cursor that the table does not name. A failure
// names the type and id of its row. The module panels' background pictures
// ("CBMP" under each catalogue type's bitmap id) have their own check beside
// the panels' drawing.

#include "Vostrane/Core/alerts/CAlertScript.h"
#include "Vostrane/Core/app/CLowLevelApplication.h"
#include "Vostrane/Core/files/CMemoryMedia.h"
#include "Vostrane/Core/images/CBMPUtils.h"
#include "Vostrane/Core/images/CBitmap32.h"
#include "Vostrane/Core/images/CJPEGDecoder.h"
#include "Vostrane/Core/views/CIconView.h"
#include "platform/draw/CPort.h"
#include "platform/draw/CSurface.h"
#include "platform/draw/CThemeParts.h"
#include "platform/resources/CResourceFileImage.h"
#include "platform/resources/CResourceFileWriter.h"
#include "platform/resources/CResourceManager.h"
#include "portable/Modules/ModuleCatalogue.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/BuiltResourceFile.h"
#include "tools/editor-bitmaps/CImage.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace
{

using NSVostrane::u8;

// How the reader uses the picture.
enum class EKind
{
    // A BMP copied as it is, or read pixel by pixel.
    kOpaque,
    // A BMP copied with its key colour transparent. The copy takes the key
    // from the bottom-left pixel of the part it copies, so every cell holds
    // the families' key (magenta) there and shows something besides.
    kKeyed,
    // A JPEG, decoded by the framework.
    kJpeg,
    // A 16 x 16 cursor.
    kCursor
};

// The cells a reader cuts the picture into: equal parts, no two alike.
struct SGrid
{
    // The defaults make the whole picture one cell. CheckPicture divides by both numbers, so
    // neither may be zero.
    int fColumns = 1;
    int fRows = 1;
};

// One row of the table that the tests below hold against the file. Type and id together must be
// unique. The width and height are those of the whole picture, not of a cell, and must divide
// evenly by the grid; for a cursor they are not consulted, as CheckCursor looks at the bytes
// alone.
struct SPicture
{
    char const* fType;
    int fId;
    EKind fKind;
    int fWidth;
    int fHeight;
    SGrid fGrid;
    // Goes into the failure messages and is not checked.
    char const* fReader;
};

constexpr SGrid kOne{};
constexpr SGrid kConnector{2, 1};   // free, then lying in a cable tree
constexpr SGrid kKnobLayers{10, 1}; // mask, plain knob, eight morph groups
constexpr SGrid kZoomFaces{3, 1};   // one column a zoom level

// The table is held against the file in both directions, so a picture added to or taken from the
// file needs its row changed too. Sizes written as products show the cells: 64 * 29 is 1856 pixels
// for 64 knob positions of 29 each. The order of the rows does not matter. A picture that is some
// catalogue type's panel background must not stand here, because the count in the last check of
// the file leaves those out.
constexpr SPicture kPictures[] = {
    {"CURS", 128, EKind::kCursor, 16, 16, kOne, "cable drag: no connection"},
    {"CURS", 129, EKind::kCursor, 16, 16, kOne, "cable drag: a connection"},
    {"CURS", 130, EKind::kCursor, 16, 16, kOne, "cable drag: removal"},
    {"CURS", 131, EKind::kCursor, 16, 16, kOne, "cable drag: a moved end"},
    {"CURS", 133, EKind::kCursor, 16, 16, kOne, "patch window splitter"},
    {"CURS", 134, EKind::kCursor, 16, 16, kOne, "clipboard drag: a copy"},
    {"CURS", 135, EKind::kCursor, 16, 16, kOne, "clipboard and cable drags off the canvas"},
    {"CURS", 136, EKind::kCursor, 16, 16, kOne, "knob drag over no target"},

    {"CBMP", 199, EKind::kOpaque, 230, 23, kKnobLayers, "big knob"},
    {"CBMP", 200, EKind::kOpaque, 64 * 29, 30, SGrid{64, 1}, "knob positions"},
    {"CBMP", 204, EKind::kOpaque, 190, 19, kKnobLayers, "small knob"},
    {"CBMP", 205, EKind::kOpaque, 210, 21, kKnobLayers, "medium knob"},
    {"CBMP", 216, EKind::kOpaque, 11, 5, kOne, "slider handle"},
    {"CBMP", 223, EKind::kOpaque, 12 * 12 + 11, 49, kOne, "slider rail"},
    {"CBMP", 395, EKind::kOpaque, 256, 9 * 15, kOne, "hand-built drum panel background"},
    {"CBMP", 531, EKind::kKeyed, 11, 5, kOne, "reset strip lit"},
    {"CBMP", 532, EKind::kKeyed, 11, 5, kOne, "reset strip unlit"},
    {"CBMP", 874, EKind::kOpaque, 33, 87, kZoomFaces, "note slider"},
    {"CBMP", 877, EKind::kOpaque, 33, 91, kZoomFaces, "note sequencer zoom"},

    {"JPEG", 220, EKind::kJpeg, 11, 5, kOne, "reset strip unlit, in place of CBMP 532"},
    {"JPEG", 221, EKind::kJpeg, 11, 5, kOne, "reset strip lit, in place of CBMP 531"},
    {"JPEG", 254, EKind::kJpeg, 200, 200, kOne, "canvas tile"},

    {"cicn", 1000, EKind::kKeyed, 16, 16, kOne, "flash list: patch"},
    {"cicn", 1001, EKind::kKeyed, 16, 16, kOne, "flash list: bank with entries, closed"},
    {"cicn", 1002, EKind::kKeyed, 16, 16, kOne, "flash list: performance"},
    {"cicn", 1003, EKind::kKeyed, 16, 16, kOne, "flash list: the open bank"},
    {"cicn", 1004, EKind::kKeyed, 16, 16, kOne, "flash list: empty bank"},

    {"VMTB", 188, EKind::kOpaque, 12, 12, kOne, "split up"},
    {"VMTB", 189, EKind::kOpaque, 12, 12, kOne, "split down"},
    {"VMTB", 190, EKind::kOpaque, 12, 12, kOne, "split left"},
    {"VMTB", 191, EKind::kOpaque, 12, 12, kOne, "split right"},
    {"VMTB", 192, EKind::kOpaque, 12, 12, kOne, "split restore left-right"},
    {"VMTB", 193, EKind::kOpaque, 12, 12, kOne, "split restore up-down"},
    {"VMTB", 208, EKind::kOpaque, 22, 11, kConnector, "audio output"},
    {"VMTB", 209, EKind::kKeyed, 22, 11, kConnector, "audio input"},
    {"VMTB", 212, EKind::kOpaque, 7, 7, kOne, "green light lit"},
    {"VMTB", 217, EKind::kOpaque, 7, 7, kOne, "green light unlit"},
    {"VMTB", 218, EKind::kOpaque, 22, 11, kConnector, "logic output"},
    {"VMTB", 219, EKind::kOpaque, 22, 11, kConnector, "control output"},
    {"VMTB", 224, EKind::kKeyed, 22, 11, kConnector, "logic input"},
    {"VMTB", 225, EKind::kKeyed, 22, 11, kConnector, "control input"},
    {"VMTB", 234, EKind::kOpaque, 12, 6, kOne, "sequencer light unlit"},
    {"VMTB", 264, EKind::kOpaque, 230, 23 * 21, kOne, "module icon sheet"},
    {"VMTB", 274, EKind::kOpaque, 676, 32, kOne, "virtual keyboard"},
    {"VMTB", 235, EKind::kOpaque, 12, 6, kOne, "sequencer light lit"},
    {"VMTB", 315, EKind::kOpaque, 3, 11, kOne, "trigger arrow"},
    {"VMTB", 317, EKind::kOpaque, 400, 240, kOne, "splash and about box"},
    {"VMTB", 318, EKind::kKeyed, 20, 12, kOne, "browser Up button"},
    {"VMTB", 319, EKind::kKeyed, 20, 12, kOne, "browser Rescan button"},
    {"VMTB", 516, EKind::kKeyed, 11, 8, kOne, "level shift positive"},
    {"VMTB", 517, EKind::kKeyed, 11, 8, kOne, "level shift bipolar"},
    {"VMTB", 518, EKind::kKeyed, 11, 8, kOne, "level shift negative"},
    {"VMTB", 519, EKind::kKeyed, 11, 8, kOne, "level shift positive inverted"},
    {"VMTB", 520, EKind::kKeyed, 11, 8, kOne, "level shift bipolar inverted"},
    {"VMTB", 521, EKind::kKeyed, 11, 8, kOne, "level shift negative inverted"},
    {"VMTB", 526, EKind::kKeyed, 23, 16, kOne, "undo lit"},
    {"VMTB", 527, EKind::kKeyed, 23, 16, kOne, "redo lit"},
    {"VMTB", 528, EKind::kKeyed, 23, 16, kOne, "undo unlit"},
    {"VMTB", 529, EKind::kKeyed, 23, 16, kOne, "redo unlit"},
    {"VMTB", 522, EKind::kKeyed, 9, 9, kOne, "replace button"},
    {"VMTB", 525, EKind::kKeyed, 5, 3, kOne, "drop-down arrow"},
    {"VMTB", 535, EKind::kKeyed, 5, 5, kOne, "step down"},
    {"VMTB", 536, EKind::kKeyed, 5, 5, kOne, "step up"},
    {"VMTB", 537, EKind::kKeyed, 6, 9, kOne, "step right"},
    {"VMTB", 538, EKind::kKeyed, 6, 9, kOne, "step left"},
    {"VMTB", 539, EKind::kKeyed, 7, 7, kOne, "drum on/off"},
    {"VMTB", 828, EKind::kKeyed, 10, 12, kOne, "colour button arrow"},
    {"VMTB", 845, EKind::kOpaque, 22, 11, kConnector, "logic output at audio rate"},
    {"VMTB", 846, EKind::kKeyed, 22, 11, kConnector, "logic input at audio rate"},
    {"VMTB", 993, EKind::kOpaque, 137, 32 * 66, SGrid{1, 32}, "FM algorithm graph"},
    {"VMTB", 2021, EKind::kOpaque, 200, 200, kOne, "voice area corner"},
    {"VMTB", 2022, EKind::kOpaque, 200, 200, kOne, "voice area tile"},
    {"VMTB", 2023, EKind::kOpaque, 200, 200, kOne, "FX area corner"},
    {"VMTB", 2024, EKind::kOpaque, 200, 200, kOne, "FX area tile"},
    {"VMTB", 3329, EKind::kOpaque, 33, 87, kZoomFaces, "note slider in a morph group"},
    {"VMTB", 3330, EKind::kOpaque, 33, 87, kZoomFaces, "note slider in its morph range"},
    {"VMTB", 3331, EKind::kOpaque, 33, 87, kZoomFaces, "note slider in morph group 3"},
};

using TRgb = std::array<u8, 3>;
// The colour that CheckPicture expects at the bottom left of a keyed cell, as red, green, blue.
const TRgb kKey{0xFF, 0x00, 0xFF};

// A resource that is not in the file gives an empty span, and so does one of no length; CheckRow
// reports both as not in the file. The span does not own its bytes, so the file must outlive it.
std::span<const std::uint8_t> ResourceIn(NSPlatform::CResourceFileImage const& file,
                                         std::string const& type, int id)
{
    auto const* entry =
        file.Find(NSPlatform::ResourceTypeFromText(type), static_cast<std::int16_t>(id));
    if (entry == nullptr)
        return {};
    return file.Data(*entry);
}

class PictureResourcesTest : public testing::Test
{
protected:
    // Asserting here keeps a test body from running with a null fFile, which the tests use without
    // a check.
    void SetUp() override
    {
        std::string error;
        fFile = NSTestSupport::BuiltResourceImage(&error);
        ASSERT_TRUE(fFile) << error;
    }

    // A short form for the built file. CheckRow goes through ResourceIn instead, because it is
    // also run against a file with faults put in.
    std::span<const std::uint8_t> Resource(std::string const& type, int id) const
    {
        return ResourceIn(*fFile, type, id);
    }

    // Borrowed: the fixture does not delete it.
    NSPlatform::CResourceFileImage const* fFile = nullptr;
};

// Both formats come out with 32 bits a pixel, so Rgb can read either. The result may be null and
// the decoder may throw; CheckRow turns both into a failure of the row. Cursors do not get here,
// as CheckRow handles them before decoding.
std::unique_ptr<NSVostrane::CABCBitmap> Decode(SPicture const& picture,
                                               std::span<const std::uint8_t> bytes)
{
    // Both decoders are handed a pointer into this copy, so it has to live until they have
    // returned.
    std::vector<u8> copy(bytes.begin(), bytes.end());
    if (picture.fKind == EKind::kJpeg)
        return NSVostrane::CJPEGDecoder(copy.data(), static_cast<NSVostrane::s32>(copy.size()))
            .DecodeToDirectPixel(32);
    NSVostrane::CMemoryMedia media(static_cast<NSVostrane::TMediaPos>(copy.size()), copy.data());
    return NSVostrane::CBMPUtils::UnpackBMPTo32Bit(&media);
}

// The bitmap must have 32 bits a pixel, as Decode asks for: a pixel is stepped over as four bytes
// and the first of them is left out. There is no bounds check, so CheckPicture compares the sizes
// before anything is read.
TRgb Rgb(NSVostrane::CABCBitmap const& bitmap, int x, int y)
{
    const u8* p = bitmap.GetPixelPtr() + std::size_t(y) * bitmap.GetRowBytes() + 4 * x;
    return {p[1], p[2], p[3]};
}

// The pixels of the cell, row by row.
std::vector<TRgb> Cell(NSVostrane::CABCBitmap const& bitmap, int left, int top, int width,
                       int height)
{
    // The pixel (x, y) of the cell ends up at index y * width + x, which CheckPicture uses to find
    // the bottom-left one.
    std::vector<TRgb> pixels;
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x)
            pixels.push_back(Rgb(bitmap, x, y));
    return pixels;
}

// Reads the cursor as 16 words of picture, 16 words of mask and two words of hot spot, row before
// column. That makes 32 + 32 + 4 = 68 bytes. A set bit in the picture is black, and a set bit in
// the mask is a pixel that is drawn.
void CheckCursor(std::span<const std::uint8_t> bytes)
{
    // This has to come first and end the function on failure, since word reads without checking
    // the length.
    ASSERT_EQ(bytes.size(), 68u);
    // The high byte comes first whatever the machine: the bytes 0x01 0x80 give 0x0180, which is
    // 384.
    const auto word = [&](std::size_t at) { return (bytes[at] << 8) | bytes[at + 1]; };
    int drawn = 0;
    for (std::size_t row = 0; row < 16; ++row)
    {
        const int data = word(2 * row);
        const int mask = word(32 + 2 * row);
        // Picture bits outside the mask are what is left here. Data 0xC000 with mask 0x8000 leaves
        // 0x4000 and fails.
        EXPECT_EQ(data & ~mask, 0) << "a black pixel that is not drawn, row " << row;
        // Counts the rows that have a mask bit, not the pixels; one such row is enough for the
        // check below.
        drawn += mask != 0;
    }
    EXPECT_GT(drawn, 0) << "nothing drawn";
    // The word is read as unsigned, so a negative hot spot such as 0xFFFF comes out as 65535 and
    // fails along with those past the edge.
    EXPECT_LT(word(64), 16) << "hot spot row";
    EXPECT_LT(word(66), 16) << "hot spot column";
}

// Compares the size first, then cuts the picture by its grid and looks at the cells one at a time.
// The size checks end the function, because the cells are read by the table's numbers and would
// run past a smaller bitmap.
void CheckPicture(SPicture const& picture, NSVostrane::CABCBitmap const& bitmap)
{
    ASSERT_EQ(bitmap.GetWidth(), picture.fWidth);
    ASSERT_EQ(bitmap.GetHeight(), picture.fHeight);
    // A remainder would mean that the row's size and grid do not belong together, and the cells
    // would be cut askew.
    ASSERT_EQ(picture.fWidth % picture.fGrid.fColumns, 0);
    ASSERT_EQ(picture.fHeight % picture.fGrid.fRows, 0);
    // For the FM algorithms, 137 x 2112 in one column of 32 rows, a cell is 137 x 66.
    const int w = picture.fWidth / picture.fGrid.fColumns;
    const int h = picture.fHeight / picture.fGrid.fRows;
    // Holds the full pixels of the cells, so two that are alike fall together and leave the set
    // smaller than the grid.
    std::set<std::vector<TRgb>> cells;
    for (int row = 0; row < picture.fGrid.fRows; ++row)
        for (int column = 0; column < picture.fGrid.fColumns; ++column)
        {
            SCOPED_TRACE("cell " + std::to_string(column) + ", " + std::to_string(row));
            const std::vector<TRgb> cell = Cell(bitmap, column * w, row * h, w, h);
            // At least two colours are wanted in a cell. For a keyed cell this, with the check of
            // its bottom-left pixel, shows that there is something besides the key.
            EXPECT_NE(std::set<TRgb>(cell.begin(), cell.end()).size(), 1u) << "one flat colour";
            cells.insert(cell);
            if (picture.fKind != EKind::kKeyed)
                continue;
            // The first pixel of the last line: in a connector's 11 x 11 cell that is index 10 *
            // 11 = 110.
            EXPECT_EQ(cell[std::size_t((h - 1) * w)], kKey) << "the key, bottom left";
        }
    // A connector needs two different cells and a knob's layers ten. For a picture of a single
    // cell the check holds by itself.
    EXPECT_EQ(cells.size(), std::size_t(picture.fGrid.fColumns * picture.fGrid.fRows))
        << "two cells alike";
}

// One row against the file; every failure carries the row's type and id.
void CheckRow(NSPlatform::CResourceFileImage const& file, SPicture const& picture)
{
    // The comma right after the id matters: the test with the faulty file searches the messages
    // for texts such as "VMTB 318,", and the comma keeps a longer id from matching.
    SCOPED_TRACE(std::string(picture.fType) + " " + std::to_string(picture.fId) + ", " +
                 picture.fReader);
    const std::span<const std::uint8_t> bytes = ResourceIn(file, picture.fType, picture.fId);
    // The ASSERTs in this function and its helpers leave just the function they stand in, so the
    // rows after a bad one are still checked.
    ASSERT_FALSE(bytes.empty()) << "not in the file";
    // A cursor has no bitmap format to decode, so its raw bytes are checked and the row is done.
    if (picture.fKind == EKind::kCursor)
    {
        CheckCursor(bytes);
        return;
    }
    std::unique_ptr<NSVostrane::CABCBitmap> bitmap;
    // Caught here so that one picture that does not decode fails under its own type and id and
    // does not end the loop over the table.
    try
    {
        bitmap = Decode(picture, bytes);
    }
    catch (std::exception const& e)
    {
        FAIL() << "does not decode: " << e.what();
    }
    // A decoder may also report failure by returning null, and CheckPicture takes a reference.
    ASSERT_TRUE(bitmap);
    CheckPicture(picture, *bitmap);
}

TEST_F(PictureResourcesTest, EveryPictureAndCursorTheEditorReadsIsThereAsItsReaderTakesIt)
{
    for (SPicture const& picture : kPictures)
        CheckRow(*fFile, picture);
}

// Both parts have to match, since the same id occurs under several types: 208, for one, could be a
// picture of any of them.
bool Is(NSPlatform::CResourceFileImage::SEntry const& entry, char const* type, int id)
{
    return entry.fType == NSPlatform::ResourceTypeFromText(type) && entry.fId == id;
}

// The check itself: a file that lacks a picture, holds one of another size
// or a cursor cut short fails on each of them, naming its id, and on
// nothing else.
TEST_F(PictureResourcesTest, APictureMissingOrOfAnotherSizeFailsWithItsIdNamed)
{
    // Copies the built file entry by entry and spoils three on the way: one is left out, one gets
    // another size and one is cut short. The copy exists in memory alone, so the built file stays
    // as it is.
    NSPlatform::CResourceFileWriter writer;
    for (NSPlatform::CResourceFileImage::SEntry const& entry : fFile->Entries())
    {
        const std::span<const std::uint8_t> data = fFile->Data(entry);
        std::vector<std::uint8_t> bytes(data.begin(), data.end());
        // Left out altogether, so that its row fails at the check for empty bytes.
        if (Is(entry, "VMTB", 318))
            continue;
        // A sound BMP one line too short, 199 instead of 200. It decodes, and the row ends at the
        // height check before the flat colour could add a second failure.
        if (Is(entry, "VMTB", 2021))
            bytes = NSEditorBitmaps::CImage(200, 199, NSEditorBitmaps::SRgb{1, 2, 3}).ToBMP24();
        // Cuts off the four bytes of the hot spot, so the length check fails and nothing past the
        // end is read.
        if (Is(entry, "CURS", 133))
            bytes.resize(64);
        ASSERT_TRUE(writer.Add(entry.fType, entry.fId, entry.fName, std::move(bytes)));
    }
    std::string error;
    const auto broken = NSPlatform::CResourceFileImage::Parse(writer.Bytes(), error);
    ASSERT_TRUE(broken) << error;

    // Collects the failures that are provoked on purpose, so that they do not count against this
    // test.
    testing::TestPartResultArray results;
    {
        // The reporter takes the failures until the block ends. The checks on the results must
        // stay outside it, or their own failures would be swallowed as well.
        testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        for (SPicture const& picture : kPictures)
            CheckRow(*broken, picture);
    }
    // Takes one entry for each pair of a failure and a broken id its message holds. The id comes
    // from the trace that CheckRow sets, which is part of the message.
    std::vector<std::string> named;
    for (int i = 0; i < results.size(); ++i)
        for (char const* id : {"VMTB 318,", "VMTB 2021,", "CURS 133,"})
        {
            const std::string message = results.GetTestPartResult(i).message();
            if (message.find(id) != std::string::npos)
                named.emplace_back(id);
        }
    // The three checks work together: this one wants each broken id to be named, the next wants no
    // more than one failure for each, and the last would come up short if a failure named none of
    // them.
    EXPECT_EQ(std::set<std::string>(named.begin(), named.end()),
              (std::set<std::string>{"VMTB 318,", "VMTB 2021,", "CURS 133,"}));
    EXPECT_EQ(results.size(), 3) << "one failure a broken picture";
    EXPECT_EQ(named.size(), std::size_t(results.size())) << "a failure that names no broken id";
}

TEST_F(PictureResourcesTest, TheFileHoldsNoPictureOrCursorOutsideTheTable)
{
    std::set<std::pair<std::string, int>> named;
    // emplace reports false for a pair that is already there, which is how a doubled row shows.
    // The set is used again below to look up the file's entries.
    for (SPicture const& picture : kPictures)
        EXPECT_TRUE(named.emplace(picture.fType, picture.fId).second)
            << picture.fType << " " << picture.fId << " named twice";
    // Taken from all the catalogue's types, whether or not they are on the toolbar, since their
    // panel pictures are checked elsewhere.
    std::set<int> panels;
    for (SModuleTypeEntry const& entry : ModuleCatalogue::Types())
        panels.insert(entry.bitmapId);
    int pictures = 0;
    for (NSPlatform::CResourceFileImage::SEntry const& entry : fFile->Entries())
    {
        const std::string type = NSPlatform::ResourceTypeToText(entry.fType);
        // Panel pictures must be passed over before the count, as they have no row in the table.
        // The id alone does not decide it: a "VMTB" entry with the same number as a panel picture
        // still needs a row.
        if (type == "PANL" || (type == "CBMP" && panels.count(entry.fId) != 0))
            continue;
        // Resources that are neither picture nor cursor are no concern of this test. Type codes
        // have four characters, so "BMP " is written with its blank. A picture type not named here
        // would go by unseen.
        if (type != "CBMP" && type != "VMTB" && type != "JPEG" && type != "CURS" &&
            type != "BMP " && type != "cicn" && type != "ICON" && type != "ICN#")
            continue;
        ++pictures;
        EXPECT_EQ(named.count({type, entry.fId}), 1u)
            << type << " " << entry.fId << " \"" << entry.fName
            << "\" is made but has no row: name its reader in the table";
    }
    // The loop finds pictures without a row; the count finds the opposite, a row whose picture is
    // not in the file or is passed over above as a panel picture.
    EXPECT_EQ(pictures, int(std::size(kPictures)));
}

// Every place in the program's code that names a picture to load, found by
// its form: a picture id made (TBitmapID), a picture resource read
// (ReadApplicationResource of a picture type), a knob layer loaded
// (LoadImage), a list icon made (CResourceIcon). Each row is a place, as
// the file it stands in and its text with blanks squeezed, and the pictures
// it loads ("TYPE id"; none for a declaration, a comparison or a door that
// the ids of other places go through). A place the table does not list, or
// a row whose place is gone, fails; so does a picture of a row that the
// picture table above (or the check of the catalogue's panel pictures) does
// not check in the file. Ids that reach a door from other places are listed
// at those places; a place that hands an id on as a plain number (a button
// part, a connector) lists the ids its callers give.
struct SLoadSite
{
    // The path from the source root, with forward slashes, as LoadPlaces writes it.
    char const* fFile;
    // Must match, character for character, what AddPlaces cuts out after CodeOf has squeezed the
    // blanks. Renaming an argument at the place therefore means changing the row.
    char const* fText;
    // Written like "VMTB 274", with one blank, because the texts are looked up as they stand.
    std::vector<std::string> fPictures;
    // Says in a failure message what the place is for; the lists of places are compared without
    // it.
    char const* fWhy;
};

// The same file and text may stand at several places in the code; such a place needs as many rows,
// because the comparison counts them. A call that the source breaks after a comma is written here
// with one blank at the break.
const std::vector<SLoadSite>& LoadSites()
{
    static const std::vector<SLoadSite> sites = {
        {"gui/floaters/keyboard/CKeyboardBmp.cpp",
         "TBitmapID(kBitmapID, 1)",
         {"VMTB 274"},
         "virtual keyboard"},
        {"gui/app/CEditorAppStart.cpp", "TBitmapID(kSplashBitmapID, 1)", {"VMTB 317"}, "splash"},
        {"gui/app/CEditorApp.cpp",
         "ReadApplicationResource(\"VMTB\", static_cast<s16>(id.GetID()))",
         {},
         "the door of the editor's own picture ids"},
        {"gui/toolbar/CTabButtonBar.cpp",
         "ReadApplicationResource(\"VMTB\", kIconSheetId)",
         {"VMTB 264"},
         "module icon sheet"},
        {"gui/toolbar/CColorButton.h",
         "TBitmapID fArrowBitmap{kArrowBitmap, 1}",
         {"VMTB 828"},
         "colour button arrow"},
        {"gui/PatchWindow/CPatchBackgroundDraw.cpp",
         "TBitmapID(fCornerBitmap, 1)",
         {"VMTB 2021", "VMTB 2023"},
         "area corners"},
        {"gui/PatchWindow/CPatchBackgroundDraw.cpp",
         "TBitmapID(fTileBitmap, 1)",
         {"VMTB 2022", "VMTB 2024"},
         "area tiles"},
        {"gui/PatchWindow/CPatchBackgroundDraw.cpp",
         "TBitmapID(kDefaultTileBitmap)",
         {"JPEG 254"},
         "canvas tile"},
        {"gui/widgets/CResourceIcon.h", "CResourceIcon()", {}, "no icon"},
        {"gui/widgets/CResourceIcon.h",
         "CResourceIcon(NSVostrane::s16 id)",
         {},
         "the door of the list icons"},
        {"gui/widgets/CSmallKnob.cpp",
         "LoadImage(id, 1, 1)",
         {"CBMP 531", "CBMP 532"},
         "the small knob's reset strips"},
        {"portable/Modules/CBuildModule.h", "TBitmapID fBitmapID{0}", {}, "no picture yet"},
        {"portable/Modules/CModuleFactory.cpp",
         "TBitmapID(static_cast<NSVostrane::u32>(entry.bitmapId))",
         {},
         "the catalogue's panel pictures, checked type by type beside the panels"},
        {"portable/Panel/CPanelAppearance.cpp",
         "ReadApplicationResource(\"CBMP\", id)",
         {},
         "the door of the builders' panel pictures"},
        {"portable/Panel/CPanelAppearance.cpp",
         "ReadApplicationResource(\"JPEG\", id)",
         {},
         "the door of the builders' panel pictures"},
        {"portable/Panel/graphs/CPnlDXRouterGraph.cpp",
         "TBitmapID(kPictureId, 1)",
         {"VMTB 993"},
         "FM algorithms"},
        {"portable/Panel/builders/CBModuleName.cpp",
         "TBitmapID(kBitmapId)",
         {"CBMP 510"},
         "name bar"},
        {"portable/Panel/builders/CBModuleDrum.cpp",
         "TBitmapID(kBitmapId)",
         {"CBMP 395"},
         "hand-built drum panel"},
        {"portable/Panel/popups/CFloaterRectGroup.cpp",
         "TBitmapID(fBitmapID, 0)",
         {},
         "no caller makes a rectangle of a picture id"},
        {"portable/Panel/items/CPnlIndicatorKnob.cpp",
         "LoadImage(531, 1, 1)",
         {"CBMP 531"},
         "reset strip"},
        {"portable/Panel/items/CPnlIndicatorKnob.cpp",
         "LoadImage(532, 1, 1)",
         {"CBMP 532"},
         "reset strip"},
        {"portable/Panel/items/CPnlIndicatorKnob.cpp",
         "TBitmapID(fLit != 0 ? kLitFallback : kUnlitFallback)",
         {"JPEG 220", "JPEG 221"},
         "reset strips' stand-ins"},
        {"portable/Panel/items/CPnlControlInHole.h", "TBitmapID GetBitMap()", {}, "declaration"},
        {"portable/Panel/items/CPnlLogicOutHole.h", "TBitmapID GetBitMap()", {}, "declaration"},
        {"portable/Panel/items/CPnlHole.h", "TBitmapID GetBitMap()", {}, "declaration"},
        {"portable/Panel/items/CPnlLogicInHole.h", "TBitmapID GetBitMap()", {}, "declaration"},
        {"portable/Panel/items/CPnlOutHole.h", "TBitmapID GetBitMap()", {}, "declaration"},
        {"portable/Panel/items/CPnlInHole.h", "TBitmapID GetBitMap()", {}, "declaration"},
        {"portable/Panel/items/CPnlControlOutHole.h", "TBitmapID GetBitMap()", {}, "declaration"},
        {"portable/Panel/items/CPnlOffsetButton.cpp",
         "TBitmapID(gOffsetButtonTable[static_cast<std::size_t>(value)], 1)",
         {"VMTB 516", "VMTB 517", "VMTB 518", "VMTB 519", "VMTB 520", "VMTB 521"},
         "level shift faces"},
        {"portable/Panel/items/CReplaceView.cpp",
         "TBitmapID(kFaceBitmap, 1)",
         {"VMTB 522"},
         "replace button"},
        {"portable/Panel/items/CPnlLed.h", "TBitmapID fLitBitmap{0}", {}, "no picture"},
        {"portable/Panel/items/CPnlLed.h", "TBitmapID fUnlitBitmap{0}", {}, "no picture"},
        {"portable/Panel/items/CPnlSequencerLed.cpp", "TBitmapID(235, 1)", {"VMTB 235"}, "lit"},
        {"portable/Panel/items/CPnlSequencerLed.cpp", "TBitmapID(234, 1)", {"VMTB 234"}, "unlit"},
        {"portable/Panel/items/CPnlGreenLed.cpp", "TBitmapID(212, 1)", {"VMTB 212"}, "lit"},
        {"portable/Panel/items/CPnlGreenLed.cpp", "TBitmapID(217, 1)", {"VMTB 217"}, "unlit"},
        {"portable/Panel/items/CPnlInHole.cpp", "TBitmapID(0, 0)", {}, "a comparison"},
        {"portable/Panel/items/CPnlOutHole.cpp", "TBitmapID(0, 0)", {}, "a comparison"},
        {"portable/Panel/parts/CFrameButtonGUI.cpp",
         "TBitmapID kDropDownArrow(525, 1)",
         {"VMTB 525"},
         "drop-down arrow"},
        {"portable/Panel/parts/CFrameButtonGUI.h", "TBitmapID fBitmapID{0}", {}, "no picture"},
        {"portable/Panel/parts/CBitmapButtonGUI.cpp",
         "TBitmapID(static_cast<NSVostrane::u32>(id), 1)",
         {"VMTB 318", "VMTB 319", "VMTB 526", "VMTB 527", "VMTB 528", "VMTB 529", "VMTB 539"},
         "browser buttons, undo and redo, drum switch"},
        {"portable/Panel/parts/SliderRail.cpp",
         "LoadImage(223, kRailWidth, kRailHeight)",
         {"CBMP 223"},
         "slider rail"},
        {"portable/Panel/parts/SliderRail.cpp",
         "LoadImage(216, kStrip, kHandleHeight)",
         {"CBMP 216"},
         "slider handle"},
        {"portable/Panel/parts/KnobGUI.cpp",
         "LoadImage(NSVostrane::s16 id, int minWidth, int minHeight)",
         {},
         "the door of the knob layers"},
        {"portable/Panel/parts/KnobGUI.h",
         "LoadImage(NSVostrane::s16 id, int minWidth, int minHeight)",
         {},
         "declaration"},
        {"portable/Panel/parts/KnobGUI.cpp",
         "ReadApplicationResource(\"CBMP\", id)",
         {},
         "the door of the knob layers"},
        {"portable/Panel/parts/CABCKnobGUI.cpp",
         "LoadImage(200, kStripWidth, kStripHeight)",
         {"CBMP 200"},
         "knob positions"},
        {"portable/Panel/parts/CABCKnobGUI.cpp",
         "TBitmapID(arrow, kEditorImages)",
         {"VMTB 535", "VMTB 536"},
         "step arrows"},
        {"portable/Panel/parts/CSeqSliderGUI.cpp",
         "LoadImage(874, kFaceWidth, kFaceHeight)",
         {"CBMP 874"},
         "note slider"},
        {"portable/Panel/parts/CSeqSliderGUI.cpp",
         "TBitmapID face(fMorphGroup == Morph::kGrp3 ? kMorphFaceGroup3 : kMorphFace, "
         "kEditorImages)",
         {"VMTB 3329", "VMTB 3331"},
         "note slider in a morph group"},
        {"portable/Panel/parts/CSeqSliderGUI.cpp",
         "TBitmapID range(kMorphRange, kEditorImages)",
         {"VMTB 3330"},
         "note slider's morph range"},
        {"portable/Panel/parts/CIncDecButtonGUIABC.cpp",
         "TBitmapID(incrementImage, 1)",
         {"VMTB 536", "VMTB 537"},
         "steppers"},
        {"portable/Panel/parts/CIncDecButtonGUIABC.cpp",
         "TBitmapID(decrementImage, 1)",
         {"VMTB 535", "VMTB 538"},
         "steppers"},
        {"portable/Panel/parts/CKnobGUI.cpp",
         "LoadImage(size.fImageID, 10 * size.fLayout.fSquare, size.fLayout.fSquare)",
         {"CBMP 199", "CBMP 204", "CBMP 205"},
         "knobs"},
        {"portable/Panel/customs/CPnlNoteSeqZoom.cpp",
         "LoadImage(static_cast<s16>(kFacesBitmap), (kMaxZoom + 1) * kWidth, kHeight)",
         {"CBMP 877"},
         "note sequencer zoom"},
        {"portable/Panel/customs/CPnlTrigArrow.cpp",
         "TBitmapID(kArrowImage, 1)",
         {"VMTB 315"},
         "trigger arrow"},
        {"portable/Dialogs/CDialogAbout.cpp", "TBitmapID Picture()", {}, "declaration"},
        {"portable/Dialogs/CDialogAbout.cpp",
         "TBitmapID(CDialogAbout::kBitmapId, 1)",
         {"VMTB 317"},
         "about box"},
        {"portable/Dialogs/Browser/CListView.cpp", "CResourceIcon()", {}, "no icon"},
        {"portable/Dialogs/Browser/CFlashListView.cpp",
         "CResourceIcon(icon)",
         {"cicn 1000", "cicn 1001", "cicn 1002", "cicn 1003", "cicn 1004"},
         "flash list icons"},
        {"Vostrane/Core/images/TBitmapID.h", "TBitmapID(u32 id)", {}, "declaration"},
        {"Vostrane/Core/images/TBitmapID.h", "TBitmapID(u32 id, u32 forApp)", {}, "declaration"},
        {"Vostrane/Core/images/CTransparentBitmap.cpp",
         "ReadApplicationResource(\"BMP \", resID)",
         {},
         "the door of transparent pictures by id"},
        {"Vostrane/Core/images/CBitmapUtils.cpp",
         "ReadApplicationResource(\"JPEG\", static_cast<s16>(id.fBitmapID & 0xFFFF))",
         {},
         "the door of the framework's picture ids"},
    };
    return sites;
}

// The code of the file without its comments, its blanks squeezed to one.
std::string CodeOf(std::filesystem::path const& path)
{
    // A file that cannot be opened gives empty code; the rows that name it then fail as gone.
    std::ifstream in(path);
    std::string code;
    for (std::string line; std::getline(in, line);)
    {
        // find gives npos when the line has no comment, and substr then keeps the whole line.
        for (char c : line.substr(0, line.find("//")))
        {
            // The carriage return counts as a blank, so files with either kind of line ending give
            // the same text.
            const bool blank = c == ' ' || c == '\t' || c == '\r';
            // A blank is kept when something other than a blank stands before it: "a", two blanks,
            // a tab and "b" become "a b". Leading blanks of the file are dropped.
            if (!blank || (!code.empty() && code.back() != ' '))
                code += blank ? ' ' : c;
        }
        // The line break turns into a blank, so a call spread over several lines reads as one, and
        // the words at the end and the start of two lines do not run together.
        if (!code.empty() && code.back() != ' ')
            code += ' ';
    }
    return code;
}

// The end of the bracketed group that opens at `at`, just past its closing
// bracket; npos when it does not close.
std::size_t GroupEnd(std::string const& code, std::size_t at)
{
    // The caller must point at an opening '(' or '{'; AddPlaces makes sure of that before it
    // calls.
    const char open = code[at];
    const char close = open == '(' ? ')' : '}';
    // Brackets of the same kind are counted and others ignored. In "(f(x), 1)" the depth goes 1,
    // 2, 1, 0, and the result is the position after the last character. The first character
    // already raises the depth to 1, so the group cannot end before it has begun.
    int depth = 0;
    for (std::size_t i = at; i < code.size(); ++i)
    {
        depth += code[i] == open;
        depth -= code[i] == close;
        if (depth == 0)
            return i + 1;
    }
    return std::string::npos;
}

// Decides where a name begins and ends, so that a searched word inside a longer name is not taken
// for a place.
bool IsNamePart(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// The places of one file: a picture id made or declared with its value
// ("TBitmapID(...)", "TBitmapID name(...)" or "{...}"), a picture resource
// read, a knob layer loaded, a list icon made.
void AddPlaces(std::string const& file, std::string const& code, std::multiset<std::string>& out)
{
    // Searches the squeezed code for the four words one after another, going on one character past
    // each hit. A hit becomes a place if it is a whole name and a bracketed group that closes
    // follows it.
    for (char const* word : {"TBitmapID", "ReadApplicationResource", "LoadImage", "CResourceIcon"})
        for (std::size_t at = code.find(word); at != std::string::npos;
             at = code.find(word, at + 1))
        {
            // The word is the tail of a longer name, as LoadImage would be in PreLoadImage.
            if (at > 0 && IsNamePart(code[at - 1]))
                continue;
            std::size_t i = at + std::string(word).size();
            // The word is the start of a longer name, as TBitmapID would be in TBitmapIDs.
            if (i < code.size() && IsNamePart(code[i]))
                continue;
            // Skipping one blank is enough, since CodeOf leaves no two in a row.
            if (i < code.size() && code[i] == ' ')
                ++i;
            // After TBitmapID a name may come before the bracket, as in "TBitmapID fBitmapID{0}"
            // or "TBitmapID GetBitMap()". A plain parameter such as "TBitmapID id)" has no opening
            // bracket after the name and is passed over.
            if (std::string(word) == "TBitmapID" && i < code.size() && IsNamePart(code[i]))
            {
                while (i < code.size() && IsNamePart(code[i]))
                    ++i;
                if (i < code.size() && code[i] == ' ')
                    ++i;
                if (i >= code.size() || (code[i] != '(' && code[i] != '{'))
                    continue;
            }
            else if (i >= code.size() || code[i] != '(')
                continue;
            const std::size_t end = GroupEnd(code, i);
            if (end == std::string::npos)
                continue;
            // The text runs from the word to the closing bracket, so a semicolon or const behind
            // it does not belong to the row.
            const std::string text = code.substr(at, end - at);
            if (std::string(word) == "ReadApplicationResource")
            {
                // The type has to be the first argument. The word has 23 characters, so in
                // "ReadApplicationResource("VMTB", id)" the quoted type stands at 24, just behind
                // the bracket. Reads of other resource types, and declarations without a quoted
                // type, are left out.
                bool picture = false;
                for (char const* type : {"\"CBMP\"", "\"VMTB\"", "\"JPEG\"", "\"BMP \"", "\"cicn\"",
                                         "\"ICON\"", "\"ICN#\""})
                    picture = picture || text.find(type) == std::string(word).size() + 1;
                if (!picture)
                    continue;
            }
            // The same "file|text" form is built from the rows of LoadSites, and the two are
            // compared as plain strings. A multiset keeps repeated places apart from single ones.
            out.insert(file + "|" + text);
        }
}

// Every place of the program's code that names a picture to load, as
// "file|text".
std::multiset<std::string> LoadPlaces()
{
    std::multiset<std::string> places;
    const std::filesystem::path root = NSTestSupport::SourceDir();
    // These folders are walked, and this test's own folder is not among them, so the texts in the
    // table above are not found as places. The iterator throws if one of the folders does not
    // exist, which fails the test.
    for (char const* top : {"gui", "portable", "Vostrane", "editor", "usb", "messages"})
        for (auto const& entry : std::filesystem::recursive_directory_iterator(root / top))
        {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h"))
                continue;
            // The path is made relative to the root and written with forward slashes on any
            // platform, so the keys do not depend on where the sources lie.
            AddPlaces(entry.path().lexically_relative(root).generic_string(), CodeOf(entry.path()),
                      places);
        }
    return places;
}

TEST_F(PictureResourcesTest, EveryPlaceThatLoadsAPictureIsListedWithThePicturesItLoads)
{
    // The rows in the form that AddPlaces gives the places, so that both sides can be counted
    // against each other.
    std::multiset<std::string> listed;
    for (SLoadSite const& site : LoadSites())
        listed.insert(std::string(site.fFile) + "|" + site.fText);
    const std::multiset<std::string> found = LoadPlaces();
    // Counts are compared, not mere presence: a second identical call in a file fails until it has
    // a second row. A place that occurs twice is visited twice, and so reported twice.
    for (std::string const& place : found)
        EXPECT_EQ(listed.count(place), found.count(place))
            << place << ": a place that loads a picture; list it with the pictures it loads";
    // The other direction, for rows whose place was changed or removed; the loop above cannot see
    // them, as it goes through what was found.
    for (std::string const& place : listed)
        EXPECT_EQ(found.count(place), listed.count(place)) << place << ": no longer in the code";
}

TEST_F(PictureResourcesTest, EveryPictureAPlaceLoadsIsCheckedInTheFile)
{
    // Holds "TYPE id" texts like those in the rows' picture lists. CBMP 510, the name bar, has no
    // row in kPictures, so it passes only through the catalogue's bitmap ids added below.
    std::set<std::string> checked;
    for (SPicture const& picture : kPictures)
        checked.insert(std::string(picture.fType) + " " + std::to_string(picture.fId));
    // The catalogue types' panel pictures are checked beside the panels.
    for (SModuleTypeEntry const& entry : ModuleCatalogue::Types())
        checked.insert("CBMP " + std::to_string(entry.bitmapId));
    // Rows without pictures add nothing here; their ids are listed at the places that hand them
    // on.
    for (SLoadSite const& site : LoadSites())
        for (std::string const& picture : site.fPictures)
            EXPECT_EQ(checked.count(picture), 1u)
                << picture << ", loaded by " << site.fFile << " (" << site.fWhy
                << "), has no row in the picture table";
}

// Alerts of kind 12 show the caution icon. It is the framework's own: the
// platform draws it with no application and no resource file at hand, and
// the editor's file holds no picture of that id.
TEST_F(PictureResourcesTest, TheCautionIconIsDrawnWithoutAResource)
{
    // The two constants are named in separate classes and have to agree, so a change to either
    // stops the build.
    static_assert(NSVostrane::CIconView::kCaution == 12);
    static_assert(NSVostrane::CAlertScript::kCaution == 12);
    // Both conditions are asserted before drawing, because the test proves nothing if an
    // application or an open resource file could supply the icon. The fixture's file does not
    // count as open: it is read through fFile.
    ASSERT_EQ(NSVostrane::CLowLevelApplication::Get(), nullptr);
    ASSERT_EQ(NSPlatform::CResourceManager::Current(), NSPlatform::CResourceManager::kNoFile);
    NSPlatform::CSurface surface(32, 32, 32);
    const NSPlatform::SColor white = NSPlatform::SColor::FromBytes(0xFF, 0xFF, 0xFF);
    // Gives the surface a known ground, so that whatever differs from white afterwards was put
    // there by the icon.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            surface.SetPixel(x, y, white);
    NSPlatform::CPort port(&surface);
    NSPlatform::CThemeParts::DrawAlertIcon(port, NSPlatform::SPixelRect{0, 0, 32, 32},
                                           NSPlatform::CThemeParts::EAlertIcon::kCaution);
    // Counts the pixels that are no longer white, whatever colour they have become.
    int inked = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            inked += surface.GetPixel(x, y) != white;
    // More than 128 of the 1024 pixels must have changed, so that a few stray dots do not pass for
    // an icon.
    EXPECT_GT(inked, 32 * 32 / 8);
    // Looks under the picture types for id 12, the number of the alert kind; an empty span means
    // that the file has no such entry.
    for (char const* type : {"cicn", "ICON", "ICN#", "BMP ", "CBMP", "VMTB", "JPEG"})
        EXPECT_TRUE(Resource(type, 12).empty()) << type;
}

} // namespace
