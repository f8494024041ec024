// A document sent to a slot of the simulated instrument: plugged in, found
// and synchronised by the application's own port manager, the instrument
// takes the document opened into a slot of its performance, and then the
// knob turned in that slot's window.
#include "tests/gui/app/editorendtoend/EditorEndToEndFixture.h"

#include "gui/app/EditorMenuCommands.h"
#include "portable/Patch/managers/CPatchManager.h"
#include "portable/Patch/managers/CPerformanceManager.h"
#include "portable/Patch/performance/CPerformance.h"

#include <optional>

namespace NSEditorEndToEndTest
{
namespace
{

class EditorEndToEndSlotTest : public EditorEndToEndFixture
{
protected:
    // A parameter value of a voice area module in the instrument's copy of
    // the slot; none when the copy lacks the module.
    std::optional<u8> InstrumentValue(unsigned char slot, u8 module, u8 param, u8 variation)
    {
        auto const& params = fProtocol.fSlots.at(slot).fDocument.fModuleParamData[1];
        if (!params.DoesModuleExist(module) || param >= params.GetNumberOfParameters(module))
            return std::nullopt;
        return params.GetParamValue(module, variation, param);
    }
};

TEST_F(EditorEndToEndSlotTest, ADocumentOpenedIntoASlotAndAKnobTurnedThereReachTheInstrument)
{
    constexpr unsigned char kSlotB = 1;
    Plug();
    ASSERT_TRUE(Synchronised());
    // The focused slot's window brought to the front: the instrument's
    // performance is the top one.
    Command(NSEditorMenuCommands::kShowFocusedSlot);
    Pass();
    CPerformance* performance = CPerformanceManager::GetTopPerformance();
    ASSERT_NE(performance, nullptr) << "the instrument's performance is not in front";
    ASSERT_EQ(performance->GetSynth(), CPortManager::gManager->GetSynth(CSimSynthRig::kPort));
    // The instrument's slot holds an empty patch.
    ASSERT_EQ(InstrumentValue(kSlotB, 1, 0, 0), std::nullopt);

    // ---- The fixture document opened into slot B through the open dialog
    WriteFixture(fDocuments, "Lead.vxp");
    ChooseInOpenDialogs("Lead.vxp");
    Command(NSEditorMenuCommands::kOpenToSlot + kSlotB);
    EXPECT_EQ(fDialogsShown, 1);
    ASSERT_TRUE(EditsSettled());
    CPatch* patch = performance->GetPatch(CPatch::TSlot(kSlotB));
    ASSERT_NE(patch, nullptr);
    ASSERT_TRUE(patch->IsConnected());
    const u8 variation = patch->GetFocusedParamSetting();
    const u8 start = KnobValue(*patch, 1);
    EXPECT_EQ(InstrumentValue(kSlotB, 1, 0, variation), start);

    // ---- The knob turned in the slot's window
    ASSERT_NE(patch->GetPatchView(), nullptr);
    CPnlControl* knob = Knob(*patch, 1);
    ASSERT_NE(knob, nullptr);
    patch->PatchViewSelect();
    Pass();
    DragKnobUp(*patch->GetPatchView(), *knob, start < 64 ? 30 : -30);
    ASSERT_TRUE(EditsSettled());
    const u8 turned = KnobValue(*patch, 1);
    EXPECT_NE(turned, start);
    EXPECT_EQ(InstrumentValue(kSlotB, 1, 0, variation), turned);
    EXPECT_TRUE(fAnswerer->Shown().empty()) << fAlertTexts.size() << " alert(s)";
}

TEST_F(EditorEndToEndSlotTest, ANewPatchWithASlotFocusedGoesIntoThatSlotOfTheInstrument)
{
    Plug();
    ASSERT_TRUE(Synchronised());
    CPortManager const* ports = CPortManager::gManager;
    ASSERT_TRUE(ports->DoesSlotFocusExist());
    const unsigned char focused = ports->GetFocusedSlot().fValue;
    CPerformance* performance =
        CPortManager::gManager->GetSynth(CSimSynthRig::kPort)->GetPerformance();
    ASSERT_NE(performance, nullptr);

    // The focused slot first takes the fixture document (opened into a slot
    // of the performance in front), so that the new patch shows as the
    // modules going away.
    Command(NSEditorMenuCommands::kShowFocusedSlot);
    Pass();
    ASSERT_EQ(CPerformanceManager::GetTopPerformance(), performance);
    WriteFixture(fDocuments, "Lead.vxp");
    ChooseInOpenDialogs("Lead.vxp");
    Command(NSEditorMenuCommands::kOpenToSlot + focused);
    ASSERT_TRUE(EditsSettled());
    ASSERT_NE(InstrumentValue(focused, 1, 0, 0), std::nullopt);
    const auto patches = CPatchManager::gManager->GetNumberOfPatches();

    // ---- File > New Patch
    Command(NSEditorMenuCommands::kNewPatch);
    ASSERT_TRUE(EditsSettled());
    CPatch* patch = performance->GetPatch(CPatch::TSlot(focused));
    ASSERT_NE(patch, nullptr);
    EXPECT_TRUE(patch->IsConnected());
    EXPECT_EQ(InstrumentValue(focused, 1, 0, 0), std::nullopt) << "the slot still holds the module";
    // No local patch was made beside it.
    EXPECT_EQ(CPatchManager::gManager->GetNumberOfPatches(), patches);
    EXPECT_TRUE(fAnswerer->Shown().empty()) << fAlertTexts.size() << " alert(s)";
}

} // namespace
} // namespace NSEditorEndToEndTest
