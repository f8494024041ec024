// A panel on the test canvas edits its patch: a scripted knob drag streams
// every changed value in real time and files one pair on mouse-up; morph
// requests in an explicit focused group keep the 25-morph limit; a momentary
// control springs back in real time and files nothing; part selectors and
// custom data are user pairs. The patch is the recording stand-in, which
// applies each real-time bubble to the module here, as the patch would.

#include "tests/portable/Panel/panel/PanelFixture.h"

#include "Vostrane/Core/views/CView.h"
#include "messages/CMCustomData.h"
#include "messages/CMDSPPartChange.h"
#include "messages/CMMorphChange.h"
#include "messages/CMParamChange.h"
#include "portable/Modules/SModuleInfo.h"
#include "portable/Modules/SModuleResourceSpec.h"
#include "portable/Modules/SParamInfo.h"
#include "portable/Panel/CCustomDataInterface.h"
#include "portable/Panel/CPnlBigKnob.h"
#include "portable/Panel/CPnlControl.h"
#include "portable/Panel/CPnlKnobABC.h"
#include "portable/Panel/CPnlKnobSliderABC.h"
#include "portable/Panel/CSelectorView.h"
#include "portable/Utility/NamedRanges.h"
#include "tests/support/CTestModuleBuilder.h"

#include <string>
#include <vector>

namespace NSPanelTest
{
namespace
{

using NSPatchFake::EOutput;
using NSPatchFake::SOutput;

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

// What a molecule says, as one comparable line.
std::string Describe(CMolecule const& molecule)
{
    if (auto const* p = dynamic_cast<CMParamChange const*>(&molecule))
        return "param " + std::to_string(p->GetModuleId()) + "/" + std::to_string(p->GetParam()) +
               " v" + std::to_string(p->GetParamSetting()) + " = " + std::to_string(p->GetValue());
    if (auto const* m = dynamic_cast<CMMorphChange const*>(&molecule))
        return "morph " + std::to_string(m->GetModuleId()) + "/" + std::to_string(m->GetParam()) +
               " v" + std::to_string(m->GetParamSetting()) + " g" +
               std::to_string(m->GetMorphGroup().fValue) + " = " + std::to_string(m->GetAmount()) +
               (m->IsRealTime() ? " rt" : "");
    if (auto const* d = dynamic_cast<CMDSPPartChange const*>(&molecule))
        return "part " + std::to_string(d->GetModuleId()) + "/" + std::to_string(d->GetSelector()) +
               " = " + std::to_string(d->GetValue());
    if (auto const* c = dynamic_cast<CMCustomData const*>(&molecule))
    {
        std::string line = "custom " + std::to_string(c->GetModuleId()) + " =";
        for (unsigned char byte : c->GetCustomData().GetData())
            line += " " + std::to_string(byte);
        return line;
    }
    return "other";
}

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

std::vector<std::string> Describe(CBubble& bubble)
{
    std::vector<std::string> lines;
    for (auto const& molecule : bubble.fMolecules)
        lines.push_back(Describe(*molecule));
    return lines;
}

std::vector<std::string> Streamed()
{
    std::vector<std::string> lines;
    for (SOutput const* output : NSPatchFake::Outputs(EOutput::kRealTime))
        for (auto const& molecule : output->fMolecules)
            lines.push_back(Describe(*molecule));
    return lines;
}

class PanelPatchEditsTest : public PanelFixture
{
protected:
    void SetUp() override
    {
        PanelFixture::SetUp();
        CPnlKnobABC::gMouseMode = CPnlKnobABC::kVerticalDrag;
        NSPatchFake::State(fPatch.get()).fVariation = kVariation;
        NSPatchFake::State(fPatch.get()).fMorphGroup = kGroup;
        fModule = AddModule(fBuilder, kId, 20, 20);
        fPanel = fModule->GetPanel();
        fKnob = Item<CPnlBigKnob>(fPanel, 40, 40);
        fSwitch = Item<CPnlControl>(fPanel, 80, 40);
        fClear = Item<CPnlControl>(fPanel, 120, 40);
        fPanel->Init();
        fModule->SetParamValue(0, kVariation, 10);
        NSPatchFake::gFake.fOnRealTime = [this](CPatch&, CBubble const& bubble) { Apply(bubble); };
    }

    void TearDown() override
    {
        NSPatchFake::gFake.fOnRealTime = nullptr;
        CPnlKnobABC::gMouseMode = CPnlKnobABC::kCircular;
        CPnlKnobSliderABC::gTargetArea = CPnlKnobSliderABC::kAreaNone;
        CPnlKnobSliderABC::gMouseView = nullptr;
        PanelFixture::TearDown();
    }

    CMorphMap& Morphs() { return NSPatchFake::State(fPatch.get()).fMorphs->fMap; }

    // The model takes a streamed bubble as the patch's handlers would.
    void Apply(CBubble const& bubble)
    {
        for (auto const& molecule : bubble.fMolecules)
        {
            if (auto const* p = dynamic_cast<CMParamChange const*>(molecule.get()))
                fModule->SetParamValue(p->GetParam(), p->GetParamSetting(), p->GetValue());
            else if (auto const* m = dynamic_cast<CMMorphChange const*>(molecule.get()))
            {
                const NSFile_V7::CParamSpec spec(m->GetContext(), m->GetModuleId(), m->GetParam());
                Morphs().RemoveMorph(m->GetParamSetting(), spec, m->GetMorphGroup());
                if (m->GetAmount() != 0)
                    Morphs().AddMorph(m->GetParamSetting(), spec, m->GetMorphGroup(),
                                      m->GetAmount());
            }
        }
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

    NSTestSupport::CTestModuleBuilder fBuilder{kInfo};
    CModule* fModule = nullptr;
    CPanel* fPanel = nullptr;
    CPnlBigKnob* fKnob = nullptr;
    CPnlControl* fSwitch = nullptr;
    CPnlControl* fClear = nullptr;
    // Outlive the panel, which observes them.
    CByteItem fFirst{3, 7};
    CByteItem fSecond{4, 4};
};

TEST_F(PanelPatchEditsTest, AKnobDragStreamsEveryValueAndFilesOnePairOnMouseUp)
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
        // Each drag starts where the one before ended, and is no double click.
        fClock.AdvanceTicks(60);
        NSPatchFake::gFake.fOutputs.clear();
        const NSVostrane::u8 start = fModule->GetParamValue(0, kVariation);
        ScriptButton(true, static_cast<short>(fKnob->GetRect().fLeft + 11),
                     static_cast<short>(fKnob->GetRect().fTop + 5));
        ASSERT_EQ(CPanel::gUndoControl, fKnob);
        std::size_t streamed = 0;
        for (std::int16_t dy : t.moves)
        {
            const NSVostrane::u8 before = fModule->GetParamValue(0, kVariation);
            Move(dy);
            // Every idle that changed the value sent it, and the model holds it.
            const auto outputs = NSPatchFake::Outputs(EOutput::kRealTime);
            if (fModule->GetParamValue(0, kVariation) != before)
                ++streamed;
            ASSERT_EQ(outputs.size(), streamed);
            if (!outputs.empty())
            {
                EXPECT_EQ(Describe(*outputs.back()->fMolecules.front()),
                          "param 5/0 v2 = " +
                              std::to_string(fModule->GetParamValue(0, kVariation)));
            }
        }
        EXPECT_EQ(streamed, t.moves.size());
        EXPECT_TRUE(NSPatchFake::Outputs(EOutput::kAddPair).empty());
        const NSVostrane::u8 last = fModule->GetParamValue(0, kVariation);
        ReleaseButton();

        EXPECT_EQ(CPanel::gUndoControl, nullptr);
        const auto filed = NSPatchFake::Outputs(EOutput::kAddPair);
        if (!t.filed)
        {
            EXPECT_EQ(last, start);
            EXPECT_TRUE(filed.empty());
            continue;
        }
        ASSERT_EQ(filed.size(), 1u);
        CUndoRedoPair& pair = *filed.front()->fPair;
        EXPECT_TRUE(pair.IsRealTime());
        EXPECT_EQ(Describe(pair.GetRedoBubble()),
                  (std::vector<std::string>{"param 5/0 v2 = " + std::to_string(last)}));
        EXPECT_EQ(Describe(pair.GetUndoBubble()),
                  (std::vector<std::string>{"param 5/0 v2 = " + std::to_string(start)}));
        EXPECT_EQ(NSPatchFake::Outputs(EOutput::kRealTime).size(), t.moves.size());
    }
}

TEST_F(PanelPatchEditsTest, AMorphDragFilesTheAmountChangeOnly)
{
    fPanel->CtrlClick(fKnob);
    for (char amount : {10, 25, 40})
        fPanel->CtrlRequestMorphChange(fKnob, amount);
    EXPECT_EQ(fPanel->CtrlGetMorphDelta(fKnob), 40);
    EXPECT_EQ(fPanel->CtrlGetMorphGroup(fKnob), Morph::kGrp1);
    fPanel->CtrlRelease(fKnob);

    EXPECT_EQ(Streamed(),
              (std::vector<std::string>{"morph 5/0 v2 g3 = 10 rt", "morph 5/0 v2 g3 = 25 rt",
                                        "morph 5/0 v2 g3 = 40 rt"}));
    const auto filed = NSPatchFake::Outputs(EOutput::kAddPair);
    ASSERT_EQ(filed.size(), 1u);
    EXPECT_EQ(Describe(filed.front()->fPair->GetRedoBubble()),
              (std::vector<std::string>{"morph 5/0 v2 g3 = 40 rt"}));
    EXPECT_EQ(Describe(filed.front()->fPair->GetUndoBubble()),
              (std::vector<std::string>{"morph 5/0 v2 g3 = 0 rt"}));
}

TEST_F(PanelPatchEditsTest, MorphRequestsKeepTwentyFiveMorphedParametersPerVariation)
{
    // Twenty-five parameters of another module are morphed in the variation,
    // the switch among them in the focused group.
    for (NSVostrane::u8 p = 0; p < 24; ++p)
        Morphs().AddMorph(kVariation, NSFile_V7::CParamSpec(NSFile_V7::kVoiceArea, 9, p),
                          CPatch::TMorphGroup(0), 5);
    Morphs().AddMorph(kVariation, Spec(1), kGroup, 1);
    ASSERT_EQ(Morphs().GetNumberOfMorphedParams(kVariation), 25u);

    struct SCase
    {
        char const* name;
        CPnlControl* ctrl;
        char amount;
        std::vector<std::string> streamed;
        bool assignable;
    };
    const SCase cases[] = {
        // A 26th parameter: nothing is sent, and no morph drag may start.
        {"knob", fKnob, 30, {}, false},
        // One of the 25: sent; the small-range switch toggles its morph off.
        {"switch", fSwitch, 1, {"morph 5/1 v2 g3 = 0 rt"}, true},
    };
    EXPECT_FALSE(fPanel->CtrlAutoAssignMorph(fKnob, 30));
    for (SCase const& t : cases)
    {
        SCOPED_TRACE(t.name);
        NSPatchFake::gFake.fOutputs.clear();
        fPanel->CtrlRequestMorphChange(t.ctrl, t.amount);
        EXPECT_EQ(Streamed(), t.streamed);
    }
    // The switch's morph is gone: it may be assigned again, as a pair.
    NSPatchFake::gFake.fOutputs.clear();
    EXPECT_TRUE(fPanel->CtrlAutoAssignMorph(fSwitch, 1));
    const auto assigned = NSPatchFake::Outputs(EOutput::kUndoRealTime);
    ASSERT_EQ(assigned.size(), 1u);
    EXPECT_EQ(Describe(assigned.front()->fPair->GetRedoBubble()),
              (std::vector<std::string>{"morph 5/1 v2 g3 = 1 rt"}));
}

TEST_F(PanelPatchEditsTest, AMorphedSmallRangeParameterIgnoresValueRequests)
{
    Morphs().AddMorph(kVariation, Spec(1), CPatch::TMorphGroup(6), 1);
    Morphs().AddMorph(kVariation, Spec(0), CPatch::TMorphGroup(6), 20);
    EXPECT_EQ(fPanel->CtrlGetMorphGroup(fSwitch), Morph::kGrp3);
    fPanel->CtrlRequestParamChange(fSwitch, 1);
    fPanel->CtrlRequestParamChange(fKnob, 90);
    EXPECT_EQ(Streamed(), (std::vector<std::string>{"param 5/0 v2 = 90"}));
}

TEST_F(PanelPatchEditsTest, AMomentaryReleaseSpringsBackAndFilesNothing)
{
    fModule->SetParamValue(2, kVariation, 1);
    fPanel->CtrlClick(fClear);
    ASSERT_EQ(CPanel::gUndoControl, fClear);
    fPanel->CtrlRelease(fClear);

    EXPECT_EQ(CPanel::gUndoControl, nullptr);
    EXPECT_EQ(Streamed(), (std::vector<std::string>{"param 5/2 v2 = 0"}));
    EXPECT_EQ(fModule->GetParamValue(2, kVariation), 0);
    EXPECT_EQ(NSPatchFake::gFake.fOutputs.size(), 1u);
}

TEST_F(PanelPatchEditsTest, PartSelectorsAndCustomDataAreUserPairs)
{
    auto* selector = Item<CSelectorView>(fPanel, 20, 60, 20, 12, 0);
    fModule->SetPartSelectorValue(0, 2);
    fPanel->SelectorRequestChange(selector, 1);
    fPanel->AddCustomDataItem(&fFirst);
    fPanel->AddCustomDataItem(&fSecond);
    fPanel->CustomDataItemRequestChange();

    const auto pairs = NSPatchFake::Outputs(EOutput::kUndoUser);
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_TRUE(NSPatchFake::Outputs(EOutput::kRealTime).empty());
    struct SCase
    {
        std::vector<std::string> redo;
        std::vector<std::string> undo;
    };
    const SCase cases[] = {
        {{"part 5/0 = 1"}, {"part 5/0 = 2"}},
        // The whole custom data travels, every item's part in order.
        {{"custom 5 = 7 4"}, {"custom 5 = 3 4"}},
    };
    for (std::size_t i = 0; i < pairs.size(); ++i)
    {
        SCOPED_TRACE(i);
        CUndoRedoPair& pair = *pairs[i]->fPair;
        EXPECT_FALSE(pair.IsRealTime());
        EXPECT_EQ(Describe(pair.GetRedoBubble()), cases[i].redo);
        EXPECT_EQ(Describe(pair.GetUndoBubble()), cases[i].undo);
    }
}

} // namespace
} // namespace NSPanelTest
