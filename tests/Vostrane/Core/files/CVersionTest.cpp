/*
 * Checks version numbers in their packed, stored, compared and printed forms, and the file header
 * that embeds one. The stored form is five bytes starting with a marker; CVersion writes it alone,
 * and CFileBinary places it between a four-byte code and a text. CFileVersion and
 * CVostraneFileVersion are tested beside CVersion where their comparison or printing differs.
 */
#include "Vostrane/Core/files/CVersion.h"
#include "Vostrane/Core/files/CFileBinary.h"
#include "Vostrane/Core/files/CFileVersion.h"
#include "Vostrane/Core/files/CMemoryMedia.h"
#include "Vostrane/Core/files/CVostraneFileVersion.h"
#include "Vostrane/Core/support/Exceptions.h"

#include <gtest/gtest.h>

#include <vector>

using namespace NSVostrane;

TEST(CVersion, PartsFromPackedForms)
{
    // The high byte holds the major number and the two halves of the low byte hold minor and
    // revision.
    const CVersion a(u16{0x0123});
    EXPECT_EQ(a.GetMajor(), 1);
    EXPECT_EQ(a.GetMinor(), 2);
    EXPECT_EQ(a.GetRevision(), 3);
    // Only the low half of the high byte counts: 0x1A gives 10. The low byte 0x5F splits into 5
    // and 15.
    const CVersion b(u16{0x1A5F});
    EXPECT_EQ(b.GetMajor(), 10);
    EXPECT_EQ(b.GetMinor(), 5);
    EXPECT_EQ(b.GetRevision(), 15);
    // Here the first byte is taken whole and as plain binary, so 0x10 is 16. The second splits
    // into 5 and 2, and the other two do not enter the long version.
    const CVersion c(NumVersion{0x10, 0x52, 0x80, 0});
    EXPECT_EQ(c.GetLongVersion(), (16u << 16) | (5u << 8) | 2u);
    EXPECT_EQ(CVersion(2, 1).GetMajorMinorInHiLoByte(), 0x0201);
}

TEST(CVersion, StoredForm)
{
    const CVersion version(2, 1, 7);
    u8 packed[5] = {};
    version.Pack(packed);
    EXPECT_EQ(std::vector<u8>(packed, packed + 5), (std::vector<u8>{0xBC, 2, 1, 7, 0}));
    CMemoryMedia media(5);
    version.Write(&media);
    media.SetPos(0);
    EXPECT_TRUE(CVersion(&media).IsEqual(version));

    // Only the marker differs from the valid form. The reading constructor throws on it, whereas
    // Unpack returns false and leaves the object as it was.
    u8 wrong[5] = {0xBD, 2, 1, 7, 0};
    CMemoryMedia bad(5, wrong);
    EXPECT_THROW(CVersion read(&bad), XBadFormat);
    CVersion unchanged(9, 9, 9);
    EXPECT_FALSE(unchanged.Unpack(wrong));
    EXPECT_TRUE(unchanged.IsEqual(CVersion(9, 9, 9)));
    u8 two[2] = {};
    // The two-byte form has no room for the revision, and unpacking sets it to 0 instead of
    // keeping the old 9.
    version.Pack2ByteMajorMinor(two);
    unchanged.Unpack2ByteMajorMinor(two);
    EXPECT_TRUE(unchanged.IsEqual(CVersion(2, 1, 0)));
}

TEST(CVersion, Comparisons)
{
    const CVersion v123(1, 2, 3);
    EXPECT_TRUE(v123.IsNewEnough(CVersion(1, 2, 3)));
    // An equal version is new enough for CVersion above but not for CFileVersion, which wants a
    // newer one.
    EXPECT_FALSE(CFileVersion(1, 2, 3).IsNewEnough(CFileVersion(1, 2, 3)));
    EXPECT_TRUE(CFileVersion(1, 3, 0).IsNewEnough(CFileVersion(1, 2, 9)));
    EXPECT_TRUE(CVostraneFileVersion(2, 0).IsNewEnough(CVostraneFileVersion(1, 9, 9)));
    EXPECT_TRUE(v123.IsSupported(CVersion(1, 2, 4)));
    EXPECT_TRUE(CVersion(1, 5, 0).IsCompatible(CVersion(1, 0, 0), CVersion(1, 9, 9)));
    EXPECT_FALSE(CVersion(2, 0, 0).IsCompatible(CVersion(1, 0, 0), CVersion(1, 9, 9)));
    // With one bound the major numbers must agree: 1.3.0 fits 1.0.0, but 2.3.0 does not fit 1.3.0
    // although it is newer.
    EXPECT_TRUE(CVersion(1, 3, 0).IsCompatible(CVersion(1, 0, 0)));
    EXPECT_FALSE(CVersion(2, 3, 0).IsCompatible(CVersion(1, 3, 0)));
    // Equality looks at major, minor and revision and ignores stage and stage number.
    EXPECT_TRUE(CVersion(1, 2, 3, 4, CVersion::kBeta).IsEqual(v123));
}

TEST(CVersion, Texts)
{
    // The default format leaves out a zero revision and appends the stage with its number, as in
    // 1.2a1. An unknown format writes nothing, which the prefilled buffer reveals.
    const struct
    {
        CVersion version;
        CVersion::EStringFormat format;
        const char* text;
    } cases[] = {
        {CVersion(1, 2, 3), CVersion::kMajorDotMinor, "1.2"},
        {CVersion(1, 2, 3), CVersion::kMajorDotZeroPadMinor, "1.2"},
        {CVersion(1, 2, 3), CVersion::kMajorDotMinorDotRevision, "1.2.3"},
        {CVersion(1, 2, 3), CVersion::kMajorDotZeroPadMinorDotZeroPadRevision, "1.2.3"},
        {CVersion(1, 2, 0), CVersion::kDefault, "1.2"},
        {CVersion(1, 2, 3, 4, CVersion::kBeta), CVersion::kDefault, "1.2.3b4"},
        {CVersion(1, 2, 0, 1, CVersion::kAlpha), CVersion::kDefault, "1.2a1"},
        {CVersion(1, 2, 0, 7, CVersion::kDevelopment), CVersion::kDefault, "1.2Dev7"},
        {CVersion(1, 2, 3), static_cast<CVersion::EStringFormat>(99), "untouched"},
    };
    for (const auto& c : cases)
    {
        char text[32] = "untouched";
        c.version.GetString(text, c.format);
        EXPECT_STREQ(text, c.text);
    }
    char text[64] = {};
    CFileVersion(1, 2, 3, 4, CFileVersion::kBeta).GetString(text);
    EXPECT_STREQ(text, "1.2.3b4");
    // The fourth argument is the build and the fifth the stage number.
    CVostraneFileVersion(1, 2, 3, 77, 4, CVostraneFileVersion::kBeta).GetString(text);
    EXPECT_STREQ(text, "1.2.3b4 build 77");
    // A stage outside the enumeration prints no suffix, and its number 3 is dropped too.
    CFileVersion(1, 2, 0, 3, static_cast<CFileVersion::EStage>(9)).GetString(text);
    EXPECT_STREQ(text, "1.2");
    // Converting does not carry over the alpha stage or its number 6; the result counts as a
    // release with build 0.
    const CVostraneFileVersion converted(CFileVersion(3, 4, 5, 6, CFileVersion::kAlpha));
    EXPECT_EQ(converted.GetStage(), CVostraneFileVersion::kRelease);
    EXPECT_EQ(converted.GetBuild(), 0);
    EXPECT_EQ(converted.GetInternalStage(), 0);
}

TEST(CFileBinary, PacksCodeVersionAndText)
{
    const CVersion version(1, 4, 2);
    const CFileBinary header(0x51354F53, &version, "line one\nline two");
    // The array starts uninitialised, so the zeros checked after the text must come from Pack.
    u8 packed[CFileBinary::kPackedSize];
    header.Pack(packed);
    EXPECT_EQ(std::vector<u8>(packed, packed + 9),
              (std::vector<u8>{0x51, 0x35, 0x4F, 0x53, 0xBC, 1, 4, 2, 0}));
    // The line break is removed, not replaced, which leaves 16 characters starting at offset 9,
    // after four bytes of code and five of version.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(packed + 9)), "line oneline two");
    for (int i = 9 + 16; i < CFileBinary::kPackedSize; ++i)
        ASSERT_EQ(packed[i], 0) << i;

    CMemoryMedia media(CFileBinary::kPackedSize);
    header.Write(&media);
    media.SetPos(0);
    const CFileBinary read(&media);
    u8 again[CFileBinary::kPackedSize];
    read.Pack(again);
    // The header is compared through its packed form, so code, version and text are covered at
    // once.
    EXPECT_EQ(std::vector<u8>(again, again + 256), std::vector<u8>(packed, packed + 256));

    const std::string longText(200, 'x');
    const CFileBinary cut(1, &version, longText.c_str());
    cut.Pack(packed);
    // Of 200 characters 128 are kept, at offsets 9 to 136, and a zero follows.
    EXPECT_EQ(packed[9 + 127], 'x');
    EXPECT_EQ(packed[9 + 128], 0);
}
