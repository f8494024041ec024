// The patch window's shortcuts on a real patch in its real window: the
// table's rows, the keys that edit and move the parameter focus, the locked
// patch, the hints, the slot windows, and, on the simulated instrument, the
// master clock and the test note.

#include "Vostrane/Core/app/CKeySpec.h"
#include "Vostrane/Core/windows/CABCWindow.h"
#include "gui/PatchWindow/CPatchBackground.h"
#include "gui/PatchWindow/CPatchView.h"
#include "gui/PatchWindow/CPatchViewSplitterView.h"
#include "gui/hints/CHintViewList.h"
#include "messages/NSFile_V11/EMIDIClockState.h"
#include "messages/NSFile_V7/CParamSpec.h"
#include "messages/performance/CMPerformanceHeaderDump.h"
#include "messages/synth/CMPlayNote.h"
#include "portable/Modules/CModule.h"
#include "portable/Patch/content/CPatchData.h"
#include "portable/Patch/content/CPatchHeader.h"
#include "portable/Patch/content/CUndoRedoPair.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/maps/CCtrlMap.h"
#include "portable/Patch/maps/CKnobMap.h"
#include "portable/Patch/maps/CMorphMap.h"
#include "portable/Patch/maps/MIDICtrl.h"
#include "portable/Patch/performance/CPerformance.h"
#include "portable/Port/CSynth.h"
#include "tests/gui/PatchWindow/shortcuts/KeyEvents.h"
#include "tests/support/CEditorDesktopTest.h"
#include "tests/support/CPatchWindowHost.h"
#include "tests/support/CSynthSlotRig.h"
#include "tests/support/CTestMainToolbar.h"
#include "tests/support/ScriptedMouse.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{

using NSFile_V7::CParamSpec;
using NSShortcutTest::kCommand;
using NSShortcutTest::kControl;
using NSShortcutTest::Key;
using NSShortcutTest::kOption;
using NSShortcutTest::kShift;
using NSTestSupport::CPatchWindowHost;
using NSVostrane::CKeySpec;
using NSVostrane::u16;
using NSVostrane::u8;
using K = CKeySpec;

// Four held modifiers are an even number, so they code as none. The lookup then takes a row for no
// modifier or, failing that, a row for any.
constexpr u16 kAll = kControl | kCommand | kShift | kOption;

// The voice area: two envelopes side by side at the top (ids 1 and 3), a
// note sequencer below the first (id 2). Envelope parameter 1 is a knob
// 0..127; sequencer parameter 35 a momentary button.
constexpr u8 kEnvType = 84;
constexpr u8 kSeqType = 121;
constexpr u8 kEnv = 1;
constexpr u8 kSeq = 2;
constexpr u8 kEnvRight = 3;
constexpr u8 kKnob = 1;
constexpr u8 kMomentary = 35;

CParamSpec Voice(u8 module, u8 param)
{
    return CParamSpec(NSFile_V7::kVoiceArea, module, param);
}

// Each test gets a new editor, patch and open window with three voice modules. Keys go straight to
// the window through Send, while mouse events are scripted into fSystem and need loop passes
// before their effect shows. Tests that need the instrument call ConnectToInstrument themselves.
class ShortcutTableTest : public NSTestSupport::CEditorDesktopTest
{
protected:
    // The editor is started before patches and windows are made, and the modules are in the patch
    // before its window opens. The last two numbers of AddModule are column and row: kSeq at 0, 20
    // lies below kEnv, and kEnvRight at 1, 0 stands beside it.
    void SetUp() override
    {
        StartEditor();
        fHost = std::make_unique<CPatchWindowHost>();
        fPatch = &fHost->NewPatch();
        CPatchWindowHost::AddModule(*fPatch, NSFile_V7::kVoiceArea, kEnvType, kEnv, 0, 0);
        CPatchWindowHost::AddModule(*fPatch, NSFile_V7::kVoiceArea, kSeqType, kSeq, 0, 20);
        CPatchWindowHost::AddModule(*fPatch, NSFile_V7::kVoiceArea, kEnvType, kEnvRight, 1, 0);
        fWindow = &fHost->OpenAtClient(*fPatch, NSVostrane::CGlobalRect(40, 60, 640, 710));
        Pump(2);
    }

    void TearDown() override
    {
        // Windows go before the patches they show, some of which the
        // instrument's rig owns.
        NSVostrane::CABCWindow::CloseAll();
        // The rig goes before the host, and both before StopEditor, which undoes the setup in
        // reverse. In a test that never connected, fSlotRig is null and the reset does nothing.
        fSlotRig.reset();
        fHost.reset();
        StopEditor();
    }

    // Hands the key event to the window in a direct call, without the event queue or a loop pass.
    // Tests can therefore check values and focus right after Press, and use Settle or SettleEdits
    // for layout and instrument traffic.
    void Send(K::EVirtualKey key, K::EState state, u16 modifiers = 0)
    {
        const CKeySpec spec = Key(key, state, modifiers);
        fWindow->HandleKeyDownUp(&spec);
    }
    void Press(K::EVirtualKey key, u16 modifiers = 0) { Send(key, K::kDown, modifiers); }
    void Lift(K::EVirtualKey key, u16 modifiers = 0) { Send(key, K::kUp, modifiers); }

    // Reads the parameter in whichever variation has the focus at the time of the call, so a key
    // that switches variation also changes what this reads. The module must still exist, because
    // GetModule gives null for a deleted one.
    u8 Value(CParamSpec const& spec) const
    {
        return fPatch->GetPatchData(spec.fContext)
            .GetModule(spec.fModuleId)
            ->GetParamValue(spec.fParamNumber, fPatch->GetFocusedParamSetting());
    }

    // A failed ASSERT in this helper ends the helper and not the test that called it, so the test
    // goes on with the wrong focus and may report further failures.
    void Focus(CParamSpec const& spec)
    {
        fPatch->InternalSetFocus(spec);
        ASSERT_EQ(fPatch->GetParamFocus(), spec);
    }

    // Presses the mouse on the splitter's bar, past its buttons, and keeps
    // it down: the splitter drags until the button goes up.
    void StartSplitterDrag()
    {
        // The bar's rectangle is read at each call because its place depends on the splitter's
        // position. The point pressed lies 20 past kBarIndent, to clear the buttons, and 5 below
        // the bar's top edge.
        const NSVostrane::CLocalRect bar = fWindow->GetSplitter()->GetRect();
        const auto x =
            static_cast<std::int16_t>(bar.fLeft + CPatchView::CSplitterView::kBarIndent + 20);
        const auto y = static_cast<std::int16_t>(bar.fTop + 5);
        fSystem->Script(NSTestSupport::MotionEventAt(*fWindow, x, y));
        Settle();
        fSystem->Script(NSTestSupport::LeftButtonEventAt(*fWindow, true, x, y));
        Settle();
    }

    void ReleaseMouse()
    {
        // Reads the bar again, since a drag may have moved it. A test that presses the mouse in
        // several rounds needs this call in between, or the button would still be down at the next
        // press.
        const NSVostrane::CLocalRect bar = fWindow->GetSplitter()->GetRect();
        fSystem->Script(NSTestSupport::LeftButtonEventAt(*fWindow, false,
                                                         static_cast<std::int16_t>(bar.fLeft + 60),
                                                         static_cast<std::int16_t>(bar.fTop + 5)));
        Settle();
    }

    // Loop passes with the clock moved on past the idle rate.
    void Settle()
    {
        for (int i = 0; i < 3; ++i)
        {
            fClock.AdvanceTicks(4);
            Pump();
        }
    }

    // The patch in slot A of the simulated instrument's performance.
    void ConnectToInstrument()
    {
        fSlotRig = std::make_unique<NSTestSupport::CSynthSlotRig>(fClock);
        fSlotRig->Bind(fPerformance, *fPatch, CPatch::TSlot(0));
    }

    std::size_t Hints() const
    {
        return CPatchWindowHost::Voice(*fWindow).GetHintList().CountHints();
    }

    // Outlives the patches bound to it.
    CPerformance fPerformance;
    std::unique_ptr<CPatchWindowHost> fHost;
    std::unique_ptr<NSTestSupport::CSynthSlotRig> fSlotRig;
    // Both pointers are borrowed: neither is deleted here, and neither may be used once TearDown
    // has closed the windows and dropped the owners.
    CPatch* fPatch = nullptr;
    CPatchView* fWindow = nullptr;
};

TEST_F(ShortcutTableTest, TheTableHoldsSixtyTwoRowsAndEachLeadsToItsHandler)
{
    using H = CPatchView::TKeyHandler;
    struct SRow
    {
        K::EVirtualKey key;
        K::EState state;
        u16 modifiers;
        H handler;
    };
    // Rows for any modifiers are asked with all four keys down; option rows
    // also with shift, command and option (which count as command, so those
    // find nothing).
    const SRow rows[] = {
        {K::kEscape, K::kDown, 0, &CPatchView::KeyAbortDragOperations},
        {K::kNumberPadDelete, K::kDown, 0, &CPatchView::KeyDeleteSelection},
        {K::kDelete, K::kDown, 0, &CPatchView::KeyDeleteSelection},
        {K::kBackspace, K::kDown, 0, &CPatchView::KeyDeleteSelection},
        {K::k1, K::kDown, 0, &CPatchView::KeySelectVariation1},
        {K::k2, K::kDown, 0, &CPatchView::KeySelectVariation2},
        {K::k3, K::kDown, 0, &CPatchView::KeySelectVariation3},
        {K::k4, K::kDown, 0, &CPatchView::KeySelectVariation4},
        {K::k5, K::kDown, 0, &CPatchView::KeySelectVariation5},
        {K::k6, K::kDown, 0, &CPatchView::KeySelectVariation6},
        {K::k7, K::kDown, 0, &CPatchView::KeySelectVariation7},
        {K::k8, K::kDown, 0, &CPatchView::KeySelectVariation8},
        {K::kF, K::kDown, 0, &CPatchView::KeyShowMonoPart},
        {K::kV, K::kDown, 0, &CPatchView::KeyShowPolyPart},
        {K::kArrowUp, K::kDown, 0, &CPatchView::KeyIncParamValue},
        {K::kArrowUp, K::kRepeat, 0, &CPatchView::KeyIncParamValue},
        {K::kArrowUp, K::kUp, kAll, &CPatchView::KeyRelParamValue},
        {K::kArrowDown, K::kDown, 0, &CPatchView::KeyDecParamValue},
        {K::kArrowDown, K::kRepeat, 0, &CPatchView::KeyDecParamValue},
        {K::kArrowDown, K::kUp, kAll, &CPatchView::KeyRelParamValue},
        {K::kArrowLeft, K::kDown, 0, &CPatchView::KeyNavPrevParam},
        {K::kArrowLeft, K::kRepeat, 0, &CPatchView::KeyNavPrevParam},
        {K::kArrowRight, K::kDown, 0, &CPatchView::KeyNavNextParam},
        {K::kArrowRight, K::kRepeat, 0, &CPatchView::KeyNavNextParam},
        {K::kArrowDown, K::kDown, kOption, &CPatchView::KeyDecMorphDelta},
        {K::kArrowDown, K::kRepeat, kOption, &CPatchView::KeyDecMorphDelta},
        {K::kArrowUp, K::kDown, kOption, &CPatchView::KeyIncMorphDelta},
        {K::kArrowUp, K::kRepeat, kOption, &CPatchView::KeyIncMorphDelta},
        {K::kArrowLeft, K::kDown, kOption, &CPatchView::KeyNavPrevParam},
        {K::kArrowRight, K::kDown, kOption, &CPatchView::KeyNavNextParam},
        {K::kArrowUp, K::kDown, kShift, &CPatchView::KeyNavModuleUp},
        {K::kArrowDown, K::kDown, kShift, &CPatchView::KeyNavModuleDown},
        {K::kArrowLeft, K::kDown, kShift, &CPatchView::KeyNavModuleLeft},
        {K::kArrowRight, K::kDown, kShift, &CPatchView::KeyNavModuleRight},
        {K::kSpace, K::kDown, 0, &CPatchView::KeyToggleShowCables},
        {K::kSpace, K::kDown, kControl, &CPatchView::KeyShakeCables},
        {K::kA, K::kDown, 0, &CPatchView::KeySelectSlotA},
        {K::kB, K::kDown, 0, &CPatchView::KeySelectSlotB},
        {K::kC, K::kDown, 0, &CPatchView::KeySelectSlotC},
        {K::kD, K::kDown, 0, &CPatchView::KeySelectSlotD},
        {K::kM, K::kDown, 0, &CPatchView::KeyAssignMidi},
        {K::kL, K::kDown, 0, &CPatchView::KeyLearnMidi},
        {K::kR, K::kDown, 0, &CPatchView::KeyToggleMasterClock},
        {K::kF5, K::kDown, 0, &CPatchView::KeyHintViewParamValues},
        {K::kF6, K::kDown, 0, &CPatchView::KeyHintViewParamMorphGroupes},
        {K::kF7, K::kDown, 0, &CPatchView::KeyHintViewKnobAssignment},
        {K::kF8, K::kDown, 0, &CPatchView::KeyHintViewMIDICtrlAssignment},
        {K::kF8, K::kDown, kControl, &CPatchView::KeyHintViewParamCtrlValues},
        {K::kF5, K::kUp, kAll, &CPatchView::KeyBringDownHintViews},
        {K::kF6, K::kUp, kAll, &CPatchView::KeyBringDownHintViews},
        {K::kF7, K::kUp, kAll, &CPatchView::KeyBringDownHintViews},
        {K::kF8, K::kUp, kAll, &CPatchView::KeyBringDownHintViews},
        {K::kU, K::kDown, 0, &CPatchView::KeyMutaMutate},
        {K::kN, K::kDown, 0, &CPatchView::KeyMutaRandomize},
        {K::kI, K::kDown, 0, &CPatchView::KeyMutaInterpolate},
        {K::kX, K::kDown, 0, &CPatchView::KeyMutaCross},
        {K::kS, K::kDown, 0, &CPatchView::KeyMutaStoreChild},
        {K::kO, K::kDown, 0, &CPatchView::KeyMutaAssignMother},
        {K::kT, K::kDown, 0, &CPatchView::KeyMutaAssignFather},
        {K::kE, K::kDown, 0, &CPatchView::KeyMutaMutateCurrent},
        {K::kZ, K::kDown, 0, &CPatchView::KeyPlayNote},
        {K::kZ, K::kUp, 0, &CPatchView::KeyStopNote},
    };
    // Both counts are pinned to 62. A row added to the table without a line here breaks the second
    // check. Since a repeated binding is not counted, the number also stands for 62 distinct
    // combinations of key, state and modifier.
    ASSERT_EQ(std::size(rows), 62u);
    EXPECT_EQ(CPatchView::fKeys.GetCount(), 62u);
    for (SRow const& row : rows)
    {
        SCOPED_TRACE(testing::Message() << "key " << row.key << " state " << row.state
                                        << " modifiers " << row.modifiers);
        const CKeySpec key = Key(row.key, row.state, row.modifiers);
        H found = nullptr;
        EXPECT_TRUE(CPatchView::fKeys.GetMethod(&key, found));
        EXPECT_TRUE(found == row.handler);
    }
}

TEST_F(ShortcutTableTest, ArrowsChangeTheFocusedValueByTheModifierCode)
{
    // The main toolbar focuses morph group 3, which the Option rows address.
    const CPatch::TMorphGroup group(2);
    // The toolbar must live through all the key presses, as the Option rows take their morph group
    // from it. Groups count from zero, so TMorphGroup(2) is the third.
    const NSTestSupport::CTestMainToolbar toolbar(group);
    struct SCase
    {
        K::EVirtualKey key;
        K::EState state;
        u16 modifiers;
        int change;
        int morphChange;
    };
    // The cases run on the same parameter and build on each other. From 64 the value goes 65, 66,
    // 67, 66, holds through the command, control and option cases, and ends at 65. The morph
    // amount gains two steps, loses one and ends one above its start.
    const SCase cases[] = {
        {K::kArrowUp, K::kDown, 0, +1, 0},
        {K::kArrowUp, K::kRepeat, 0, +1, 0},
        // Two modifiers count as none.
        {K::kArrowUp, K::kDown, kShift | kOption, +1, 0},
        {K::kArrowDown, K::kRepeat, kControl | kCommand, -1, 0},
        // Three count as command, which has no row for the arrows.
        {K::kArrowUp, K::kDown, kCommand | kShift | kOption, 0, 0},
        {K::kArrowUp, K::kDown, kControl, 0, 0},
        // Option steps the morph amount in the focused group; the unmorphed
        // parameter's first step assigns it a morph of that step.
        {K::kArrowUp, K::kDown, kOption, 0, +1},
        {K::kArrowUp, K::kRepeat, kOption, 0, +1},
        {K::kArrowDown, K::kRepeat, kOption, 0, -1},
        {K::kArrowDown, K::kDown, 0, -1, 0},
    };
    const CParamSpec knob = Voice(kEnv, kKnob);
    Focus(knob);
    CModule* env = fPatch->GetPatchData(NSFile_V7::kVoiceArea).GetModule(kEnv);
    // 64 lies in the middle of the knob's 0..127, so no step is cut off at either end.
    env->SetParamValue(kKnob, fPatch->GetFocusedParamSetting(), 64);
    const auto morph = [&]
    { return env->GetMorphDelta(kKnob, fPatch->GetFocusedParamSetting(), group); };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(testing::Message()
                     << "key " << c.key << " state " << c.state << " modifiers " << c.modifiers);
        const int before = Value(knob);
        const int morphBefore = morph();
        Send(c.key, c.state, c.modifiers);
        EXPECT_EQ(Value(knob), before + c.change);
        EXPECT_EQ(morph(), morphBefore + c.morphChange);
        EXPECT_EQ(fPatch->GetParamFocus(), knob);
    }
    // The morph steps add up to 1 + 1 - 1 = 1, so the amount has not returned to its start and the
    // assignment made by the first Option step must still stand.
    EXPECT_TRUE(std::as_const(*fPatch).GetMorphMap().IsParamMorphed(
        fPatch->GetFocusedParamSetting(), knob, group));
}

TEST_F(ShortcutTableTest, AnArrowReleasedWithAnyModifiersReleasesTheFocusedControl)
{
    // A momentary button springs back when its control is released.
    const CParamSpec button = Voice(kSeq, kMomentary);
    Focus(button);
    // The entries must all have one type for the list to be deduced. The | promotes its operands
    // to int, so the combined pair is cast back to u16.
    for (u16 modifiers : {u16{0}, kCommand, kOption, u16(kShift | kOption), kAll})
    {
        for (K::EVirtualKey arrow : {K::kArrowUp, K::kArrowDown})
        {
            SCOPED_TRACE(testing::Message() << "arrow " << arrow << " modifiers " << modifiers);
            // The button is pressed with the up arrow in every round but released with either
            // arrow, since both releases lead to KeyRelParamValue. The value must be 1 first, or
            // the later 0 would prove nothing.
            Press(K::kArrowUp);
            ASSERT_EQ(Value(button), 1);
            Lift(arrow, modifiers);
            EXPECT_EQ(Value(button), 0);
        }
    }
}

// Plain and Option arrows step through the parameters of one module: from 1, right leads to 2 and
// left to 0. Shift steps over the module grid instead and lands on parameter 0, even from
// parameter 3 of the sequencer or 2 of the right envelope.
TEST_F(ShortcutTableTest, ArrowsMoveTheFocusWithTheMutatorClosed)
{
    struct SCase
    {
        CParamSpec from;
        K::EVirtualKey key;
        K::EState state;
        u16 modifiers;
        CParamSpec to;
    };
    const CParamSpec settings(NSFile_V7::kPatchSettings, 1, 0);
    const SCase cases[] = {
        {Voice(kEnv, 1), K::kArrowRight, K::kDown, 0, Voice(kEnv, 2)},
        {Voice(kEnv, 1), K::kArrowRight, K::kRepeat, 0, Voice(kEnv, 2)},
        {Voice(kEnv, 1), K::kArrowLeft, K::kDown, 0, Voice(kEnv, 0)},
        {Voice(kEnv, 1), K::kArrowLeft, K::kRepeat, 0, Voice(kEnv, 0)},
        {Voice(kEnv, 1), K::kArrowRight, K::kDown, kOption, Voice(kEnv, 2)},
        {Voice(kEnv, 1), K::kArrowLeft, K::kDown, kOption, Voice(kEnv, 0)},
        // Shift moves between modules, to the new module's first parameter.
        {Voice(kEnv, 1), K::kArrowDown, K::kDown, kShift, Voice(kSeq, 0)},
        {Voice(kSeq, 3), K::kArrowUp, K::kDown, kShift, Voice(kEnv, 0)},
        {Voice(kEnv, 1), K::kArrowRight, K::kDown, kShift, Voice(kEnvRight, 0)},
        {Voice(kEnvRight, 2), K::kArrowLeft, K::kDown, kShift, Voice(kEnv, 0)},
        // The patch settings have no module grid.
        {settings, K::kArrowDown, K::kDown, kShift, settings},
        {settings, K::kArrowRight, K::kDown, kShift, settings},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "key " << c.key << " state " << c.state << " modifiers "
                                        << c.modifiers << " from module " << int(c.from.fModuleId));
        Focus(c.from);
        Send(c.key, c.state, c.modifiers);
        EXPECT_EQ(fPatch->GetParamFocus(), c.to);
    }
}

TEST_F(ShortcutTableTest, EachDeleteKeyDeletesTheSelectedModules)
{
    // Each key gets a module of its own, because a deleted module cannot be selected again. After
    // the third round none of the fixture's modules is left.
    const std::pair<K::EVirtualKey, u8> cases[] = {
        {K::kBackspace, kEnvRight}, {K::kDelete, kSeq}, {K::kNumberPadDelete, kEnv}};
    CPatchData const& voice = fPatch->GetPatchData(NSFile_V7::kVoiceArea);
    for (auto const& [key, module] : cases)
    {
        SCOPED_TRACE(testing::Message() << "key " << key);
        fPatch->AddToSelection(CPatchWindowHost::Voice(*fWindow).GetPanel(module));
        Press(key);
        EXPECT_EQ(voice.GetModule(module), nullptr);
        EXPECT_TRUE(fPatch->IsSelectionEmpty());
    }
}

TEST_F(ShortcutTableTest, NumberKeysFocusTheirVariations)
{
    const std::array<K::EVirtualKey, 8> keys = {K::k1, K::k2, K::k3, K::k4,
                                                K::k5, K::k6, K::k7, K::k8};
    // The order begins away from variation 0, which has the focus at the start, and no entry
    // repeats the one before. Each press must thus change the focus to pass. Variations count from
    // zero: k5, at index 4, has to give 4.
    for (u8 i : {u8{4}, u8{7}, u8{0}, u8{2}})
    {
        Press(keys[i]);
        EXPECT_EQ(fPatch->GetFocusedParamSetting(), i);
    }
}

TEST_F(ShortcutTableTest, FAndVShowOneAreaAndSpaceTogglesTheCables)
{
    // The splitter between the edges.
    CPatchHeader header = fPatch->GetRequestedPatchHeader();
    // Position 200 puts the splitter off both edges, so neither edge check below can pass merely
    // because it started there. The header is a copy, and the patch learns of the change through
    // RequestPatchHeaderChange.
    header.SetSplitterPos(200);
    fPatch->RequestPatchHeaderChange(header);
    Settle();
    CPatchView::CSplitterView& splitter = *fWindow->GetSplitter();
    ASSERT_FALSE(splitter.IsAtEdge());
    Press(K::kF);
    Settle();
    EXPECT_TRUE(splitter.IsAtFxEdge());
    Press(K::kV);
    Settle();
    EXPECT_TRUE(splitter.IsAtVoiceEdge());

    // The requested header holds the new flag straight after the key, so no Settle is needed here
    // as it is for the splitter. The second press must bring back the first state.
    const bool shown = fPatch->GetRequestedPatchHeader().AreCablesVisible();
    Press(K::kSpace);
    EXPECT_EQ(fPatch->GetRequestedPatchHeader().AreCablesVisible(), !shown);
    Press(K::kSpace);
    EXPECT_EQ(fPatch->GetRequestedPatchHeader().AreCablesVisible(), shown);
}

TEST_F(ShortcutTableTest, ALockedPatchSwallowsKeysButEscapeStillAbortsDrags)
{
    const CParamSpec knob = Voice(kEnv, kKnob);
    Focus(knob);
    const u8 before = Value(knob);
    for (u16 modifiers : {u16{0}, kCommand, kAll})
    {
        SCOPED_TRACE(modifiers);
        // Clears the mark that locked the patch in the previous round, so every round starts its
        // drag without it and the lock check below tests the new mark.
        fPatch->ClearAllDirtyFlags();
        StartSplitterDrag();
        ASSERT_TRUE(fWindow->GetSplitter()->IsDragging());
        // A patch with something still to fetch from its synth is locked.
        fPatch->MarkCurrentNotesAsDirty();
        ASSERT_TRUE(fPatch->IsLocked());
        // On an unlocked patch these keys would raise the knob, focus variation 2 and send the
        // splitter to an edge. The checks below watch the value, the variation and the drag that
        // is still under way.
        Press(K::kArrowUp);
        Press(K::k3);
        Press(K::kF);
        EXPECT_EQ(Value(knob), before);
        EXPECT_EQ(fPatch->GetFocusedParamSetting(), 0);
        EXPECT_TRUE(fWindow->GetSplitter()->IsDragging());
        // Escape, with or without modifiers, ends the drag.
        Press(K::kEscape, modifiers);
        EXPECT_FALSE(fWindow->GetSplitter()->IsDragging());
        ReleaseMouse();
    }
}

TEST_F(ShortcutTableTest, FunctionKeysShowHintsAndTheirReleaseRemovesThem)
{
    // One morph, one knob and one controller, each on a parameter of its own.
    const u8 variation = fPatch->GetFocusedParamSetting();
    // Collects all three assignments in one pair and hands it to UndoUserBubbleOutput, which puts
    // them into effect. Each goes to a different parameter, so that F6, F7 and plain F8 each have
    // exactly one hint to show.
    auto pair = std::make_unique<CUndoRedoPair>(false);
    std::as_const(*fPatch).GetMorphMap().GetAssignMorphToParamMolecules(
        *pair, Voice(kEnv, 1), variation, CPatch::TMorphGroup(0), 10, false);
    std::as_const(*fPatch).GetKnobMap().GetAssignKnobToParamMolecules(*pair, Voice(kEnv, 3),
                                                                      CKnobMap::TKnob(5));
    std::as_const(*fPatch).GetCtrlMap().GetAssignCtrlToParamMolecules(*pair, Voice(kEnvRight, 1),
                                                                      MIDICtrl::TCtrl(20));
    fPatch->UndoUserBubbleOutput(std::move(pair));

    struct SCase
    {
        K::EVirtualKey key;
        u16 modifiers;
        bool every; // a hint at every parameter, else at the one assigned
        u16 releaseModifiers;
    };
    // The release need not carry the modifiers of the press: F6 goes down plain and comes up with
    // shift, and its hint must still go. Plain F8 shows the one controller assignment, while F8
    // with control shows a hint at every parameter.
    const SCase cases[] = {
        {K::kF5, 0, true, 0},     {K::kF6, 0, false, kShift},         {K::kF7, 0, false, kCommand},
        {K::kF8, 0, false, kAll}, {K::kF8, kControl, true, kControl},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "key " << c.key << " modifiers " << c.modifiers);
        ASSERT_EQ(Hints(), 0u);
        Press(c.key, c.modifiers);
        // Three parameters carry an assignment, so more than three hints cannot come from those
        // alone.
        if (c.every)
            EXPECT_GT(Hints(), 3u);
        else
            EXPECT_EQ(Hints(), 1u);
        Lift(c.key, c.releaseModifiers);
        EXPECT_EQ(Hints(), 0u);
    }
}

TEST_F(ShortcutTableTest, LettersAToDOpenTheWindowsOfEnabledSlots)
{
    // A local performance with the window's patch in slot A and three more.
    std::array<CPatch*, 4> slots = {fPatch, &fHost->NewPatch(), &fHost->NewPatch(),
                                    &fHost->NewPatch()};
    // Slots 0 to 3 are A to D. All four are connected, but slot 2 stays disabled, so C opens
    // nothing because it is disabled and not because it lacks a patch. At the start fPatch is the
    // one patch with a window.
    for (u8 slot = 0; slot < 4; ++slot)
    {
        slots[slot]->ConnectPerformance(&fPerformance, CPatch::TSlot(slot));
        fPerformance.GetPerformanceHeader().EnableSlot(
            NSFile_V11::CPerformanceHeader_11::TSlot(slot), slot != 2);
    }
    // Slot C is not enabled.
    Press(K::kC);
    EXPECT_FALSE(slots[2]->HasPatchView());
    Press(K::kD);
    EXPECT_TRUE(slots[3]->HasPatchView());
    Press(K::kB);
    EXPECT_TRUE(slots[1]->HasPatchView());
    EXPECT_FALSE(slots[2]->HasPatchView());
    // The window's own slot keeps its window.
    Press(K::kA);
    // The same pointer shows that the key neither closed the window nor replaced it with another
    // one.
    EXPECT_EQ(fPatch->GetPatchView(), fWindow);
}

TEST_F(ShortcutTableTest, RStartsAndStopsTheMasterClockOnTheInstrument)
{
    // Without a performance there is no clock to start.
    Press(K::kR);
    ConnectToInstrument();
    // The first press after connecting must give running and the second stopped. The expected
    // state is checked twice, in the performance's own header and in the header dump that reached
    // the instrument.
    for (auto expected : {NSFile_V11::kMIDIClockRunning, NSFile_V11::kMIDIClockStopped})
    {
        SCOPED_TRACE(expected);
        Press(K::kR);
        fSlotRig->SettleEdits();
        EXPECT_EQ(fPerformance.GetPerformanceHeader().fMasterClockState, expected);
        std::vector<NSFile_V11::EMIDIClockState> sent;
        // Other molecules may be among the received frames, so the cast picks out the header
        // dumps. Comparing with a list of one demands that a press sends exactly one header, not
        // just a correct last one.
        for (auto const& frame : fSlotRig->Received())
            for (auto const& molecule : NSTestSupport::CSynthSlotRig::Molecules(frame))
                if (auto const* header =
                        dynamic_cast<CMPerformanceHeaderDump const*>(molecule.get()))
                    sent.push_back(header->fMasterClockState);
        EXPECT_EQ(sent, std::vector<NSFile_V11::EMIDIClockState>{expected});
        // Drops the frames of this round, or the second round would count the first one's header
        // too.
        fSlotRig->Forget();
    }
}

TEST_F(ShortcutTableTest, LAssignsTheControllerLastMovedOnTheInstrument)
{
    ConnectToInstrument();
    CCtrlMap const& controllers = std::as_const(*fPatch).GetCtrlMap();
    const auto controllerOf = [&](CParamSpec const& spec)
    {
        // Starts at kOff, so a parameter without a controller reads as kOff and the result of the
        // search itself is not needed.
        unsigned char ctrl = MIDICtrl::kOff.fValue;
        controllers.FindCtrlFromParam(spec, ctrl);
        return static_cast<int>(ctrl);
    };
    const CParamSpec knob = Voice(kEnv, 1);
    const CParamSpec volume = Voice(kEnv, 3);
    auto pair = std::make_unique<CUndoRedoPair>(false);
    controllers.GetAssignCtrlToParamMolecules(*pair, volume, MIDICtrl::kVolume);
    fPatch->UndoUserBubbleOutput(std::move(pair));
    fSlotRig->SettleEdits();
    ASSERT_EQ(controllerOf(volume), MIDICtrl::kVolume.fValue);

    // Nothing was moved yet.
    Focus(knob);
    Press(K::kL);
    fSlotRig->SettleEdits();
    EXPECT_EQ(controllerOf(knob), MIDICtrl::kOff.fValue);

    fSlotRig->SendFromInstrument({0x80, 0, 22}, 4, CSimEditorProtocol::kVoidSession);
    // Confirms that the message arrived as a movement of controller 22 before L relies on it;
    // otherwise a failed assignment could have either cause.
    ASSERT_EQ(fPatch->GetLastUsedMidiController(), 22);
    Press(K::kL);
    fSlotRig->SettleEdits();
    EXPECT_EQ(controllerOf(knob), 22);
    EXPECT_TRUE(fPatch->AnyUndo());

    // A parameter on a controller the instrument assigns itself keeps it.
    Focus(volume);
    // Controller 22 is still the last one moved, so a plain learn would take it from the knob and
    // give it to volume. Both must keep what they had: volume its kVolume, the knob its 22.
    Press(K::kL);
    fSlotRig->SettleEdits();
    EXPECT_EQ(controllerOf(volume), MIDICtrl::kVolume.fValue);
    EXPECT_EQ(controllerOf(knob), 22);
}

TEST_F(ShortcutTableTest, ZPlaysTheLastVirtualKeyboardNoteOnTheInstrument)
{
    ConnectToInstrument();
    CSynth& synth = fSlotRig->Synth();
    // Playing and stopping 67 leaves it as the note that Z repeats. Forget then drops these
    // frames, so the list below holds just what the Z key caused.
    synth.VirtualKeyboardStartNote(67);
    fSlotRig->SettleEdits();
    synth.VirtualKeyboardStopNote();
    fSlotRig->SettleEdits();
    fSlotRig->Forget();

    Press(K::kZ);
    fSlotRig->SettleEdits();
    // Starting and stopping are separate rows of the table, so the note has to be still on here
    // and go off with the release of Z.
    EXPECT_TRUE(synth.VirtualKeyboardIsNoteOn());
    Lift(K::kZ);
    fSlotRig->SettleEdits();
    EXPECT_FALSE(synth.VirtualKeyboardIsNoteOn());

    std::vector<std::vector<std::uint8_t>> notes;
    // Works on the raw bytes, the first of which is the command. The empty check must come first,
    // because reading molecule[0] of an empty vector is undefined.
    for (auto const& frame : fSlotRig->Received())
        for (auto const& molecule : frame.fMolecules)
            if (!molecule.empty() && molecule[0] == CMPlayNote::kCommand)
                notes.push_back(molecule);
    const std::vector<std::vector<std::uint8_t>> expected = {
        {CMPlayNote::kCommand, CMPlayNote::kNoteOn, 67},
        {CMPlayNote::kCommand, CMPlayNote::kNoteOff, 67}};
    EXPECT_EQ(notes, expected);
}

} // namespace
