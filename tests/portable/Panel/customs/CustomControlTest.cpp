// The composite custom controls on a panel of the real patch: each button
// writes its dependencies through the panel as one undo step. The panels
// carry only the items a test makes (the catalogue records give the
// parameters); the controls come from the custom-object factory, as a
// layout's graph block makes them, and get their dependencies as the layout
// gives them.

#include "tests/portable/Panel/customs/CustomControlFixture.h"

#include "Vostrane/Core/app/CClickSpec.h"
#include "portable/File/CFileByteStream.h"
#include "portable/File/CPatchFile.h"
#include "portable/Modules/ModuleInfoRecords.h"
#include "portable/Panel/customs/CPnlDrumPresetSelector.h"
#include "portable/Panel/customs/CPnlNoteSeqClrRnd.h"
#include "portable/Panel/customs/CPnlSeqClrRnd.h"
#include "portable/Panel/customs/CPnlVocoderPreset.h"
#include "portable/Panel/items/CPnlMediumKnob.h"
#include "portable/Panel/items/CPnlSeqSlider.h"

#include <algorithm>
#include <random>
#include <set>
#include <vector>

namespace NSPanelTest
{
namespace
{

// Presses the widgets of custom controls and checks what reaches the module's parameters, what
// lands in the undo history and what is drawn. A test makes the panel first, because the factory
// attaches each control to it, then the control with its parameter list. Starting values are
// written straight to the module and add no undo step, so the step count reflects the presses
// alone. Where a test loops over cases, the history carries on from one case to the next and the
// expected count grows by one per press. Random draws and the preset lookup are also tested
// through static functions, without a panel.
constexpr u8 kPolarity = 34; // "Pol" of the control sequencer

using CustomControlTest = CustomControlFixture;

TEST_F(CustomControlTest, ClearWritesTheStepsByPolarityAndLeavesThePolarity)
{
    struct SCase
    {
        u8 polarity;
        u8 cleared;
    };
    MakePanel(kSeqCtrlModuleInfo);
    // Parameters 0 to 15 are the steps; the polarity follows as the seventeenth dependency.
    std::vector<u8> deps = Range(0, 16);
    deps.push_back(kPolarity);
    auto& control = MakeControl<CPnlSeqClrRnd>(2, 60, 40, deps);
    std::size_t steps = 0;
    // Polarity 0 clears to 64 and polarity 1 to 0. Going back to 0 shows that the control follows
    // the current value and does not keep an earlier one.
    for (SCase c : {SCase{0, 64}, SCase{1, 0}, SCase{0, 64}})
    {
        SCOPED_TRACE(int(c.polarity));
        // The steps start at 10 to 25, all different from both cleared values, so the press must
        // change each of them and the undo below has a known row to bring back.
        for (u8 s = 0; s < 16; ++s)
            SetValue(s, static_cast<u8>(10 + s));
        SetValue(kPolarity, c.polarity);
        control.UpdateGraphics();

        Press(control, control.GetClearButton());

        EXPECT_EQ(Values(Range(0, 16)), std::vector<u8>(16, c.cleared));
        EXPECT_EQ(Value(kPolarity), c.polarity);
        EXPECT_EQ(UndoSteps(), ++steps);
        fPatch->Undo();
        EXPECT_EQ(Values(Range(0, 16)), Range(10, 16));
        // The redo puts the step back on the history; without it the next case would find one step
        // fewer than it expects.
        fPatch->Redo();
    }
}

TEST_F(CustomControlTest, ClearWithoutThePolarityDependencyClearsTo64)
{
    MakePanel(kSeqCtrlModuleInfo);
    auto& control = MakeControl<CPnlSeqClrRnd>(2, 60, 40, Range(0, 16));
    // The module's polarity is 1, which would clear to 0 if the control read it. It is not among
    // the dependencies, so 64 is expected.
    SetValue(kPolarity, 1);
    control.UpdateGraphics();
    Press(control, control.GetClearButton());
    EXPECT_EQ(Values(Range(0, 16)), std::vector<u8>(16, 64));
    EXPECT_EQ(UndoSteps(), 1u);
}

TEST_F(CustomControlTest, RandomWritesEveryStepAsOneUndoStep)
{
    MakePanel(kSeqCtrlModuleInfo);
    std::vector<u8> deps = Range(0, 16);
    deps.push_back(kPolarity);
    auto& control = MakeControl<CPnlSeqClrRnd>(2, 60, 40, deps);
    SetValue(kPolarity, 1);
    Press(control, control.GetRandomButton());
    const std::vector<u8> values = Values(Range(0, 16));
    EXPECT_TRUE(std::all_of(values.begin(), values.end(), [](u8 v) { return v <= 127; }));
    // At least two different values are required, which rules out one draw copied to all the
    // steps.
    EXPECT_GT(std::set<u8>(values.begin(), values.end()).size(), 1u);
    EXPECT_EQ(Value(kPolarity), 1);
    EXPECT_EQ(UndoSteps(), 1u);
}

TEST_F(CustomControlTest, NoteRandomStaysInsideEachStepSlidersWindow)
{
    struct SCase
    {
        u8 zoom;
        u8 octave;
        int low; // the window the sliders show
        int range;
        int first; // what Rnd may write
        int last;
    };
    // The window runs from low to low + range - 1, cut at 0 because a parameter cannot be
    // negative. 36 with 25 gives 36 to 60; -24 with 37 gives -24 to 12, of which 0 to 12 may be
    // written.
    MakePanel(kSeqNoteModuleInfo);
    // Steps 0 to 14 on step sliders; step 15 on a knob keeps its value.
    std::vector<CPnlSeqSlider*> sliders;
    for (u8 s = 0; s < 15; ++s)
        sliders.push_back(Item<CPnlSeqSlider>(fPanel, 20 + 12 * s, 90));
    Item<CPnlMediumKnob>(fPanel, 220, 90);
    fPanel->Init();
    auto& control = MakeControl<CPnlNoteSeqClrRnd>(27, 60, 40, Range(0, 16));
    // 100 lies outside both windows, so a random value written to the knob's step by mistake would
    // show.
    SetValue(15, 100);
    std::size_t steps = 0;
    for (SCase c : {SCase{1, 4, 36, 25, 36, 60}, SCase{0, 0, -24, 37, 0, 12}})
    {
        SCOPED_TRACE(c.low);
        for (CPnlSeqSlider* slider : sliders)
        {
            slider->SetZoom(c.zoom);
            slider->SetOffset(c.octave);
            ASSERT_EQ(slider->GetLowLimit(), c.low);
            ASSERT_EQ(slider->GetRange(), c.range);
        }

        Press(control, control.GetRandomButton());

        for (u8 s = 0; s < 15; ++s)
        {
            EXPECT_GE(Value(s), c.first) << int(s);
            EXPECT_LE(Value(s), c.last) << int(s);
        }
        EXPECT_EQ(Value(15), 100);
        EXPECT_EQ(UndoSteps(), ++steps);
    }
    // Clear, unlike random, does not depend on the sliders: the knob's step goes from 100 to 64
    // with the rest.
    Press(control, control.GetClearButton());
    EXPECT_EQ(Values(Range(0, 16)), std::vector<u8>(16, 64));
    EXPECT_EQ(UndoSteps(), ++steps);
}

TEST_F(CustomControlTest, ARandomWindowGivesEachNoteOfItAndAnEmptyOneItsLowLimit)
{
    struct SCase
    {
        int low;
        int range;
        int first;
        int last;
    };
    // Windows wholly below 0, such as -24 with 24 (-24 to -1), leave nothing to draw from, and the
    // answer is the low limit raised to 0. A range of 0 at 48 gives 48.
    for (SCase c : {SCase{36, 25, 36, 60}, SCase{-24, 37, 0, 12}, SCase{-12, 25, 0, 12},
                    SCase{-24, 24, 0, 0}, SCase{-24, 10, 0, 0}, SCase{48, 0, 48, 48}})
    {
        SCOPED_TRACE(c.low * 1000 + c.range);
        // The fixed seed makes a run repeatable. The widest window has 25 notes, so 2000 draws
        // leave practically no chance of missing one, and the size check below catches gaps
        // between the two ends.
        std::mt19937 generator(7);
        std::set<int> drawn;
        for (int i = 0; i < 2000; ++i)
            drawn.insert(CPnlNoteSeqClrRnd::RandomInWindow(c.low, c.range, generator));
        EXPECT_EQ(*drawn.begin(), c.first);
        EXPECT_EQ(*drawn.rbegin(), c.last);
        EXPECT_EQ(drawn.size(), std::size_t(c.last - c.first + 1));
    }
}

TEST_F(CustomControlTest, VocoderPresetsSetTheSixteenBands)
{
    using EPreset = CPnlVocoderPreset::EPreset;
    struct SCase
    {
        EPreset preset;
        std::vector<u8> bands;
    };
    // Each row lists what bands 0 to 15 receive. kZero gives band i the value i + 1, and the
    // shifted presets move that row along, with 0 where it runs past 1 or 16: kMinus1 gives band
    // 14 the value 16 and band 15 the value 0.
    const SCase cases[] = {
        {CPnlVocoderPreset::kMinus1, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 0}},
        {CPnlVocoderPreset::kPlus2, {0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
        {CPnlVocoderPreset::kInverse, {16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}},
        {CPnlVocoderPreset::kMinus2, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 0, 0}},
        {CPnlVocoderPreset::kZero, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
        {CPnlVocoderPreset::kPlus1, Range(0, 16)},
    };
    MakePanel(kVocoderModuleInfo);
    auto& control = MakeControl<CPnlVocoderPreset>(22, 20, 40, Range(0, 16));
    std::size_t steps = 0;
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(int(c.preset));
        std::vector<u8> answered;
        std::vector<u8> kept; // the model holds at most the band's maximum
        for (u8 band = 0; band < 16; ++band)
        {
            answered.push_back(CPnlVocoderPreset::PresetValue(c.preset, band));
            kept.push_back(std::min(c.bands[band], kVocoderModuleInfo.params[band].maximum));
        }
        EXPECT_EQ(answered, c.bands);
        Press(control, control.GetButton(c.preset));
        EXPECT_EQ(Values(Range(0, 16)), kept);
        EXPECT_EQ(UndoSteps(), ++steps);
    }
    // Only the single undo step is checked here, since the values are drawn at random; their span
    // has its own test.
    Press(control, control.GetButton(CPnlVocoderPreset::kRandom));
    EXPECT_EQ(UndoSteps(), ++steps);
}

// "Inv" sends band 1 to band 16, the bands' largest value: the patch keeps
// it, and so does its document, saved and loaded again.
TEST_F(CustomControlTest, TheInverseBandsSurviveASaveAndALoad)
{
    MakePanel(kVocoderModuleInfo);
    auto& control = MakeControl<CPnlVocoderPreset>(22, 20, 40, Range(0, 16));
    // With a maximum below 16 the model would cut the first band's value, and the comparison after
    // loading would no longer test the largest one.
    for (u8 band = 0; band < 16; ++band)
        EXPECT_EQ(kVocoderModuleInfo.params[band].maximum, 16) << int(band);
    Press(control, control.GetButton(CPnlVocoderPreset::kInverse));
    const std::vector<u8> inverse{16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
    ASSERT_EQ(Values(Range(0, 16)), inverse);

    CPatchFileCurrent saved;
    fPatch->PatchToFile(&saved, fPatch->GetParamSettings());
    auto stream = std::make_unique<CFileByteStream>();
    saved.WriteMolecules(*stream);
    // The size is fixed at the write position and the index reset before reading, so the reader
    // starts at the first byte and ends with the last one written.
    stream->SetWritePosAsSize();
    stream->ResetIndex();
    CPatchFileCurrent read;
    read.ReadMolecules(*stream);
    CPatch loaded(false, nullptr);
    loaded.LoadFromFile(read, std::string("Inverse"));
    CModule const* module = loaded.GetPatchData(NSFile_V7::kVoiceArea).GetModule(kId);
    ASSERT_NE(module, nullptr);
    std::vector<u8> values;
    // The variation index comes from the patch that was edited, so the same variation is compared
    // on both sides.
    for (u8 band = 0; band < 16; ++band)
        values.push_back(module->GetParamValue(band, fPatch->GetFocusedParamSetting()));
    EXPECT_EQ(values, inverse);
}

TEST_F(CustomControlTest, VocoderRandomSpansNoneToBand16)
{
    // 17 possible values, 0 for no band and 1 to 16; the exact set also fails on a value outside
    // them.
    std::set<int> drawn;
    for (int i = 0; i < 2000; ++i)
        drawn.insert(CPnlVocoderPreset::PresetValue(CPnlVocoderPreset::kRandom, 0));
    EXPECT_EQ(drawn, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
}

TEST_F(CustomControlTest, TheControlsDrawTheirWidgetsOnThePanel)
{
    MakePanel(kDrumModuleInfo);
    auto& clearRandom = MakeControl<CPnlSeqClrRnd>(2, 20, 40, Range(0, 16));
    auto& noteClearRandom = MakeControl<CPnlNoteSeqClrRnd>(27, 50, 40, Range(0, 16));
    auto& vocoder = MakeControl<CPnlVocoderPreset>(22, 20, 80, Range(0, 16));
    auto& drum = MakeControl<CPnlDrumPresetSelector>(46, 100, 40, Range(0, 15));
    Paint();
    // A widget drawn shows its frame and face: more than one colour.
    const auto colours = [&](CView const& widget)
    {
        const CLocalRect r = widget.GetRect();
        std::set<std::uint64_t> seen;
        for (int y = r.fTop; y < r.fBottom; ++y)
            for (int x = r.fLeft; x < r.fRight; ++x)
            {
                const NSPlatform::SColor c = Pixel(x, y);
                // Packs the three 16-bit channels into one key, so colours that differ in a single
                // channel count as different.
                seen.insert(std::uint64_t(c.red) << 32 | std::uint64_t(c.green) << 16 | c.blue);
            }
        return seen.size();
    };
    std::vector<CView const*> widgets = {&clearRandom.GetClearButton(),
                                         &clearRandom.GetRandomButton(),
                                         &noteClearRandom.GetClearButton(),
                                         &noteClearRandom.GetRandomButton(),
                                         &drum.GetNameView(),
                                         &drum.GetStepper()};
    for (std::size_t i = 0; i < CPnlVocoderPreset::kPresetCount; ++i)
        widgets.push_back(&vocoder.GetButton(static_cast<CPnlVocoderPreset::EPreset>(i)));
    // A failure prints the index: 0 to 5 are the widgets listed above, and from 6 on it is the
    // vocoder preset plus 6.
    for (std::size_t i = 0; i < widgets.size(); ++i)
        EXPECT_GT(colours(*widgets[i]), 1u) << i;
}

// Drives the drum preset selector with its 15 parameters set to a row of the preset table. The row
// is written straight to the module, so the selector notices it only on its next update, which is
// why the tests call Shown before pressing. Each Shown call is also one update towards the
// countdown after a load, so adding a call can change what a later one returns.
class DrumPresetTest : public CustomControlTest
{
protected:
    // Passed to Press as the offset from the widget's top, where 0 would mean the middle.
    static constexpr s16 kUp = 5;    // rows above top + 10
    static constexpr s16 kDown = 15; // rows below

    CPnlDrumPresetSelector& MakeSelector()
    {
        MakePanel(kDrumModuleInfo);
        return MakeControl<CPnlDrumPresetSelector>(46, 60, 40, Range(0, 15));
    }
    void Hold(std::size_t preset)
    {
        for (u8 i = 0; i < 15; ++i)
            SetValue(i, CPnlDrumPresetSelector::fValues[preset][i]);
    }
    std::vector<u8> PresetValues(std::size_t preset) const
    {
        auto const& row = CPnlDrumPresetSelector::fValues[preset];
        return {row.begin(), row.end()};
    }
    // A graphics update and a setup pass, as the application runs them.
    static std::string Shown(CPnlDrumPresetSelector& selector)
    {
        selector.UpdateGraphics();
        selector.SetupState();
        return selector.GetNameView().GetString();
    }
};

TEST_F(DrumPresetTest, TheStepperStopsAtTheLastAndTheFirstPreset)
{
    struct SCase
    {
        std::size_t held;
        s16 half;
        std::string name;
    };
    // 29 and 0 are the two ends of the table. A press beyond them must neither wrap round nor add
    // an undo step.
    auto& selector = MakeSelector();
    for (SCase c : {SCase{29, kUp, "Perc 6"}, SCase{0, kDown, "Kick 1"}})
    {
        SCOPED_TRACE(c.name);
        Hold(c.held);
        ASSERT_EQ(Shown(selector), c.name);
        Press(selector, selector.GetStepper(), c.half);
        EXPECT_EQ(selector.GetPreset(), c.held);
        EXPECT_EQ(Values(Range(0, 15)), PresetValues(c.held));
        EXPECT_EQ(UndoSteps(), 0u);
    }
}

TEST_F(DrumPresetTest, StepsLoadTheNextAndThePreviousPreset)
{
    auto& selector = MakeSelector();
    Hold(10);
    ASSERT_EQ(Shown(selector), "Tom1 1");
    Press(selector, selector.GetStepper(), kUp);
    EXPECT_EQ(Values(Range(0, 15)), PresetValues(11));
    EXPECT_EQ(Shown(selector), "Tom1 2");
    // No update runs between these two presses, yet the second still goes on from 10 to 9.
    Press(selector, selector.GetStepper(), kDown);
    Press(selector, selector.GetStepper(), kDown);
    EXPECT_EQ(Values(Range(0, 15)), PresetValues(9));
    EXPECT_EQ(Shown(selector), "Snare 5");
    EXPECT_EQ(UndoSteps(), 3u);
}

TEST_F(DrumPresetTest, AChangedValueShowsNoneAfterTheCountdownAndUpSendsTheSamePresetAgain)
{
    auto& selector = MakeSelector();
    Hold(10);
    ASSERT_EQ(Shown(selector), "Tom1 1");
    SetValue(0, 81);
    EXPECT_EQ(Shown(selector), "none");
    EXPECT_FALSE(selector.IsMatched());

    // With no match the selector still remembers preset 10, and the press loads 10 again instead
    // of moving on to 11.
    Press(selector, selector.GetStepper(), kUp);
    EXPECT_EQ(selector.GetPreset(), 10);
    EXPECT_EQ(Values(Range(0, 15)), PresetValues(10));

    // The patch's setup pass after the edit is the first of the 14 updates
    // that do not compare; 13 follow.
    for (int i = 0; i < 13; ++i)
    {
        // Alternating 81 and 82 changes the value before each update, yet the name must stay while
        // the countdown runs.
        SetValue(0, static_cast<u8>(81 + i % 2));
        ASSERT_EQ(Shown(selector), "Tom1 1") << i;
    }
    SetValue(0, 83);
    EXPECT_EQ(Shown(selector), "none");
    EXPECT_EQ(UndoSteps(), 1u);
}

TEST_F(DrumPresetTest, EveryPresetIsFoundAtItsOwnIndexAndTheLowestOfEqualRowsWins)
{
    auto const& table = CPnlDrumPresetSelector::fValues;
    // This also proves that no two rows are equal, since the later one would be found at the
    // earlier index.
    for (std::size_t p = 0; p < table.size(); ++p)
        EXPECT_EQ(CPnlDrumPresetSelector::FindPreset(table[p], table), p);
    // A copy, so the shared table stays as it is. Row 21 then also stands at 7 and 3, and the
    // search must answer 3.
    auto twins = table;
    twins[7] = twins[21];
    twins[3] = twins[21];
    EXPECT_EQ(CPnlDrumPresetSelector::FindPreset(table[21], twins), 3u);
    CPnlDrumPresetSelector::TValues none{};
    none.fill(1);
    // The preset count, one past the last index, is the answer for values that match no row.
    EXPECT_EQ(CPnlDrumPresetSelector::FindPreset(none, table),
              CPnlDrumPresetSelector::kPresetCount);
}

} // namespace
} // namespace NSPanelTest
