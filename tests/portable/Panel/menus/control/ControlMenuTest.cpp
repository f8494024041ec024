// The control menu of a knob: its marks from the patch (the last MIDI
// controller the synth learned from the instrument, the parameter's controller, the knobs in
// use and the parameter's own, the morph in the focused group against the
// 25-morph limit) and its choices made through the popped-up menu: reset and
// morph as real-time pairs of their own, knob and controller assignments as
// the one user pair of the menu.

#include "tests/portable/Panel/menus/control/ControlMenuFixture.h"

#include "messages/patch/CMCtrlAssign.h"
#include "messages/patch/CMCtrlDeassign.h"
#include "messages/patch/CMKnobAssign.h"
#include "messages/patch/CMParamChange.h"

#include <cstdint>

namespace NSControlMenuTest
{
namespace
{

// The command bytes of the molecules of one frame.
using TCommands = std::vector<std::uint8_t>;

class ControlMenuTest : public ControlMenuFixture
{
protected:
    // The instrument learned the controller in slot A and tells the synth,
    // which keeps it only when the user may assign it. Without a synth
    // nothing learns it.
    void SetLastController(u8 ctrl)
    {
        if (fSlotRig == nullptr)
            return;
        fSlotRig->SendFromInstrument({0x80, 0, ctrl}, 4, CSimEditorProtocol::kVoidSession);
        Forget();
    }
    // The parameter's controller in the patch's map, 120 for none.
    u8 ControllerOf(CParamSpec const& spec) const
    {
        u8 ctrl = 120;
        std::as_const(*fPatch).GetCtrlMap().FindCtrlFromParam(spec, ctrl);
        return ctrl;
    }
    // The controller map holds exactly the parameter on the controller,
    // the one the instrument had there freed.
    void PutController(CParamSpec const& spec, u8 ctrl)
    {
        CCtrlMap& map = fPatch->GetCtrlMap();
        map.RemoveCtrl(ctrl);
        ASSERT_TRUE(map.AddCtrl(spec, ctrl));
    }
};

TEST_F(ControlMenuTest, TheFirstControllerItemOffersTheLastControllerTheSynthReceived)
{
    struct SCase
    {
        char const* name;
        bool connected;
        u8 last;
        SItem first;
    };
    // Only a controller the user may assign and the instrument does not
    // reserve can be chosen: the synth learns no other, and the last one it
    // learned stays offered.
    const SItem offer22{true, true, false, "Assign to CC# 22"};
    const SCase cases[] = {
        {"not connected", false, 22, {true, false, false, "No MIDI CC received"}},
        {"none received", true, 120, {true, false, false, "No MIDI CC received"}},
        {"an assignable one", true, 22, offer22},
        {"volume, reserved", true, 7, offer22},
        {"octave shift, reserved", true, 17, offer22},
        {"the modulation wheel, not assignable", true, 1, offer22},
        {"the sustain pedal, not assignable", true, 64, offer22},
        {"the highest", true, 119, {true, true, false, "Assign to CC# 119"}},
    };
    for (SCase const& t : cases)
    {
        SCOPED_TRACE(t.name);
        if (t.connected)
            Connect();
        SetLastController(t.last);
        CTestControlMenu menu(fPatch.get(), TimeKnob());
        ASSERT_GT(menu.fCtrlMenu.CountItems(), 0);
        EXPECT_EQ(menu.fCtrlMenu.GetCommandID(0), CControlMenu::kCmdAssignLastCtrl);
        EXPECT_EQ(ItemAt(menu.fCtrlMenu, 0), t.first);
        // The dialog item stays offered in every case.
        EXPECT_TRUE(Shown(menu.fMenu, CControlMenu::kCmdCtrlDialog).enabled);
        EXPECT_TRUE(Shown(menu.fMenu, CControlMenu::kCmdMidiCtrl).enabled);
    }
}

TEST_F(ControlMenuTest, TheControllerItemShowsTheParametersControllerAndGoesForReservedOnes)
{
    struct SCase
    {
        char const* name;
        u8 id, param;
        std::optional<u8> ctrl; // given to the parameter
        bool offered;
        bool dialogChecked, removeEnabled;
    };
    const SCase cases[] = {
        {"no controller", kReverbId, kTime, std::nullopt, true, false, false},
        {"controller 22", kReverbId, kTime, 22, true, true, true},
        {"volume", kReverbId, kTime, 7, false, false, false},
        {"octave shift", kReverbId, kTime, 17, false, false, false},
        {"a parameter that takes no controller", kAutomateId, 0, std::nullopt, false, false, false},
    };
    for (SCase const& t : cases)
    {
        SCOPED_TRACE(t.name);
        if (t.ctrl)
            PutController(Spec(t.id, t.param), *t.ctrl);
        CTestControlMenu menu(fPatch.get(),
                              Control(t.id == kReverbId ? fReverb : fAutomate, t.param));
        EXPECT_EQ(menu.fHasCtrlMenu, t.offered);
        EXPECT_EQ(Shown(menu.fMenu, CControlMenu::kCmdMidiCtrl).present, t.offered);
        if (t.offered)
        {
            EXPECT_EQ(Shown(menu.fMenu, CControlMenu::kCmdCtrlDialog),
                      (SItem{true, true, t.dialogChecked, "MIDI Controller Settings\xC9"}));
            EXPECT_EQ(Shown(menu.fMenu, CControlMenu::kCmdRemoveCtrl).enabled, t.removeEnabled);
        }
        if (t.ctrl)
            fPatch->GetCtrlMap().RemoveCtrl(*t.ctrl);
    }
}

TEST_F(ControlMenuTest, KnobItemsMarkTheKnobsInUseAndCheckTheParametersOwn)
{
    // Patch knobs: 3 on Time, 10 on Bright. Global knobs: 5 on Time in
    // slot A, 6 on Time in slot B (another patch's).
    ASSERT_TRUE(
        fPatch->GetKnobMap().AddKnob(NSFile_V11::CBarbTargetSpec(Time()), CKnobMap::TKnob(3)));
    ASSERT_TRUE(fPatch->GetKnobMap().AddKnob(NSFile_V11::CBarbTargetSpec(Spec(kReverbId, kBright)),
                                             CKnobMap::TKnob(10)));

    struct SCase
    {
        char const* name;
        bool inPerformance;
        CPnlControl* control;
        std::optional<int> own, globalOwn;
    };
    const SCase cases[] = {
        {"Time, in no performance", false, TimeKnob(), 3, std::nullopt},
        {"Time, in slot A", true, TimeKnob(), 3, 5},
        {"Mix, in slot A", true, Control(fReverb, 2), std::nullopt, std::nullopt},
    };
    for (SCase const& t : cases)
    {
        SCOPED_TRACE(t.name);
        if (t.inPerformance)
        {
            Connect();
            CPerfKnobMap& global = fPerformance.GetKnobMap();
            global.AddKnob(NSFile_V11::CBarbTargetSpec(CPerfKnobMap::TSlot(0), Time()),
                           CPerfKnobMap::TKnob(5));
            global.AddKnob(NSFile_V11::CBarbTargetSpec(CPerfKnobMap::TSlot(1), Time()),
                           CPerfKnobMap::TKnob(6));
        }
        CTestControlMenu menu(fPatch.get(), t.control);
        EXPECT_TRUE(Shown(menu.fMenu, CControlMenu::kCmdKnobs).enabled);
        EXPECT_EQ(Shown(menu.fMenu, CControlMenu::kCmdGlobalKnobs).enabled, t.inPerformance);
        EXPECT_EQ(Shown(menu.fMenu, CControlMenu::kCmdRemoveKnob).enabled, t.own.has_value());
        EXPECT_EQ(Shown(menu.fMenu, CControlMenu::kCmdRemoveGlobalKnob).enabled,
                  t.globalOwn.has_value());
        ASSERT_FALSE(Shown(menu.fGlobalKnobMenu, CControlMenu::kCmdRemoveKnob).present)
            << "the global list's remove item is renumbered";
        for (int p = 0; p < CControlMenu::kKnobPages; ++p)
        {
            EXPECT_TRUE(Shown(menu.fKnobMenu, CControlMenu::kCmdFirstKnobPage + p).enabled);
            EXPECT_EQ(Shown(menu.fGlobalKnobMenu, CControlMenu::kCmdFirstKnobPage + p).enabled,
                      t.inPerformance);
        }
        for (int knob = 0; knob < 120; ++knob)
        {
            SCOPED_TRACE(knob);
            const std::string name = "Knob " + std::to_string(knob % 8 + 1);
            const u16 at = static_cast<u16>(knob % 8);
            CMenu const& page = menu.fKnobPages[static_cast<std::size_t>(knob / 8)];
            const bool used = knob == 3 || knob == 10;
            EXPECT_EQ(ItemAt(page, at),
                      (SItem{true, true, t.own == knob, used ? name + " (used)" : name}));
            CMenuItemInfo info;
            page.GetItemInfo(at, &info);
            EXPECT_EQ(info.fUserData, static_cast<u32>(knob));

            CMenu const& globalPage = menu.fGlobalKnobPages[static_cast<std::size_t>(knob / 8)];
            const bool globalUsed = t.inPerformance && (knob == 5 || knob == 6);
            EXPECT_EQ(ItemAt(globalPage, at), (SItem{true, t.inPerformance, t.globalOwn == knob,
                                                     globalUsed ? name + " (used)" : name}));
            globalPage.GetItemInfo(at, &info);
            EXPECT_EQ(info.fUserData, static_cast<u32>(knob) | 0x80u);
        }
    }
}

TEST_F(ControlMenuTest, TheMorphItemFollowsTheFocusedGroupAndTheLimitOfTwentyFiveParameters)
{
    // 24 parameters of other modules morphed in group 0 of the focused
    // variation: the Time knob would be the 25th.
    for (u8 id = 10; id < 18; ++id)
    {
        AddModule(*fFactory->GetModuleBuilder(kReverb), id, 0, 200);
        for (u8 p = 0; p < 3; ++p)
            MorphIn(Spec(id, p), 0, 5);
    }
    ASSERT_EQ(Morphs().GetNumberOfMorphedParams(kVariation), 24u);
    struct SCase
    {
        char const* name;
        std::optional<u8> focused;
        std::vector<std::pair<CParamSpec, u8>> morphs; // more, in these groups
        SItem item;
    };
    const SItem unchecked{true, true, false, "Morph"};
    const SItem disabled{true, false, false, "Morph"};
    const SCase cases[] = {
        {"no focused group", std::nullopt, {}, disabled},
        {"the 25th parameter", 2, {}, unchecked},
        {"a 26th", 2, {{Spec(kReverbId, kBright), 4}}, disabled},
        {"morphed in the focused group", 2, {{Time(), 2}}, {true, true, true, "Morph"}},
        // Counted among the 25, but not in the focused group.
        {"morphed in another group, the variation full", 2, {{Time(), 3}}, disabled},
        {"morphed in the focused group, the variation full",
         3,
         {{Time(), 3}},
         {true, true, true, "Morph"}},
    };
    for (SCase const& t : cases)
    {
        SCOPED_TRACE(t.name);
        for (auto const& [spec, group] : t.morphs)
            MorphIn(spec, group, 20);
        FocusGroup(t.focused);
        CTestControlMenu menu(fPatch.get(), TimeKnob());
        EXPECT_EQ(Shown(menu.fMenu, CControlMenu::kCmdMorph), t.item);
        for (auto const& [spec, group] : t.morphs)
            MorphIn(spec, group, 0);
    }
    // A parameter that takes no morph has no morph item.
    FocusGroup(2);
    CTestControlMenu automate(fPatch.get(), Control(fAutomate, 0));
    EXPECT_FALSE(automate.fHasMorphMenu);
    EXPECT_FALSE(Shown(automate.fMenu, CControlMenu::kCmdMorph).present);
}

TEST_F(ControlMenuTest, MorphSetsTheValueToZeroAndMorphsTheFullRangeInOneRealTimeStep)
{
    Connect();
    fReverb->SetParamValue(kTime, kVariation, 64);
    const CTestControlMenu::TMorphGroup group(2);
    FocusGroup(group.fValue);
    {
        CTestControlMenu menu(fPatch.get(), TimeKnob());
        Choose(menu, *TimeKnob(), {StepTo(menu.fMenu, CControlMenu::kCmdMorph)});
    }
    EXPECT_EQ(fReverb->GetParamValue(kTime, kVariation), 0);
    EXPECT_EQ(fReverb->GetMorphDelta(kTime, kVariation, group), 127);
    EXPECT_TRUE(Morphs().IsParamMorphed(kVariation, Time(), group));
    // One real-time message per molecule of the step.
    EXPECT_EQ(Sent(true),
              (std::vector<TCommands>{{CMParamChange::kCommand}, {CMMorphChange::kCommand}}));
    EXPECT_TRUE(Sent(false).empty());
    ASSERT_EQ(FiledPairs(), 1u);
    fPatch->Undo();
    EXPECT_EQ(fReverb->GetParamValue(kTime, kVariation), 64);
    EXPECT_FALSE(Morphs().IsParamMorphed(kVariation, Time(), group));
    fPatch->Redo();

    // Chosen again, the morph goes, in a step of its own; the value stays.
    Forget();
    {
        CTestControlMenu menu(fPatch.get(), TimeKnob());
        EXPECT_TRUE(Shown(menu.fMenu, CControlMenu::kCmdMorph).checked);
        Choose(menu, *TimeKnob(), {StepTo(menu.fMenu, CControlMenu::kCmdMorph)});
    }
    EXPECT_FALSE(Morphs().IsParamMorphed(kVariation, Time(), group));
    EXPECT_EQ(fReverb->GetParamValue(kTime, kVariation), 0);
    EXPECT_EQ(Sent(true), std::vector<TCommands>{{CMMorphChange::kCommand}});
    EXPECT_EQ(FiledPairs(), 2u);
}

TEST_F(ControlMenuTest, ResetIsARealTimePairOfItsOwn)
{
    Connect();
    fReverb->SetParamValue(kTime, kVariation, 100);
    {
        CTestControlMenu menu(fPatch.get(), TimeKnob());
        Choose(menu, *TimeKnob(), {StepTo(menu.fMenu, CControlMenu::kCmdDefaultValue)});
    }
    EXPECT_EQ(fReverb->GetParamValue(kTime, kVariation), 64);
    EXPECT_EQ(Sent(true), std::vector<TCommands>{{CMParamChange::kCommand}});
    EXPECT_TRUE(Sent(false).empty());
    ASSERT_EQ(FiledPairs(), 1u);
    fPatch->Undo();
    EXPECT_EQ(fReverb->GetParamValue(kTime, kVariation), 100);
}

TEST_F(ControlMenuTest, KnobAndControllerChoicesAreTheMenusOneUserPair)
{
    Connect();
    SetLastController(22);
    enum class EWhat
    {
        kKnob,
        kRemoveKnob,
        kGlobalKnob,
        kRemoveGlobalKnob,
        kLastController,
        kRemoveController,
        kNothing
    };
    struct SCase
    {
        char const* name;
        EWhat what;
        int knob;       // the patch knob of Time afterwards, 120 none
        int globalKnob; // the global knob of Time in slot A, 120 none
        u8 ctrl;        // Time's controller afterwards
        bool filed;
    };
    // Each case starts where the one before ended.
    const SCase cases[] = {
        {"knob 4 of page A2", EWhat::kKnob, 11, 120, 120, true},
        {"global knob 4 of page A2", EWhat::kGlobalKnob, 11, 11, 120, true},
        {"the last controller", EWhat::kLastController, 11, 11, 22, true},
        {"remove the knob", EWhat::kRemoveKnob, 120, 11, 22, true},
        {"remove the global knob", EWhat::kRemoveGlobalKnob, 120, 120, 22, true},
        {"remove the controller", EWhat::kRemoveController, 120, 120, 120, true},
        {"dismissed", EWhat::kNothing, 120, 120, 120, false},
    };
    std::size_t pairs = 0;
    for (SCase const& t : cases)
    {
        SCOPED_TRACE(t.name);
        {
            CTestControlMenu menu(fPatch.get(), TimeKnob());
            std::vector<SMenuStep> path;
            switch (t.what)
            {
            case EWhat::kKnob:
                path = {StepTo(menu.fMenu, CControlMenu::kCmdKnobs),
                        StepTo(menu.fKnobMenu, CControlMenu::kCmdFirstKnobPage + 1),
                        {&menu.fKnobPages[1], 3}};
                break;
            case EWhat::kGlobalKnob:
                path = {StepTo(menu.fMenu, CControlMenu::kCmdGlobalKnobs),
                        StepTo(menu.fGlobalKnobMenu, CControlMenu::kCmdFirstKnobPage + 1),
                        {&menu.fGlobalKnobPages[1], 3}};
                break;
            case EWhat::kRemoveKnob:
                path = {StepTo(menu.fMenu, CControlMenu::kCmdKnobs),
                        StepTo(menu.fKnobMenu, CControlMenu::kCmdRemoveKnob)};
                break;
            case EWhat::kRemoveGlobalKnob:
                path = {StepTo(menu.fMenu, CControlMenu::kCmdGlobalKnobs),
                        StepTo(menu.fGlobalKnobMenu, CControlMenu::kCmdRemoveGlobalKnob)};
                break;
            case EWhat::kLastController:
                path = {StepTo(menu.fMenu, CControlMenu::kCmdMidiCtrl),
                        StepTo(menu.fCtrlMenu, CControlMenu::kCmdAssignLastCtrl)};
                break;
            case EWhat::kRemoveController:
                path = {StepTo(menu.fMenu, CControlMenu::kCmdMidiCtrl),
                        StepTo(menu.fCtrlMenu, CControlMenu::kCmdRemoveCtrl)};
                break;
            case EWhat::kNothing:
                break;
            }
            Choose(menu, *TimeKnob(), path);
        }
        CKnobMap::TKnob knob(120);
        std::as_const(*fPatch).GetKnobMap().FindKnobFromParam(Time(), knob);
        EXPECT_EQ(knob.fValue, t.knob);
        CPerfKnobMap::TKnob global(120);
        fPerformance.GetKnobMap().FindKnobFromTarget(
            NSFile_V11::CBarbTargetSpec(CPerfKnobMap::TSlot(0), Time()), global);
        EXPECT_EQ(global.fValue, t.globalKnob);
        EXPECT_EQ(ControllerOf(Time()), t.ctrl);
        // One user message, nothing in real time.
        Settle();
        EXPECT_TRUE(Sent(true).empty());
        EXPECT_EQ(Sent(false).size(), t.filed ? 1u : 0u);
        pairs += t.filed ? 1 : 0;
        EXPECT_EQ(FiledPairs(), pairs);
    }
    // Undone, every assignment goes again.
    while (fPatch->AnyUndo())
        fPatch->Undo();
    EXPECT_EQ(ControllerOf(Time()), 120);
    CKnobMap::TKnob knob(120);
    EXPECT_FALSE(std::as_const(*fPatch).GetKnobMap().FindKnobFromParam(Time(), knob));
}

TEST_F(ControlMenuTest, AReservedLastControllerCannotBeAssigned)
{
    // The item is disabled: a click on it leaves the menu open and the next,
    // far away, dismisses it; volume stays on the patch settings.
    Connect();
    SetLastController(7);
    CParamSpec volume;
    ASSERT_TRUE(std::as_const(*fPatch).GetCtrlMap().FindParamFromCtrl(7, volume));
    {
        CTestControlMenu menu(fPatch.get(), TimeKnob());
        Choose(menu, *TimeKnob(),
               {StepTo(menu.fMenu, CControlMenu::kCmdMidiCtrl),
                StepTo(menu.fCtrlMenu, CControlMenu::kCmdAssignLastCtrl)});
    }
    EXPECT_EQ(ControllerOf(Time()), 120);
    EXPECT_EQ(ControllerOf(volume), 7);
    EXPECT_EQ(fSlotRig->Synth().GetLastUsedMidiController(CSynth::TSlot(0)), 120);
    Settle();
    EXPECT_TRUE(fSlotRig->Received().empty());
    EXPECT_EQ(FiledPairs(), 0u);
}

} // namespace
} // namespace NSControlMenuTest
