// The exact undo/redo molecules of each cable edit of an area: new cables
// (to a free input, between inputs, onto an unfed chain), deleting a branch
// or a whole chain, disconnecting, moving onto an output, breaking,
// recolouring; calls for connectors that are in no chain; and connectors of
// a module the area no longer holds.

#include "messages/patch/CMModuleDelete.h"
#include "portable/Utility/XPDontExist.h"
#include "tests/portable/Patch/content/cablegen/CCablePatchFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{
using namespace NSCableTest;
using NSFile_V11::CCableSegmentSpec;
using NSFile_V11::kCableColor0;
using NSFile_V11::kCableColor4;
using NSFile_V11::kCableColor6;

using TGenerate = std::function<void(CPatchData&, CUndoRedoPair&)>;

// Voice area: 1 oscillator (audio output), 2 LFO (control output), 3 and 4
// output modules (four static audio inputs each).
class CableGeneratorTest : public CCablePatchFixture
{
protected:
    // The modules go in after the base set-up, the same order that Renew keeps with NewPatch, so
    // both leave the voice area in the same state.
    void SetUp() override
    {
        CCablePatchFixture::SetUp();
        AddModules();
    }

    // A new patch with the four modules and no cables.
    void Renew()
    {
        // The old patch goes first, which drops its cables and frees ids 1 to 4 for AddModules to
        // give out again.
        NewPatch();
        AddModules();
    }

private:
    // The ids given here are the module numbers in the connectors and in the expected strings:
    // Out(1, 0) is output 0 of the oscillator and reads 1o0, In(4, 3) is the last input of module
    // 4 and reads 4i3.
    void AddModules()
    {
        NewModule(kVoiceArea, kOscType, 1);
        NewModule(kVoiceArea, kLfoType, 2);
        NewModule(kVoiceArea, kOut4Type, 3);
        NewModule(kVoiceArea, kOut4Type, 4);
    }
};

// The colour handed in is not the one the molecule gets: every case passes colour 0, yet a cable
// to the LFO's output is expected with c1 and one between two free inputs with c6. The connectors
// are captured by value, so the closure can sit in a table after this call has returned.
TGenerate New(CConnector a, CConnector b)
{
    return [=](CPatchData& area, CUndoRedoPair& pair)
    { area.GetNewCableMolecules(pair, CCableSegmentSpec(a, b, kCableColor0)); };
}

// What is deleted depends on where the connector stands. At 3i1 in kTwoBranches the branch
// 1o0-3i0-3i1 goes and 4i0 keeps its cable; at 1o0 everything goes.
TGenerate Delete(CConnector c)
{
    return [=](CPatchData& area, CUndoRedoPair& pair)
    { area.GetDeleteCableChainMolecules(pair, c); };
}

// Takes one connector out and joins its neighbours again: 1o0-3i0-3i1 without 3i0 becomes 1o0-3i1.
TGenerate Disconnect(CConnector c)
{
    return [=](CPatchData& area, CUndoRedoPair& pair)
    { area.GetDisconnectCableNodeMolecules(pair, c); };
}

// The cables at the first connector are deleted and made again at the second, and they take the
// colour of the chain they end up in.
TGenerate Move(CConnector from, CConnector to)
{
    return [=](CPatchData& area, CUndoRedoPair& pair)
    { area.GetMoveCableNodeMolecules(pair, from, to); };
}

// Unlike Disconnect, nothing is joined again: the part cut off from the output stays as an unfed
// chain and is recoloured to c6.
TGenerate Break(CConnector c)
{
    return [=](CPatchData& area, CUndoRedoPair& pair) { area.GetBreakCableNodeMolecules(pair, c); };
}

// Reaches as far as Delete does: from 3i1 in kTwoBranches the two segments of that branch change,
// and 4i0-1o0 keeps its colour.
TGenerate Recolor(CConnector c, NSFile_V11::ECableColor colour)
{
    return [=](CPatchData& area, CUndoRedoPair& pair)
    { area.GetRecolorCableMolecules(pair, c, colour); };
}

// One edit of a fresh patch with the molecules expected from it. The undo list is the redo list
// backwards with each molecule inverted, so undoing steps through the same intermediate states in
// reverse.
struct SCase
{
    std::string fName;
    // Connected in this order, which also settles the order in which the expected molecules visit
    // the branches.
    std::vector<SCable> fCables;
    TGenerate fGenerate;
    // Compared as a whole with the described bubble, so a molecule too many or two in the wrong
    // order fails the case.
    std::vector<std::string> fRedo;
    std::vector<std::string> fUndo;
};

// Output 1o0 feeds 3i0, which feeds 3i1; 1o0 also feeds 4i0.
const std::vector<SCable> kTwoBranches = {{Out(1, 0), In(3, 0), kCableColor0},
                                          {In(3, 0), In(3, 1), kCableColor0},
                                          {Out(1, 0), In(4, 0), kCableColor0}};
// 1o0 feeds 3i0, which feeds 3i1.
const std::vector<SCable> kLine = {{Out(1, 0), In(3, 0), kCableColor0},
                                   {In(3, 0), In(3, 1), kCableColor0}};

// The colours in the lists follow the signal: c0 in a chain fed by the oscillator, c1 by the LFO,
// and c6 where no output feeds it. An edit that gives a chain a source or takes it away therefore
// needs recolour molecules for segments it does not otherwise touch.
std::vector<SCase> Cases()
{
    // Recolouring comes before the deletes and connects, while the old segments still exist. For
    // the break at 3i0 of 1o0-3i0-3i1, redo first turns 3i1-3i0 to c6 and then deletes 3i0-1o0;
    // undo connects 3i0-1o0 first and then turns 3i1-3i0 back to c0. The last five rows expect two
    // empty lists, not an error.
    return {
        {"new cable from an audio output to a free input",
         {},
         New(Out(1, 0), In(3, 0)),
         {"v connect 1o0-3i0 c0 k0"},
         {"v delete 1o0-3i0 k0"}},
        {"new cable from a free input to a control output",
         {},
         New(In(3, 0), Out(2, 0)),
         {"v connect 3i0-2o0 c1 k0"},
         {"v delete 3i0-2o0 k0"}},
        {"new cable between two free inputs",
         {},
         New(In(3, 0), In(3, 1)),
         {"v connect 3i0-3i1 c6 k0"},
         {"v delete 3i0-3i1 k0"}},
        {"new cable from a fed input onto an unfed chain of three segments",
         {{Out(1, 0), In(3, 0), kCableColor0},
          {In(4, 0), In(4, 1), kCableColor6},
          {In(4, 1), In(4, 2), kCableColor6},
          {In(4, 2), In(4, 3), kCableColor6}},
         New(In(3, 0), In(4, 0)),
         {"v recolor 4i2-4i3 c0", "v recolor 4i1-4i2 c0", "v recolor 4i0-4i1 c0",
          "v connect 3i0-4i0 c0 k0"},
         {"v delete 3i0-4i0 k0", "v recolor 4i0-4i1 c6", "v recolor 4i1-4i2 c6",
          "v recolor 4i2-4i3 c6"}},
        {"delete two levels below the output takes that branch only",
         kTwoBranches,
         Delete(In(3, 1)),
         {"v delete 3i0-1o0 k0", "v delete 3i1-3i0 k0"},
         {"v connect 3i1-3i0 c0 k0", "v connect 3i0-1o0 c0 k0"}},
        {"delete at the output takes every segment",
         kTwoBranches,
         Delete(Out(1, 0)),
         {"v delete 3i0-1o0 k0", "v delete 3i1-3i0 k0", "v delete 4i0-1o0 k0"},
         {"v connect 4i0-1o0 c0 k0", "v connect 3i1-3i0 c0 k0", "v connect 3i0-1o0 c0 k0"}},
        {"disconnect the middle input",
         kLine,
         Disconnect(In(3, 0)),
         {"v delete 3i0-1o0 k0", "v delete 3i0-3i1 k0", "v connect 1o0-3i1 c0 k0"},
         {"v delete 1o0-3i1 k0", "v connect 3i0-3i1 c0 k0", "v connect 3i0-1o0 c0 k0"}},
        {"disconnect the output of two cables",
         {{Out(1, 0), In(3, 0), kCableColor0}, {Out(1, 0), In(4, 0), kCableColor0}},
         Disconnect(Out(1, 0)),
         {"v recolor 3i0-1o0 c6", "v recolor 4i0-1o0 c6", "v delete 1o0-3i0 k0",
          "v delete 1o0-4i0 k0", "v connect 3i0-4i0 c6 k0"},
         {"v delete 3i0-4i0 k0", "v connect 1o0-4i0 c0 k0", "v connect 1o0-3i0 c0 k0",
          "v recolor 4i0-1o0 c0", "v recolor 3i0-1o0 c0"}},
        {"move the cables of an unfed input onto a control output",
         {{In(3, 0), In(3, 1), kCableColor6}},
         Move(In(3, 0), Out(2, 0)),
         {"v recolor 3i0-3i1 c1", "v delete 3i0-3i1 k0", "v connect 2o0-3i1 c1 k0"},
         {"v delete 2o0-3i1 k0", "v connect 3i0-3i1 c6 k0", "v recolor 3i0-3i1 c6"}},
        {"break at an input",
         kLine,
         Break(In(3, 0)),
         {"v recolor 3i1-3i0 c6", "v delete 3i0-1o0 k0"},
         {"v connect 3i0-1o0 c0 k0", "v recolor 3i1-3i0 c0"}},
        {"break at the output",
         kTwoBranches,
         Break(Out(1, 0)),
         {"v recolor 3i0-1o0 c6", "v recolor 3i1-3i0 c6", "v recolor 4i0-1o0 c6",
          "v delete 3i0-1o0 k0", "v delete 4i0-1o0 k0"},
         {"v connect 4i0-1o0 c0 k0", "v connect 3i0-1o0 c0 k0", "v recolor 4i0-1o0 c0",
          "v recolor 3i1-3i0 c0", "v recolor 3i0-1o0 c0"}},
        {"recolour below the output takes that branch only",
         kTwoBranches,
         Recolor(In(3, 1), kCableColor4),
         {"v recolor 3i0-1o0 c4", "v recolor 3i1-3i0 c4"},
         {"v recolor 3i1-3i0 c0", "v recolor 3i0-1o0 c0"}},
        {"delete at a connector in no chain", kLine, Delete(In(4, 0)), {}, {}},
        {"recolour at a connector in no chain", kLine, Recolor(In(4, 0), kCableColor4), {}, {}},
        {"disconnect a connector in no chain", kLine, Disconnect(Out(2, 0)), {}, {}},
        {"move from a connector in no chain", kLine, Move(In(4, 0), In(3, 2)), {}, {}},
        {"break at a connector in no chain", kLine, Break(In(4, 0)), {}, {}},
    };
}

TEST_F(CableGeneratorTest, EachEditGivesItsExactRedoAndUndoMolecules)
{
    for (SCase const& c : Cases())
    {
        // Names the case in a failure message, as all cases share the same expectations.
        SCOPED_TRACE(c.fName);
        Renew();
        Cables(kVoiceArea, c.fCables);
        CUndoRedoPair pair(false);
        // Only fills the pair. Nothing is run on the patch, which is why the segment count below
        // must still be that of the case.
        c.fGenerate(Area(kVoiceArea), pair);
        EXPECT_EQ(Describe(pair.GetRedoBubble()), c.fRedo);
        EXPECT_EQ(Describe(pair.GetUndoBubble()), c.fUndo);
        // The generators leave the area's cables as they were.
        EXPECT_EQ(Area(kVoiceArea).GetNoOfCableSegments(), c.fCables.size());
    }
}

TEST_F(CableGeneratorTest, CallsForConnectorsInNoChainLeaveAFilledPairAsItWas)
{
    // These cables use 1o0, 3i0 and 3i1 only, so each connector the calls below start from has no
    // cable.
    Cables(kVoiceArea, kLine);
    for (TGenerate const& generate :
         {Delete(In(4, 0)), Recolor(Out(2, 0), kCableColor4), Disconnect(In(4, 1)),
          Move(Out(2, 0), In(4, 0)), Break(In(4, 2))})
    {
        CUndoRedoPair pair(false);
        // The two molecules differ in their rate, so the checks below notice a cleared pair, an
        // added molecule and also swapped bubbles.
        pair.PushRedoMolecule(
            std::make_unique<CMModuleABCode>(kVoiceArea, 3, NSFile_V11::kAudioRate));
        pair.PushUndoMolecule(
            std::make_unique<CMModuleABCode>(kVoiceArea, 3, NSFile_V11::kControlRate));
        generate(Area(kVoiceArea), pair);
        EXPECT_EQ(Describe(pair.GetRedoBubble()), std::vector<std::string>{"v abcode 3 1"});
        EXPECT_EQ(Describe(pair.GetUndoBubble()), std::vector<std::string>{"v abcode 3 0"});
    }
}

// The expected molecule names 4i0-2o0, with the output as the parent, so the generator must have
// turned the chain round before it collected segments.
TEST_F(CableGeneratorTest, ABreakFirstReRootsAChainAtAnOutputThatStandsBelowItsBase)
{
    // Two fed chains joined and cut apart again: 4i0 is left the base of the
    // chain of the LFO's output.
    Cables(kVoiceArea, {{Out(1, 0), In(3, 0), kCableColor0},
                        {Out(2, 0), In(4, 0), kCableColor0},
                        {In(3, 0), In(4, 0), kCableColor0}});
    CBubble cut;
    cut.fMolecules.push_back(
        std::make_unique<CMCableDelete>(kVoiceArea, In(3, 0), In(4, 0), CMCableABC::kSingleEdit));
    // The cut goes through the patch as a molecule and not through the generators under test,
    // leaving the chains 1o0-3i0 and 4i0-2o0.
    fPatch->BubbleInput(cut, kNoForceSetup);
    // Held by reference, so the check after the break sees the tree as the generator left it.
    CCableTree const& tree = std::as_const(Area(kVoiceArea)).GetCableTree();
    // Without this starting point the test would pass without any re-rooting having been needed.
    ASSERT_TRUE(tree.find(NSFile_V11::CConnectorSpec(In(4, 0))).IsBase());

    CUndoRedoPair pair(false);
    Area(kVoiceArea).GetBreakCableNodeMolecules(pair, In(4, 0));
    // There is no recolour molecule, since 4i0 has no other cable that would be left without a
    // signal.
    EXPECT_EQ(Describe(pair.GetRedoBubble()), std::vector<std::string>{"v delete 4i0-2o0 k0"});
    EXPECT_EQ(Describe(pair.GetUndoBubble()), std::vector<std::string>{"v connect 4i0-2o0 c0 k0"});
    // The re-rooting stays, whatever becomes of the pair; the cables do too.
    EXPECT_TRUE(tree.find(NSFile_V11::CConnectorSpec(Out(2, 0))).IsBase());
    // The segments 1o0-3i0 and 4i0-2o0 are both still there, because the delete was only written
    // down.
    EXPECT_EQ(Area(kVoiceArea).GetNoOfCableSegments(), 2u);
}

TEST_F(CableGeneratorTest, AConnectorOfAModuleTheAreaLacksThrowsAndClearsThePair)
{
    // 1o0 feeds 3i0, which feeds 4i0; then the instrument removes module 4
    // and leaves its cable behind.
    Cables(kVoiceArea, {{Out(1, 0), In(3, 0), kCableColor0}, {In(3, 0), In(4, 0), kCableColor0}});
    CBubble removal;
    // Names the module alone and no cable, so 3i0-4i0 stays in the tree with an end that no module
    // answers for.
    removal.fMolecules.push_back(std::make_unique<CMModuleDelete>(kVoiceArea, 4));
    fPatch->BubbleInput(removal, kNoForceSetup);
    ASSERT_EQ(Module(kVoiceArea, 4), nullptr);
    // Both halves of the stale state are needed: with the cable gone as well, the calls below
    // would have nothing to stumble on.
    ASSERT_TRUE(Area(kVoiceArea).IsInTree(NSFile_V11::CConnectorSpec(In(4, 0))));

    struct SStale
    {
        std::string fName;
        TGenerate fGenerate;
        XPDontExist::EDontExist fError;
    };
    // The first five calls never name module 4 but reach it through the chain. The last one stays
    // within existing modules: module 3 has the inputs 0 to 3, so 3i4 lacks the connector and not
    // the module.
    const std::vector<SStale> stale = {
        {"recolour the chain", Recolor(Out(1, 0), kCableColor4), XPDontExist::kModule},
        {"delete the chain", Delete(Out(1, 0)), XPDontExist::kModule},
        {"disconnect the input before it", Disconnect(In(3, 0)), XPDontExist::kModule},
        {"move the input before it", Move(In(3, 0), In(3, 1)), XPDontExist::kModule},
        {"break at the input before it", Break(In(3, 0)), XPDontExist::kModule},
        {"new cable to the missing module", New(In(3, 1), In(4, 1)), XPDontExist::kModule},
        {"new cable to an input the module lacks", New(Out(1, 0), In(3, 4)),
         XPDontExist::kConnector},
    };
    // All cases run on the same patch, which works only because a failed call leaves the cables as
    // they were.
    for (SStale const& c : stale)
    {
        SCOPED_TRACE(c.fName);
        CUndoRedoPair pair(false);
        // Filled beforehand so that the sizes of 0 below prove a clearing. Here the pair is
        // emptied, whereas a call for a connector in no chain leaves it alone.
        pair.PushRedoMolecule(
            std::make_unique<CMModuleABCode>(kVoiceArea, 3, NSFile_V11::kAudioRate));
        pair.PushUndoMolecule(
            std::make_unique<CMModuleABCode>(kVoiceArea, 3, NSFile_V11::kControlRate));
        try
        {
            c.fGenerate(Area(kVoiceArea), pair);
            // Reached only when the call returns normally. It marks the case as failed and lets
            // the remaining cases run.
            ADD_FAILURE() << "no patch error";
        }
        catch (XPDontExist const& error)
        {
            EXPECT_EQ(error.fError, c.fError);
        }
        EXPECT_EQ(pair.GetRedoSize(), 0u);
        EXPECT_EQ(pair.GetUndoSize(), 0u);
        EXPECT_EQ(Area(kVoiceArea).GetNoOfCableSegments(), 2u);
    }

    // The edit passes the error on and records nothing.
    EXPECT_THROW(fPatch->InternalRecolorCable(kVoiceArea, Out(1, 0), kCableColor4), XPDontExist);
    // Covers the whole patch, so the set-up through Cables and BubbleInput must not have recorded
    // an undo step either.
    EXPECT_FALSE(fPatch->AnyUndo());
    EXPECT_EQ(CableColour(kVoiceArea, Out(1, 0), In(3, 0)), 0);
}

} // namespace
