// The synth keeps one slot entry per slot of its model: what names a slot
// the model lacks changes nothing; a download marks what the model sends as
// a whole.

#include "tests/portable/Port/synthobject/SynthObjectFixture.h"

#include <ostream>

namespace NSSynthObjectTest
{
namespace
{

// The molecules, read from the instrument's bytes, applied to the synth as
// one synth-level bubble.
void Apply(CSynth& synth, std::initializer_list<TBytes> molecules)
{
    CBubble bubble;
    for (const TBytes& bytes : molecules)
        bubble.fMolecules.push_back(Received(bytes));
    synth.BubbleInput(bubble);
}

using M = CSynthPort::ESynthModel;

TEST_F(SynthObjectTest, MessagesNamingASlotTheModelLacksChangeNothing)
{
    CPortWithoutLine port;
    std::unique_ptr<CSynth> synth = CSynth::CreateForModel(port, M::kMinnel);
    ASSERT_EQ(synth->GetNumberOfSlots(), 1);
    CPatch* patchB = synth->GetPatch(kSlotB);
    const NSVostrane::u16 patches = fPatchManager->GetNumberOfPatches();
    const NSVostrane::s16 boosts = fApp->GetBoostIdleRefCount();

    // Slot B and slot D: session numbers, releases, learned controllers.
    Apply(*synth,
          {{0x36, 1, 9}, {0x36, 3, 9}, {0x38, 1, 9}, {0x38, 3, 9}, {0x80, 1, 20}, {0x80, 4, 21}});
    for (unsigned char slot = 1; slot < 4; ++slot)
    {
        EXPECT_FALSE(synth->IsSessionNumberOk(TSlot(slot), 9)) << int(slot);
        EXPECT_EQ(synth->GetLastUsedMidiController(TSlot(slot)), 120) << int(slot);
        EXPECT_TRUE(synth->IsSlotLocked(TSlot(slot))) << int(slot);
    }
    EXPECT_EQ(synth->GetPatch(kSlotB), patchB);
    EXPECT_EQ(fPatchManager->GetNumberOfPatches(), patches);
    EXPECT_EQ(fApp->GetBoostIdleRefCount(), boosts);
    // What the model has takes the same messages.
    Apply(*synth, {{0x36, 0, 9}, {0x80, 0, 22}});
    EXPECT_TRUE(synth->IsSessionNumberOk(kSlotA, 9));
    EXPECT_EQ(synth->GetLastUsedMidiController(kSlotA), 22);
}

struct SDownloadCase
{
    M fModel;
    bool fSlotLocked;   // slot A: its dump pending
    bool fGlobalLocked; // the performance's dump pending
};

// The model, as a test's name.
void PrintTo(const SDownloadCase& c, std::ostream* out)
{
    switch (c.fModel)
    {
    case M::kMinnel:
        *out << "Minnel";
        return;
    case M::kVelorixQ5:
        *out << "VelorixQ5";
        return;
    default:
        *out << "Model" << int(c.fModel);
        return;
    }
}

class SynthDownloadMarkTest : public SynthObjectTest,
                              public testing::WithParamInterface<SDownloadCase>
{
};

// Bound with download, a 1-slot model sends slot A's patch as a whole, a
// 4-slot model the whole performance: with every session known, only that
// stays locked.
TEST_P(SynthDownloadMarkTest, ADownloadMarksWhatTheModelSendsAsAWhole)
{
    CPortWithoutLine port;
    std::unique_ptr<CSynth> synth = CSynth::CreateForModel(port, GetParam().fModel);
    CPatch* patch = fPatchManager->CreateEmptyLocalPatch();
    ASSERT_NE(patch, nullptr);
    CPerformance* performance =
        CPerformanceManager::CreateDownloadPerformanceFromPatch(synth.get(), *patch);
    ASSERT_EQ(synth->GetPerformance(), performance);
    performance->ClearAllDirtyFlags();
    Apply(*synth, {{0x36, 4, 5}, {0x36, 0, 6}});
    EXPECT_EQ(synth->IsSlotLocked(kSlotA), GetParam().fSlotLocked);
    EXPECT_EQ(synth->IsGlobalSlotLocked(), GetParam().fGlobalLocked);
}

INSTANTIATE_TEST_SUITE_P(Models, SynthDownloadMarkTest,
                         testing::Values(SDownloadCase{M::kMinnel, true, false},
                                         SDownloadCase{M::kVelorixQ5, false, true}),
                         testing::PrintToStringParamName());

struct SLearnCase
{
    std::uint8_t fController;
    std::uint8_t fLearned; // 120: none
};

void PrintTo(const SLearnCase& c, std::ostream* out)
{
    *out << "Controller" << int(c.fController);
}

class SynthLearnTest : public SynthObjectTest, public testing::WithParamInterface<SLearnCase>
{
};

// A learned controller the user may assign is kept for its slot; any other
// answer ends learning alone. Learning is asked for once.
TEST_P(SynthLearnTest, OnlyAssignableControllersAreLearned)
{
    Instrument().fLearn = {2, GetParam().fController};
    CSynth& synth = Connect();
    const std::vector<std::string> sent = RunUntilQuiet();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "learn?"), 1);
    EXPECT_EQ(synth.GetLastUsedMidiController(TSlot(2)), GetParam().fLearned);
    EXPECT_EQ(synth.GetLastUsedMidiController(kSlotA), 120);
}

INSTANTIATE_TEST_SUITE_P(Controllers, SynthLearnTest,
                         testing::Values(SLearnCase{20, 20}, SLearnCase{119, 119},
                                         SLearnCase{120, 120}, SLearnCase{200, 120},
                                         SLearnCase{0, 120}, SLearnCase{1, 120},
                                         SLearnCase{64, 120}, SLearnCase{7, 120},
                                         SLearnCase{17, 120}),
                         testing::PrintToStringParamName());

} // namespace
} // namespace NSSynthObjectTest
