#include "messages/CMFlashCommandResult.h"
#include "messages/CMFlashDataDump.h"
#include "messages/CMFlashDumpMarker.h"
#include "messages/CMFlashDumpRawData.h"
#include "portable/Port/CFlashData.h"
#include "tests/fakes/CSynthFake.h"
#include "tests/messages/MessageTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace MessageTest;
using NSSynthFake::EFlashOp;

namespace
{
CFlashEntry At(unsigned char bank, unsigned char location)
{
    return CFlashEntry(CFlashEntry::TBank(bank), CFlashEntry::TLocation(location));
}

// Stands in for the bank transfer worker: records which handler was called.
struct SDumper
{
    std::vector<std::string> fCalls;
    void HandleFlashRawDataDump(const CMFlashDumpRawData& data)
    {
        fCalls.push_back("raw " + data.GetName());
    }
    void HandleFlashCommandResult(const CMFlashCommandResult& result)
    {
        fCalls.push_back("result " + std::to_string(result.GetResult()));
    }
    void HandleDumpDownOK() { fCalls.push_back("ok"); }
    void HandleMemoryProtected() { fCalls.push_back("protected"); }
    void HandleMemoryFull() { fCalls.push_back("full"); }
    void HandleEntryEmpty(const CFlashEntry& entry)
    {
        fCalls.push_back("empty " + std::to_string(entry.fLocation.fValue));
    }
    void HandleEntryCorrupt(const CFlashEntry& entry)
    {
        fCalls.push_back("corrupt " + std::to_string(entry.fLocation.fValue));
    }
};

class FlashMessageUse : public ::testing::Test
{
protected:
    void SetUp() override
    {
        NSSynthFake::Reset();
        NSSynthFake::ResetFlashSide();
        NSSynthFake::FlashState(&fSynth).fPatches = &fPatches;
        NSSynthFake::FlashState(&fSynth).fPerformances = &fPerformances;
        NSSynthFake::RouteFlashToDumper(&fSynth, fDumper);
    }
    void TearDown() override { NSSynthFake::ResetFlashSide(); }

    void Apply(const TBytes& bytes) { ReadWhole(bytes)->UseOnSynth(fSynth); }

    std::vector<EFlashOp> Ops() const
    {
        std::vector<EFlashOp> ops;
        for (const NSSynthFake::SFlashCall& call : NSSynthFake::gFlashSide.fCalls)
            ops.push_back(call.fOp);
        return ops;
    }

    CSynth fSynth;
    CFlashData fPatches{fSynth, EFlashFileType::kPatch, 32};
    CFlashData fPerformances{fSynth, EFlashFileType::kPerformance, 8};
    SDumper fDumper;
};
} // namespace

TEST_F(FlashMessageUse, DirectoryMessagesReachTheDirectoryOfTheirType)
{
    Apply({0x16, 0x00, 0x01, 0x03, 0x02, 0x10, 'P', 'a', 'd', 0x00, 0x03, 0x05});
    EXPECT_TRUE(fPerformances.Exists(At(2, 16)));
    EXPECT_FALSE(fPatches.Exists(At(2, 16)));
    Apply({0x16, 0x00, 0x00, 'L', 'e', 'a', 'd', 0x00, 0x01, 0x05});
    EXPECT_TRUE(fPatches.Exists(At(0, 0)));
    Apply({0x15, 0x00, 0x00, 0x00});
    EXPECT_FALSE(fPatches.Exists(At(0, 0)));
    Apply({0x12, 0x01, 0x02, 0x00, 0x02, 0x7F});
    EXPECT_FALSE(fPerformances.Exists(At(2, 16)));
    Apply({0x13, 0x05, 0x01});
    EXPECT_EQ(fPatches.GetUsage(), 133);
    EXPECT_EQ(fPerformances.GetUsage(), 0);
    EXPECT_EQ(Ops(), (std::vector<EFlashOp>{
                         EFlashOp::kHandleFlashDataDump, EFlashOp::kHandleFlashDataDump,
                         EFlashOp::kHandleFlashDeleteDump, EFlashOp::kHandleFlashDeleteRangeDump,
                         EFlashOp::kHandleFlashUsageDump}));
    EXPECT_EQ(NSSynthFake::FlashCalls(EFlashOp::kHandleFlashUsageDump).at(0).fUsage, 133u);
    EXPECT_TRUE(fDumper.fCalls.empty());
}

TEST_F(FlashMessageUse, CommandResultsGoByTheirOrigin)
{
    Apply({0x0D, 0x01, 0x00, 0x00, 0x00, 0x03});
    EXPECT_EQ(fPerformances.GetLastResult(), CFlashData::ELastResult::kMemoryFull);
    EXPECT_EQ(fPatches.GetLastResult(), CFlashData::ELastResult::kNone);
    Apply({0x0D, 0x00, 0x00, 0x00, 0x01, 0x05});
    EXPECT_EQ(fDumper.fCalls, (std::vector<std::string>{"result 5"}));
    EXPECT_EQ(fPatches.GetLastResult(), CFlashData::ELastResult::kNone);
}

TEST_F(FlashMessageUse, RawDataAndMarkersGoToTheWorker)
{
    Apply({0x19, 0x00, 0x00, 0x00, 'A', 0x00, 0x00, 0x00, 23});
    for (unsigned char code : {0, 1, 2, 3, 4, 5, 9})
    {
        TBytes marker = {0x18, code, 0x00, 0x00, static_cast<unsigned char>(10 + code)};
        if (code == 2)
            marker.insert(marker.end(), {'N', 0x00});
        Apply(marker);
    }
    EXPECT_EQ(fDumper.fCalls, (std::vector<std::string>{"raw A", "ok", "protected", "full",
                                                        "empty 14", "corrupt 15", "protected"}));
    EXPECT_EQ(NSSynthFake::FlashCalls(EFlashOp::kHandleFlashDumpMarker).size(), 7u);
    EXPECT_EQ(NSSynthFake::FlashCalls(EFlashOp::kHandleFlashRawDataDump).size(), 1u);
}
