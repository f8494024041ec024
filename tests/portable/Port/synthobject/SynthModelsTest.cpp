// The seven instrument models: the class the factory makes for each model
// number, with its slots, flash banks and modulation wheels.

#include "tests/portable/Port/synthobject/SynthObjectFixture.h"

#include "portable/Port/CFlashData.h"
#include "portable/Port/CKorvet.h"
#include "portable/Port/CMinnel.h"
#include "portable/Port/CTurvik.h"
#include "portable/Port/CVelorix.h"
#include "portable/Port/CVelorixQ5.h"
#include "portable/Port/CVelorixQ5V.h"
#include "portable/Port/CVelorixStallo.h"

#include <typeindex>

namespace NSSynthObjectTest
{
namespace
{

using M = CSynthPort::ESynthModel;

struct SModel
{
    M fModel;
    std::type_index fClass;
    unsigned char fSlots;
    NSVostrane::u8 fPatchBanks;
    NSVostrane::u8 fPerformanceBanks;
    bool fGlobalWheels;
};

TEST_F(SynthObjectTest, EachModelMakesItsClassWithItsSlotsBanksAndWheels)
{
    const SModel models[] = {
        {M::kVelorix, typeid(CVelorix), 4, 9, 0, false},
        {M::kVelorixStallo, typeid(CVelorixStallo), 4, 9, 0, false},
        {M::kMinnel, typeid(CMinnel), 1, 1, 0, false},
        {M::kTurvik, typeid(CTurvik), 1, 0, 0, false},
        {M::kVelorixQ5, typeid(CVelorixQ5), 4, 32, 8, false},
        {M::kVelorixQ5V, typeid(CVelorixQ5V), 4, 32, 8, true},
        {M::kKorvet, typeid(CKorvet), 4, 32, 8, false},
    };
    CPortWithoutLine port;
    for (const SModel& row : models)
    {
        SCOPED_TRACE(static_cast<int>(row.fModel));
        std::unique_ptr<CSynth> synth = CSynth::CreateForModel(port, row.fModel);
        ASSERT_NE(synth, nullptr);
        CSynth& made = *synth;
        EXPECT_EQ(std::type_index(typeid(made)), row.fClass);
        EXPECT_EQ(synth->GetNumberOfSlots(), row.fSlots);
        EXPECT_EQ(synth->GetFlashData(EFlashFileType::kPatch)->GetNumberOfBanks(), row.fPatchBanks);
        EXPECT_EQ(synth->GetFlashData(EFlashFileType::kPerformance)->GetNumberOfBanks(),
                  row.fPerformanceBanks);
        EXPECT_EQ(synth->HasGlobalModulationWheels(), row.fGlobalWheels);
        EXPECT_EQ(synth->GetPortNumber(), 1);
        // Made on the port, it is bound to a performance of its own.
        ASSERT_NE(synth->GetPerformance(), nullptr);
        EXPECT_EQ(synth->GetPerformance()->GetSynth(), synth.get());
    }
}

TEST_F(SynthObjectTest, ModelNumbersWithoutAClassMakeNoSynth)
{
    CPortWithoutLine port;
    for (M model : {M::kUnknown, M::kVelorixQ5Stallo})
        EXPECT_EQ(CSynth::CreateForModel(port, model), nullptr) << static_cast<int>(model);
    // Nothing was bound: no performance made its slot patches.
    EXPECT_EQ(fPatchManager->GetNumberOfPatches(), 0);
}

// The synth holds one idle boost while it brings its instrument in step,
// and gives it back when it goes.
TEST_F(SynthObjectTest, ASynthHoldsOneIdleBoostUntilItGoes)
{
    CPortWithoutLine port;
    const NSVostrane::s16 before = fApp->GetBoostIdleRefCount();
    std::unique_ptr<CSynth> synth = CSynth::CreateForModel(port, M::kVelorixQ5);
    EXPECT_EQ(fApp->GetBoostIdleRefCount(), before + 1);
    CPerformance* performance = synth->GetPerformance();
    synth.reset();
    EXPECT_EQ(fApp->GetBoostIdleRefCount(), before);
    // Unbound, and flagged void: the instrument was not in performance mode.
    EXPECT_EQ(performance->GetSynth(), nullptr);
    EXPECT_TRUE(performance->IsVoidPerformance());
}

} // namespace
} // namespace NSSynthObjectTest
