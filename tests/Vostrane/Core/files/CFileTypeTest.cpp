/*
 * Pins how a file is recognised by a four-character code or by its name extension. The wrappers
 * for bare codes, the list that searches several kinds, and the global table filled through
 * Register are tested in turn. The table test sends data the whole way: types are registered,
 * files are created on disk, and type and creator are read back through a CFileSpec. That table is
 * static, so the test clears it before and after use.
 */
#include "Vostrane/Core/files/CFileType.h"
#include "Vostrane/Core/files/CFileCreator.h"
#include "Vostrane/Core/files/CFileSpec.h"
#include "Vostrane/Core/files/CUnknownFileType.h"
#include "Vostrane/Core/files/CUserFileTypeList.h"
#include "Vostrane/Core/support/Exceptions.h"
#include "platform/files/CFileTypeTable.h"

#include "tests/support/FilesFixture.h"

#include <gtest/gtest.h>

using namespace NSVostrane;

TEST(CFileType, ExtensionsOfTheList)
{
    const CFileType& jpeg = CFileType::kJPEGFileType;
    EXPECT_EQ(jpeg.CountExtensions(), 2);
    char extension[CFileType::kMaxExtensionLength + 1] = {};
    jpeg.GetExtension(extension, 1);
    EXPECT_STREQ(extension, ".jpg");
    // Indices start at 0, so with two extensions index 2 is one past the end and gives an empty
    // string, not an error.
    jpeg.GetExtension(extension, 2);
    EXPECT_STREQ(extension, "");
    // The dot counts towards the limit, so nine letters remain; the semicolon ends the first
    // entry.
    GetExtensionFromExtensionList(".abcdefghijklmn;.x", extension, 0);
    EXPECT_STREQ(extension, ".abcdefghi"); // at most 10 characters
}

TEST(CFileType, MembershipByCodeOrByExtension)
{
    // Either a matching code or a matching extension is enough. Extensions ignore case
    // (PHOTO.JPG), but codes do not: "text" fails where "TEXT" succeeds. The trailing space in
    // "BMP " is part of the code.
    const struct
    {
        const CFileType* type;
        const char* name;
        const char* code;
        bool belongs;
    } cases[] = {
        {&CFileType::kJPEGFileType, "PHOTO.JPG", "????", true},
        {&CFileType::kJPEGFileType, "photo.jpeg", "", true},
        {&CFileType::kTextFileType, "notes", "TEXT", true},
        {&CFileType::kTextFileType, "notes", "text", false},
        {&CFileType::kTextFileType, "notes.markdown", "????", false},
        {&CFileType::kBMPFileType, "picture", "BMP ", true},
        {&CFileType::kMIDIType, "song", "MIDI", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.type->IsEqual(c.name, c.code), c.belongs) << c.name << " " << c.code;
}

TEST(CUnknownFileType, CodesAndTexts)
{
    const CUnknownFileType upper("TEXT");
    const CUnknownFileType lower("text");
    // Unlike the code passed to CFileType::IsEqual, two wrapped codes are compared without regard
    // to case.
    EXPECT_TRUE(upper.IsEqual(&lower));
    // The first character sits in the highest byte: 0x42, 0x4D, 0x50, 0x20 spell B, M, P and a
    // space.
    const CUnknownFileType bmp(u32{0x424D5020});
    char text[CUnknownFileType::kMaxLength + 1] = {};
    bmp.Get(text);
    EXPECT_STREQ(text, "BMP ");
    EXPECT_EQ(CUnknownFileType("VXP5").MacGet(), 0x56585035u);
    const CFileCreator creator("ZARN");
    EXPECT_TRUE(creator.IsEqual("zarn"));
}

TEST(CUserFileTypeList, FindsTheFirstMatchingKind)
{
    CUserFileTypeList list;
    list.AddFileType(&CFileType::kTextFileType);
    const CFileType alsoText("Other Text", ".text", "TEXT");
    list.AddFileType(&alsoText);
    EXPECT_EQ(list.CountFileTypes(), 2);
    EXPECT_EQ(list.FindMacFileType(0x12345678), nullptr);
    // The caller owns this result, so it is compared by content; FindFileType below gives the
    // list's own pointer and is compared by identity.
    std::unique_ptr<CFileType> found =
        list.FindMacFileType(CFileType::kTextFileType.MacGetFileType());
    ASSERT_NE(found, nullptr);
    EXPECT_TRUE(found->IsEqual(&CFileType::kTextFileType));
    EXPECT_EQ(list.FindFileType("readme.text", "????"), list.GetFileType(1));
    EXPECT_EQ(list.FindFileType("image.png", "PNGf"), nullptr);
    u32 codes[2] = {};
    u16 count = 0;
    // The array needs room for one code per listed type. Duplicates are kept: both types carry
    // TEXT, and the count is still 2.
    list.MacGetFileTypeArray(codes, &count);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(codes[1], 0x54455854u);
}

TEST(CFileType, RegisteredExtensionsGiveTypeAndCreator)
{
    NSPlatform::CFileTypeTable::Clear();
    const CFileCreator zarn("ZARN");
    const CFileType patch("Patch", ".vxp", "VXP5");
    const CFileType performance("Performance", ".vxf", "VXF5");
    const CFileType patchList("Patch List", ".vxpList", "VXPL");
    const CFileType oldPatch("Old Patch", ".zvp", "ZVPT");
    for (const CFileType* type : {&patch, &performance, &patchList, &oldPatch})
        type->Register(zarn);
    CFileType::RegisterFrameworkTypes();

    CTempFolder folder;
    // SET.VXF and bank.vxplist show that the lookup ignores case. The latter also shows that the
    // whole extension must match, as .vxp is a prefix of .vxpList.
    const struct
    {
        const char* name;
        const char* type;
        const char* creator;
    } cases[] = {
        {"song.vxp", "VXP5", "ZARN"}, {"SET.VXF", "VXF5", "ZARN"}, {"bank.vxplist", "VXPL", "ZARN"},
        {"old.zvp", "ZVPT", "ZARN"},  {"a.jpg", "JPEG", ""},       {"b.unknown", "", ""},
    };
    for (const auto& c : cases)
    {
        // The files are empty, so the type can come only from the name.
        CTempFolder::Write(folder.File(c.name), "");
        const NSPlatform::SFileSpec spec{folder.Path(), c.name};
        const CFileSpec file(&spec);
        char text[CUnknownFileType::kMaxLength + 1] = {};
        file.GetFileType().Get(text);
        EXPECT_STREQ(text, c.type) << c.name;
        file.MacGetCreator().Get(text);
        EXPECT_STREQ(text, c.creator) << c.name;
        EXPECT_EQ(patch.IsEqual(&file), std::string(c.type) == "VXP5") << c.name;
    }
    const NSPlatform::SFileSpec missing{folder.Path(), "missing.vxp"};
    const CFileSpec gone(&missing);
    // The extension would match, but a file that does not exist throws instead of comparing.
    EXPECT_THROW(patch.IsEqual(&gone), XFileNotFound);
    NSPlatform::CFileTypeTable::Clear();
}
