// A panel on the test canvas edits its real patch, bound to a slot of the
// real synth of the simulated instrument, which receives what is sent: a
// scripted knob drag changes the model on every idle,
// streams each change in real time and files one pair on mouse-up; morph
// requests keep the 25-morph limit against morphs made with explicit groups;
// a momentary control springs back in real time and files nothing; part
// selectors and custom data are user pairs. The focused morph group is the
// main toolbar's: group 4 (3 counted from 0) unless a test focuses another.

#include "tests/portable/Panel/panel/PanelFixture.h"

#include "Vostrane/Core/views/CView.h"
#include "messages/patch/CMCustomData.h"
#include "messages/patch/CMDSPPartChange.h"
#include "messages/patch/CMMorphChange.h"
#include "messages/patch/CMParamChange.h"
#include "messages/patch/CMParamFocusDump.h"
#include "portable/Modules/SModuleInfo.h"
#include "portable/Modules/SModuleResourceSpec.h"
#include "portable/Modules/SParamInfo.h"
#include "portable/Panel/CControlContainerInterface.h"
#include "portable/Panel/CCustomDataInterface.h"
#include "portable/Panel/items/CPnlBigKnob.h"
#include "portable/Panel/items/CPnlControl.h"
#include "portable/Panel/items/CPnlKnobABC.h"
#include "portable/Panel/items/CPnlKnobSliderABC.h"
#include "portable/Panel/items/CSelectorView.h"
#include "portable/Patch/maps/CMorphMap.h"
#include "portable/Patch/performance/CPerformance.h"
#include "portable/Utility/NamedRanges.h"
#include "tests/support/CTestMainToolbar.h"
#include "tests/support/CTestModuleBuilder.h"

#include <cstdint>
#include <string>
#include <vector>

namespace NSPanelTest
{
namespace
{

// The command bytes of the molecules of one frame.
using TCommands = std::vector<std::uint8_t>;

// Parameter 0 a full-range knob, 1 a morphable switch, 2 a momentary button.
constexpr SParamInfo kParams[] = {
    {"Knob", 127, 10, 1, 255, 0, 1, 255, 0, 255, 255, nullptr},
    {"Switch", 1, 0, 1, 255, 0, 1, 255, 0, 255, 255, nullptr},
    {"Clear", 1, 0, 0, 255, 1, 0, 255, 0, 255, 255, nullptr},
};
constexpr NSVostrane::u8 kEditOrder[] = {0, 1, 2};
constexpr NSVostrane::u8 kDefaults[] = {10, 0, 0};
constexpr SModuleResourceSpec kResources{};
// One part selector; no connectors or LEDs; voice or FX area.
constexpr SModuleInfo kInfo{.type = 200,
                            .params = kParams,
                            .editOrder = kEditOrder,
                            .defaults = kDefaults,
                            .leds = nullptr,
                            .resources = &kResources,
                            .paramCount = 3,
                            .inputCount = 0,
                            .outputCount = 0,
                            .partSelectorCount = 1,
                            .ledCount = 0,
                            .keepWhenUnused = 0,
                            .contextMask = 0b11};

constexpr NSVostrane::u8 kId = 5;
constexpr NSVostrane::u8 kVariation = 2;
const CPatch::TMorphGroup kGroup{3};

// A custom item that keeps one byte and wishes another.
class CByteItem : public CCustomDataInterface
{
public:
    CByteItem(unsigned char state, unsigned char wish) : fState(state), fWish(wish) {}
    bool GetCustomRequestedChange(NSFile_V7::CCustomData& data) override
    {
        data.WriteCustomUBYTE(fWish);
        return fWish != fState;
    }
    void SetCustomData(NSFile_V7::CCustomData const& data) override
    {
        fState = data.ReadCustomUBYTE();
    }
    void GetCustomData(NSFile_V7::CCustomData& data) const override
    {
        data.WriteCustomUBYTE(fState);
    }

private:
    unsigned char fState;
    unsigned char fWish;
};

constexpr std::uint8_t kParam = CMParamChange::kCommand;
constexpr std::uint8_t kMorph = CMMorphChange::kCommand;

class PanelPatchEditsTest : public PanelFixture
{
protected:
    void SetUp() override
    {
        PanelFixture::SetUp();
        CPnlKnobABC::gMouseMode = CPnlKnobABC::kVerticalDrag;
        fModule = AddModule(fBuilder, kId, 20, 20);
        fPanel = fModule->GetPanel();
        fRequests = &fPanel->GetControlContainer();
        fKnob = Item<CPnlBigKnob>(fPanel, 40, 40);
        fSwitch = Item<CPnlControl>(fPanel, 80, 40);
        fClear = Item<CPnlControl>(fPanel, 120, 40);
        fPanel->Init();
        fModule->SetParamValue(0, kVariation, 10);
        fPatch->UpdateParamSettingFocus(kVariation);
        fToolbar = std::make_unique<NSTestSupport::CTestMainToolbar>(kGroup);
        Connect();
    }

    void TearDown() override
    {
        fToolbar.reset();
        CPnlKnobABC::gMouseMode = CPnlKnobABC::kCircular;
        CControlGesture::Running().reset();
        CPnlKnobSliderABC::gMouseView = nullptr;
        PanelFixture::TearDown();
    }

    CMorphMap const& Morphs() const { return std::as_const(*fPatch).GetMorphMap(); }

    // A morph of the parameter in the group, made as the synth's own morph
    // change would be: applied to the patch, neither sent nor filed.
    void MorphIn(NSFile_V7::CParamSpec const& spec, CPatch::TMorphGroup group, char amount)
    {
        CBubble bubble;
        bubble.fMolecules.push_back(
            std::make_unique<CMMorphChange>(kVariation, spec, group, amount, true));
        fPatch->BubbleInput(bubble, EForceSetupPreference::kNoForceSetup);
    }

    // The pairs the history holds: each is undone, then all are redone,
    // which leaves the model as it was; the instrument takes each step
    // before the next, and what it received is forgotten.
    std::size_t FiledPairs()
    {
        std::size_t pairs = 0;
        for (; fPatch->AnyUndo(); ++pairs)
        {
            fPatch->Undo();
            fSlotRig->Settle();
        }
        for (std::size_t i = 0; i < pairs; ++i)
        {
            fPatch->Redo();
            fSlotRig->Settle();
        }
        Forget();
        return pairs;
    }

    // Raw mouse travel of one loop pass, then the capture owner's idle.
    void Move(std::int16_t dy)
    {
        NSPlatform::SInputEvent in;
        in.type = NSPlatform::SInputEvent::EType::kMouseMotion;
        in.motion = NSPlatform::SPoint{dy, 0};
        in.position = fSystem->MousePosition();
        fSystem->Script(in);
        Pump();
        if (CView* owner = CView::GetMouseCaptureOwner())
            owner->Idle();
    }

    void ReleaseButton()
    {
        fSystem->Script(NSTestSupport::LeftButtonEvent(false, fSystem->MousePosition(), 0));
        Pump();
    }

    NSFile_V7::CParamSpec Spec(NSVostrane::u8 param) const
    {
        return NSFile_V7::CParamSpec(NSFile_V7::kVoiceArea, kId, param);
    }

    // The instrument's value of the module's parameter in the variation.
    int InstrumentValue(NSVostrane::u8 param) const
    {
        return Instrument().fDocument.fModuleParamData[NSFile_V7::kVoiceArea].GetParamValue(
            kId, kVariation, param);
    }

    std::vector<unsigned char> PanelCustomData() const
    {
        NSFile_V7::CCustomData data;
        data.ResetRWOperation();
        fPanel->GetCustomData(data);
        return data.GetData();
    }

    NSTestSupport::CTestModuleBuilder fBuilder{kInfo};
    CModule* fModule = nullptr;
    CPanel* fPanel = nullptr;
    // The panel's requests object, which its controls talk to.
    CControlContainerInterface* fRequests = nullptr;
    CPnlBigKnob* fKnob = nullptr;
    CPnlControl* fSwitch = nullptr;
    CPnlControl* fClear = nullptr;
    // Outlive the panel, which observes them.
    CByteItem fFirst{3, 7};
    CByteItem fSecond{4, 4};
    std::unique_ptr<NSTestSupport::CTestMainToolbar> fToolbar;
};

TEST_F(PanelPatchEditsTest, AKnobDragChangesTheModelOnEveryIdleAndFilesOnePairOnMouseUp)
{
    struct SCase
    {
        char const* name;
        std::vector<std::int16_t> moves; // raw travel per loop pass, up negative
        bool filed;
    };
    const SCase cases[] = {
        {"up", {-20, -20, -20}, true},
        {"up and back", {-30, -30, 30, 30}, false},
        {"still", {}, false},
    };
    for (SCase const& t : cases)
    {
        SCOPED_TRACE(t.name);
        const std::size_t pairsBefore = FiledPairs();
        // Each drag starts where the one before ended, and is no double click.
        fClock.AdvanceTicks(60);
        const NSVostrane::u8 start = fModule->GetParamValue(0, kVariation);
        ScriptButton(true, static_cast<short>(fKnob->GetRect().fLeft + 11),
                     static_cast<short>(fKnob->GetRect().fTop + 5));
        ASSERT_EQ(UndoControl(), fKnob);
        // The click asked for the focus first.
        Forget();
        std::size_t streamed = 0;
        for (std::int16_t dy : t.moves)
        {
            const NSVostrane::u8 before = fModule->GetParamValue(0, kVariation);
            Move(dy);
            // Every idle changed the model and streamed the change, one
            // parameter change per bubble.
            if (fModule->GetParamValue(0, kVariation) != before)
                ++streamed;
            ASSERT_EQ(Sent(true), std::vector<TCommands>(streamed, {kParam}));
        }
        EXPECT_EQ(streamed, t.moves.size());
        EXPECT_TRUE(Sent(false).empty());
        // The instrument's copy followed the drag.
        EXPECT_EQ(InstrumentValue(0), fModule->GetParamValue(0, kVariation));
        const NSVostrane::u8 last = fModule->GetParamValue(0, kVariation);
        EXPECT_EQ(FiledPairs(), pairsBefore);
        ReleaseButton();

        // The mouse-up sends nothing more.
        EXPECT_TRUE(fSlotRig->Received().empty());
        EXPECT_EQ(UndoControl(), nullptr);
        EXPECT_EQ(fModule->GetParamValue(0, kVariation), last);
        if (!t.filed)
        {
            EXPECT_EQ(last, start);
            EXPECT_EQ(FiledPairs(), pairsBefore);
            continue;
        }
        ASSERT_EQ(FiledPairs(), pairsBefore + 1);
        // The pair is a real-time one of the whole gesture: its undo puts the
        // start value back, its redo the last one, each as one real-time
        // parameter change.
        fPatch->Undo();
        EXPECT_EQ(fModule->GetParamValue(0, kVariation), start);
        EXPECT_EQ(InstrumentValue(0), start);
        fPatch->Redo();
        EXPECT_EQ(fModule->GetParamValue(0, kVariation), last);
        EXPECT_EQ(InstrumentValue(0), last);
        EXPECT_EQ(Sent(true), (std::vector<TCommands>{{kParam}, {kParam}}));
        EXPECT_TRUE(Sent(false).empty());
    }
}

TEST_F(PanelPatchEditsTest, AMorphDragStreamsEachStepInTheFocusedGroupAndFilesOnePair)
{
    fRequests->CtrlClick(fKnob);
    Forget();
    for (char amount : {10, 25, 40})
        fRequests->CtrlRequestMorphChange(fKnob, amount);
    // Every step reaches the instrument at once, in the toolbar's group only.
    EXPECT_EQ(Sent(true), std::vector<TCommands>(3, {kMorph}));
    EXPECT_EQ(fRequests->CtrlGetMorphDelta(fKnob), 40);
    EXPECT_TRUE(Morphs().IsParamMorphed(kVariation, Spec(0), kGroup));
    for (unsigned char g = 0; g < CModule::kNoOfMorphGroups; ++g)
        EXPECT_EQ(fModule->GetMorphDelta(0, kVariation, CPatch::TMorphGroup(g)),
                  g == kGroup.fValue ? 40 : 0)
            << int(g);
    fRequests->CtrlRelease(fKnob);
    ASSERT_EQ(FiledPairs(), 1u);
    fPatch->Undo();
    fSlotRig->Settle();
    EXPECT_EQ(fModule->GetMorphDelta(0, kVariation, kGroup), 0);
    EXPECT_FALSE(Morphs().IsParamMorphed(kVariation, Spec(0)));

    // Without a toolbar the patch answers no group: no step reaches the
    // instrument, which would read group "none" as a group of its own.
    fToolbar.reset();
    fRequests->CtrlClick(fKnob);
    Forget();
    fRequests->CtrlRequestMorphChange(fKnob, 10);
    EXPECT_TRUE(Sent(true).empty());
    EXPECT_EQ(fRequests->CtrlGetMorphDelta(fKnob), 0);
    fRequests->CtrlRelease(fKnob);
    EXPECT_FALSE(fPatch->AnyUndo());
}

TEST_F(PanelPatchEditsTest, MorphRequestsKeepTwentyFiveMorphedParametersPerVariation)
{
    // Twenty-five parameters are morphed in the variation: 24 of eight other
    // modules in group 0, and the switch in group 3.
    for (NSVostrane::u8 id = 9; id < 17; ++id)
    {
        AddModule(fBuilder, id, 0, 0);
        for (NSVostrane::u8 p = 0; p < 3; ++p)
            MorphIn(NSFile_V7::CParamSpec(NSFile_V7::kVoiceArea, id, p), CPatch::TMorphGroup(0), 5);
    }
    MorphIn(Spec(1), kGroup, 1);
    ASSERT_EQ(Morphs().GetNumberOfMorphedParams(kVariation), 25u);
    ASSERT_TRUE(Morphs().IsParamMorphed(kVariation, Spec(1), kGroup));

    struct SCase
    {
        char const* name;
        CPnlControl* ctrl;
        char amount;
        std::vector<TCommands> streamed;
    };
    const SCase cases[] = {
        // A 26th parameter: nothing is sent, and no morph drag may start.
        {"knob", fKnob, 30, {}},
        // One of the 25, in the focused group: its morph changes; a
        // stepped parameter's morph step takes the morph away.
        {"switch", fSwitch, 1, {{kMorph}}},
    };
    EXPECT_FALSE(fRequests->CtrlAutoAssignMorph(fKnob, 30));
    for (SCase const& t : cases)
    {
        SCOPED_TRACE(t.name);
        Forget();
        fRequests->CtrlRequestMorphChange(t.ctrl, t.amount);
        EXPECT_EQ(Sent(true), t.streamed);
    }
    // The knob is not morphed; the switch's morph went, which leaves room
    // for a 25th again.
    EXPECT_FALSE(Morphs().IsParamMorphed(kVariation, Spec(0)));
    EXPECT_FALSE(Morphs().IsParamMorphed(kVariation, Spec(1), kGroup));
    EXPECT_EQ(Morphs().GetNumberOfMorphedParams(kVariation), 24u);
    EXPECT_EQ(FiledPairs(), 0u);
}

TEST_F(PanelPatchEditsTest, AMorphedSmallRangeParameterIgnoresValueRequests)
{
    MorphIn(Spec(1), CPatch::TMorphGroup(6), 1);
    MorphIn(Spec(0), CPatch::TMorphGroup(6), 20);
    EXPECT_EQ(fRequests->CtrlGetMorphGroup(fSwitch), Morph::kGrp3);
    fModule->SetParamValue(1, kVariation, 0);
    fRequests->CtrlRequestParamChange(fSwitch, 1);
    fRequests->CtrlRequestParamChange(fKnob, 90);
    EXPECT_EQ(Sent(true), (std::vector<TCommands>{{kParam}}));
    EXPECT_EQ(fModule->GetParamValue(1, kVariation), 0);
    EXPECT_EQ(fModule->GetParamValue(0, kVariation), 90);
    EXPECT_EQ(InstrumentValue(0), 90);
}

TEST_F(PanelPatchEditsTest, AMomentaryReleaseSpringsBackAndFilesNothing)
{
    fModule->SetParamValue(2, kVariation, 1);
    fRequests->CtrlClick(fClear);
    ASSERT_EQ(UndoControl(), fClear);
    EXPECT_EQ(Sent(true), (std::vector<TCommands>{{CMParamFocusDump::kCommand}}));
    EXPECT_EQ(fPatch->GetParamFocus(), Spec(2));
    Forget();
    fRequests->CtrlRelease(fClear);

    EXPECT_EQ(UndoControl(), nullptr);
    EXPECT_EQ(Sent(true), (std::vector<TCommands>{{kParam}}));
    EXPECT_EQ(fModule->GetParamValue(2, kVariation), 0);
    EXPECT_EQ(InstrumentValue(2), 0);
    EXPECT_EQ(fSlotRig->Received().size(), 1u);
    EXPECT_EQ(FiledPairs(), 0u);
}

TEST_F(PanelPatchEditsTest, PartSelectorsAndCustomDataAreUserPairs)
{
    auto* selector = Item<CSelectorView>(fPanel, 20, 60, 20, 12, 0);
    fModule->SetPartSelectorValue(0, 2);
    fRequests->AddCustomDataItem(&fFirst);
    fRequests->AddCustomDataItem(&fSecond);
    // The instrument answers each edit before the next may go.
    fPanel->SelectorRequestChange(selector, 1);
    fSlotRig->Settle();
    fRequests->CustomDataItemRequestChange();
    fSlotRig->Settle();

    // Each edit was sent on the user queue and applied at once.
    EXPECT_EQ(Sent(false),
              (std::vector<TCommands>{{CMDSPPartChange::kCommand}, {CMCustomData::kCommand}}));
    EXPECT_TRUE(Sent(true).empty());
    EXPECT_EQ(fModule->GetPartSelectorValue(0), 1);
    // The whole custom data travels, every item's part in order.
    EXPECT_EQ(PanelCustomData(), (std::vector<unsigned char>{7, 4}));
    ASSERT_EQ(FiledPairs(), 2u);

    // Undone newest first, each on the user queue; then redone.
    fPatch->Undo();
    EXPECT_EQ(PanelCustomData(), (std::vector<unsigned char>{3, 4}));
    EXPECT_EQ(fModule->GetPartSelectorValue(0), 1);
    fPatch->Undo();
    EXPECT_EQ(fModule->GetPartSelectorValue(0), 2);
    fSlotRig->Settle();
    EXPECT_EQ(Sent(false),
              (std::vector<TCommands>{{CMCustomData::kCommand}, {CMDSPPartChange::kCommand}}));
    fPatch->Redo();
    fPatch->Redo();
    EXPECT_EQ(fModule->GetPartSelectorValue(0), 1);
    EXPECT_EQ(PanelCustomData(), (std::vector<unsigned char>{7, 4}));
    fSlotRig->Settle();
    EXPECT_TRUE(Sent(true).empty());
}

} // namespace
} // namespace NSPanelTest
