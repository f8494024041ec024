/*
 * Checks two readers of older files against input built in memory or in a fixture folder. For the
 * sysex reader, ReadHead takes a head apart on its own, while both ways of creating data from the
 * same bytes end in an error. The MIDI reader does the reverse: it hands back an empty version 11
 * patch, even for a path that does not exist.
 */
#include "portable/File/CFileByteStream.h"
#include "portable/File/CFileReader_MID.h"
#include "portable/File/CFileReader_Syx.h"
#include "portable/File/CHeaderSyxFile_0.h"
#include "portable/File/CPatchFile.h"
#include "tests/portable/File/older/OlderTestSupport.h"

using namespace OlderFixtures;

TEST(SyxMidTest, HeadVariants)
{
    struct SHeadCase
    {
        const char* name;
        unsigned char selector;
        TBytes variant;
        unsigned char variant1;
        unsigned char variant2;
        std::size_t nameAt;
        std::size_t closingAt;
    };
    // The selector decides how many variant bytes follow, and so where the rest lies. With two of
    // them the name starts at 8 and the closing byte at 8 + 32 = 40; with none both move down by
    // two, to 6 and 38.
    const SHeadCase cases[] = {
        {"0x21: both variant bytes", 0x21, {0x11, 0x22}, 0x11, 0x22, 8, 40},
        {"0x20: the first, one dropped", 0x20, {0x11, 0x22}, 0x11, 0, 8, 40},
        {"other: none", 0x05, {}, 0, 0, 6, 38},
    };
    for (const SHeadCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const TBytes bytes = SyxHead({1, 2, c.selector, 4}, c.variant, "Bass", 0xF7);
        // An assertion rather than an expectation, because the next line reads at fixed offsets
        // into these bytes.
        ASSERT_EQ(bytes.size(), c.closingAt + 1);
        EXPECT_EQ(std::string(bytes.begin() + c.nameAt, bytes.begin() + c.nameAt + 4), "Bass");
        const CHeaderSyxFile_0 head = CFileReader_Syx::ReadHead(bytes);
        EXPECT_EQ(head.fKept, (std::array<unsigned char, 4>{1, 2, c.selector, 4}));
        EXPECT_EQ(head.fVariant1, c.variant1);
        EXPECT_EQ(head.fVariant2, c.variant2);
        EXPECT_EQ(head.fName, "Bass");
        EXPECT_EQ(head.fClosing, 0xF7);
        EXPECT_TRUE(head.Verify());
    }

    // Sixteen letters come back whole, with no room taken for a terminator.
    const CHeaderSyxFile_0 full =
        CFileReader_Syx::ReadHead(SyxHead({0, 0, 0, 0}, {}, "ABCDEFGHIJKLMNOP", 1));
    EXPECT_EQ(full.fName, "ABCDEFGHIJKLMNOP");
    const CHeaderSyxFile_0 empty;
    EXPECT_EQ(empty.fName, "");
    EXPECT_EQ(empty.fClosing, 0);
}

TEST(SyxMidTest, EveryDumpIsRefused)
{
    CFixtureFolder folder;
    CFileReader_Syx reader;
    const TBytes head = SyxHead({1, 2, 0x21, 4}, {5, 6}, "Lead", 0xF7);
    ExpectFileError([&] { reader.CreateDataFile(folder.Write("lead.syx", head)); },
                    XFileBase::kCannotUse, "File format is not supported!");
    ExpectFileError([&] { CFileReader_Syx::CreateDataFromBytes(head); }, XFileBase::kCannotUse,
                    "File format is not supported!");
    // One byte short of a full head: the length fault is reported as corrupt, ahead of the refusal
    // as unsupported.
    const TBytes shortDump(head.begin(), head.end() - 1);
    ExpectFileError([&] { reader.CreateDataFile(folder.Write("short.syx", shortDump)); },
                    XFileBase::kCorrupt, "File corrupt.");
    ExpectFileError([&] { reader.CreateDataFile(folder.Spec("missing.syx")); },
                    XFileBase::kCannotUse, "Can't Open file");
    // The type is answered for a file that cannot be opened.
    EXPECT_EQ(reader.GetFileType(folder.Spec("missing.syx")), CFileData::kFileTypePatch);
}

TEST(SyxMidTest, MidiFilesGiveAnEmptyVersion11Patch)
{
    CFixtureFolder folder;
    CFileReader_MID reader;
    const auto data = reader.CreateDataFile(folder.Spec("does-not-exist.mid"));
    // A cast to a reference throws std::bad_cast on another type, so the checks below cannot run
    // on a wrong object.
    const auto& patch = dynamic_cast<const CPatchFile_11&>(*data);
    EXPECT_EQ(patch.GetVersion(), CFileData::kVersion11);
    EXPECT_EQ(patch.fModuleData[0].GetNumberOfModules(), 0u);
    EXPECT_EQ(CFileReader_MID::CreateDataFromBytes(BytesOf("MThd"))->GetVersion(), 11);
    EXPECT_EQ(reader.GetFileType(folder.Spec("x.mid")), CFileData::kFileTypePatch);
}
