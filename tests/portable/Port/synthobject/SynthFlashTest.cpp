// The flash messages reach the directory of their file type: a store's
// directory notice and its command result.

#include "tests/portable/Port/synthobject/SynthObjectFixture.h"

#include "portable/Port/CFlashData.h"

#include <ostream>

// The directory's file type, as a test's name. The type is declared in the
// global namespace, where GoogleTest's printer looks for it.
static void PrintTo(EFlashFileType type, std::ostream* out)
{
    *out << (type == EFlashFileType::kPatch ? "Patch" : "Performance");
}

namespace NSSynthObjectTest
{
namespace
{

class SynthFlashTest : public SynthObjectTest, public testing::WithParamInterface<EFlashFileType>
{
};

TEST_P(SynthFlashTest, AStoreIsNoticedAndAnsweredInTheDirectoryOfItsType)
{
    CSynth& synth = Connect();
    RunUntilQuiet();
    const EFlashFileType type = GetParam();
    const EFlashFileType other =
        type == EFlashFileType::kPatch ? EFlashFileType::kPerformance : EFlashFileType::kPatch;
    CFlashData& directory = *synth.GetFlashData(type);
    const CFlashEntry location(CFlashEntry::TBank(0), CFlashEntry::TLocation(5));
    if (type == EFlashFileType::kPatch)
        directory.StorePatch(location, CFlashData::TSlot(0));
    else
        directory.StorePerformance(location);
    RunUntilQuiet();
    EXPECT_EQ(directory.GetLastResult(), CFlashData::ELastResult::kDone);
    EXPECT_EQ(directory.GetBank(CFlashEntry::TBank(0)).count(location.fLocation), 1U);
    EXPECT_EQ(synth.GetFlashData(other)->GetBank(CFlashEntry::TBank(0)).count(location.fLocation),
              0U);
    EXPECT_EQ(synth.GetFlashData(other)->GetLastResult(), CFlashData::ELastResult::kNone);
}

INSTANTIATE_TEST_SUITE_P(Types, SynthFlashTest,
                         testing::Values(EFlashFileType::kPatch, EFlashFileType::kPerformance),
                         testing::PrintToStringParamName());

} // namespace
} // namespace NSSynthObjectTest
