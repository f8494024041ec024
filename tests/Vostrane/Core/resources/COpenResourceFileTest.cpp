/*
 * Tests reading resources through COpenResourceFile, and the Toolbox-style helpers for handles,
 * resources and rectangles. Most tests put resources in a CResourceScope, which acts as the
 * application's own file, and read them back by reference number or file spec. Two rules run
 * through them: a lookup leaves the current resource file as it was, and a file is closed only by
 * the object that opened it. Missing, empty and short resources each have their own result.
 */
#include "Vostrane/Core/resources/COpenResourceFile.h"
#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/files/CMemoryMedia.h"
#include "Vostrane/Core/resources/CMacResSaver.h"
#include "Vostrane/Core/resources/COpenResourceItem.h"
#include "Vostrane/Core/resources/CResourceItemSpec.h"
#include "Vostrane/Core/support/Exceptions.h"
#include "Vostrane/Core/support/ToolboxHelpers.h"

#include "tests/support/FilesFixture.h"

#include <gtest/gtest.h>

using namespace NSVostrane;
using Bytes = std::vector<u8>;

namespace
{

// Builds a "vers" resource: two version bytes in binary-coded decimal, the stage, internal stage
// 5, a two-byte region and the short text with its length in front. The last zero is the length of
// an empty long text. The length is one byte, so the short text can have at most 255 characters.
Bytes Version(u8 stage, const std::string& shortText)
{
    Bytes bytes = {0x12, 0x34, stage, 5, 0, 0, static_cast<u8>(shortText.size())};
    bytes.reserve(bytes.size() + shortText.size() + 1);
    bytes.insert(bytes.end(), shortText.begin(), shortText.end());
    bytes.push_back(0);
    return bytes;
}

} // namespace

// The count reports what was copied, not the size of the resource: 4 of 4 bytes, then 10 of 20.
// GetSize still gives the full 20.
TEST(COpenResourceFile, CopiesAtMostTheLimit)
{
    CResourceScope scope({{"DATA", 1, Bytes(4, 7)}, {"DATA", 2, Bytes(20, 9)}});
    const COpenResourceFile file(scope.RefNum());
    u8 buffer[10] = {};
    s32 count = 0;
    file.Read("DATA", 1, buffer, &count, 10);
    EXPECT_EQ(count, 4);
    file.Read("DATA", 2, buffer, &count, 10);
    EXPECT_EQ(count, 10);
    EXPECT_EQ(buffer[9], 9);
    EXPECT_EQ(file.GetSize("DATA", 2), 20);
    // This form takes no limit and returns a copy of the whole resource, set to its start.
    std::unique_ptr<CMemoryMedia> copy = file.Read("DATA", 1);
    EXPECT_EQ(copy->GetSize(), 4);
    EXPECT_EQ(copy->GetPos(), 0);
    EXPECT_TRUE(file.DoesExist("DATA", 2));
    EXPECT_FALSE(file.DoesExist("DATA", 3));
    EXPECT_THROW(file.Read("NONE", 1), XNotFound);
}

// Each file holds a resource the other lacks, so a lookup that strayed into the wrong file would
// show.
TEST(COpenResourceFile, LooksInItsOwnFileAndRestoresTheCurrentOne)
{
    CResourceScope application({{"DATA", 1, Bytes{1}}});
    const s16 other = NSPlatform::CResourceManager::OpenFromBytes(
        []
        {
            NSPlatform::CResourceFileWriter writer;
            writer.Add(NSPlatform::ResourceTypeFromText("DATA"), 2, "", Bytes{2});
            return writer.Bytes();
        }());
    {
        const COpenResourceFile file(other);
        EXPECT_EQ(NSPlatform::CResourceManager::Current(), application.RefNum());
        EXPECT_TRUE(file.DoesExist("DATA", 2));
        EXPECT_FALSE(file.DoesExist("DATA", 1)); // this file only
        EXPECT_EQ(NSPlatform::CResourceManager::Current(), application.RefNum());
        // The current file has to be put back on this path too, when the lookup ends in an
        // exception.
        EXPECT_THROW(file.Read("DATA", 1), XNotFound);
        EXPECT_EQ(NSPlatform::CResourceManager::Current(), application.RefNum());
    }
    EXPECT_TRUE(NSPlatform::CResourceManager::IsOpen(other)); // borrowed, not closed
    NSPlatform::CResourceManager::Close(other);
}

// Opening by spec finds that this is the application's file and uses the reference number already
// open. Closing it in the destructor would take the resources away from the whole application, so
// it stays open.
TEST(COpenResourceFile, TheApplicationsOwnFileIsBorrowed)
{
    CResourceScope scope({{"DATA", 1, Bytes{1}}});
    const CFileSpec own = CApplication::GetFileSpecForCurrentApplication();
    {
        const COpenResourceFile file(&own);
        EXPECT_EQ(file.MacGetRefNum(), scope.RefNum());
    }
    EXPECT_TRUE(NSPlatform::CResourceManager::IsOpen(scope.RefNum()));
    EXPECT_EQ(CLowLevelApplication::Get()->GetResourceFile()->MacGetRefNum(), scope.RefNum());
}

// A file opened from a spec belongs to the object and is closed with it, unlike one passed in by
// reference number.
TEST(COpenResourceFile, OpensOtherFilesAndClosesThem)
{
    CTempFolder folder;
    NSPlatform::CResourceFileWriter writer;
    writer.Add(NSPlatform::ResourceTypeFromText("DATA"), 5, "", Bytes{1, 2, 3});
    const Bytes bytes = writer.Bytes();
    CTempFolder::Write(folder.File("tool.rsrc"), std::string(bytes.begin(), bytes.end()));
    // The program file itself holds no resources. They are found in the "tool.rsrc" next to it,
    // although the spec names "tool".
    CTempFolder::Write(folder.File("tool"), "program");
    const NSPlatform::SFileSpec toolSpec{folder.Path(), "tool"};
    const CFileSpec tool(&toolSpec);
    s16 refNum = 0;
    {
        const COpenResourceFile file(&tool);
        refNum = file.MacGetRefNum();
        EXPECT_EQ(file.GetSize("DATA", 5), 3);
    }
    EXPECT_FALSE(NSPlatform::CResourceManager::IsOpen(refNum));

    // A file that is not there and one that cannot be read as resources give different exceptions,
    // so a caller can tell them apart.
    const NSPlatform::SFileSpec missingSpec{folder.Path(), "missing"};
    const CFileSpec missing(&missingSpec);
    EXPECT_THROW(COpenResourceFile file(&missing), XFileNotFound);
    CTempFolder::Write(folder.File("broken.rsrc"), "garbage");
    const NSPlatform::SFileSpec brokenSpec{folder.Path(), "broken.rsrc"};
    const CFileSpec broken(&brokenSpec);
    EXPECT_THROW(COpenResourceFile file(&broken), XOpenFailed);

    const CResourceItemSpec item(&tool, "DATA", 5);
    std::unique_ptr<CMedia> media = item.CreateMedia();
    EXPECT_EQ(media->GetSize(), 3);
    u8 buffer[8] = {};
    media->Read(2, buffer);
    // The second read starts at the first byte again, as reading does not move the position. That
    // is why buffer[0] is still 1 and buffer[2] is 3.
    media->Read(3, buffer);
    EXPECT_EQ(media->GetPos(), 0);
    EXPECT_EQ(buffer[0], 1);
    EXPECT_EQ(buffer[2], 3);
}

// The bytes 0x12 and 0x34 are read digit by digit: major 12, minor 3, revision 4. Stage 0x60 is
// beta. The build number is not in the binary part and comes from the text after the word "build".
TEST(COpenResourceFile, VersionResources)
{
    CResourceScope scope({{"vers", 1, Version(0x60, "12.3 build 412")}});
    const COpenResourceFile file(scope.RefNum());
    const CFileVersion version = file.GetFileVersion();
    EXPECT_EQ(version.GetMajor(), 12);
    EXPECT_EQ(version.GetMinor(), 3);
    EXPECT_EQ(version.GetRevision(), 4);
    EXPECT_EQ(version.GetInternalStage(), 5);
    EXPECT_EQ(version.GetStage(), CFileVersion::kBeta);
    const CVostraneFileVersion own = file.GetVostraneFileVersion();
    EXPECT_EQ(own.GetBuild(), 412);
    EXPECT_EQ(own.GetStage(), CVostraneFileVersion::kBeta);
    EXPECT_EQ(CLowLevelApplication::Get()->GetVersion().GetBuild(), 412);

    // The number 666 marks an unknown part. The build stays unknown when no digits follow "build "
    // or the word is absent.
    const struct
    {
        std::string text;
        u16 build;
    } builds[] = {{"1.3 build 412", 412}, {"1.3 build ", 666}, {"1.3 build", 666}, {"1.3b2", 666}};
    for (const auto& b : builds)
    {
        CResourceScope inner({{"vers", 1, Version(0x80, b.text)}});
        EXPECT_EQ(COpenResourceFile(inner.RefNum()).GetVostraneFileVersion().GetBuild(), b.build)
            << b.text;
    }
}

// The stage byte 0x30 is none of the known stages and counts as a release.
TEST(COpenResourceFile, UnknownStageAndMissingVersion)
{
    CResourceScope stage({{"vers", 1, Version(0x30, "1.0")}});
    EXPECT_EQ(COpenResourceFile(stage.RefNum()).GetFileVersion().GetStage(),
              CFileVersion::kRelease);

    CResourceScope none({{"DATA", 1, Bytes{1}}});
    const COpenResourceFile file(none.RefNum());
    // With no "vers" resource GetFileVersion throws, while GetVostraneFileVersion falls back to
    // 666 in its parts and to the release stage.
    EXPECT_THROW(file.GetFileVersion(), XNotFound);
    const CVostraneFileVersion fallback = file.GetVostraneFileVersion();
    EXPECT_EQ(fallback.GetMajor(), 666);
    EXPECT_EQ(fallback.GetRevision(), 666);
    EXPECT_EQ(fallback.GetBuild(), 666);
    EXPECT_EQ(fallback.GetStage(), CVostraneFileVersion::kRelease);

    // A short resource gives the parts it has. The byte 0x02 is major 2 and the high digit of 0x10
    // is minor 1, but the internal stage lies past the end and stays 666.
    CResourceScope shortOne({{"vers", 1, Bytes{0x02, 0x10}}});
    const CFileVersion partial = COpenResourceFile(shortOne.RefNum()).GetFileVersion();
    EXPECT_EQ(partial.GetMajor(), 2);
    EXPECT_EQ(partial.GetMinor(), 1);
    EXPECT_EQ(partial.GetInternalStage(), 666);
}

// Strings are numbered from 1, with a hundred numbers to each "STR#" resource, starting at 128.
// Number 101 is therefore the first string of resource 129. A number past the end of a list gives
// an empty string.
TEST(COpenResourceFile, StringLists)
{
    // A two-byte count, high byte first, then each string behind its length byte.
    Bytes list = {0, 2, 3, 'O', 'n', 'e', 3, 'T', 'w', 'o'};
    CResourceScope scope(
        {{"STR#", 128, list}, {"STR#", 129, Bytes{0, 1, 5, 'h', 'u', 'n', 'd', 'r'}}});
    const COpenResourceFile file(scope.RefNum());
    char text[8] = {};
    file.ReadString(2, text, 7);
    EXPECT_STREQ(text, "Two");
    // The limit leaves out the terminator, so 2 characters need a buffer of 3.
    file.ReadString(1, text, 2);
    EXPECT_STREQ(text, "On");
    file.ReadString(3, text, 7);
    EXPECT_STREQ(text, "");
    file.ReadString(101, text, 7);
    EXPECT_STREQ(text, "hundr");
}

// An empty resource exists and has size 0, so it must not be treated as one that is not found.
TEST(COpenResourceFile, AnEmptyResourceReadsAsAnEmptyCopy)
{
    CResourceScope scope({{"DATA", 1, Bytes{}}, {"STR#", 128, Bytes{}}, {"vers", 1, Bytes{}}});
    const COpenResourceFile file(scope.RefNum());
    EXPECT_TRUE(file.DoesExist("DATA", 1));
    EXPECT_EQ(file.GetSize("DATA", 1), 0);
    std::unique_ptr<CMemoryMedia> copy = file.Read("DATA", 1);
    EXPECT_EQ(copy->GetSize(), 0);
    EXPECT_EQ(copy->GetPos(), 0);
    u8 buffer[4] = {9, 9, 9, 9};
    // Starts at -1 to show that the count is written even when nothing is copied. The buffer
    // itself is left alone.
    s32 count = -1;
    file.Read("DATA", 1, buffer, &count, 4);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(buffer[0], 9);
    // The old text has to be cleared, or the caller would take it for the result.
    char text[8] = "x";
    file.ReadString(1, text, 7);
    EXPECT_STREQ(text, "");
    // An empty version resource states no part: every part stays unknown.
    const CVostraneFileVersion version = file.GetVostraneFileVersion();
    EXPECT_EQ(version.GetMajor(), 666);
    EXPECT_EQ(version.GetMinor(), 666);
    EXPECT_EQ(version.GetRevision(), 666);
    EXPECT_EQ(version.GetBuild(), 666);
}

TEST(COpenResourceFile, TheApplicationTakesItsCreatorFromAFullBundleOnly)
{
    struct SCase
    {
        const char* name;
        std::vector<CResourceScope::SResource> resources;
        const char* creator;
    };
    const SCase cases[] = {
        {"no bundle", {}, "????"},
        {"empty bundle", {{"BNDL", 128, Bytes{}}}, "????"},
        {"short bundle", {{"BNDL", 128, Bytes{'Q', '5'}}}, "????"},
        {"four bytes", {{"BNDL", 128, Bytes{'Q', '5', 'E', 'd'}}}, "Q5Ed"},
        {"longer bundle", {{"BNDL", 128, Bytes{'Z', 'V', 'Q', '5', 0, 1}}}, "ZVQ5"},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Lives for one pass, so that a bundle cannot reach the next case.
        CResourceScope scope(c.resources);
        char creator[CUnknownFileType::kMaxLength + 1] = {};
        CLowLevelApplication::Get()->MacGetCreator().Get(creator);
        EXPECT_STREQ(creator, c.creator);
    }
}

// The helpers that free a handle take its address and set it to null. A second call on the same
// variable therefore does nothing.
TEST(ToolboxHelpers, HandlesAndResources)
{
    Handle handle = MacNewLockedHandle(16);
    EXPECT_TRUE(MacIsHandleLocked(handle));
    EXPECT_EQ(MacGetHandleSize(handle), 16);
    EXPECT_EQ((*handle)[15], 0);
    MacDeletePossiblyLockedHandle(&handle);
    EXPECT_EQ(handle, nullptr);
    MacDeletePossiblyLockedHandle(&handle);
    MacReleaseResource(&handle);
    Handle empty = MacNewHandle(0);
    // A size of 0 is reported as a failure, so the helper cannot be used to ask whether a handle
    // is empty.
    EXPECT_THROW(MacGetHandleSize(empty), XBase);
    MacDeletePossiblyLockedHandle(&empty);
    EXPECT_GE(MacPreflightMemory(3000), 3000);
    EXPECT_THROW(MacPreflightMemory(-1), std::bad_alloc);

    CResourceScope scope({{"DATA", 1, Bytes{1, 2}}});
    Handle resource = MacGet1Resource("DATA", 1);
    // Locked on purpose: releasing has to work on a locked resource handle as well.
    MacLockHandle(resource);
    EXPECT_EQ(MacGetHandleSize(resource), 2);
    MacReleaseResource(&resource);
    EXPECT_EQ(resource, nullptr);
    EXPECT_THROW(MacGet1Resource("NONE", 1), XNotFound);
    EXPECT_TRUE(MacDoesResourceExist("DATA", 1));
    EXPECT_FALSE(MacDoesResourceExist("DATA", 2));
}

// Having no file to look in gives XFileNotFound, while a file without the resource gives
// XNotFound. If another test left a file open, the first check stops this one before it could fail
// for the wrong reason.
TEST(ToolboxHelpers, NoCurrentFileIsFileNotFound)
{
    // No test leaves a resource file open, and nothing opens the program's.
    ASSERT_EQ(NSPlatform::CResourceManager::Current(), NSPlatform::CResourceManager::kNoFile);
    EXPECT_THROW(MacGet1Resource("DATA", 1), XFileNotFound);
    EXPECT_THROW(COpenResourceFile(1000).Read("DATA", 1), XFileNotFound);
}

TEST(ToolboxHelpers, Rectangles)
{
    NSPlatform::SRect rect;
    // The arguments are left, top, width and height, while the rectangle stores edges: right is 10
    // + 100 = 110 and bottom is 20 + 50 = 70.
    MacSetupRect(&rect, 10, 20, 100, 50);
    EXPECT_EQ(rect.top, 20);
    EXPECT_EQ(rect.left, 10);
    EXPECT_EQ(rect.bottom, 70);
    EXPECT_EQ(rect.right, 110);
    const NSPlatform::SPoint point = MacCoordsToPoint(3, 4);
    EXPECT_EQ(point.h, 3);
    EXPECT_EQ(point.v, 4);
}
