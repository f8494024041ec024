#pragma once

#include "portable/File/CPatchFile.h"
#include "portable/File/CPerformanceFile.h"
#include "portable/File/Format_11/CStreamFilter.h"
#include "portable/File/Format_11/CStreamParser.h"

#include <cstdint>
#include <functional>
#include <vector>

using TBytes = std::vector<unsigned char>;

// A patch filled by the records: something in every chunk, nine parameter
// settings (so that the stream writers' declared count agrees), modules of
// types 7 (ids 1 and 3) and 9 (id 2) in the voice area and type 12 (id 1)
// in the FX area, cables among them, morphs, knobs, controllers, custom
// data, names and a text.
CPatchFile_13 MakeFixturePatch();
// A performance of four such patches (slot s's voice module 2 of type 9 + s)
// and a global knob map with a knob per slot.
std::unique_ptr<CPerformanceFile_13> MakeFixturePerformance();

// The body chunks the records write.
TBytes RecordBody(const CPatchFile_13& patch);
TBytes RecordBody(const CPerformanceFile_13& performance);

// Reads a patch body with the records (throws what they throw).
CPatchFile_13 ReadRecordBody(const TBytes& bytes);

// Where each section starts in a body: (offset, tag).
std::vector<std::pair<std::size_t, unsigned char>> SectionOffsets(const TBytes& body);

// A filter for tests: ScaleParamValue and ScaleSelectorValue use the given
// functions (by default they halve), SetupPatch counts its calls and runs
// the given setup.
class CTestFilter : public Format_11::CStreamFilter
{
public:
    std::function<std::uint8_t(std::uint8_t)> fScaleParam = [](std::uint8_t v)
    { return static_cast<std::uint8_t>(v / 2); };
    std::function<std::uint8_t(std::uint8_t)> fScaleSelector = [](std::uint8_t v)
    { return static_cast<std::uint8_t>(v / 2); };
    std::function<void(CTestFilter&)> fSetup;
    int fSetupCalls = 0;

    std::uint8_t ScaleParamValue(std::uint8_t, NSFile_V7::EContext, std::uint8_t, std::uint8_t,
                                 std::uint8_t, std::uint8_t value) override
    {
        return fScaleParam(value);
    }
    std::uint8_t ScaleSelectorValue(std::uint8_t, NSFile_V7::EContext, std::uint8_t, std::uint8_t,
                                    std::uint8_t value) override
    {
        return fScaleSelector(value);
    }
    void SetupPatch() override
    {
        ++fSetupCalls;
        if (fSetup)
        {
            fSetup(*this);
        }
    }
};

// Copies a body through a parser with the filter into an output buffer of
// `outputSize` bytes; gives the output used (whole bytes) and the result.
struct SCopy
{
    bool fOk = false;
    Format_11::CStreamParser::EFailure fFailure{};
    TBytes fOutput;
};
SCopy CopyPatch(const TBytes& body, Format_11::CStreamFilter& filter,
                std::size_t outputSize = 8192);
SCopy CopyPerformance(const TBytes& body, Format_11::CStreamFilter& filter,
                      std::size_t outputSize = 32768);
