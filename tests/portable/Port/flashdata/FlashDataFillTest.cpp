/*
 * Checks how a directory is filled from the instrument and then kept current by its messages.
 * CleanDirtyData sends one request from the next request position and returns false once there is
 * nothing left to ask; each answer stores its entries and moves that position just behind its last
 * one, until an end flag or location 31:127 completes the directory. An unsolicited dump changes
 * entries but not the position. Messages that alter entries also move the change time and count,
 * whereas SetEntry moves neither, which lets tests prepare content without disturbing what they
 * measure. The clock stands still unless a test advances it.
 */
#include "tests/portable/Port/flashdata/FlashDataFixture.h"

#include "messages/flash/CMFlashDataRequest.h"
#include "portable/Utility/XDrovakBase.h"
#include "tests/sim/SimMolecules.h"

using namespace FlashDataTest;

namespace
{
// The location of every entry of the directory, in order.
std::vector<CFlashEntry> Locations(const CFlashData& data)
{
    std::vector<CFlashEntry> locations;
    // Walks 32 banks for either file type, so an entry beyond the performances' 8 banks would show
    // up too.
    for (unsigned char bank = 0; bank < 32; ++bank)
        for (const auto& [location, file] : data.GetBank(Bank(bank)))
            locations.emplace_back(Bank(bank), location);
    return locations;
}

// Fills whole banks, with both from and to included. It goes through SetEntry, so the change time
// and count are still zero afterwards.
void FillBanks(CFlashData& data, unsigned char from, unsigned char to)
{
    for (unsigned char bank = from; bank <= to; ++bank)
        for (unsigned char location = 0; location < 128; ++location)
            data.SetEntry(At(bank, location), "x", NSFile_V11::kNoCategory);
}
} // namespace

TEST_F(FlashDataFixture, TheRequestChainFetchesTheWholeDirectory)
{
    Flash().Put(kPatch, At(0, 5), "Bass", static_cast<NSFile_V11::ECategory>(5));
    Flash().Put(kPatch, At(3, 127), "Pad");
    Flash().Put(kPatch, At(4, 0), "Lead");
    Flash().Put(kPatch, At(4, 2), "Keys");
    Flash().Put(kPatch, At(31, 127), "Last");
    Flash().Put(kPerformance, At(1, 1), "Not asked for");
    // With two entries per message the five patches need three answers: 0:5 and 3:127, then 4:0
    // and 4:2, then 31:127 alone. The requests therefore start at 0:0, at 4:0 and at 4:3.
    Flash().fEntriesPerMessage = 2;

    // Each request goes alone in a cleaner bubble: the synth stays
    // unlocked while it is out.
    int steps = 0;
    // The limit of 100 ends the loop should the directory never become complete; the step count
    // below then fails.
    while (Patches().CleanDirtyData() && steps < 100)
    {
        EXPECT_FALSE(Synth().IsSynthLocked());
        fInstrument->AnswerAll();
        ++steps;
    }

    EXPECT_EQ(steps, 3);
    EXPECT_FALSE(Patches().IsIncomplete());
    EXPECT_FALSE(Patches().CleanDirtyData());
    ASSERT_EQ(Flash().fRequests.size(), 3u);
    EXPECT_EQ(Flash().fRequests[0].fEntry, At(0, 0));
    EXPECT_EQ(Flash().fRequests[1].fEntry, At(4, 0)) << "behind 3:127";
    EXPECT_EQ(Flash().fRequests[2].fEntry, At(4, 3));
    for (const auto& request : Flash().fRequests)
    {
        EXPECT_EQ(request.fCommand, CMFlashDataRequest::kCommand);
        EXPECT_EQ(request.fType, kPatch);
    }
    EXPECT_EQ(Locations(Patches()),
              (std::vector<CFlashEntry>{At(0, 5), At(3, 127), At(4, 0), At(4, 2), At(31, 127)}));
    EXPECT_EQ(Patches().GetEntry(At(0, 5)),
              CFlashFile("Bass", static_cast<NSFile_V11::ECategory>(5)));
    EXPECT_TRUE(Locations(Performances()).empty());
    // Entries that arrive in answers count as changes, and the clock has not moved since the
    // set-up.
    EXPECT_EQ(Patches().GetChangeTime(), fStart);

    // Each request went alone in a frame of its own, for the instrument as a
    // whole with the synth-level (void) session.
    const auto& frames = fInstrument->Frames();
    ASSERT_EQ(frames.size(), 3u);
    for (const NSSim::SHostFrame& frame : frames)
    {
        // Splitting the frame gives back one molecule equal to the whole frame, so nothing else
        // travelled with the request.
        EXPECT_EQ(NSSim::SplitMolecules(frame.fData), std::vector<TBytes>{frame.fData});
        EXPECT_EQ(frame.fData.at(0), CMFlashDataRequest::kCommand);
        EXPECT_NE(frame.fSession & CSimEditorProtocol::kVoidSession, 0);
        EXPECT_EQ(frame.Slot(), 4);
        EXPECT_FALSE(frame.IsRealtime());
    }
    EXPECT_EQ(Sent()[1], (TBytes{0x14, 0x00, 0x04, 0x00}));
}

// One request is still needed: the directory cannot know that the instrument is empty until it has
// asked.
TEST_F(FlashDataFixture, AnEmptyInstrumentCompletesAtOnce)
{
    EXPECT_EQ(fInstrument->RunToEnd([&] { return Performances().CleanDirtyData(); }), 1);
    EXPECT_FALSE(Performances().IsIncomplete());
    EXPECT_EQ(Sent(), (std::vector<TBytes>{{0x14, 0x01, 0x00, 0x00}}));
}

// Location 127 is the last of a bank, so the position carries into the next one. An entry in
// mid-bank only adds one: 0x04 0x10 is 4:16, and the next request asks from 4:17, sent as 0x04
// 0x11.
TEST_F(FlashDataFixture, AnAnswerEndingAt3_127ContinuesAt4_0)
{
    fInstrument->Send({0x16, 0x01, 0x00, 0x03, 0x03, 0x7F, 'P', 0x00, 0x00, 0x05});
    EXPECT_TRUE(Patches().IsIncomplete());
    EXPECT_EQ(Patches().GetNextRequestPosition(), At(4, 0));
    fInstrument->Send({0x16, 0x01, 0x00, 0x03, 0x04, 0x10, 'Q', 0x00, 0x00, 0x05});
    EXPECT_EQ(Patches().GetNextRequestPosition(), At(4, 17));
    ASSERT_TRUE(Patches().CleanDirtyData());
    EXPECT_EQ(Sent().back(), (TBytes{0x14, 0x00, 0x04, 0x11}));
}

// There is no location behind 31:127, so the directory is complete even though the answer lacks
// the end flag, and no request goes out.
TEST_F(FlashDataFixture, AnAnswerEndingAt31_127CompletesTheDirectory)
{
    fInstrument->Send({0x16, 0x01, 0x00, 0x03, 0x1F, 0x7F, 'Z', 0x00, 0x00, 0x05});
    EXPECT_FALSE(Patches().IsIncomplete());
    EXPECT_FALSE(Patches().CleanDirtyData());
    EXPECT_TRUE(Sent().empty());
}

TEST_F(FlashDataFixture, AnEmptyAnswerWithoutTheEndFlagMovesOneOn)
{
    // No entry: the remembered entry is 0:0, the next request starts at 0:1.
    fInstrument->Send({0x16, 0x01, 0x00, 0x05});
    // Having no entries does not complete the directory; the end flag is what would.
    EXPECT_TRUE(Patches().IsIncomplete());
    EXPECT_EQ(Patches().GetNextRequestPosition(), At(0, 1));
}

TEST_F(FlashDataFixture, AnUnsolicitedDumpChangesOnlyEntries)
{
    fInstrument->Send({0x16, 0x01, 0x00, 0x03, 0x02, 0x05, 'A', 0x00, 0x00, 0x05});
    // Gives the position a value other than its start, so the check after the second message can
    // tell kept from reset.
    ASSERT_EQ(Patches().GetNextRequestPosition(), At(2, 6));
    // Separates the two messages in time, so the change time shows which of them set it last.
    fClock.AdvanceMilliseconds(500);
    // Not an answer, though it carries the end flag and a later entry.
    fInstrument->Send({0x16, 0x00, 0x00, 0x03, 0x1F, 0x7F, 'B', 0x00, 0x02, 0x04});
    // Taken as an answer, either the end flag or the entry at 31:127 would have completed the
    // directory.
    EXPECT_TRUE(Patches().IsIncomplete());
    EXPECT_EQ(Patches().GetNextRequestPosition(), At(2, 6));
    EXPECT_EQ(Patches().GetEntry(At(31, 127)),
              CFlashFile("B", static_cast<NSFile_V11::ECategory>(2)));
    EXPECT_EQ(Patches().GetChangeTime(), fStart + 500);
}

TEST_F(FlashDataFixture, ADumpReplacesEntries)
{
    Patches().SetEntry(At(0, 0), "Old", NSFile_V11::kNoCategory);
    // The message gives no location, so its entry lands at 0:0, on top of the old one.
    fInstrument->Send({0x16, 0x00, 0x00, 'N', 'e', 'w', 0x00, 0x01, 0x05});
    EXPECT_EQ(Patches().GetEntry(At(0, 0)),
              CFlashFile("New", static_cast<NSFile_V11::ECategory>(1)));
    // Still one entry: the new file took the old one's place.
    EXPECT_EQ(Patches().GetBank(Bank(0)).size(), 1u);
}

TEST_F(FlashDataFixture, RangeDeleteAcrossBanks)
{
    // Banks 1 and 5 lie just outside the range and show that the delete does not spill over.
    FillBanks(Patches(), 1, 5);
    fClock.AdvanceMilliseconds(1);
    // Deletes 2:100 to 4:5, both included. Bank 2 loses 100 to 127 and keeps 100 entries, bank 3
    // is emptied, and bank 4 loses 0 to 5, which leaves 128 - 6 = 122.
    fInstrument->Send({0x12, 0x00, 0x02, 0x64, 0x04, 0x05});
    EXPECT_EQ(Patches().GetBank(Bank(1)).size(), 128u);
    EXPECT_EQ(Patches().GetBank(Bank(2)).size(), 100u);
    EXPECT_TRUE(Patches().Exists(At(2, 99)));
    EXPECT_FALSE(Patches().Exists(At(2, 100)));
    EXPECT_FALSE(Patches().Exists(At(2, 127)));
    EXPECT_TRUE(Patches().IsBankEmpty(Bank(3)));
    EXPECT_EQ(Patches().GetBank(Bank(4)).size(), 122u);
    EXPECT_FALSE(Patches().Exists(At(4, 5)));
    EXPECT_TRUE(Patches().Exists(At(4, 6)));
    EXPECT_EQ(Patches().GetBank(Bank(5)).size(), 128u);
    EXPECT_EQ(Patches().GetChangeTime(), fStart + 1);
}

TEST_F(FlashDataFixture, RangeDeletesThatRemoveNothing)
{
    // With every location filled, 32 * 128 = 4096 entries, removing even one would change the
    // count.
    FillBanks(Patches(), 0, 31);
    // Both ranges run backwards, 4:5 to 2:100 and 3:16 to 3:15. Such a range is empty; its ends
    // are not swapped.
    const std::vector<TBytes> ranges = {
        {0x12, 0x00, 0x04, 0x05, 0x02, 0x64}, // the first bank after the last
        {0x12, 0x00, 0x03, 0x10, 0x03, 0x0F}, // one bank, first after last
    };
    for (const TBytes& range : ranges)
    {
        fInstrument->Send(range);
        EXPECT_EQ(Locations(Patches()).size(), 32u * 128u);
    }
    EXPECT_EQ(Patches().GetChangeTime(), 0u);
    // Empty locations only: nothing removed, no change.
    ASSERT_TRUE(Locations(Performances()).empty());
    // Covers 0:0 to 31:127, and still leaves the change time alone because there is nothing to
    // remove.
    fInstrument->Send({0x12, 0x01, 0x00, 0x00, 0x1F, 0x7F});
    EXPECT_EQ(Performances().GetChangeTime(), 0u);
}

TEST_F(FlashDataFixture, RangeDeleteWithinOneBank)
{
    FillBanks(Performances(), 6, 6);
    // First and last are both 6:10, which is a range of one entry: 128 - 1 = 127 remain.
    fInstrument->Send({0x12, 0x01, 0x06, 0x0A, 0x06, 0x0A});
    EXPECT_EQ(Performances().GetBank(Bank(6)).size(), 127u);
    EXPECT_FALSE(Performances().Exists(At(6, 10)));
    EXPECT_EQ(Performances().GetChangeTime(), fStart);
}

TEST_F(FlashDataFixture, DeletingAnEmptyLocationKeepsTheChangeTime)
{
    Patches().SetEntry(At(1, 1), "x", NSFile_V11::kNoCategory);
    // Aims at 1:2, next to the only entry at 1:1, so nothing is removed.
    fInstrument->Send({0x15, 0x00, 0x01, 0x02});
    EXPECT_EQ(Patches().GetChangeTime(), 0u);
    EXPECT_TRUE(Patches().Exists(At(1, 1)));
    fClock.AdvanceMilliseconds(250);
    fInstrument->Send({0x15, 0x00, 0x01, 0x01});
    EXPECT_FALSE(Patches().Exists(At(1, 1)));
    EXPECT_EQ(Patches().GetChangeTime(), fStart + 250);
    fClock.AdvanceMilliseconds(250);
    fInstrument->Send({0x15, 0x00, 0x01, 0x01});
    // The clock is now at 500, but the repeated delete found nothing, so the time of the real one
    // stays.
    EXPECT_EQ(Patches().GetChangeTime(), fStart + 250);
}

TEST_F(FlashDataFixture, ARequestThatCannotGoOutPassesItsErrorOn)
{
    fInstrument->FailSend(1, [] { throw XDrovakBase("The port failed."); });
    // The error reaches the caller, and the position has not moved, so no part of the directory is
    // skipped.
    EXPECT_THROW(Patches().CleanDirtyData(), XDrovakBase);
    EXPECT_TRUE(Patches().IsIncomplete());
    EXPECT_EQ(Patches().GetNextRequestPosition(), At(0, 0));
}

// Within one millisecond the change time stands still; the change count
// moves once per change that altered entries, and not for one that did not.
TEST_F(FlashDataFixture, TheChangeCountMovesOnEveryChangeOnAStandingClock)
{
    FillBanks(Patches(), 0, 0);
    EXPECT_EQ(Patches().GetChangeCount(), 0u) << "upkeep is no change";
    // The counts are running totals, so the order of the rows matters. The range takes out 0:7 and
    // 0:8 together and still adds only one.
    const std::vector<std::pair<TBytes, unsigned>> messages = {
        {{0x15, 0x00, 0x00, 0x05}, 1u},                            // a delete
        {{0x15, 0x00, 0x00, 0x05}, 1u},                            // the same: nothing left
        {{0x15, 0x00, 0x00, 0x06}, 2u},                            // the next
        {{0x12, 0x00, 0x00, 0x07, 0x00, 0x08}, 3u},                // a range
        {{0x16, 0x00, 0x00, 'N', 'e', 'w', 0x00, 0x01, 0x05}, 4u}, // a dump
    };
    for (auto const& [message, count] : messages)
    {
        fInstrument->Send(message);
        EXPECT_EQ(Patches().GetChangeCount(), count);
    }
    // All these changes carry the same time, so only the count can tell them apart.
    EXPECT_EQ(Patches().GetChangeTime(), fStart);
}
