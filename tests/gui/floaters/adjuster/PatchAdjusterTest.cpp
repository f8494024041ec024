// The patch adjuster's knobs and the top patch's global modifiers: positions
// 0..100 set the modifiers −50..50 and move the parameters of their kinds,
// another patch on top shows its own, a locked patch or none puts the knobs
// back, a reset of the untouched values brings them to the middle; keys and
// menu commands go to the top patch's window.

#include "tests/portable/Dialogs/floaters/FloaterFixture.h"

#include "Vostrane/Core/app/CKeySpec.h"
#include "gui/PatchWindow/CPatchView.h"
#include "gui/floaters/adjuster/CDialogGlobalModifiers.h"
#include "gui/floaters/adjuster/CGlobalModifiersBackground.h"
#include "gui/widgets/CSmallKnob.h"
#include "messages/patch/CMParamChange.h"
#include "tests/support/ScriptedMouse.h"

#include <array>

namespace NSFloaterTest
{
namespace
{

using NSFile_V7::kVoiceArea;
using TKnob = CGlobalModifiersBackground::EKnob;
using TKnobs = std::array<unsigned, CGlobalModifiersBackground::kKnobCount>;

// The attack/decay envelope: parameter 1 "Attack" (kind 11), 3 "Dcy/Rel"
// (kind 12, the decay modifier's while "Type" is off); maximum 127.
constexpr u8 kEnvType = 84;
constexpr u8 kEnvId = 1;
constexpr u8 kAttackParam = 1;
constexpr u8 kDecayParam = 3;

constexpr TKnobs kMiddle{50, 50, 50, 50, 50, 50, 50, 50};

class PatchAdjusterTest : public FloaterFixture
{
protected:
    // A local patch holding the envelope with attack and decay at the
    // values given, in its window on top.
    CPatch& OpenEnvelopePatch(u8 attack, u8 decay)
    {
        CPatch& patch = fHost->NewPatch();
        NSTestSupport::CPatchWindowHost::AddModule(patch, kVoiceArea, kEnvType, kEnvId, 0, 0);
        CMParamChange(kVoiceArea, kEnvId, kAttackParam, attack, patch.GetFocusedParamSetting())
            .UseOnPatch(patch);
        CMParamChange(kVoiceArea, kEnvId, kDecayParam, decay, patch.GetFocusedParamSetting())
            .UseOnPatch(patch);
        fHost->Open(patch);
        Pump(2);
        return patch;
    }

    CDialogGlobalModifiers& OpenAdjuster()
    {
        auto* adjuster = NSVostrane::CABCWindow::Adopt(std::make_unique<CDialogGlobalModifiers>());
        adjuster->Prime();
        Pump(2);
        return *adjuster;
    }

    // The user turns the knob to the position; the set-up pass follows.
    void Turn(CDialogGlobalModifiers& adjuster, TKnob knob, unsigned position)
    {
        adjuster.Background().Knob(knob).RequestValue(position);
        fApp->ForceSetup();
        Pump(1);
    }

    static TKnobs Positions(CDialogGlobalModifiers const& adjuster)
    {
        TKnobs positions{};
        for (std::size_t k = 0; k < positions.size(); ++k)
            positions[k] = adjuster.Background().Knob(static_cast<TKnob>(k)).GetValue();
        return positions;
    }

    static std::array<int, CGlobalModifiersBackground::kKnobCount> Modifiers(CPatch const& patch)
    {
        return {patch.GetGlobalAttackModifier(),  patch.GetGlobalDecayModifier(),
                patch.GetGlobalSustainModifier(), patch.GetGlobalReleaseModifier(),
                patch.GetGlobalLfoRateModifier(), patch.GetGlobalResonanceModifier(),
                patch.GetGlobalTimbreModifier(),  patch.GetGlobalEffectModifier()};
    }

    static u8 Value(CPatch& patch, u8 param)
    {
        return patch.GetPatchData(kVoiceArea)
            .GetModule(kEnvId)
            ->GetParamValue(param, patch.GetFocusedParamSetting());
    }
};

TEST_F(PatchAdjusterTest, KnobPositionsSetTheirOwnModifiersAndMoveTheParameters)
{
    CPatch& patch = OpenEnvelopePatch(27, 54);
    CDialogGlobalModifiers& adjuster = OpenAdjuster();
    EXPECT_EQ(Positions(adjuster), kMiddle);

    // Each knob turns its own modifier only (resonance comes before timbre
    // in the knobs' order though timbre stands left of it on screen).
    for (std::size_t k = 0; k < CGlobalModifiersBackground::kKnobCount; ++k)
    {
        SCOPED_TRACE(CGlobalModifiersBackground::Label(static_cast<TKnob>(k)));
        for (unsigned position : {0u, 100u, 73u, 50u})
        {
            Turn(adjuster, static_cast<TKnob>(k), position);
            std::array<int, CGlobalModifiersBackground::kKnobCount> expected{};
            expected[k] = static_cast<int>(position) - 50;
            EXPECT_EQ(Modifiers(patch), expected) << position;
            EXPECT_EQ(adjuster.Background().Knob(static_cast<TKnob>(k)).GetValue(), position);
        }
    }

    struct SCase
    {
        TKnob fKnob;
        unsigned fPosition;
        u8 fParam;
        u8 fValue;
    };
    const SCase cases[] = {
        {TKnob::kAttack, 50, kAttackParam, 27},   {TKnob::kAttack, 0, kAttackParam, 0},
        {TKnob::kAttack, 100, kAttackParam, 127}, {TKnob::kAttack, 75, kAttackParam, 77},
        {TKnob::kAttack, 50, kAttackParam, 27},   {TKnob::kDecay, 0, kDecayParam, 0},
        {TKnob::kDecay, 100, kDecayParam, 127},   {TKnob::kDecay, 50, kDecayParam, 54},
    };
    for (SCase const& c : cases)
    {
        Turn(adjuster, c.fKnob, c.fPosition);
        EXPECT_EQ(Value(patch, c.fParam), c.fValue)
            << CGlobalModifiersBackground::Label(c.fKnob) << " at " << c.fPosition;
    }
    // Real-time edits: nothing to undo.
    EXPECT_FALSE(patch.AnyUndo());
}

TEST_F(PatchAdjusterTest, TheKnobsShowTheModifiersOfThePatchOnTop)
{
    CPatch& first = OpenEnvelopePatch(27, 54);
    first.SetGlobalTimbreModifier(20);
    first.SetGlobalResonanceModifier(-10);
    CPatch& second = OpenEnvelopePatch(27, 54);
    second.SetGlobalEffectModifier(-30);
    CDialogGlobalModifiers& adjuster = OpenAdjuster();

    const TKnobs firstShown{50, 50, 50, 50, 50, 40, 70, 50};
    const TKnobs secondShown{50, 50, 50, 50, 50, 50, 50, 20};
    EXPECT_EQ(Positions(adjuster), secondShown);
    BringToFront(*first.GetPatchView());
    EXPECT_EQ(Positions(adjuster), firstShown);
    // A knob turned now changes the patch on top.
    Turn(adjuster, TKnob::kSustain, 90);
    EXPECT_EQ(first.GetGlobalSustainModifier(), 40);
    EXPECT_EQ(second.GetGlobalSustainModifier(), 0);
    BringToFront(*second.GetPatchView());
    EXPECT_EQ(Positions(adjuster), secondShown);
}

TEST_F(PatchAdjusterTest, ALockedPatchOrNoPatchPutsTheKnobBack)
{
    {
        SCOPED_TRACE("no patch");
        CDialogGlobalModifiers& adjuster = OpenAdjuster();
        Turn(adjuster, TKnob::kAttack, 90);
        EXPECT_EQ(Positions(adjuster), kMiddle);
        // The turn is not kept for a patch that comes later.
        CPatch& patch = OpenEnvelopePatch(27, 54);
        fApp->ForceSetup();
        Pump(1);
        EXPECT_EQ(patch.GetGlobalAttackModifier(), 0);
        EXPECT_EQ(Positions(adjuster), kMiddle);
    }
    TearDown();
    SetUp();
    {
        SCOPED_TRACE("a locked patch");
        CPatch& patch = OpenPatch(true);
        ASSERT_TRUE(patch.IsLocked());
        CDialogGlobalModifiers& adjuster = OpenAdjuster();
        Turn(adjuster, TKnob::kAttack, 90);
        EXPECT_EQ(patch.GetGlobalAttackModifier(), 0);
        EXPECT_EQ(Positions(adjuster), kMiddle);
    }
}

TEST_F(PatchAdjusterTest, AResetOfTheUntouchedValuesBringsEveryKnobToTheMiddle)
{
    CPatch& patch = OpenEnvelopePatch(27, 54);
    CDialogGlobalModifiers& adjuster = OpenAdjuster();
    const TKnobs turned{10, 20, 30, 40, 60, 70, 80, 90};
    for (std::size_t k = 0; k < turned.size(); ++k)
        Turn(adjuster, static_cast<TKnob>(k), turned[k]);
    EXPECT_EQ(Positions(adjuster), turned);

    patch.ResetUntouchedData();
    fApp->ForceSetup();
    Pump(1);
    EXPECT_EQ(Positions(adjuster), kMiddle);
}

TEST_F(PatchAdjusterTest, AClickOnAKnobsResetStripSetsItsModifierTo0)
{
    CPatch& patch = OpenEnvelopePatch(27, 54);
    patch.SetGlobalReleaseModifier(35);
    CDialogGlobalModifiers& adjuster = OpenAdjuster();
    BringToFront(adjuster);
    CSmallKnob& knob = adjuster.Background().Knob(TKnob::kRelease);
    EXPECT_EQ(knob.GetValue(), 85u);

    const NSVostrane::CLocalRect r = knob.GetRect();
    const auto x = static_cast<s16>(r.fLeft + 11);
    const auto y = static_cast<s16>(r.fTop + 2);
    fSystem->Script(NSTestSupport::LeftButtonEventAt(adjuster, true, x, y));
    fSystem->Script(NSTestSupport::LeftButtonEventAt(adjuster, false, x, y));
    Pump(4);
    EXPECT_EQ(patch.GetGlobalReleaseModifier(), 0);
    EXPECT_EQ(knob.GetValue(), 50u);
}

TEST_F(PatchAdjusterTest, KeysAndMenuCommandsGoToTheTopPatchsWindow)
{
    CPatch& patch = OpenEnvelopePatch(27, 54);
    CDialogGlobalModifiers& adjuster = OpenAdjuster();

    // The patch window's key for variation 3.
    NSVostrane::CKeySpec key;
    key.fVirtualKey = NSVostrane::CKeySpec::k3;
    key.fState = NSVostrane::CKeySpec::kDown;
    key.fASCII = '3';
    key.fMacMessage = '3';
    ASSERT_NE(patch.GetFocusedParamSetting(), 2);
    adjuster.HandleKeyDownUp(&key);
    EXPECT_EQ(patch.GetFocusedParamSetting(), 2);

    ASSERT_TRUE(patch.IsSelectionEmpty());
    adjuster.HandleMenuSelection(nullptr, CPatchView::kCmdSelectAll);
    EXPECT_FALSE(patch.IsSelectionEmpty());
}

} // namespace
} // namespace NSFloaterTest
