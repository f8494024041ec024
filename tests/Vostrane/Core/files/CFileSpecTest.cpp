/*
 * Checks how file and folder specs split and refuse names, pack themselves, scan and move through
 * folders, and are kept in lists. SpecOf and FolderOf turn plain strings into specs. Where a file
 * matters, the test writes it into a temporary folder first; elsewhere paths under /tmp serve as
 * mere text. Malformed specs surface as XBadFormat and absent files as XFileNotFound, except where
 * a method reports by its return value. The preferences test changes an environment variable of
 * the process and puts it back.
 */
#include "Vostrane/Core/files/CFileSpec.h"
#include "Vostrane/Core/files/CDirScanner.h"
#include "Vostrane/Core/files/CDirSpec.h"
#include "Vostrane/Core/files/CFileInfo.h"
#include "Vostrane/Core/files/CFileSpecList.h"
#include "Vostrane/Core/files/CMemoryMedia.h"
#include "Vostrane/Core/files/FileSpecPacking.h"
#include "Vostrane/Core/support/Exceptions.h"

#include "tests/support/FilesFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <unistd.h>

using namespace NSVostrane;
using NSPlatform::SFileSpec;

namespace
{

CFileSpec SpecOf(const std::string& folder, const std::string& name)
{
    const SFileSpec spec{folder, name};
    return CFileSpec(&spec);
}

// Splits the path at its leaf, because CDirSpec takes a folder as its parent plus its own name.
CDirSpec FolderOf(const std::string& path)
{
    const SFileSpec spec = NSPlatform::FileSpecFromPath(path);
    return CDirSpec(&spec);
}

} // namespace

// The cut is at the last dot, and an extension may have 8 characters counting the dot. The 8 of
// .longext are split off; .markdown has 9, so the whole of notes.markdown is the base. A name
// whose only dot comes first is all extension and leaves an empty base.
TEST(CFileSpec, SplitsNamesAtTheLastShortExtension)
{
    const struct
    {
        const char* name;
        const char* base;
        const char* extension;
    } cases[] = {
        {"a.b.txt", "a.b", ".txt"},
        {"notes.markdown", "notes.markdown", ""},
        {"notes.longext", "notes", ".longext"},
        {".profile", "", ".profile"},
        {"nodot", "nodot", ""},
        {"song.vxp", "song", ".vxp"},
    };
    for (const auto& c : cases)
    {
        char base[CFileSpec::kMaxNameLength + 1] = {};
        char extension[CFileSpec::kMaxExtensionLength + 1] = {};
        CFileSpec::FilenameWithExtensionToParts(c.name, base, extension);
        EXPECT_STREQ(base, c.base) << c.name;
        EXPECT_STREQ(extension, c.extension) << c.name;
        CFileSpec::ExtractExtension(c.name, extension);
        EXPECT_STREQ(extension, c.extension) << c.name;
    }
}

TEST(CFileSpec, NamesAreWholeAndCompareByteForByte)
{
    const CFileSpec song = SpecOf("/tmp", "song.vxp");
    char name[CFileSpec::kMaxNameLength + 1] = {};
    // Despite its name this getter keeps the extension, and so does the user friendly one.
    song.GetFileNameOnly(name);
    EXPECT_STREQ(name, "song.vxp");
    song.GetUserFriendlyFileName(name);
    EXPECT_STREQ(name, "song.vxp");
    const CFileSpec upper = SpecOf("/tmp", "Song.vxp");
    EXPECT_FALSE(song.IsEqual(&upper));
    const CFileSpec same = SpecOf("/tmp", "song.vxp");
    EXPECT_TRUE(song.IsEqual(&same));
}

TEST(CFileSpec, RefusesLeafNamesThatLeaveTheFolder)
{
    CTempFolder folder;
    // The last entry needs its length spelled out: built from the literal alone, the string would
    // end at the zero byte and be a plain "a".
    const std::vector<std::string> bad = {"", ".", "..", "a/b", "../x", std::string("a\0b", 3)};
    const CDirSpec dir = FolderOf(folder.Path());
    for (const std::string& name : bad)
    {
        const SFileSpec spec{folder.Path(), name};
        EXPECT_THROW(CFileSpec file(&spec), XBadFormat) << name;
        // The calls below take a C string, which would end at the zero byte and pass the valid
        // name "a", so that entry is tried only through SFileSpec.
        if (name.find('\0') == std::string::npos)
        {
            EXPECT_THROW(dir.BuildFileSpecForFileInDir(name.c_str()), XBadFormat) << name;
            CDirSpec moving = dir;
            EXPECT_THROW(moving.GoDownTree(name.c_str()), XBadFormat) << name;
            EXPECT_TRUE(moving.IsEqual(&dir));
            CFileSpec file = SpecOf(folder.Path(), "ok.txt");
            // Refusal comes back as a nonzero result here, not as an exception, and the earlier
            // name is kept.
            EXPECT_NE(file.SetFileNameWithExtension(name.c_str()), 0) << name;
            char kept[CFileSpec::kMaxNameLength + 1] = {};
            file.GetFileNameWithExtension(kept);
            EXPECT_STREQ(kept, "ok.txt");
        }
    }
    const SFileSpec relative{"relative/folder", "x"};
    EXPECT_THROW(CFileSpec file(&relative), XBadFormat);
}

TEST(CFileSpec, PackedFormRoundTripsThroughStreamsAndMemory)
{
    CTempFolder folder;
    CTempFolder::Write(folder.File("prefs.txt"), "x");
    const CFileSpec spec = SpecOf(folder.Path(), "prefs.txt");

    std::unique_ptr<u8[]> packed;
    const s32 length = spec.Pack(packed);
    // Four bytes of magic and four of length precede the path, which is stored without a
    // terminator: a path of 20 bytes packs to 28.
    EXPECT_EQ(length, static_cast<s32>(8 + folder.File("prefs.txt").size()));
    EXPECT_EQ(std::vector<u8>(packed.get(), packed.get() + 4),
              (std::vector<u8>{0xF1, 0x1E, 0x54, 0xEC}));
    const CFileSpec fromMemory(packed.get());
    EXPECT_TRUE(fromMemory.IsEqual(&spec));

    CMemoryMedia media(length);
    spec.Write(&media);
    // The file goes between the two ways of reading. The memory constructor looks for it on disk,
    // so fromMemory had to be built earlier and a second attempt throws; the stream constructor
    // accepts the path alone.
    std::filesystem::remove(folder.File("prefs.txt"));
    media.SetPos(0);
    const CFileSpec fromStream(&media); // a stream does not ask whether the file exists
    EXPECT_TRUE(fromStream.IsEqual(&spec));
    EXPECT_THROW(CFileSpec gone(packed.get()), XFileNotFound);
}

TEST(CFileSpec, MalformedPackedFormsAreRefused)
{
    u8 badMagic[12] = {0xF1, 0x1E, 0x54, 0xED, 0, 0, 0, 4, '/', 't', 'm', 'p'};
    CMemoryMedia media(12, badMagic);
    EXPECT_THROW(CFileSpec spec(&media), XBadFormat);
    // Only the four magic bytes have been consumed: the length is not read once they are wrong.
    EXPECT_EQ(media.GetPos(), 4);

    // Bytes 4 to 7 are the length, highest byte first: 0, 0, 0, 9 announces 9 where 4 follow, and
    // 0, 1, 0, 1 is 65537, one more than 64 KiB.
    const struct
    {
        std::vector<u8> bytes;
    } cases[] = {
        {{0xF1, 0x1E, 0x54, 0xEC, 0, 0, 0, 9, '/', 't', 'm', 'p'}}, // shorter than announced
        {{0xF1, 0x1E, 0x54, 0xEC, 0, 1, 0, 1, '/', 't', 'm', 'p'}}, // over 64 KiB
        {{0xF1, 0x1E, 0x54, 0xEC, 0, 0, 0, 4, 't', 'm', 'p', '/'}}, // relative
        {{0xF1, 0x1E, 0x54, 0xEC, 0, 0, 0, 4, '/', 'a', '/', '.'}}, // "." as leaf
        {{0xF1, 0x1E, 0x54, 0xEC, 0, 0, 0, 4, '/', 'a', 0, 'b'}},   // NUL in the path
    };
    for (const auto& c : cases)
    {
        std::vector<u8> bytes = c.bytes;
        CMemoryMedia stream(static_cast<TMediaPos>(bytes.size()), bytes.data());
        EXPECT_THROW(CFileSpec spec(&stream), XBadFormat);
        // The memory constructor gets only a pointer and cannot see where the bytes end. The first
        // case announces 8 + 9 = 17 of 12 bytes and is skipped, since reading it would run past
        // the vector. The 65537 case is tried because the length itself has to be refused.
        if (bytes[7] + 8u <= bytes.size() || bytes[5] != 0) // memory holds what it announces
        {
            EXPECT_THROW(CFileSpec spec(bytes.data()), XBadFormat);
        }
    }
}

TEST(CFileSpec, FileQueries)
{
    CTempFolder folder;
    CTempFolder::Write(folder.File("real.txt"), "hello");
    // The link's target is relative to the folder the link is in. Resolve changes the spec itself,
    // so after it alias names real.txt.
    ASSERT_EQ(::symlink("real.txt", folder.File("alias.txt").c_str()), 0);
    CFileSpec alias = SpecOf(folder.Path(), "alias.txt");
    alias.Resolve();
    char name[CFileSpec::kMaxNameLength + 1] = {};
    alias.GetFileNameWithExtension(name);
    EXPECT_STREQ(name, "real.txt");

    EXPECT_TRUE(alias.DoesFileExist());
    const std::unique_ptr<CFileInfo> info = alias.GetFileInfo();
    EXPECT_EQ(info->fFileSize, 5);
    EXPECT_FALSE(info->fIsDirectoryFlag);
    EXPECT_FALSE(info->fInvisibleFlag);
    EXPECT_GT(info->fModificationDate, 3000000000u); // after 1999 in seconds since 1904

    const CFileSpec missing = SpecOf(folder.Path(), "missing.txt");
    EXPECT_FALSE(missing.DoesFileExist());
    EXPECT_THROW(missing.GetFileType(), XFileNotFound);
    EXPECT_THROW(missing.GetFileInfo(), XFileNotFound);
    // Deleting a file that is not there is no error, unlike asking for its type or info.
    EXPECT_NO_THROW(missing.DeletePhysicalFile());

    const CFileSpec real = SpecOf(folder.Path(), "real.txt");
    real.DeletePhysicalFile();
    EXPECT_FALSE(real.DoesFileExist());
    EXPECT_GT(real.MacGetDirID(), 0u);
}

TEST(CDirSpec, ScansAFolderInNameOrder)
{
    CTempFolder folder;
    CDirSpec dir = FolderOf(folder.Path());
    std::unique_ptr<CFileInfo> info;
    EXPECT_FALSE(dir.MacGetFileInfoByIndex(0, &info));
    EXPECT_EQ(info, nullptr);

    CTempFolder::Write(folder.File("b.txt"), "bb");
    CTempFolder::Write(folder.File(".hidden"), "");
    std::unique_ptr<CDirSpec> sub = dir.CreatePhysicalDirectory("a-folder");
    EXPECT_TRUE(dir.DoesDirItemExist("a-folder"));
    EXPECT_FALSE(dir.DoesDirItemExist("nothing"));

    CDirScanner scanner(&dir);
    std::vector<std::string> names;
    std::vector<bool> folders, invisible;
    while (std::unique_ptr<CFileInfo> item = scanner.CreateFileInfoAndStepToNext())
    {
        names.push_back(item->fFileNameWithExtension);
        folders.push_back(item->fIsDirectoryFlag);
        invisible.push_back(item->fInvisibleFlag);
    }
    // Folders and files are mixed in one order, with the dot sorting before letters. Hidden items
    // are included and merely flagged, so leaving them out is up to the caller.
    EXPECT_EQ(names, (std::vector<std::string>{".hidden", "a-folder", "b.txt"}));
    EXPECT_EQ(folders, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(invisible, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(scanner.CreateFileInfoAndStepToNext(), nullptr);
    EXPECT_EQ(scanner.CreateFileInfoAndStepToNext(), nullptr);
}

TEST(CDirSpec, MovesAndBuildsFileSpecs)
{
    CTempFolder folder;
    CDirSpec dir = FolderOf(folder.Path());
    std::unique_ptr<CFileSpec> newFile = dir.BuildFileSpecForFileInDir("new.vxp");
    EXPECT_FALSE(newFile->DoesFileExist());
    std::unique_ptr<CDirSpec> parent = CDirSpec::NewParentDirForFile(newFile.get());
    EXPECT_TRUE(parent->IsEqual(&dir));

    std::unique_ptr<CDirSpec> sub = dir.CreatePhysicalDirectory("inner");
    CDirSpec walk = dir;
    walk.GoDownTree("inner");
    EXPECT_TRUE(walk.IsEqual(sub.get()));
    EXPECT_NE(walk.MacGetDirID(), walk.MacGetParentDirID());
    EXPECT_EQ(walk.MacGetParentDirID(), dir.MacGetDirID());
    walk.GoUpTree();
    EXPECT_TRUE(walk.IsEqual(&dir));
    char name[256] = {};
    sub->GetDirectoryName(name);
    EXPECT_STREQ(name, "inner");

    CMemoryMedia media(4096);
    dir.Write(&media);
    media.SetPos(0);
    const CDirSpec read(&media);
    EXPECT_TRUE(read.IsEqual(&dir));
}

TEST(CDirSpec, PreferencesFolderIsMadeUnderXdgConfigHome)
{
    CTempFolder folder;
    const char* old = std::getenv("XDG_CONFIG_HOME");
    // Copied, because the pointer from getenv may no longer be valid after setenv; old itself is
    // used later only to tell unset from set.
    const std::string saved = old != nullptr ? old : "";
    ::setenv("XDG_CONFIG_HOME", folder.Path().c_str(), 1);
    std::unique_ptr<CFileSpec> prefs = CDirSpec::NewFromPreferenceFolder("Q5 Preferences");
    const std::string program =
        NSVostrane::CApplication::GetFileSpecForCurrentApplication().GetSpec().fName;
    EXPECT_EQ(prefs->GetSpec().fFolder, folder.Path() + "/" + program);
    EXPECT_TRUE(std::filesystem::is_directory(prefs->GetSpec().fFolder));
    // Unset and empty are different states, so a variable that was absent is removed again. The
    // checks above are EXPECT, so a failed one still reaches this.
    if (old != nullptr)
        ::setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    else
        ::unsetenv("XDG_CONFIG_HOME");
    EXPECT_THROW(CDirSpec::MacNewFromSpecialFolder(0x6578746E), XFile); // 'extn'
}

TEST(CFileSpecList, OwnsDeepCopies)
{
    CFileSpecList list;
    list.Adopt(std::make_unique<CFileSpec>(SpecOf("/tmp", "a")));
    list.Adopt(std::make_unique<CFileSpec>(SpecOf("/tmp", "b")));
    CFileSpecList copy(list);
    ASSERT_EQ(copy.CountObjects(), 2u);
    EXPECT_NE(copy.GetHead(), list.GetHead());
    EXPECT_TRUE(copy.GetTail()->IsEqual(list.GetTail().get()));
    // Assigns the list to itself through a reference: an assignment that emptied its target first
    // would lose both entries.
    CFileSpecList& same = copy;
    copy = same;
    EXPECT_EQ(copy.CountObjects(), 2u);
    CFileSpecList other;
    other.Adopt(std::make_unique<CFileSpec>(SpecOf("/tmp", "c")));
    // Assignment replaces instead of appending: c is gone and the count is 2, not 3.
    other = list;
    EXPECT_EQ(other.CountObjects(), 2u);
    list.DeleteAll();
    EXPECT_TRUE(list.IsEmpty());
}

TEST(CFileSpecList, AdoptAppendsAndTakeHandsTheFileSpecBack)
{
    const auto name = [](const CFileSpec* file) { return file->GetSpec().fName; };
    CFileSpecList list;
    for (const char* leaf : {"a", "b", "c"})
        list.Adopt(std::make_unique<CFileSpec>(SpecOf("/tmp", leaf)));
    // Adopting null adds nothing, so the count stays 3.
    list.Adopt(nullptr);
    ASSERT_EQ(list.CountObjects(), 3u);

    // Take unlinks the node and moves the iterator to the successor.
    CFileSpecList::Iterator it = list.GetStartIterator()->fSucc;
    const std::unique_ptr<CFileSpec> b = list.Take(it);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(name(b.get()), "b");
    // The list was a, b, c with the iterator on b; after the removal it stands on c, now the
    // successor of a.
    EXPECT_EQ(it, list.GetStartIterator()->fSucc);
    EXPECT_EQ(name(list.GetAt(it).get()), "c");
    ASSERT_EQ(list.CountObjects(), 2u);

    const std::unique_ptr<CFileSpec> c = list.TakeTail();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(name(c.get()), "c");
    EXPECT_EQ(name(list.GetTail().get()), "a");
    const std::unique_ptr<CFileSpec> a = list.TakeTail();
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(list.TakeTail(), nullptr);
    // Taking at the end throws, where TakeTail on an empty list returned null. Take moves the
    // iterator it is given, so it gets a named variable.
    CFileSpecList::Iterator end = list.GetEndIterator();
    EXPECT_THROW(static_cast<void>(list.Take(end)), XBase);
}

// Packed dates are 8 bytes: the seconds in the first four, highest byte first, then four zeros.
// Unix time starts 66 years with 17 leap days after 1904 began: 24107 days of 86400 seconds make
// 2082844800.
TEST(FileSpecPacking, DatesCountFrom1904)
{
    u8 packed[8] = {};
    PackDate(0x01020304, packed);
    EXPECT_EQ(std::vector<u8>(packed, packed + 8), (std::vector<u8>{1, 2, 3, 4, 0, 0, 0, 0}));
    EXPECT_EQ(UnpackDate(packed), 0x01020304u);
    EXPECT_EQ(DateFromUnixTime(0), 2082844800u);
    EXPECT_EQ(UnixTimeFromDate(2082844800u), 0);
}
