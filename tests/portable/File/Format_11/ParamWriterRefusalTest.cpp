// The parameter-list writer refuses, before it writes anything of the item,
// whatever its reader would not read back as written; a copy that would make
// such a list fails instead of answering success.
#include "portable/File/Format_11/CBitStreamO.h"
#include "portable/File/Format_11/W_ParamData.h"
#include "portable/Utility/XMStreamOverflow.h"

#include "tests/portable/File/Format_11/Format11TestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

using Format_11::CStreamParser;
using Format_11::W_ParamData;

namespace
{
// Fits the modules of three parameters opened below; its first two values serve as the list that
// is too short.
const std::array<std::uint8_t, 3> kThree{1, 2, 3};

// The module's settings 0 to n - 1, three values each.
void Settings(W_ParamData& w, std::uint8_t n)
{
    // A module has to be open already. The numbers rise from 0 without a gap, so after Settings(w,
    // 9) the next setting is number 9, the tenth.
    for (std::uint8_t s = 0; s < n; ++s)
        w.WrParam(s, kThree);
}
} // namespace

TEST(ParamWriterRefusalTest, WhatTheReaderWouldRefuseIsRefusedBeforeItIsWritten)
{
    struct SCase
    {
        std::string fName;
        // What goes before, accepted.
        std::function<void(W_ParamData&)> fBefore;
        // The refused item.
        std::function<void(W_ParamData&)> fRefused;
    };
    const std::vector<SCase> cases = {
        {"a module before the context", [](W_ParamData&) {},
         [](W_ParamData& w) { w.WrModule(1, 3); }},
        {"a setting before any module", [](W_ParamData& w) { w.WrContext(NSFile_V7::kVoiceArea); },
         [](W_ParamData& w) { w.WrParam(0, kThree); }},
        {"two values for a module of three parameters",
         [](W_ParamData& w)
         {
             w.WrContext(NSFile_V7::kVoiceArea);
             w.WrModule(1, 3);
         },
         [](W_ParamData& w) { w.WrParam(0, std::span<const std::uint8_t>(kThree.data(), 2)); }},
        {"a tenth setting",
         [](W_ParamData& w)
         {
             w.WrContext(NSFile_V7::kVoiceArea);
             w.WrModule(1, 3);
             Settings(w, 9);
         },
         [](W_ParamData& w) { w.WrParam(9, kThree); }},
        {"a module after one of eight settings",
         [](W_ParamData& w)
         {
             w.WrContext(NSFile_V7::kFXArea);
             w.WrModule(1, 3);
             // All eight settings are accepted one by one: their count is final only when another
             // module or the end arrives, so that is where the refusal falls.
             Settings(w, 8);
         },
         [](W_ParamData& w) { w.WrModule(2, 3); }},
        {"the end after a module of eight settings",
         [](W_ParamData& w)
         {
             w.WrContext(NSFile_V7::kPatchSettings);
             w.WrModule(1, 3);
             Settings(w, 8);
         },
         [](W_ParamData& w) { w.WrEnd(); }},
        {"a value of 128 in a setting",
         [](W_ParamData& w)
         {
             w.WrContext(NSFile_V7::kVoiceArea);
             w.WrModule(1, 3);
         },
         [](W_ParamData& w)
         {
             // The bad value stands in the middle, so a writer that checked each value only as it
             // wrote it would already have put out the 1.
             const std::array<std::uint8_t, 3> values{1, 128, 3};
             w.WrParam(0, values);
         }},
        {"128 parameters", [](W_ParamData& w) { w.WrContext(NSFile_V7::kVoiceArea); },
         [](W_ParamData& w) { w.WrModule(1, 128); }},
    };
    for (const SCase& c : cases)
    {
        // Far larger than the accepted items need, since running off the end of the buffer raises
        // the same XMStreamOverflow and would pass for a refusal.
        std::vector<std::uint8_t> buffer(256);
        CBitStreamO stream(buffer);
        W_ParamData writer(stream);
        writer.WrBegin();
        // A throw here ends the test, because the refusal below would then be of the wrong item.
        ASSERT_NO_THROW(c.fBefore(writer)) << c.fName;
        // Position and bytes are both kept after the accepted items: the position shows an append,
        // the bytes also a change made without moving it.
        const std::uint32_t at = stream.GetPos();
        const std::vector<std::uint8_t> before = buffer;
        EXPECT_THROW(c.fRefused(writer), XMStreamOverflow) << c.fName;
        EXPECT_EQ(stream.GetPos(), at) << c.fName << ": nothing written";
        EXPECT_EQ(buffer, before) << c.fName << ": nothing written";
    }
}

// A document's parameter list of three settings reads well, but copied it
// would be declared as nine: the copy fails at the parameter lists.
TEST(ParamWriterRefusalTest, ACopyTheWriterRefusesFailsAtTheParameterLists)
{
    struct SCase
    {
        std::string fName;
        std::uint8_t fSettings;
        CStreamParser::EFailure fFailure;
    };
    const SCase cases[] = {
        {"nine settings", 9, CStreamParser::EFailure::kNone},
        {"three settings", 3, CStreamParser::EFailure::kParamList},
        {"ten settings", 10, CStreamParser::EFailure::kParamList},
    };
    for (const SCase& c : cases)
    {
        CPatchFile_13 patch = MakeFixturePatch();
        NSFile_V11::CModuleParamData_11 params(NSFile_V7::kFXArea);
        for (std::uint8_t s = 0; s < c.fSettings; ++s)
            params.AddParamSetting(s);
        params.AddModule(1, 3);
        // Index 2 holds the FX area's list; the fixture's own list makes way for one module of
        // three parameters with the case's number of settings.
        patch.fModuleParamData[2] = params;
        CTestFilter filter;
        // The filter has no task, so a failure comes from copying the list as it is and not from a
        // change made to it.
        const SCopy copy = CopyPatch(RecordBody(patch), filter);
        // The flag and the code have to agree: kNone exactly when the copy succeeded.
        EXPECT_EQ(copy.fOk, c.fFailure == CStreamParser::EFailure::kNone) << c.fName;
        EXPECT_EQ(copy.fFailure, c.fFailure) << c.fName;
    }
}
