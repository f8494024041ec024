/*
 * Sends load, store and delete commands from the flash directories to a simulated instrument and
 * checks both ends: the bytes that leave and the result the directory keeps. A command call writes
 * one frame, marks itself pending and locks the synth; AnswerAll then delivers the instrument's
 * reply, which clears the pending command, sets the last result and unlocks. The patch and
 * performance directories share one synth, so a command left unanswered by one also blocks the
 * other. Tests that send several commands in a row therefore answer each before the next, unless
 * the refusal is what they check.
 */
#include "tests/portable/Port/flashdata/FlashDataFixture.h"

#include "messages/flash/CMFlashCommandResult.h"
#include "portable/Utility/XDrovakBase.h"
#include "portable/Utility/XMStreamOverflow.h"
#include "tests/sim/SimMolecules.h"

#include <functional>
#include <memory>
#include <new>
#include <string>

using namespace FlashDataTest;

namespace
{
using TSlot = CFlashData::TSlot;

// One row of the command table: a call, and the frame and pending state it has to lead to. The
// call receives both directories, so a row can use the one that fits its file type.
struct SCommand
{
    std::string name;
    // Picks the directory whose pending command and result are checked, so it has to agree with
    // the one that send uses.
    bool performance;
    std::function<void(CFlashData& patches, CFlashData& performances)> send;
    // The whole payload of the frame as a single molecule.
    TBytes bytes;
    EPendingCommand pending;
};

std::vector<SCommand> Commands()
{
    // A location travels as bank then location, so 2:16 becomes 0x02 0x10. The delete rows carry
    // the file type in their second byte, 0 for patches and 1 for performances, and a range
    // carries both its ends: 2:100 to 4:5 is 0x02 0x64 0x04 0x05.
    return {
        {"load patch 2:16 into slot B",
         false,
         [](CFlashData& p, CFlashData&) { p.LoadPatch(At(2, 16), TSlot(1)); },
         {0x0A, 0x01, 0x02, 0x10},
         EPendingCommand::kLoad},
        {"load performance 7:127",
         true,
         [](CFlashData&, CFlashData& f) { f.LoadPerformance(At(7, 127)); },
         {0x0A, 0x04, 0x07, 0x7F},
         EPendingCommand::kLoad},
        {"store slot C into 3:5",
         false,
         [](CFlashData& p, CFlashData&) { p.StorePatch(At(3, 5), TSlot(2)); },
         {0x0B, 0x02, 0x03, 0x05},
         EPendingCommand::kStore},
        {"store the performance into 0:1",
         true,
         [](CFlashData&, CFlashData& f) { f.StorePerformance(At(0, 1)); },
         {0x0B, 0x04, 0x00, 0x01},
         EPendingCommand::kStore},
        {"delete patch 1:2",
         false,
         [](CFlashData& p, CFlashData&) { p.DeletePatch(At(1, 2)); },
         {0x0C, 0x00, 0x01, 0x02, 0x00},
         EPendingCommand::kDelete},
        {"delete performance 1:2",
         true,
         [](CFlashData&, CFlashData& f) { f.DeletePerformance(At(1, 2)); },
         {0x0C, 0x01, 0x01, 0x02, 0x00},
         EPendingCommand::kDelete},
        {"delete patches 2:100 to 4:5",
         false,
         [](CFlashData& p, CFlashData&) { p.DeletePatchRange(At(2, 100), At(4, 5)); },
         {0x0E, 0x00, 0x02, 0x64, 0x04, 0x05, 0x00},
         EPendingCommand::kDelete},
        {"delete performances of bank 0",
         true,
         [](CFlashData&, CFlashData& f) { f.DeletePerformanceRange(At(0, 0), At(0, 127)); },
         {0x0E, 0x01, 0x00, 0x00, 0x00, 0x7F, 0x00},
         EPendingCommand::kDelete},
    };
}

} // namespace

// Each command goes out alone, in a user bubble of the synth-level (void)
// session: the synth stays locked until the instrument answers.
TEST_F(FlashDataFixture, EachCommandGoesAloneInAUserBubble)
{
    for (const SCommand& c : Commands())
    {
        SCOPED_TRACE(c.name);
        CFlashData& data = c.performance ? Performances() : Patches();
        // As a dialog does before a command.
        data.SetLastResult(ELastResult::kNone, "");
        // Frames of earlier rows stay in the instrument's list, so the check is relative: exactly
        // one more than before.
        const std::size_t before = fInstrument->Frames().size();
        c.send(Patches(), Performances());
        ASSERT_EQ(fInstrument->Frames().size(), before + 1);
        const NSSim::SHostFrame& frame = fInstrument->Frames().back();
        EXPECT_EQ(NSSim::SplitMolecules(frame.fData), std::vector<TBytes>{c.bytes});
        EXPECT_NE(frame.fSession & CSimEditorProtocol::kVoidSession, 0);
        EXPECT_FALSE(frame.IsRealtime());
        EXPECT_TRUE(Synth().IsSynthLocked());
        EXPECT_EQ(data.GetPendingCommand(), c.pending);
        // An earlier row on the same directory has left its own result; the reset above lets this
        // show that sending alone sets none.
        EXPECT_EQ(data.GetLastResult(), ELastResult::kNone);
        EXPECT_EQ(fInstrument->AnswerAll(), 1u) << "nothing else went out";
        EXPECT_FALSE(Synth().IsSynthLocked());
        // The answer has to release the directory as well as the synth, or the next row would find
        // a command still pending.
        EXPECT_EQ(data.GetPendingCommand(), EPendingCommand::kNone);
    }
}

// The instrument's command result (origin 0), through the synth, sets the
// last result of the directory that sent the command.
TEST_F(FlashDataFixture, ResultCodes)
{
    struct SCase
    {
        unsigned char code;
        ELastResult result;
        std::string text;
    };
    // The case is chosen by the code alone. Each row answers a store, yet code 1 still reports a
    // failed load.
    const std::vector<SCase> cases = {
        {0, ELastResult::kDone, ""},
        {1, ELastResult::kLoadFailed, "Can't load from flash"},
        {2, ELastResult::kDone, ""},
        {3, ELastResult::kMemoryFull, "Flash memory full"},
        {4, ELastResult::kProtected, "Memory protect on"},
        {5, ELastResult::kDone, ""},
        {9, ELastResult::kMemoryFull, "Flash memory full"}, // read as 3
    };
    for (const SCase& c : cases)
    {
        Patches().StorePatch(At(0, 0), TSlot(0));
        // A store refused as busy would leave nothing pending, so this stops the test if the
        // previous case did not release the synth.
        ASSERT_EQ(Patches().GetPendingCommand(), EPendingCommand::kStore);
        // Replaces the instrument's own answer to the store, and so has to be in place before
        // AnswerAll runs.
        fInstrument->Protocol().ScriptNextAnswer(
            {CSimEditorProtocol::SScript::EKind::kData,
             CSimFlashMemory::CommandResult(kPatch, At(0, 0), EFlashCommandOrigin::kDirectory,
                                            c.code)});
        fInstrument->AnswerAll();
        EXPECT_EQ(Patches().GetPendingCommand(), EPendingCommand::kNone) << int(c.code);
        EXPECT_EQ(Patches().GetLastResult(), c.result) << int(c.code);
        EXPECT_EQ(Patches().GetLastResultText(), c.text) << int(c.code);
    }
    // Any other code (only a result never read has one: 6) gives none.
    Patches().HandleFlashCommandResult(CMFlashCommandResult());
    // The last case left kMemoryFull and its text, so finding both empty shows that the handler
    // overwrote them.
    EXPECT_EQ(Patches().GetLastResult(), ELastResult::kNone);
    EXPECT_EQ(Patches().GetLastResultText(), "");
}

// While a user bubble awaits its answer, a command is refused as busy and
// nothing more goes out.
TEST_F(FlashDataFixture, StoreWhileLockedIsRefused)
{
    // Left unanswered on purpose: the lock it takes lasts for the rest of the test.
    Performances().StorePerformance(At(0, 0));
    ASSERT_TRUE(Synth().IsSynthLocked());
    Patches().StorePatch(At(3, 5), TSlot(2));
    EXPECT_EQ(Patches().GetLastResult(), ELastResult::kBusy);
    EXPECT_EQ(Patches().GetLastResultText(), "");
    // No answer will come for a refused command, so a pending mark set here would have nothing to
    // clear it.
    EXPECT_EQ(Patches().GetPendingCommand(), EPendingCommand::kNone);
    EXPECT_EQ(fInstrument->Frames().size(), 1u) << "nothing more sent";
    // The directory that holds the unanswered store is refused in the same way as the other one.
    Performances().DeletePerformanceRange(At(0, 0), At(1, 0));
    EXPECT_EQ(Performances().GetLastResult(), ELastResult::kBusy);
    EXPECT_EQ(fInstrument->Frames().size(), 1u);
    EXPECT_TRUE(Flash().fDeletes.empty());
}

// A command whose frame cannot be written never reaches the instrument. A
// message too large for a frame is the directory's to report (not sent);
// any other failure leaves the synth out of step with its instrument: the
// synth ends its port, and the directory waits for a result that the port's
// end makes moot.
TEST_F(FlashDataFixture, ASendThatThrowsIsNotSent)
{
    // The exception to raise during the send, and the state the directory and the port must be in
    // afterwards.
    struct SCase
    {
        std::string name;
        std::function<void()> fail;
        ELastResult result;
        EPendingCommand pending;
        bool endsPort;
    };
    const std::vector<SCase> cases = {
        {"too large", [] { throw XMStreamOverflow(); }, ELastResult::kNotSent,
         EPendingCommand::kNone, false},
        {"port failed", [] { throw XDrovakBase("The port failed."); }, ELastResult::kNone,
         EPendingCommand::kStore, true},
        {"no memory", [] { throw std::bad_alloc(); }, ELastResult::kNone, EPendingCommand::kStore,
         true},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case needs an instrument with no frames and no ended port. The reset destroys the
        // old one first; a plain assignment would build the new one while the old still exists.
        fInstrument.reset();
        fInstrument = std::make_unique<CSimWiredSynth>();
        fInstrument->FailSend(1, c.fail);
        Patches().StorePatch(At(3, 5), TSlot(2));
        EXPECT_EQ(Patches().GetLastResult(), c.result);
        EXPECT_EQ(Patches().GetLastResultText(), "");
        EXPECT_EQ(Patches().GetPendingCommand(), c.pending);
        EXPECT_TRUE(fInstrument->Frames().empty());
        // Pending and locked part ways here: in the last two cases the store stays pending
        // although the synth is free.
        EXPECT_FALSE(Synth().IsSynthLocked());
        EXPECT_EQ(fInstrument->EndsThePort(), c.endsPort);
    }
}

// The command carries only slot 2 and location 3:5, not a name, so "My Patch" can reach the
// directory only through the instrument's answer.
TEST_F(FlashDataFixture, StoreAnsweredByTheInstrument)
{
    fInstrument->Protocol().fSlots[2].fName = "My Patch";
    Patches().SetLastResult(ELastResult::kNone, "");
    Patches().StorePatch(At(3, 5), TSlot(2));
    fInstrument->AnswerAll();
    EXPECT_EQ(Patches().GetPendingCommand(), EPendingCommand::kNone);
    EXPECT_EQ(Patches().GetLastResult(), ELastResult::kDone);
    EXPECT_EQ(Patches().GetEntry(At(3, 5)).fName, "My Patch");
    ASSERT_EQ(Flash().fSlotCommands.size(), 1u);
    EXPECT_EQ(Flash().fSlotCommands[0].fSlot, 2);
    EXPECT_EQ(Flash().fSlotCommands[0].fEntry, At(3, 5));
}

// The three failures run in one test and the flags stay set: the delete is reported as protected
// while the memory is still marked full.
TEST_F(FlashDataFixture, FailuresAnsweredByTheInstrument)
{
    // Nothing was put at 9:9, so the instrument has no file to load.
    Patches().LoadPatch(At(9, 9), TSlot(0));
    fInstrument->AnswerAll();
    EXPECT_EQ(Patches().GetLastResult(), ELastResult::kLoadFailed);
    EXPECT_EQ(Patches().GetLastResultText(), "Can't load from flash");

    Flash().fMemoryFull = true;
    Performances().StorePerformance(At(0, 0));
    fInstrument->AnswerAll();
    EXPECT_EQ(Performances().GetLastResult(), ELastResult::kMemoryFull);
    EXPECT_EQ(Performances().GetLastResultText(), "Flash memory full");
    // The directory gains an entry from a successful answer, not from sending the store.
    EXPECT_FALSE(Performances().Exists(At(0, 0)));

    Flash().fProtected = true;
    // The file goes into the instrument and, by hand, into the directory, so both agree without a
    // fill.
    Flash().Put(kPatch, At(1, 1), "Kept");
    Patches().SetEntry(At(1, 1), "Kept", NSFile_V11::kNoCategory);
    Patches().DeletePatch(At(1, 1));
    fInstrument->AnswerAll();
    EXPECT_EQ(Patches().GetLastResult(), ELastResult::kProtected);
    EXPECT_EQ(Patches().GetLastResultText(), "Memory protect on");
    // A refused delete must leave the entry in place, or the directory would no longer match the
    // instrument.
    EXPECT_TRUE(Patches().Exists(At(1, 1)));
}

// Deletes one patch, then a range over three banks, and compares the directory with the
// instrument's content after each answer.
TEST_F(FlashDataFixture, DeletesAnsweredByTheInstrument)
{
    Flash().Put(kPatch, At(1, 2), "One");
    Flash().Put(kPatch, At(2, 100), "Two");
    Flash().Put(kPatch, At(4, 5), "Three");
    Flash().Put(kPatch, At(4, 6), "Four");
    // Fills the directory by real requests, repeated until CleanDirtyData has nothing more to ask
    // for.
    fInstrument->RunToEnd([&] { return Patches().CleanDirtyData(); });
    // Proves that 4:5 and 4:6 arrived; without it, a missing entry below could pass for a deleted
    // one.
    ASSERT_EQ(Patches().GetBank(Bank(4)).size(), 2u);

    Patches().DeletePatch(At(1, 2));
    fInstrument->AnswerAll();
    EXPECT_FALSE(Patches().Exists(At(1, 2)));
    EXPECT_EQ(Patches().GetLastResult(), ELastResult::kDone);

    Patches().DeletePatchRange(At(2, 100), At(4, 5));
    fInstrument->AnswerAll();
    EXPECT_FALSE(Patches().Exists(At(2, 100)));
    EXPECT_FALSE(Patches().Exists(At(4, 5)));
    // The range includes its last location: 4:5 is gone and 4:6, one further, stays.
    EXPECT_TRUE(Patches().Exists(At(4, 6)));
    EXPECT_EQ(Patches().GetPendingCommand(), EPendingCommand::kNone);
    // Of the four patches the single delete took one and the range two, which leaves one.
    EXPECT_EQ(Flash().Content(kPatch).size(), 1u);
    // The range reached the instrument as one command, not as one delete per file.
    ASSERT_EQ(Flash().fDeletes.size(), 2u);
    EXPECT_FALSE(Flash().fDeletes[0].fRange);
    EXPECT_TRUE(Flash().fDeletes[1].fRange);
    EXPECT_EQ(Flash().fDeletes[1].fOrigin, EFlashCommandOrigin::kDirectory);
}
