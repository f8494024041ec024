#include "tests/portable/Port/flashdata/FlashDataFixture.h"

#include "messages/CMFlashCommandResult.h"
#include "messages/CMFlashDeleteCommand.h"
#include "messages/CMFlashDeleteRangeCommand.h"
#include "messages/CMFlashLoadCommand.h"
#include "messages/CMFlashStoreCommand.h"
#include "portable/Utility/XDrovakBase.h"
#include "portable/Utility/XMStreamOverflow.h"

#include <functional>
#include <new>
#include <string>
#include <typeindex>

using namespace FlashDataTest;

namespace
{
using TSlot = CFlashData::TSlot;

struct SCommand
{
    std::string name;
    bool performance;
    std::function<void(CFlashData& patches, CFlashData& performances)> send;
    TBytes bytes;
    std::type_index type;
    EPendingCommand pending;
};

std::vector<SCommand> Commands()
{
    return {
        {"load patch 2:16 into slot B",
         false,
         [](CFlashData& p, CFlashData&) { p.LoadPatch(At(2, 16), TSlot(1)); },
         {0x0A, 0x01, 0x02, 0x10},
         typeid(CMFlashLoadCommand),
         EPendingCommand::kLoad},
        {"load performance 7:127",
         true,
         [](CFlashData&, CFlashData& f) { f.LoadPerformance(At(7, 127)); },
         {0x0A, 0x04, 0x07, 0x7F},
         typeid(CMFlashLoadCommand),
         EPendingCommand::kLoad},
        {"store slot C into 3:5",
         false,
         [](CFlashData& p, CFlashData&) { p.StorePatch(At(3, 5), TSlot(2)); },
         {0x0B, 0x02, 0x03, 0x05},
         typeid(CMFlashStoreCommand),
         EPendingCommand::kStore},
        {"store the performance into 0:1",
         true,
         [](CFlashData&, CFlashData& f) { f.StorePerformance(At(0, 1)); },
         {0x0B, 0x04, 0x00, 0x01},
         typeid(CMFlashStoreCommand),
         EPendingCommand::kStore},
        {"delete patch 1:2",
         false,
         [](CFlashData& p, CFlashData&) { p.DeletePatch(At(1, 2)); },
         {0x0C, 0x00, 0x01, 0x02, 0x00},
         typeid(CMFlashDeleteCommand),
         EPendingCommand::kDelete},
        {"delete performance 1:2",
         true,
         [](CFlashData&, CFlashData& f) { f.DeletePerformance(At(1, 2)); },
         {0x0C, 0x01, 0x01, 0x02, 0x00},
         typeid(CMFlashDeleteCommand),
         EPendingCommand::kDelete},
        {"delete patches 2:100 to 4:5",
         false,
         [](CFlashData& p, CFlashData&) { p.DeletePatchRange(At(2, 100), At(4, 5)); },
         {0x0E, 0x00, 0x02, 0x64, 0x04, 0x05, 0x00},
         typeid(CMFlashDeleteRangeCommand),
         EPendingCommand::kDelete},
        {"delete performances of bank 0",
         true,
         [](CFlashData&, CFlashData& f) { f.DeletePerformanceRange(At(0, 0), At(0, 127)); },
         {0x0E, 0x01, 0x00, 0x00, 0x00, 0x7F, 0x00},
         typeid(CMFlashDeleteRangeCommand),
         EPendingCommand::kDelete},
    };
}

CMFlashCommandResult Result(unsigned char code)
{
    TBytes bytes = {CMFlashCommandResult::kCommand, 0x00, 0x00, 0x00, 0x00, code};
    CMIDIInStream stream(static_cast<std::uint32_t>(bytes.size()), bytes.data());
    CMFlashCommandResult result;
    result.ReadStream(stream);
    return result;
}
} // namespace

TEST_F(FlashDataFixture, EachCommandGoesAloneInAUserBubble)
{
    for (const SCommand& c : Commands())
    {
        NSSynthFake::ResetFlashSide();
        NSSynthFake::FlashState(&fSynth).fPatches = &fPatches;
        NSSynthFake::FlashState(&fSynth).fPerformances = &fPerformances;
        CFlashData& data = c.performance ? fPerformances : fPatches;
        // As a dialog does before a command.
        data.SetLastResult(ELastResult::kNone, "");
        c.send(fPatches, fPerformances);
        const auto calls = NSSynthFake::FlashCalls(EFlashOp::kSendUserBubble);
        ASSERT_EQ(calls.size(), 1u) << c.name;
        EXPECT_EQ(calls[0].fMolecules, std::vector<std::type_index>{c.type}) << c.name;
        EXPECT_EQ(calls[0].fWritten, std::vector<TBytes>{c.bytes}) << c.name;
        EXPECT_TRUE(calls[0].fSessionVoid) << c.name;
        EXPECT_EQ(data.GetPendingCommand(), c.pending) << c.name;
        EXPECT_EQ(data.GetLastResult(), ELastResult::kNone) << c.name;
        EXPECT_TRUE(NSSynthFake::FlashCalls(EFlashOp::kSendCleanerBubble).empty()) << c.name;
        data.HandleFlashCommandResult(Result(0));
    }
}

TEST_F(FlashDataFixture, ResultCodes)
{
    struct SCase
    {
        unsigned char code;
        ELastResult result;
        std::string text;
    };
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
        fPatches.StorePatch(At(0, 0), TSlot(0));
        ASSERT_EQ(fPatches.GetPendingCommand(), EPendingCommand::kStore);
        fPatches.HandleFlashCommandResult(Result(c.code));
        EXPECT_EQ(fPatches.GetPendingCommand(), EPendingCommand::kNone) << int(c.code);
        EXPECT_EQ(fPatches.GetLastResult(), c.result) << int(c.code);
        EXPECT_EQ(fPatches.GetLastResultText(), c.text) << int(c.code);
    }
    // Any other code (only a result never read has one: 6) gives none.
    fPatches.HandleFlashCommandResult(CMFlashCommandResult());
    EXPECT_EQ(fPatches.GetLastResult(), ELastResult::kNone);
    EXPECT_EQ(fPatches.GetLastResultText(), "");
}

TEST_F(FlashDataFixture, StoreWhileLockedIsRefused)
{
    NSSynthFake::FlashState(&fSynth).fLocked = true;
    fPatches.StorePatch(At(3, 5), TSlot(2));
    EXPECT_EQ(fPatches.GetLastResult(), ELastResult::kBusy);
    EXPECT_EQ(fPatches.GetLastResultText(), "");
    EXPECT_EQ(fPatches.GetPendingCommand(), EPendingCommand::kNone);
    EXPECT_TRUE(NSSynthFake::gFlashSide.fCalls.empty()) << "nothing sent";
    fPerformances.DeletePerformanceRange(At(0, 0), At(1, 0));
    EXPECT_EQ(fPerformances.GetLastResult(), ELastResult::kBusy);
    EXPECT_TRUE(NSSynthFake::gFlashSide.fCalls.empty());
}

TEST_F(FlashDataFixture, ASendThatThrowsIsNotSent)
{
    const std::vector<std::function<void()>> failures = {
        [] { throw XDrovakBase("The port failed."); },
        [] { throw XMStreamOverflow(); },
        [] { throw std::bad_alloc(); },
    };
    for (const auto& fail : failures)
    {
        NSSynthFake::FlashState(&fSynth).fOnSend = [&fail](EFlashOp, const CBubble&) { fail(); };
        fPatches.SetLastResult(ELastResult::kNone, "");
        fPatches.StorePatch(At(3, 5), TSlot(2));
        EXPECT_EQ(fPatches.GetLastResult(), ELastResult::kNotSent);
        EXPECT_EQ(fPatches.GetLastResultText(), "");
        EXPECT_EQ(fPatches.GetPendingCommand(), EPendingCommand::kNone);
    }
    EXPECT_EQ(NSSynthFake::FlashCalls(EFlashOp::kSendUserBubble).size(), 3u);
}

TEST_F(FlashDataFixture, StoreAnsweredByTheInstrument)
{
    fInstrument->fStoredName = "My Patch";
    fPatches.SetLastResult(ELastResult::kNone, "");
    fPatches.StorePatch(At(3, 5), TSlot(2));
    fInstrument->AnswerAll();
    EXPECT_EQ(fPatches.GetPendingCommand(), EPendingCommand::kNone);
    EXPECT_EQ(fPatches.GetLastResult(), ELastResult::kDone);
    EXPECT_EQ(fPatches.GetEntry(At(3, 5)).fName, "My Patch");
    ASSERT_EQ(fInstrument->fSlotCommands.size(), 1u);
    EXPECT_EQ(fInstrument->fSlotCommands[0].fSlot, 2);
    EXPECT_EQ(fInstrument->fSlotCommands[0].fEntry, At(3, 5));
}

TEST_F(FlashDataFixture, FailuresAnsweredByTheInstrument)
{
    fPatches.LoadPatch(At(9, 9), TSlot(0));
    fInstrument->AnswerAll();
    EXPECT_EQ(fPatches.GetLastResult(), ELastResult::kLoadFailed);
    EXPECT_EQ(fPatches.GetLastResultText(), "Can't load from flash");

    fInstrument->fMemoryFull = true;
    fPerformances.StorePerformance(At(0, 0));
    fInstrument->AnswerAll();
    EXPECT_EQ(fPerformances.GetLastResult(), ELastResult::kMemoryFull);
    EXPECT_EQ(fPerformances.GetLastResultText(), "Flash memory full");
    EXPECT_FALSE(fPerformances.Exists(At(0, 0)));

    fInstrument->fProtected = true;
    fInstrument->Put(kPatch, At(1, 1), "Kept");
    fPatches.SetEntry(At(1, 1), "Kept", NSFile_V11::kNoCategory);
    fPatches.DeletePatch(At(1, 1));
    fInstrument->AnswerAll();
    EXPECT_EQ(fPatches.GetLastResult(), ELastResult::kProtected);
    EXPECT_EQ(fPatches.GetLastResultText(), "Memory protect on");
    EXPECT_TRUE(fPatches.Exists(At(1, 1)));
}

TEST_F(FlashDataFixture, DeletesAnsweredByTheInstrument)
{
    fInstrument->Put(kPatch, At(1, 2), "One");
    fInstrument->Put(kPatch, At(2, 100), "Two");
    fInstrument->Put(kPatch, At(4, 5), "Three");
    fInstrument->Put(kPatch, At(4, 6), "Four");
    fInstrument->RunToEnd([&] { return fPatches.CleanDirtyData(); });
    ASSERT_EQ(fPatches.GetBank(Bank(4)).size(), 2u);

    fPatches.DeletePatch(At(1, 2));
    fInstrument->AnswerAll();
    EXPECT_FALSE(fPatches.Exists(At(1, 2)));
    EXPECT_EQ(fPatches.GetLastResult(), ELastResult::kDone);

    fPatches.DeletePatchRange(At(2, 100), At(4, 5));
    fInstrument->AnswerAll();
    EXPECT_FALSE(fPatches.Exists(At(2, 100)));
    EXPECT_FALSE(fPatches.Exists(At(4, 5)));
    EXPECT_TRUE(fPatches.Exists(At(4, 6)));
    EXPECT_EQ(fPatches.GetPendingCommand(), EPendingCommand::kNone);
    EXPECT_EQ(fInstrument->Content(kPatch).size(), 1u);
    ASSERT_EQ(fInstrument->fDeletes.size(), 2u);
    EXPECT_FALSE(fInstrument->fDeletes[0].fRange);
    EXPECT_TRUE(fInstrument->fDeletes[1].fRange);
    EXPECT_EQ(fInstrument->fDeletes[1].fOrigin, EFlashCommandOrigin::kDirectory);
}
