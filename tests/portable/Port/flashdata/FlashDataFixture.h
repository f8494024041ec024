#pragma once

#include "portable/Port/CFlashData.h"
#include "tests/portable/Port/support/SimWiredSynthFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace FlashDataTest
{
using TBytes = std::vector<unsigned char>;
using ELastResult = CFlashData::ELastResult;
using EPendingCommand = CFlashData::EPendingCommand;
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

// The real synth's two directories (32 patch banks, 8 performance banks),
// the simulated instrument wired to it, and the time at the start.
class FlashDataFixture : public NSSimWiredSynthTest::SimWiredSynthFixture
{
protected:
    void SetUp() override
    {
        SimWiredSynthFixture::SetUp();
        fClock.AdvanceMilliseconds(1000);
        fStart = Now();
    }

    CFlashData& Patches() const { return *Synth().GetFlashData(kPatch); }
    CFlashData& Performances() const { return *Synth().GetFlashData(kPerformance); }
    CSimFlashMemory& Flash() const { return fInstrument->Flash(); }

    // The data of every frame the synth wrote, in order.
    std::vector<TBytes> Sent() const
    {
        std::vector<TBytes> sent;
        for (const NSSim::SHostFrame& frame : fInstrument->Frames())
            sent.push_back(frame.fData);
        return sent;
    }

    NSVostrane::u32 fStart = 0;
};
} // namespace FlashDataTest
