#pragma once

#include "platform/clock/CClock.h"
#include "platform/clock/CHeadlessClock.h"
#include "portable/Port/CFlashData.h"
#include "tests/fakes/CSynthFake.h"
#include "tests/portable/Port/support/CFlashTestInstrument.h"

#include <gtest/gtest.h>

#include <vector>

namespace FlashDataTest
{
using TBytes = std::vector<unsigned char>;
using ELastResult = CFlashData::ELastResult;
using EPendingCommand = CFlashData::EPendingCommand;
using NSSynthFake::EFlashOp;
constexpr auto kPatch = EFlashFileType::kPatch;
constexpr auto kPerformance = EFlashFileType::kPerformance;

inline CFlashEntry At(unsigned char bank, unsigned char location)
{
    return CFlashEntry(CFlashEntry::TBank(bank), CFlashEntry::TLocation(location));
}

inline CFlashData::TBankNumber Bank(unsigned char bank)
{
    return CFlashData::TBankNumber(bank);
}

// A synth on the recording stand-in with its two directories (32 patch
// banks, 8 performance banks), the test instrument answering for it and the
// headless clock at 1 s.
class FlashDataFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        NSPlatform::CClock::Install(&fClock);
        fClock.AdvanceMilliseconds(1000);
        NSSynthFake::Reset();
        NSSynthFake::ResetFlashSide();
        NSSynthFake::FlashState(&fSynth).fPatches = &fPatches;
        NSSynthFake::FlashState(&fSynth).fPerformances = &fPerformances;
        fInstrument = std::make_unique<CFlashTestInstrument>(fSynth);
    }
    void TearDown() override
    {
        fInstrument.reset();
        NSSynthFake::ResetFlashSide();
        NSPlatform::CClock::Install(nullptr);
    }

    // The bytes of every molecule the synth sent on that queue, in order.
    static std::vector<TBytes> Sent(EFlashOp op)
    {
        std::vector<TBytes> sent;
        for (const NSSynthFake::SFlashCall& call : NSSynthFake::FlashCalls(op))
            sent.insert(sent.end(), call.fWritten.begin(), call.fWritten.end());
        return sent;
    }

    NSPlatform::CHeadlessClock fClock;
    CSynth fSynth;
    CFlashData fPatches{fSynth, kPatch, 32};
    CFlashData fPerformances{fSynth, kPerformance, 8};
    std::unique_ptr<CFlashTestInstrument> fInstrument;
};
} // namespace FlashDataTest
