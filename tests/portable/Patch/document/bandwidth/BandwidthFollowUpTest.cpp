// The bandwidth follow-up of the cable edits: a module switches to audio
// rate when one of its dynamic inputs is fed from an audio-rate output, and
// the chains on its dynamic outputs take the audio colour; removing the feed
// switches it back; a chain of dynamic modules switches in one edit.

#include "tests/portable/Patch/content/cablegen/CCablePatchFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
using namespace NSCableTest;
using NSFile_V11::CCableSegmentSpec;
using NSFile_V11::kCableColor0;
using NSFile_V11::kCableColor1;

constexpr int kControl = NSFile_V11::kControlRate;
constexpr int kAudio = NSFile_V11::kAudioRate;

// Voice area: 1 oscillator (audio output), 2 LFO (control output), then the
// amplifiers (dynamic input and output) in the order given, 6 an output
// module (static inputs).
class BandwidthFollowUpTest : public CCablePatchFixture
{
protected:
    void AddModules(std::vector<u8> const& amplifiers)
    {
        NewModule(kVoiceArea, kOscType, 1);
        NewModule(kVoiceArea, kLfoType, 2);
        for (u8 id : amplifiers)
            NewModule(kVoiceArea, kAmpType, id);
        NewModule(kVoiceArea, kOut4Type, 6);
    }

    // The redo and undo lists of a generator on the voice area.
    std::pair<std::vector<std::string>, std::vector<std::string>>
    Generate(std::function<void(CPatchData&, CUndoRedoPair&)> const& generate)
    {
        CUndoRedoPair pair(false);
        generate(Area(kVoiceArea), pair);
        return {Describe(pair.GetRedoBubble()), Describe(pair.GetUndoBubble())};
    }
};

TEST_F(BandwidthFollowUpTest, AnAudioFeedSwitchesTheModuleAndRecoloursItsOutputChains)
{
    AddModules({3});
    // The amplifier's dynamic output at control rate: a control cable.
    Cables(kVoiceArea, {{Out(3, 0), In(6, 0), kCableColor1}});

    const CCableSegmentSpec feed(Out(1, 0), In(3, 0), kCableColor0);
    const auto [redo, undo] = Generate([&](CPatchData& area, CUndoRedoPair& pair)
                                       { area.GetNewCableMolecules(pair, feed); });
    EXPECT_EQ(redo, (std::vector<std::string>{"v connect 1o0-3i0 c0 k0", "v abcode 3 1",
                                              "v recolor 6i0-3o0 c0"}));
    EXPECT_EQ(undo, (std::vector<std::string>{"v recolor 6i0-3o0 c1", "v abcode 3 0",
                                              "v delete 1o0-3i0 k0"}));
    // The generator switched only its scratch copy.
    EXPECT_EQ(BandWidth(kVoiceArea, 3), kControl);

    fPatch->InternalCableConnect(kVoiceArea, feed);
    EXPECT_EQ(BandWidth(kVoiceArea, 3), kAudio);
    EXPECT_EQ(CableColour(kVoiceArea, Out(3, 0), In(6, 0)), 0);
    fPatch->Undo();
    EXPECT_EQ(BandWidth(kVoiceArea, 3), kControl);
    EXPECT_EQ(CableColour(kVoiceArea, Out(3, 0), In(6, 0)), 1);
    EXPECT_EQ(CableColour(kVoiceArea, Out(1, 0), In(3, 0)), -1);
}

TEST_F(BandwidthFollowUpTest, RemovingTheAudioFeedSwitchesBack)
{
    AddModules({3});
    Cables(kVoiceArea, {{Out(3, 0), In(6, 0), kCableColor1}});
    fPatch->InternalCableConnect(kVoiceArea, CCableSegmentSpec(Out(1, 0), In(3, 0), kCableColor0));
    ASSERT_EQ(BandWidth(kVoiceArea, 3), kAudio);

    struct SRemoval
    {
        std::string fName;
        std::function<void(CPatchData&, CUndoRedoPair&)> fGenerate;
        std::string fRemoval;
        std::string fRestore;
    };
    const std::vector<SRemoval> removals = {
        {"delete",
         [](CPatchData& a, CUndoRedoPair& p) { a.GetDeleteCableChainMolecules(p, In(3, 0)); },
         "v delete 3i0-1o0 k0", "v connect 3i0-1o0 c0 k0"},
        {"disconnect",
         [](CPatchData& a, CUndoRedoPair& p) { a.GetDisconnectCableNodeMolecules(p, In(3, 0)); },
         "v delete 3i0-1o0 k0", "v connect 3i0-1o0 c0 k0"},
        {"break",
         [](CPatchData& a, CUndoRedoPair& p) { a.GetBreakCableNodeMolecules(p, In(3, 0)); },
         "v delete 3i0-1o0 k0", "v connect 3i0-1o0 c0 k0"},
        {"move onto a static input",
         [](CPatchData& a, CUndoRedoPair& p)
         { a.GetMoveCableNodeMolecules(p, In(3, 0), In(6, 1)); },
         "v delete 3i0-1o0 k0", "v connect 3i0-1o0 c0 k0"},
    };
    for (SRemoval const& r : removals)
    {
        SCOPED_TRACE(r.fName);
        const auto [redo, undo] = Generate(r.fGenerate);
        ASSERT_GE(redo.size(), 3u);
        EXPECT_EQ(redo.front(), r.fRemoval);
        EXPECT_EQ(std::vector<std::string>(redo.end() - 2, redo.end()),
                  (std::vector<std::string>{"v abcode 3 0", "v recolor 6i0-3o0 c1"}));
        EXPECT_EQ(std::vector<std::string>(undo.begin(), undo.begin() + 2),
                  (std::vector<std::string>{"v recolor 6i0-3o0 c0", "v abcode 3 1"}));
        EXPECT_EQ(undo.back(), r.fRestore);
    }

    fPatch->InternalCableDelete(kVoiceArea, In(3, 0));
    EXPECT_EQ(BandWidth(kVoiceArea, 3), kControl);
    EXPECT_EQ(CableColour(kVoiceArea, Out(3, 0), In(6, 0)), 1);
}

TEST_F(BandwidthFollowUpTest, AControlFeedOrAFeedThroughAnotherInputIsJudgedByItsOutput)
{
    AddModules({3});
    Cables(kVoiceArea, {{Out(1, 0), In(6, 1), kCableColor0}});
    // The LFO's static control output switches nothing.
    EXPECT_EQ(
        Generate(
            [](CPatchData& a, CUndoRedoPair& p)
            { a.GetNewCableMolecules(p, CCableSegmentSpec(Out(2, 0), In(3, 0), kCableColor0)); })
            .first,
        std::vector<std::string>{"v connect 2o0-3i0 c1 k0"});
    // Fed through the output module's input, the chain's output counts.
    EXPECT_EQ(
        Generate(
            [](CPatchData& a, CUndoRedoPair& p)
            { a.GetNewCableMolecules(p, CCableSegmentSpec(In(6, 1), In(3, 0), kCableColor0)); })
            .first,
        (std::vector<std::string>{"v connect 6i1-3i0 c0 k0", "v abcode 3 1"}));
}

TEST_F(BandwidthFollowUpTest, AChainOfThreeDynamicModulesSwitchesInOneEdit)
{
    struct SOrder
    {
        std::string fName;
        std::vector<u8> fAmplifiers;
        std::vector<std::string> fRedo;
    };
    // In list order a module sees the switch of the one before it in the same
    // pass; against it, each switch needs a pass of its own.
    const std::vector<SOrder> orders = {
        {"modules listed along the chain",
         {3, 4, 5},
         {"v connect 1o0-3i0 c0 k0", "v abcode 3 1", "v recolor 4i0-3o0 c0", "v abcode 4 1",
          "v recolor 5i0-4o0 c0", "v abcode 5 1", "v recolor 6i0-5o0 c0"}},
        {"modules listed against the chain",
         {5, 4, 3},
         {"v connect 1o0-3i0 c0 k0", "v abcode 3 1", "v recolor 4i0-3o0 c0", "v abcode 4 1",
          "v recolor 5i0-4o0 c0", "v abcode 5 1", "v recolor 6i0-5o0 c0"}},
    };
    for (SOrder const& o : orders)
    {
        SCOPED_TRACE(o.fName);
        NewPatch();
        AddModules(o.fAmplifiers);
        Cables(kVoiceArea, {{Out(3, 0), In(4, 0), kCableColor1},
                            {Out(4, 0), In(5, 0), kCableColor1},
                            {Out(5, 0), In(6, 0), kCableColor1}});
        const CCableSegmentSpec feed(Out(1, 0), In(3, 0), kCableColor0);
        EXPECT_EQ(
            Generate([&](CPatchData& a, CUndoRedoPair& p) { a.GetNewCableMolecules(p, feed); })
                .first,
            o.fRedo);

        fPatch->InternalCableConnect(kVoiceArea, feed);
        for (u8 id : {3, 4, 5})
            EXPECT_EQ(BandWidth(kVoiceArea, id), kAudio) << int(id);
        EXPECT_EQ(CableColour(kVoiceArea, Out(5, 0), In(6, 0)), 0);
        fPatch->Undo();
        EXPECT_FALSE(fPatch->AnyUndo());
        for (u8 id : {3, 4, 5})
            EXPECT_EQ(BandWidth(kVoiceArea, id), kControl) << int(id);
        EXPECT_EQ(CableColour(kVoiceArea, Out(4, 0), In(5, 0)), 1);
    }
}

} // namespace
