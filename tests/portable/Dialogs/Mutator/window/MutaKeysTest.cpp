// The patch window's mutator keys in a real patch window, sent through the
// mutator's window (which hands them to the top patch's window): with the
// mutator open they drive it; closed, they do what the patch window's own
// table says.

#include "tests/portable/Dialogs/Mutator/window/MutaWindowFixture.h"

#include "Vostrane/Core/app/CKeySpec.h"
#include "Vostrane/Core/app/CModifierKeyStatus.h"
#include "messages/NSFile_V7/CParamSpec.h"
#include "portable/Modules/CModule.h"

namespace NSMutaWindowTest
{
namespace
{

using K = NSVostrane::CKeySpec;
constexpr NSVostrane::u16 kShift = NSVostrane::CModifierKeyStatus::kShiftBit;

class MutaKeysTest : public MutaWindowFixture
{
protected:
    void SetUp() override
    {
        MutaWindowFixture::SetUp();
        fPatch = &OpenPatch();
        // The oscillator's first parameter has the focus.
        fPatch->InternalSetFocus(NSFile_V7::CParamSpec(NSFile_V7::kVoiceArea, 1, 0));
        Pump(2);
    }

    void Press(K::EVirtualKey key, NSVostrane::u16 modifiers = 0)
    {
        K spec;
        spec.fVirtualKey = key;
        spec.fState = K::kDown;
        spec.fModifiers = NSVostrane::CModifierKeyStatus(static_cast<NSVostrane::s16>(modifiers));
        if (CDialogMuta* window = TToggler::GetFloater())
            window->HandleKeyDownUp(&spec);
        else
            fPatch->GetPatchView()->HandleKeyDownUp(&spec);
        Pump(2);
    }

    CMutaSynthData& Data() { return fPatch->GetMutaSynthData(); }

    CPatch* fPatch = nullptr;
};

TEST_F(MutaKeysTest, WithTheMutatorOpenUMutatesTheMotherAndArrowsMoveTheBoxFocus)
{
    OpenMutator();
    Fill(*fPatch, Population(6));
    Pump(2);

    Press(K::kU);
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(Data().Exists(Population(i))) << i;
    EXPECT_EQ(Data().GetParentCount(), 1);

    // Key 1 auditions the mother, key 4 child 2, key 8 the father (empty:
    // nothing).
    Press(K::k1);
    EXPECT_EQ(Data().GetFocus(), Population(6));
    Press(K::k4);
    EXPECT_EQ(Data().GetFocus(), Population(2));
    Press(K::k8);
    EXPECT_EQ(Data().GetFocus(), Population(2));
    EXPECT_EQ(fPatch->GetFocusedParamSetting(), CMutaSynthData::kAuditionVariation);

    // Right and left walk the population, mother, children, father.
    Press(K::kArrowRight);
    EXPECT_EQ(Data().GetFocus(), Population(3));
    Press(K::kArrowLeft);
    Press(K::kArrowLeft);
    EXPECT_EQ(Data().GetFocus(), Population(1));
    // The parameter focus stays where it was.
    EXPECT_EQ(fPatch->GetParamFocus().fModuleId, 1);
    EXPECT_EQ(fPatch->GetParamFocus().fParamNumber, 0);

    // Shift and an arrow still move between modules; the mutator's focus
    // stays.
    Press(K::kArrowRight, kShift);
    EXPECT_NE(fPatch->GetParamFocus().fModuleId, 1);
    EXPECT_EQ(Data().GetFocus(), Population(1));

    // S stores the focused child in the first free place.
    Fill(*fPatch, Storage(0), 2);
    Pump(2);
    Press(K::kS);
    EXPECT_TRUE(Data().Exists(Storage(1)));
    // T makes the focused variation (the audition) the father; X crosses.
    Press(K::kT);
    EXPECT_TRUE(Data().Exists(Population(7)));
    Press(K::kX);
    EXPECT_EQ(Data().GetParentCount(), 2);
}

TEST_F(MutaKeysTest, WithTheMutatorClosedTheKeysActOnThePatch)
{
    Fill(*fPatch, Population(6));
    Pump(2);
    CUndoRedoPair const* before = Newest(*fPatch);
    for (K::EVirtualKey key : {K::kU, K::kN, K::kI, K::kX, K::kS, K::kO, K::kT, K::kE})
        Press(key);
    EXPECT_EQ(Newest(*fPatch), before);
    EXPECT_FALSE(Data().Exists(Population(0)));

    Press(K::k3);
    EXPECT_EQ(fPatch->GetFocusedParamSetting(), 2);
    const NSFile_V7::CParamSpec focus = fPatch->GetParamFocus();
    Press(K::kArrowRight);
    const NSFile_V7::CParamSpec moved = fPatch->GetParamFocus();
    EXPECT_TRUE(moved.fModuleId != focus.fModuleId || moved.fParamNumber != focus.fParamNumber);
    EXPECT_FALSE(Data().GetFocus().IsValid());
}

} // namespace
} // namespace NSMutaWindowTest
