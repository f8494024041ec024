// Bank and single uploads: the instrument's locations saved as documents and
// named in a bank dump list file.
#include "messages/flash/CMFlashDumpRawData.h"
#include "portable/File/CFileData.h"
#include "portable/File/CPatchFile.h"
#include "portable/File/CPatchFilePort.h"
#include "portable/File/CPerformanceFile.h"
#include "portable/Port/CFlashDumper.h"
#include "portable/Port/EFlashFileType.h"
#include "tests/portable/Port/flashdumper/FlashDumperFixture.h"
#include "tests/support/CFileSizeLimit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace
{
using namespace NSFlashDumperTest;

// Bank and location count from 0, while lists and log marks count from 1: At(1, 4) is bank 2 in a
// list and "205" in the log. The casts keep only values from 0 to 255 intact.
CFlashEntry At(int bank, int location)
{
    return CFlashEntry(CFlashEntry::TBank(static_cast<unsigned char>(bank)),
                       CFlashEntry::TLocation(static_cast<unsigned char>(location)));
}

// The text pad of a saved document (of the first slot's patch for a
// performance).
std::string TextpadOf(const CFileData& data)
{
    // The file type has to be asked first, as it selects the class the data is converted to.
    // Anything but a patch is treated as a performance.
    if (data.GetFileType() == CFileData::kFileTypePatch)
        return CPatchFileCurrent(data).fTextpadData.GetText();
    return CPerformanceFileCurrent(data).fPatch[0].fTextpadData.GetText();
}

struct SUpload
{
    const char* fWhat;
    EFlashFileType fType;
    // Location → name of the documents the instrument holds in bank 1.
    std::map<int, std::string> fHeld;
    // Held locations the instrument reports corrupt.
    std::vector<int> fCorrupt;
    // Locations from 0, in the order of the requests. It can hold one that is not in fHeld, as an
    // upload asks for location 0 even when the directory does not list it.
    std::vector<int> fRequested;
    std::string fList;
};

// The second number in a list line is the position among the requested locations, not the location
// itself: 0, 3 and 7 become 1, 2 and 3. An empty or corrupt location keeps its position without
// getting a line, so the lists of the second and fourth row have gaps. Sent back to the
// instrument, Lead from location 3 would go to location 1.
TEST_F(FlashDumperTest, AnUploadSavesTheOccupiedLocationsAndListsThemByPosition)
{
    const std::vector<SUpload> uploads = {
        {"locations 0, 3 and 7",
         EFlashFileType::kPatch,
         {{0, "Bass"}, {3, "Lead"}, {7, "Pad"}},
         {},
         {0, 3, 7},
         ListText({"2:1: Bass.vxp", "2:2: Lead.vxp", "2:3: Pad.vxp"})},
        {"locations 3 and 7, location 0 empty",
         EFlashFileType::kPatch,
         {{3, "Lead"}, {7, "Pad"}},
         {},
         {0, 3, 7},
         ListText({"2:2: Lead.vxp", "2:3: Pad.vxp"})},
        {"performances",
         EFlashFileType::kPerformance,
         {{0, "Set"}, {127, "Last"}},
         {},
         {0, 127},
         ListText({"2:1: Set.vxf", "2:2: Last.vxf"})},
        {"a corrupt location in between",
         EFlashFileType::kPatch,
         {{0, "Bass"}, {2, "Broken"}, {9, "Pad"}},
         {2},
         {0, 2, 9},
         ListText({"2:1: Bass.vxp", "2:3: Pad.vxp"})},
    };
    for (std::size_t i = 0; i < uploads.size(); ++i)
    {
        const SUpload& upload = uploads[i];
        SCOPED_TRACE(upload.fWhat);
        // Each upload into a folder of its own.
        const std::string folder = "bank" + std::to_string(i) + "/";
        // In a shared folder the names that return in later rows, such as Bass and Pad, would be
        // taken already and get a number.
        std::filesystem::create_directory(fFolder.File(folder));
        // The requests add up over the life of an instrument, so Requested() needs a new one for
        // each row.
        ResetInstrument();
        for (const auto& [location, name] : upload.fHeld)
            Hold(upload.fType, At(1, location), name);
        for (const int location : upload.fCorrupt)
        {
            // Hold() has listed the location in the directory before, so it is still asked for,
            // and the corrupt answer comes in place of the document.
            Flash().SetDumpAnswer(upload.fType, At(1, location),
                                  CSimFlashMemory::EDumpAnswer::kCorrupt);
        }

        Dumper().GetListFromFlash(Spec(folder + "bank.vxpList"), upload.fType,
                                  CFlashEntry::TBank(1), &fLog);
        RunTransfer();

        EXPECT_EQ(Dumper().GetStatus(), CFlashDumper::EStatus::kFinished);
        EXPECT_EQ(Requested(), upload.fRequested);
        EXPECT_EQ(ReadFile(folder + "bank.vxpList"), upload.fList);
        // A corrupt location is left out silently, without a log line.
        EXPECT_TRUE(LogLines().empty());
        const char* extension = upload.fType == EFlashFileType::kPatch ? ".vxp" : ".vxf";
        for (const auto& [location, name] : upload.fHeld)
        {
            if (std::find(upload.fCorrupt.begin(), upload.fCorrupt.end(), location) !=
                upload.fCorrupt.end())
            {
                EXPECT_FALSE(std::filesystem::exists(fFolder.File(folder + name + extension)));
                continue;
            }
            // Hold() uses the name as the text pad too, so the text proves that the file holds the
            // content of its own location and not that of another.
            EXPECT_EQ(
                TextpadOf(*CPatchFilePort().LoadRaw(Spec(folder + name + extension), nullptr)),
                name);
        }
    }
}

// The first document keeps its name and the later ones get the next free number before the
// extension. The marks are those of the real locations, 4 and 11 of bank 1, giving 205 and 212,
// while the list counts positions 1 to 3 and uses the changed names.
TEST_F(FlashDumperTest, NamesTakenInTheFolderGetANumberAndTheLogSaysSoAtTheLocationsMark)
{
    Hold(EFlashFileType::kPatch, At(1, 0), "Name");
    Hold(EFlashFileType::kPatch, At(1, 4), "Name");
    Hold(EFlashFileType::kPatch, At(1, 11), "Name");

    Dumper().GetListFromFlash(Spec("bank.vxpList"), EFlashFileType::kPatch, CFlashEntry::TBank(1),
                              &fLog);
    RunTransfer();

    EXPECT_EQ(Dumper().GetStatus(), CFlashDumper::EStatus::kFinished);
    EXPECT_EQ(LogLines(), (std::vector<std::string>{"205 : Name changed to Name1.vxp",
                                                    "212 : Name changed to Name2.vxp"}));
    EXPECT_EQ(ReadFile("bank.vxpList"),
              ListText({"2:1: Name.vxp", "2:2: Name1.vxp", "2:3: Name2.vxp"}));
    EXPECT_TRUE(std::filesystem::exists(fFolder.File("Name2.vxp")));
}

// Nothing to upload is a normal end, not an abort. The second pass finds just its own line, since
// each start clears the log.
TEST_F(FlashDumperTest, AnUploadOfNothingWritesNoList)
{
    const std::vector<std::pair<EFlashFileType, std::string>> types = {
        {EFlashFileType::kPatch, "No patches to upload."},
        {EFlashFileType::kPerformance, "No performances to upload."}};
    for (const auto& [type, line] : types)
    {
        SCOPED_TRACE(line);
        Dumper().GetListFromFlash(Spec("bank.vxpList"), type, CFlashEntry::TBank(0), &fLog);
        RunTransfer();

        EXPECT_EQ(Dumper().GetStatus(), CFlashDumper::EStatus::kFinished);
        EXPECT_EQ(LogLines(), std::vector<std::string>{line});
        EXPECT_FALSE(std::filesystem::exists(fFolder.File("bank.vxpList")));
    }
}

TEST_F(FlashDumperTest, AListThatCannotBeWrittenKeepsTheOldOne)
{
    WriteFile("bank.vxpList", "the old list");
    Hold(EFlashFileType::kPatch, At(0, 0), "Bass");
    // Location 5 is listed in the directory but empty by the time it is
    // asked for: before that answer the disk fills up.
    HoldEmpty(EFlashFileType::kPatch, At(0, 5));

    Dumper().GetListFromFlash(Spec("bank.vxpList"), EFlashFileType::kPatch, CFlashEntry::TBank(0),
                              &fLog);
    StepTransfer(); // location 0 saved
    {
        // The limit must begin after Bass.vxp is saved, or that save would fail first and abort
        // with another message. The braces end it before the files are checked.
        const CFileSizeLimit full(4);
        StepTransfer(); // location 5 empty: the list is written
    }

    EXPECT_EQ(Dumper().GetStatus(), CFlashDumper::EStatus::kAborted);
    EXPECT_EQ(LogLines(), std::vector<std::string>{"Could not write list file"});
    // A failed write leaves the old list whole, so it must not be emptied or overwritten before
    // the new one is complete. Documents saved up to then also stay.
    EXPECT_EQ(ReadFile("bank.vxpList"), "the old list");
    EXPECT_TRUE(std::filesystem::exists(fFolder.File("Bass.vxp")));
}

TEST_F(FlashDumperTest, ADocumentThatCannotBeSavedAbortsTheUpload)
{
    Hold(EFlashFileType::kPatch, At(0, 0), "Bass");
    Hold(EFlashFileType::kPatch, At(0, 1), "Lead");

    Dumper().GetListFromFlash(Spec("bank.vxpList"), EFlashFileType::kPatch, CFlashEntry::TBank(0),
                              &fLog);
    {
        // Here the limit covers the whole transfer, so the first save already fails.
        const CFileSizeLimit full(4);
        RunTransfer();
    }

    EXPECT_EQ(Dumper().GetStatus(), CFlashDumper::EStatus::kAborted);
    // Location 1 is never asked for: a failed save ends the upload, unlike a corrupt location,
    // which is passed over.
    EXPECT_EQ(Requested(), std::vector<int>{0});
    EXPECT_EQ(LogLines(), std::vector<std::string>{"Could not save Bass.vxp. Aborting!"});
    EXPECT_FALSE(std::filesystem::exists(fFolder.File("bank.vxpList")));
}

TEST_F(FlashDumperTest, ASingleUploadSavesOneDocumentAndNoList)
{
    Hold(EFlashFileType::kPerformance, At(4, 9), "Live");

    // A single upload takes a folder, not a file: the file name comes from the document's own name
    // and the extension of its type.
    Dumper().GetFileFromFlash(Folder(), EFlashFileType::kPerformance, At(4, 9), &fLog);
    RunTransfer();

    EXPECT_EQ(Dumper().GetStatus(), CFlashDumper::EStatus::kFinished);
    EXPECT_EQ(Requested(), std::vector<int>{9});
    EXPECT_EQ(TextpadOf(*CPatchFilePort().LoadRaw(Spec("Live.vxf"), nullptr)), "Live");
    // The complete content of the folder, which rules out a list file as well.
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"Live.vxf"});
}

// While a location's document is awaited, a document of another location,
// bank or type answers nothing: it is not saved and the transfer goes on
// until the document asked for comes.
TEST_F(FlashDumperTest, AnUploadIgnoresADocumentOfAnotherLocationOrType)
{
    Hold(EFlashFileType::kPatch, At(4, 9), "Live");
    Dumper().GetFileFromFlash(Folder(), EFlashFileType::kPatch, At(4, 9), &fLog);
    // Leaves the request open. StepTransfer() would have it answered and the upload finished
    // before a stray could arrive.
    ASSERT_TRUE(Dumper().CleanDirtyData());
    ASSERT_EQ(Requested(), std::vector<int>{}) << "the request is not answered yet";

    struct SStray
    {
        const char* fWhat;
        EFlashFileType fType;
        CFlashEntry fEntry;
    };
    // Each stray differs from the request in a single value, so that dropping one of the three
    // comparisons makes one row fail.
    const SStray strays[] = {
        {"another location", EFlashFileType::kPatch, At(4, 10)},
        {"another bank", EFlashFileType::kPatch, At(5, 9)},
        {"another type", EFlashFileType::kPerformance, At(4, 9)},
    };
    for (const SStray& stray : strays)
    {
        SCOPED_TRACE(stray.fWhat);
        const CMFlashDumpRawData answer(Patch("Stray"), stray.fType, stray.fEntry, "Stray");
        // Handed straight to the dumper, as the simulated instrument would answer with the
        // document asked for.
        Dumper().HandleFlashRawDataDump(answer);
        EXPECT_EQ(Dumper().GetStatus(), CFlashDumper::EStatus::kRunning);
        EXPECT_EQ(Dumper().GetMode(), CFlashDumper::EMode::kSingleUpload);
        EXPECT_TRUE(FolderEntries().empty());
    }
    // "Empty" or "corrupt" for another location does not skip the one asked for.
    for (const CFlashEntry& other : {At(4, 10), At(5, 9)})
    {
        // Taking one of these for its own would end the single upload, as there is no further
        // location to go on to.
        Dumper().HandleEntryEmpty(other);
        Dumper().HandleEntryCorrupt(other);
        EXPECT_EQ(Dumper().GetStatus(), CFlashDumper::EStatus::kRunning);
        EXPECT_EQ(Dumper().GetMode(), CFlashDumper::EMode::kSingleUpload);
    }

    AnswerSent();
    EXPECT_EQ(Dumper().GetStatus(), CFlashDumper::EStatus::kFinished);
    // One request in all: the strays did not cause the location to be asked for again.
    EXPECT_EQ(Requested(), std::vector<int>{9});
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"Live.vxp"});
    EXPECT_EQ(TextpadOf(*CPatchFilePort().LoadRaw(Spec("Live.vxp"), nullptr)), "Live");
    EXPECT_TRUE(LogLines().empty());
}

} // namespace
