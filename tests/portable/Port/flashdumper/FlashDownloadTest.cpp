// Bank and single downloads: the documents a list file names, or those of a
// folder, stored in the instrument's locations, the others deleted.
#include "portable/File/CPatchFilePort.h"
#include "portable/Port/CFlashDumper.h"
#include "portable/Port/EFlashFileType.h"
#include "tests/portable/Port/flashdumper/FlashDumperFixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <new>
#include <string>
#include <vector>

namespace
{
using namespace NSFlashDumperTest;

// Locations 0..127 but those given.
std::vector<int> AllBut(const std::vector<int>& kept)
{
    // The result rises from 0 to 127. Deleted() keeps the order of the commands, so comparing the
    // two checks the order of the deletions as well. AllBut({1, 4}) gives 0, 2, 3, 5 and so on up
    // to 127, which is 126 values.
    std::vector<int> locations;
    for (int location = 0; location < 128; ++location)
    {
        if (std::find(kept.begin(), kept.end(), location) == kept.end())
            locations.push_back(location);
    }
    return locations;
}

// The list counts locations from 1 and CFlashEntry from 0, so "1:2:" is location 1 and "1:5:" is
// location 4. The "#" line, the line "short" and the line naming a .txt file are passed over
// without a log line. Location 2, which "1:3: notes.txt" points at, is deleted like the locations
// the list leaves out.
TEST_F(FlashDumperTest, AListWithJumpsStoresItsDocumentsAndDeletesEveryOtherLocation)
{
    WritePatch("A.vxp", "first");
    WritePatch("B.vxp", "second");
    WriteFile("bank.vxpList",
              ListText({"# made by hand", "1:2: A.vxp", "short", "1:3: notes.txt", "1:5: B.vxp"}));

    // The bank passed here decides: the lines name bank 1, yet the documents land in TBank(3).
    Dumper().SendListToFlash(Spec("bank.vxpList"), EFlashFileType::kPatch, CFlashEntry::TBank(3),
                             &fLog);
    RunTransfer();

    EXPECT_EQ(Dumper().GetStatus(), CFlashDumper::EStatus::kFinished);
    EXPECT_TRUE(LogLines().empty());
    const std::vector<CSimFlashMemory::SRawData>& stored = Stored();
    // An ASSERT, because the lines below index the vector and must not run when it is shorter.
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].fEntry, CFlashEntry(CFlashEntry::TBank(3), CFlashEntry::TLocation(1)));
    EXPECT_EQ(stored[0].fName, "A");
    EXPECT_EQ(stored[0].fData, RawBytesOf(*CPatchFilePort().LoadRaw(Spec("A.vxp"), nullptr)));
    EXPECT_EQ(stored[1].fEntry, CFlashEntry(CFlashEntry::TBank(3), CFlashEntry::TLocation(4)));
    EXPECT_EQ(stored[1].fName, "B");
    EXPECT_EQ(Deleted(3), AllBut({1, 4}));
}

// "12:7:" ends up at location 6 of bank 0, so the 12 in the line does not choose the bank. The
// blank after the second colon is a separator, the one inside "My Patch" belongs to the name, and
// the extension is dropped from the stored name.
TEST_F(FlashDumperTest, AListLineKeepsTheBlanksOfItsNameAndTheBankIsTheOneGiven)
{
    WritePatch("My Patch.vxp", "blank");
    WriteFile("bank.vxpList", ListText({"12:7: My Patch.vxp"}));

    Dumper().SendListToFlash(Spec("bank.vxpList"), EFlashFileType::kPatch, CFlashEntry::TBank(0),
                             &fLog);
    RunTransfer();

    const std::vector<CSimFlashMemory::SRawData>& stored = Stored();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].fEntry, CFlashEntry(CFlashEntry::TBank(0), CFlashEntry::TLocation(6)));
    EXPECT_EQ(stored[0].fName, "My Patch");
    EXPECT_EQ(Deleted(0), AllBut({6}));
}

struct SSkip
{
    const char* fWhat;
    std::string fListed;
    // The single log line expected. Its mark is the bank plus 1, followed by the location plus 1
    // in two digits: bank 0, location 0 gives 101.
    std::string fLog;
    // Run before the transfer with the list's folder ("list<n>/").
    std::function<void(FlashDumperTest&, const std::string&)> fPrepare;
};

// Each row lists its faulty document at location 0 and a good one at location 1. The fault costs
// one log line and the location's content, while the transfer goes on and still ends as kFinished.
TEST_F(FlashDumperTest, ADocumentThatCannotBeSentIsSkippedAndItsLocationDeleted)
{
    const std::vector<SSkip> skips = {
        {"a performance listed as a patch", "Perf.vxp", "101 : Perf : Wrong file type -skipped",
         [](FlashDumperTest& test, const std::string& folder)
         { test.WritePerformance(folder + "Perf.vxp", "set"); }},
        {"a file of no known format", "Text.vxp",
         "101 : Text : File format is not supported! -skipped",
         [](FlashDumperTest& test, const std::string& folder)
         { test.WriteFile(folder + "Text.vxp", "not a document"); }},
        {"a missing file", "Gone.vxp", "101 : Gone : Can't Open file -skipped",
         [](FlashDumperTest&, const std::string&) {}},
        {"a file of the parent folder", "../Out.vxp",
         "101 : ../Out : Not a file name of the folder -skipped",
         [](FlashDumperTest& test, const std::string&) { test.WritePatch("Out.vxp", "out"); }},
        {"a file of a subfolder", "sub/In.vxp",
         "101 : sub/In : Not a file name of the folder -skipped",
         [](FlashDumperTest& test, const std::string& folder)
         {
             // The subfolder must exist before the patch is written into it. The patch itself is
             // valid and present, so the path in the listed name is what gets it skipped, not a
             // missing file.
             std::filesystem::create_directory(test.fFolder.File(folder + "sub"));
             test.WritePatch(folder + "sub/In.vxp", "in");
         }},
        // The message room lies between the sizes of the two documents.
        {"a document too large for one message", "Big.vxp", "101 : Big : Stream too long -skipped",
         [](FlashDumperTest& test, const std::string& folder)
         {
             // The 1024 characters lift this document above the limit set below, while B.vxp with
             // its text "kept" stays 512 bytes under it.
             test.WritePatch(folder + "Big.vxp", std::string(1024, 'x'));
             const auto kept = static_cast<std::uint32_t>(RawBytesOf(Patch("kept")).size());
             test.Dumper().SetMessageDataLimit(kept + 512);
         }},
    };
    for (std::size_t i = 0; i < skips.size(); ++i)
    {
        const SSkip& skip = skips[i];
        SCOPED_TRACE(skip.fWhat);
        // Received documents and deletions add up over the life of an instrument, so each row
        // needs a new one. The reset must come before fPrepare: the message limit is set on the
        // dumper, and a reset replaces the dumper along with its synth.
        ResetInstrument();
        // A folder per row keeps the documents of earlier rows out of the way, and gives
        // "../Out.vxp" a parent inside the temporary folder to point at.
        const std::string folder = "list" + std::to_string(i) + "/";
        std::filesystem::create_directory(fFolder.File(folder));
        skip.fPrepare(*this, folder);
        WritePatch(folder + "B.vxp", "kept");
        WriteFile(folder + "bank.vxpList", ListText({"1:1: " + skip.fListed, "1:2: B.vxp"}));

        Dumper().SendListToFlash(Spec(folder + "bank.vxpList"), EFlashFileType::kPatch,
                                 CFlashEntry::TBank(0), &fLog);
        RunTransfer();

        EXPECT_EQ(Dumper().GetStatus(), CFlashDumper::EStatus::kFinished);
        EXPECT_EQ(LogLines(), std::vector<std::string>{skip.fLog});
        // Location 0 is among the deleted ones: a skipped document does not leave the old content
        // of its location standing.
        EXPECT_EQ(Deleted(0), AllBut({1}));
        const std::vector<CSimFlashMemory::SRawData>& stored = Stored();
        ASSERT_EQ(stored.size(), 1u);
        EXPECT_EQ(stored[0].fName, "B");
    }
}

struct SAbort
{
    const char* fWhat;
    std::function<void(FlashDumperTest&)> fPrepare;
    std::vector<std::string> fLog;
};

// The list starts at location 1, so the first step is a deletion and the second sends a document.
// The refused deletion therefore aborts at step 1, and the store answers take effect at step 2.
// "102" marks bank 0, location 1.
TEST_F(FlashDumperTest, AFullOrProtectedFlashOrALackOfMemoryAbortsTheDownload)
{
    const std::vector<SAbort> aborts = {
        {"memory full",
         [](FlashDumperTest& test)
         { test.Flash().fStoreAnswer = CSimFlashMemory::EStoreAnswer::kMemoryFull; },
         {"102 : Memory full!"}},
        {"memory protected",
         [](FlashDumperTest& test)
         { test.Flash().fStoreAnswer = CSimFlashMemory::EStoreAnswer::kProtected; },
         {"Memory protect on!"}},
        {"a deletion refused as protected",
         [](FlashDumperTest& test) { test.Flash().fDeleteResult = 4; },
         {"Memory protect on!"}},
        // Step 1 deletes location 0, step 2 reads and sends the document.
        {"no memory for the document",
         [](FlashDumperTest& test) { test.fStarvedStep = 2; },
         {"Out of memory!"}},
    };
    for (const SAbort& abort : aborts)
    {
        SCOPED_TRACE(abort.fWhat);
        ResetInstrument();
        // ResetInstrument() renews the simulated flash with its answers, but this counter belongs
        // to the fixture and would carry over from the row before.
        fStarvedStep = 0;
        WritePatch("A.vxp", "a");
        // The second entry would be stored too if the transfer went on after the failure.
        WriteFile("bank.vxpList", ListText({"1:2: A.vxp", "1:3: A.vxp"}));
        abort.fPrepare(*this);

        Dumper().SendListToFlash(Spec("bank.vxpList"), EFlashFileType::kPatch,
                                 CFlashEntry::TBank(0), &fLog);
        RunTransfer();

        EXPECT_EQ(Dumper().GetStatus(), CFlashDumper::EStatus::kAborted);
        EXPECT_EQ(Dumper().GetMode(), CFlashDumper::EMode::kIdle);
        EXPECT_EQ(LogLines(), abort.fLog);
        // An upper bound, because the rows differ: a refused deletion ends the transfer before a
        // document is sent, while a store answer can come only after one has gone out.
        EXPECT_LE(Stored().size(), 1u);
    }
}

// A document's frame that cannot be written (here for want of memory) leaves
// the synth out of step with its instrument: the synth ends its port, whose
// end takes the worker with it. Nothing of it reaches the instrument.
TEST_F(FlashDumperTest, ADocumentThatCannotBeWrittenOnTheWireEndsThePort)
{
    WritePatch("A.vxp", "a");
    WriteFile("bank.vxpList", ListText({"1:2: A.vxp", "1:3: A.vxp"}));

    Dumper().SendListToFlash(Spec("bank.vxpList"), EFlashFileType::kPatch, CFlashEntry::TBank(0),
                             &fLog);
    StepTransfer(); // location 0 deleted
    // Number 1 means the next frame, so this has to follow the step above. Set earlier, it would
    // hit the deletion of location 0 instead of the document.
    ThrowOnSend(1, [] { throw std::bad_alloc(); });
    // The step is called directly, without answering, since the failed frame never reaches the
    // instrument. The exception does not leave CleanDirtyData(), which still returns true.
    ASSERT_TRUE(Dumper().CleanDirtyData()); // location 1: the document

    // The one frame counted is the deletion of location 0.
    EXPECT_EQ(SentCount(), 1u);
    EXPECT_TRUE(Stored().empty());
    EXPECT_FALSE(Synth().IsSynthLocked());
    EXPECT_TRUE(LogLines().empty());
    EXPECT_TRUE(fInstrument->EndsThePort());
}

TEST_F(FlashDumperTest, AFolderDownloadTakesTheFirst128DocumentsByNameWithoutCase)
{
    // Upper and lower case alternate: in byte order every "P" would come
    // before every "p".
    for (int i = 0; i < 130; ++i)
    {
        char name[32] = {};
        std::snprintf(name, sizeof name, "%c%03d.vxp", i % 2 == 0 ? 'P' : 'p', i);
        WritePatch(name, name);
    }
    WritePerformance("Perf.vxf", "not a patch");
    // A folder with a patch's extension must not count as a document. Sorted without case it would
    // come before "P000" and shift the documents by one location.
    std::filesystem::create_directory(fFolder.File("Folder.vxp"));

    Dumper().SendDirToFlash(Folder(), EFlashFileType::kPatch, CFlashEntry::TBank(2), &fLog);
    RunTransfer();

    EXPECT_EQ(Dumper().GetStatus(), CFlashDumper::EStatus::kFinished);
    // The two surplus patches, P128 and p129, cost a log line but do not abort the transfer.
    EXPECT_EQ(LogLines(), std::vector<std::string>{"Too many patch files in the folder."});
    const std::vector<CSimFlashMemory::SRawData>& stored = Stored();
    ASSERT_EQ(stored.size(), 128u);
    for (int i = 0; i < 128; ++i)
    {
        char name[32] = {};
        std::snprintf(name, sizeof name, "%c%03d", i % 2 == 0 ? 'P' : 'p', i);
        EXPECT_EQ(stored[static_cast<std::size_t>(i)].fName, name);
        EXPECT_EQ(stored[static_cast<std::size_t>(i)].fEntry,
                  CFlashEntry(CFlashEntry::TBank(2),
                              CFlashEntry::TLocation(static_cast<unsigned char>(i))));
    }
    // The 128 documents fill the bank, so no location is left to delete.
    EXPECT_TRUE(Deleted(2).empty());
}

TEST_F(FlashDumperTest, AFolderWithoutDocumentsOfTheTypeIsNotDownloaded)
{
    WritePatch("Patch.vxp", "a patch");

    // The call itself ends the attempt: the status and the log are checked without a step in
    // between.
    Dumper().SendDirToFlash(Folder(), EFlashFileType::kPerformance, CFlashEntry::TBank(0), &fLog);

    EXPECT_EQ(Dumper().GetStatus(), CFlashDumper::EStatus::kAborted);
    EXPECT_EQ(LogLines(),
              std::vector<std::string>{"Can't find any performance files in the folder."});
    EXPECT_FALSE(Dumper().CleanDirtyData());
}

TEST_F(FlashDumperTest, ASingleDownloadStoresOneDocumentAndDeletesNothing)
{
    WritePerformance("Live.vxf", "live");
    // A patch under a performance's extension: the second download shows that the content decides
    // the type, not the name.
    WritePatch("Patch.vxf", "a patch");

    Dumper().SendFileToFlash(Spec("Live.vxf"), EFlashFileType::kPerformance,
                             CFlashEntry(CFlashEntry::TBank(5), CFlashEntry::TLocation(9)), &fLog);
    RunTransfer();
    EXPECT_EQ(Dumper().GetStatus(), CFlashDumper::EStatus::kFinished);
    ASSERT_EQ(Stored().size(), 1u);
    EXPECT_EQ(Stored()[0].fName, "Live");

    Dumper().SendFileToFlash(Spec("Patch.vxf"), EFlashFileType::kPerformance,
                             CFlashEntry(CFlashEntry::TBank(5), CFlashEntry::TLocation(9)), &fLog);
    RunTransfer();
    // In a bank download a wrong type skips one location and the transfer finishes. Here it was
    // the only document, so the transfer is aborted.
    EXPECT_EQ(Dumper().GetStatus(), CFlashDumper::EStatus::kAborted);
    EXPECT_EQ(LogLines(), std::vector<std::string>{"610 : Patch : Wrong file type -skipped"});
    // Still the document of the first download, as the instrument was not reset in between.
    EXPECT_EQ(Stored().size(), 1u);
    EXPECT_TRUE(Deleted(5).empty());
}

} // namespace
