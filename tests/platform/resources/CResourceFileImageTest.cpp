/*
 * Checks that resources written by the writer are read back unchanged by the parser, and that the
 * parser refuses damaged files with an error text. Most cases start from one small file of three
 * resources, and the malformed ones alter single bytes of it. Their offsets depend on the layout
 * of the index and on the order of its entries.
 */
#include "platform/resources/CResourceFileImage.h"
#include "platform/resources/CResourceFileWriter.h"

#include <gtest/gtest.h>

using namespace NSPlatform;
using Bytes = std::vector<std::uint8_t>;

namespace
{

// The three resources cover a name, a negative id and empty data. The DLOG entry is added last but
// comes first in the index.
Bytes SmallFile()
{
    CResourceFileWriter writer;
    EXPECT_TRUE(writer.Add(ResourceTypeFromText("VSTR"), 128, "texts", Bytes{'1', '{', 'A', '}'}));
    EXPECT_TRUE(writer.Add(ResourceTypeFromText("vers"), 1, "", Bytes{1, 2, 3}));
    EXPECT_TRUE(writer.Add(ResourceTypeFromText("DLOG"), -5, "", Bytes{}));
    return writer.Bytes();
}

} // namespace

TEST(CResourceFileImage, RoundTripsEveryResource)
{
    std::string error;
    auto image = CResourceFileImage::Parse(SmallFile(), error);
    ASSERT_TRUE(image) << error;
    ASSERT_EQ(image->Entries().size(), 3u);
    const auto* texts = image->Find(ResourceTypeFromText("VSTR"), 128);
    ASSERT_NE(texts, nullptr);
    EXPECT_EQ(texts->fName, "texts");
    const auto data = image->Data(*texts);
    EXPECT_EQ(Bytes(data.begin(), data.end()), (Bytes{'1', '{', 'A', '}'}));
    const auto* empty = image->Find(ResourceTypeFromText("DLOG"), -5);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(image->Data(*empty).size(), 0u);
    EXPECT_EQ(image->Find(ResourceTypeFromText("vers"), 2), nullptr);
}

TEST(CResourceFileImage, WriterRefusesDuplicates)
{
    CResourceFileWriter writer;
    EXPECT_TRUE(writer.Add(1, 1, "", {}));
    EXPECT_FALSE(writer.Add(1, 1, "", {}));
    // The type is new, so this is refused for its name: the length is kept in one byte, which ends
    // at 255.
    EXPECT_FALSE(writer.Add(2, 1, std::string(256, 'n'), {}));
}

TEST(CResourceFileImage, RefusesMalformedFiles)
{
    const Bytes good = SmallFile();
    std::string error;
    // Every truncation of the index is refused, never read past.
    for (std::size_t size = 0; size < 40; ++size)
    {
        Bytes cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(size));
        EXPECT_FALSE(CResourceFileImage::Parse(cut, error)) << size;
    }
    Bytes badMagic = good;
    badMagic[0] = 'X';
    EXPECT_FALSE(CResourceFileImage::Parse(badMagic, error));
    Bytes badVersion = good;
    badVersion[5] = 2;
    EXPECT_FALSE(CResourceFileImage::Parse(badVersion, error));
    // First entry (DLOG -5): type 4, id 2, name length 1 (0), offset 4, length 4.
    Bytes longData = good;
    // Skips the 8 bytes of the header, then 7 for type, id and name length, then 4 for the offset,
    // and reaches the last byte of the length. The empty entry now claims 255 bytes, more than the
    // whole file has.
    longData[8 + 7 + 4 + 3] = 0xFF;
    EXPECT_FALSE(CResourceFileImage::Parse(longData, error));
    EXPECT_NE(error.find("outside"), std::string::npos);
    Bytes duplicate = good;
    // The count drops from three to two, so only the first entry and the altered second are read.
    duplicate[6] = 0;
    duplicate[7] = 2;
    // Second entry copied onto the first's type and id.
    std::copy(good.begin() + 8, good.begin() + 14, duplicate.begin() + 8 + 15);
    EXPECT_FALSE(CResourceFileImage::Parse(duplicate, error));
}

TEST(CResourceFileImage, TypeTextsRoundTrip)
{
    // The first character goes into the highest byte: 'v' is 0x76. Shorter texts are filled up
    // with spaces, as the last check shows.
    EXPECT_EQ(ResourceTypeFromText("vers"), 0x76657273u);
    EXPECT_EQ(ResourceTypeToText(ResourceTypeFromText("BMP ")), "BMP ");
    EXPECT_EQ(ResourceTypeFromText("BMP"), ResourceTypeFromText("BMP "));
}
