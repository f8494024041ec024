// The patch's cable edits as user edits: each of the seven applied, undone
// and redone; edits that find nothing to do record nothing; the unused
// chains of both areas deleted as one edit; and running out of memory while
// an edit is built leaves the patch and its history as they were.
//
// The test binary counts its own allocations (tests/support's failing
// allocation): an armed count makes the n-th allocation from then on fail
// with std::bad_alloc, and an observer may look at the patch at every
// allocation (it must not allocate itself).

#include "Vostrane/Core/app/DeferredAlert.h"
#include "messages/patch/CMCableDelete.h"
#include "portable/Patch/content/CCableTree.h"
#include "portable/Patch/content/CPatchDataCableIterators.h"
#include "portable/Patch/content/CUndoRedoPair.h"
#include "portable/Patch/document/GeneralErrorAlert.h"
#include "portable/Utility/XPatchError.h"
#include "tests/portable/Patch/content/cablegen/CCablePatchFixture.h"
#include "tests/support/FailingAllocation.h"
#include "tests/support/PatchSnapshot.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace
{
using namespace NSCableTest;
using NSFile_V11::CCableSegmentSpec;
using NSFile_V11::kCableColor0;
using NSFile_V11::kCableColor1;
using NSFile_V11::kCableColor4;
using NSFile_V11::kCableColor6;

using TEdit = std::function<void(CPatch&)>;

// Voice area: 1 oscillator (audio output), 2 LFO (control output), 3
// amplifier (dynamic input and output), 4 and 5 output modules (static
// inputs). FX area: 1 output module, 2 oscillator.
class CableEditTest : public CCablePatchFixture
{
protected:
    void SetUp() override
    {
        CCablePatchFixture::SetUp();
        AddModules();
    }

    void TearDown() override
    {
        NSFailingAllocation::gFailIn = 0;
        NSFailingAllocation::gObserver = nullptr;
        CCablePatchFixture::TearDown();
    }

    void Renew()
    {
        NewPatch();
        AddModules();
    }

    void AddModules()
    {
        NewModule(kVoiceArea, kOscType, 1);
        NewModule(kVoiceArea, kLfoType, 2);
        NewModule(kVoiceArea, kAmpType, 3);
        NewModule(kVoiceArea, kOut4Type, 4);
        NewModule(kVoiceArea, kOut4Type, 5);
        NewModule(kFXArea, kOut4Type, 1);
        NewModule(kFXArea, kOscType, 2);
    }

    void SetBandWidth(u8 id, NSFile_V11::EModuleBandWidth bandWidth)
    {
        CBubble bubble;
        bubble.fMolecules.push_back(std::make_unique<CMModuleABCode>(kVoiceArea, id, bandWidth));
        fPatch->BubbleInput(bubble, kNoForceSetup);
        fPatch->ClearEditedFlag();
    }

    // The edits the instrument received for slot A since Connect or the
    // last Forget.
    std::size_t UserBubblesSent() { return SlotRig().Edits(CPatch::TSlot{0}).size(); }
};

struct SEditCase
{
    std::string fName;
    std::vector<SCable> fCables;
    // Modules of the voice area set to audio rate before the edit.
    std::vector<u8> fAudioRate;
    TEdit fEdit;
};

std::vector<SEditCase> SevenEdits()
{
    return {
        {"connect an audio output to a dynamic input",
         {{Out(3, 0), In(4, 0), kCableColor1}},
         {},
         [](CPatch& p) {
             p.InternalCableConnect(kVoiceArea,
                                    CCableSegmentSpec(Out(1, 0), In(3, 0), kCableColor0));
         }},
        {"delete the audio feed of a dynamic input",
         {{Out(1, 0), In(3, 0), kCableColor0}, {Out(3, 0), In(4, 0), kCableColor0}},
         {3},
         [](CPatch& p) { p.InternalCableDelete(kVoiceArea, In(3, 0)); }},
        {"break a chain at an input",
         {{Out(1, 0), In(4, 0), kCableColor0}, {In(4, 0), In(4, 1), kCableColor0}},
         {},
         [](CPatch& p) { p.InternalCableBreak(kVoiceArea, In(4, 0)); }},
        {"move an unfed chain's input onto an output",
         {{In(4, 0), In(4, 1), kCableColor6}},
         {},
         [](CPatch& p) { p.InternalCableMove(kVoiceArea, In(4, 0), Out(1, 0)); }},
        {"disconnect an output from two inputs",
         {{Out(1, 0), In(4, 0), kCableColor0}, {Out(1, 0), In(4, 1), kCableColor0}},
         {},
         [](CPatch& p) { p.InternalCableDisconnect(kVoiceArea, Out(1, 0)); }},
        {"recolour a chain at its output",
         {{Out(1, 0), In(4, 0), kCableColor0}, {In(4, 0), In(4, 1), kCableColor0}},
         {},
         [](CPatch& p) { p.InternalRecolorCable(kVoiceArea, Out(1, 0), kCableColor4); }},
        {"delete the unused chains",
         {{In(4, 0), In(4, 1), kCableColor6},
          {In(4, 1), In(4, 2), kCableColor6},
          {Out(1, 0), In(5, 0), kCableColor0}},
         {},
         [](CPatch& p) { p.InternalDeleteUnusedCables(); }},
    };
}

TEST_F(CableEditTest, EachEditIsOneStepThatUndoesAndRedoesExactly)
{
    for (SEditCase const& c : SevenEdits())
    {
        SCOPED_TRACE(c.fName);
        Renew();
        Cables(kVoiceArea, c.fCables);
        for (u8 id : c.fAudioRate)
            SetBandWidth(id, NSFile_V11::kAudioRate);
        Connect(CPatch::TSlot{0});
        const PatchSnapshot before(*fPatch);

        c.fEdit(*fPatch);
        const PatchSnapshot after(*fPatch);
        EXPECT_NE(after, before);
        EXPECT_EQ(UserBubblesSent(), 1u);
        EXPECT_TRUE(fPatch->IsEdited());
        ASSERT_TRUE(fPatch->AnyUndo());

        fPatch->Undo();
        EXPECT_EQ(PatchSnapshot(*fPatch), before);
        EXPECT_FALSE(fPatch->AnyUndo());
        fPatch->Redo();
        EXPECT_EQ(PatchSnapshot(*fPatch), after);
        EXPECT_FALSE(fPatch->AnyRedo());
    }
}

TEST_F(CableEditTest, TheEditsChangeWhatTheySay)
{
    // The audio feed switches the amplifier and recolours its output chain.
    Cables(kVoiceArea, {{Out(3, 0), In(4, 0), kCableColor1}, {In(4, 1), In(4, 2), kCableColor6}});
    fPatch->InternalCableConnect(kVoiceArea, CCableSegmentSpec(Out(1, 0), In(3, 0), kCableColor0));
    EXPECT_EQ(BandWidth(kVoiceArea, 3), NSFile_V11::kAudioRate);
    EXPECT_EQ(CableColour(kVoiceArea, Out(3, 0), In(4, 0)), 0);
    // Moving the unfed chain's end onto the LFO feeds it with its colour.
    fPatch->InternalCableMove(kVoiceArea, In(4, 1), Out(2, 0));
    EXPECT_EQ(CableColour(kVoiceArea, Out(2, 0), In(4, 2)), 1);
    EXPECT_EQ(CableColour(kVoiceArea, In(4, 1), In(4, 2)), -1);
    // Disconnecting the LFO leaves its input alone.
    fPatch->InternalCableDisconnect(kVoiceArea, Out(2, 0));
    EXPECT_FALSE(Area(kVoiceArea).IsInTree(NSFile_V11::CConnectorSpec(In(4, 2))));
    // Recolouring the amplifier's chain.
    fPatch->InternalRecolorCable(kVoiceArea, Out(3, 0), kCableColor4);
    EXPECT_EQ(CableColour(kVoiceArea, Out(3, 0), In(4, 0)), 4);
    // Breaking at the amplifier's input cuts the feed and switches it back.
    fPatch->InternalCableBreak(kVoiceArea, In(3, 0));
    EXPECT_EQ(CableColour(kVoiceArea, Out(1, 0), In(3, 0)), -1);
    EXPECT_EQ(BandWidth(kVoiceArea, 3), NSFile_V11::kControlRate);
    EXPECT_EQ(CableColour(kVoiceArea, Out(3, 0), In(4, 0)), 1);
}

TEST_F(CableEditTest, AnEditWhoseGeneratorAddsNothingRecordsNothing)
{
    // Every chain of the voice area is fed; the FX area's chain is not.
    Cables(kVoiceArea, {{Out(1, 0), In(4, 0), kCableColor0}});
    Cables(kFXArea, {{In(1, 0), In(1, 1), kCableColor6}});
    const std::vector<std::pair<std::string, TEdit>> edits = {
        {"delete", [](CPatch& p) { p.InternalCableDelete(kVoiceArea, In(4, 2)); }},
        {"break", [](CPatch& p) { p.InternalCableBreak(kVoiceArea, In(4, 2)); }},
        {"move", [](CPatch& p) { p.InternalCableMove(kVoiceArea, In(4, 2), In(4, 3)); }},
        {"disconnect", [](CPatch& p) { p.InternalCableDisconnect(kVoiceArea, Out(2, 0)); }},
        {"recolour", [](CPatch& p) { p.InternalRecolorCable(kVoiceArea, In(5, 0), kCableColor4); }},
        {"break a chain without an output",
         [](CPatch& p) { p.InternalCableBreak(kFXArea, In(1, 0)); }},
        {"connect a connector to itself, refused by the content",
         [](CPatch& p)
         {
             EXPECT_THROW(p.InternalCableConnect(
                              kVoiceArea, CCableSegmentSpec(In(5, 0), In(5, 0), kCableColor0)),
                          XPatchError);
         }},
    };
    Connect(CPatch::TSlot{0});
    const PatchSnapshot before(*fPatch);
    for (auto const& [name, edit] : edits)
    {
        SCOPED_TRACE(name);
        edit(*fPatch);
        EXPECT_EQ(PatchSnapshot(*fPatch), before);
        EXPECT_FALSE(fPatch->AnyUndo());
        EXPECT_FALSE(fPatch->IsEdited());
        EXPECT_EQ(UserBubblesSent(), 0u);
    }

    // With the FX chain gone, every chain is fed: nothing is unused.
    Renew();
    Cables(kVoiceArea, {{Out(1, 0), In(4, 0), kCableColor0}, {In(4, 0), In(4, 1), kCableColor0}});
    const PatchSnapshot fed(*fPatch);
    fPatch->InternalDeleteUnusedCables();
    EXPECT_EQ(PatchSnapshot(*fPatch), fed);
    EXPECT_FALSE(fPatch->AnyUndo());
}

TEST_F(CableEditTest, DeleteUnusedCablesDeletesAnUnfedChainOnceAndKeepsFedChains)
{
    // An unfed chain over three inputs (two segments); a fed chain over two.
    Cables(kVoiceArea, {{In(4, 0), In(4, 1), kCableColor6},
                        {In(4, 1), In(4, 2), kCableColor6},
                        {Out(1, 0), In(5, 0), kCableColor0},
                        {In(5, 0), In(5, 1), kCableColor0}});
    Connect(CPatch::TSlot{0});
    CUndoRedoPair expected(false);
    Area(kVoiceArea)
        .GetDeleteCableChainMolecules(
            expected,
            Area(kVoiceArea).GetCableChainID(NSFile_V11::CConnectorSpec(In(4, 0))).fConnector);
    fPatch->InternalDeleteUnusedCables();

    const auto sent = SlotRig().Edits(CPatch::TSlot{0});
    ASSERT_EQ(sent.size(), 1u);
    // The edit's data is the unfed chain's deletion, whole: its two
    // segments.
    ASSERT_EQ(expected.GetRedoBubble().fMolecules.size(), 2u);
    for (auto const& molecule : expected.GetRedoBubble().fMolecules)
        EXPECT_NE(dynamic_cast<CMCableDelete const*>(molecule.get()), nullptr);
    EXPECT_EQ(sent.front().fFrame.fData,
              NSTestSupport::CSynthSlotRig::Data(expected.GetRedoBubble()));
    for (u8 n : {0, 1, 2})
        EXPECT_FALSE(Area(kVoiceArea).IsInTree(NSFile_V11::CConnectorSpec(In(4, n))));
    EXPECT_EQ(CableColour(kVoiceArea, Out(1, 0), In(5, 0)), 0);
    EXPECT_EQ(CableColour(kVoiceArea, In(5, 0), In(5, 1)), 0);
    EXPECT_EQ(Area(kVoiceArea).GetNoOfCableSegments(), 2u);
}

// Cable segments of the two areas at each allocation while a bubble is
// applied; the observer keeps the first pair that differs from the start.
struct SAreaCounts
{
    std::size_t fFx = 0;
    std::size_t fVoice = 0;
    friend bool operator==(SAreaCounts const&, SAreaCounts const&) = default;
};
CPatch* gWatched = nullptr;
SAreaCounts gStart;
SAreaCounts gFirstChange;
bool gChanged = false;

void WatchAreas()
{
    const SAreaCounts now{gWatched->GetPatchData(kFXArea).GetNoOfCableSegments(),
                          gWatched->GetPatchData(kVoiceArea).GetNoOfCableSegments()};
    if (!gChanged && !(now == gStart))
    {
        gFirstChange = now;
        gChanged = true;
    }
}

TEST_F(CableEditTest, DeleteUnusedCablesTakesBothAreasInOneEditTheFxAreaFirst)
{
    Cables(kFXArea, {{In(1, 0), In(1, 1), kCableColor6}, {In(1, 1), In(1, 2), kCableColor6}});
    Cables(kVoiceArea, {{In(4, 0), In(4, 1), kCableColor6}, {Out(1, 0), In(5, 0), kCableColor0}});
    const PatchSnapshot before(*fPatch);
    fPatch->InternalDeleteUnusedCables();
    const PatchSnapshot after(*fPatch);
    EXPECT_EQ(Area(kFXArea).GetNoOfCableSegments(), 0u);
    EXPECT_EQ(Area(kVoiceArea).GetNoOfCableSegments(), 1u);

    fPatch->Undo();
    EXPECT_EQ(PatchSnapshot(*fPatch), before);
    EXPECT_FALSE(fPatch->AnyUndo());

    // Replayed, the first cable to go is one of the FX area's: each deletion
    // cuts a node off its tree, which allocates the new tree's place.
    gWatched = fPatch.get();
    gStart = {2, 2};
    gChanged = false;
    NSFailingAllocation::gObserver = &WatchAreas;
    fPatch->Redo();
    NSFailingAllocation::gObserver = nullptr;
    ASSERT_TRUE(gChanged);
    EXPECT_EQ(gFirstChange.fVoice, 2u);
    EXPECT_LT(gFirstChange.fFx, 2u);
    EXPECT_EQ(PatchSnapshot(*fPatch), after);
}

struct SMemoryCase
{
    std::string fName;
    std::vector<SCable> fCables;
    // What the edit does, and the same filling of a pair without a commit.
    TEdit fEdit;
    std::function<void(CPatchData&, CUndoRedoPair&)> fFill;
};

std::vector<SMemoryCase> MemoryCases()
{
    const CCableSegmentSpec feed(Out(1, 0), In(3, 0), kCableColor0);
    return {
        {"connect with a bandwidth switch",
         {{Out(3, 0), In(4, 0), kCableColor1}},
         [=](CPatch& p) { p.InternalCableConnect(kVoiceArea, feed); },
         [=](CPatchData& a, CUndoRedoPair& pair) { a.GetNewCableMolecules(pair, feed); }},
        {"disconnect an output",
         {{Out(1, 0), In(4, 0), kCableColor0}, {Out(1, 0), In(4, 1), kCableColor0}},
         [](CPatch& p) { p.InternalCableDisconnect(kVoiceArea, Out(1, 0)); },
         [](CPatchData& a, CUndoRedoPair& pair)
         { a.GetDisconnectCableNodeMolecules(pair, Out(1, 0)); }},
        {"break at the output",
         {{Out(1, 0), In(4, 0), kCableColor0}, {In(4, 0), In(4, 1), kCableColor0}},
         [](CPatch& p) { p.InternalCableBreak(kVoiceArea, Out(1, 0)); },
         [](CPatchData& a, CUndoRedoPair& pair) { a.GetBreakCableNodeMolecules(pair, Out(1, 0)); }},
        {"move onto an output",
         {{In(4, 0), In(4, 1), kCableColor6}},
         [](CPatch& p) { p.InternalCableMove(kVoiceArea, In(4, 0), Out(2, 0)); },
         [](CPatchData& a, CUndoRedoPair& pair)
         { a.GetMoveCableNodeMolecules(pair, In(4, 0), Out(2, 0)); }},
        {"delete a chain",
         {{Out(1, 0), In(4, 0), kCableColor0}, {In(4, 0), In(4, 1), kCableColor0}},
         [](CPatch& p) { p.InternalCableDelete(kVoiceArea, Out(1, 0)); },
         [](CPatchData& a, CUndoRedoPair& pair)
         { a.GetDeleteCableChainMolecules(pair, Out(1, 0)); }},
        {"recolour a chain",
         {{Out(1, 0), In(4, 0), kCableColor0}, {In(4, 0), In(4, 1), kCableColor0}},
         [](CPatch& p) { p.InternalRecolorCable(kVoiceArea, Out(1, 0), kCableColor4); },
         [](CPatchData& a, CUndoRedoPair& pair)
         { a.GetRecolorCableMolecules(pair, Out(1, 0), kCableColor4); }},
    };
}

// The allocations of making a pair and filling it as the edit does.
long FillAllocations(CPatchData& area, SMemoryCase const& c)
{
    const long start = NSFailingAllocation::gCount;
    {
        auto pair = std::make_unique<CUndoRedoPair>(false);
        c.fFill(area, *pair);
    }
    return NSFailingAllocation::gCount - start;
}

// A node of an area's cable forest as it hangs: its connector and colour,
// and the connector it hangs from (none for a base).
struct SHangingNode
{
    CConnector fNode;
    NSFile_V11::ECableColor fColour;
    bool fBase;
    CConnector fParent;
    friend bool operator==(SHangingNode const&, SHangingNode const&) = default;
};

// The forest's shape in tree order: equal only when every chain has the same
// base, the same nodes below the same parents, in the same order.
std::vector<SHangingNode> TreeShape(CPatchData const& area)
{
    std::vector<SHangingNode> shape;
    CCableTree const& tree = area.GetCableTree();
    for (CCableTree::CConstIterator it = tree.begin(); it != tree.end(); ++it)
        shape.push_back({it->GetSpec().fConnector, it->GetColor(), it.IsBase(),
                         it.IsBase() ? CConnector() : it.get_parent()->GetSpec().fConnector});
    return shape;
}

// A failed allocation either drops the edit whole (nothing sent, applied or
// recorded, the failure logged) or is absorbed where the edit can do without
// (a scratch module's panel without its picture), and the edit goes through
// whole. Never is half an edit sent, applied or recorded.
TEST_F(CableEditTest, RunningOutOfMemoryWhileAnEditIsBuiltLeavesPatchAndHistoryUnchanged)
{
    for (SMemoryCase const& c : MemoryCases())
    {
        SCOPED_TRACE(c.fName);
        Renew();
        Cables(kVoiceArea, c.fCables);
        Connect(CPatch::TSlot{0});
        const PatchSnapshot before(*fPatch);
        c.fEdit(*fPatch);
        const PatchSnapshot after(*fPatch);
        fPatch->Undo();
        fPatch->ClearEditedFlag();
        ASSERT_EQ(PatchSnapshot(*fPatch), before);
        const long allocations = FillAllocations(Area(kVoiceArea), c);
        ASSERT_GT(allocations, 3);
        // The fill's allocations follow the patch, which each failure leaves
        // as it was (checked below), and the shape of the chains' trees it
        // walks and copies, which an edit that went through and was undone
        // may leave otherwise: counted anew before a failure whenever the
        // shape is not the one last counted.
        std::vector<SHangingNode> countedShape = TreeShape(Area(kVoiceArea));
        long counted = allocations;
        auto bound = [&]
        {
            if (std::vector<SHangingNode> shape = TreeShape(Area(kVoiceArea));
                shape != countedShape)
            {
                countedShape = std::move(shape);
                counted = FillAllocations(Area(kVoiceArea), c);
            }
            return counted;
        };

        long dropped = 0;
        for (long n = 1; n <= bound(); ++n)
        {
            SCOPED_TRACE("failing allocation " + std::to_string(n));
            SlotRig().Forget();
            testing::internal::CaptureStderr();
            NSFailingAllocation::gFailed = false;
            NSVostrane::gDeferredAlertID = 0;
            NSFailingAllocation::gFailIn = n;
            c.fEdit(*fPatch);
            NSFailingAllocation::gFailIn = 0;
            const std::string log = testing::internal::GetCapturedStderr();
            ASSERT_TRUE(NSFailingAllocation::gFailed);
            if (fPatch->AnyUndo())
            {
                EXPECT_EQ(PatchSnapshot(*fPatch), after);
                EXPECT_EQ(UserBubblesSent(), 1u);
                EXPECT_EQ(NSVostrane::gDeferredAlertID, 0);
                fPatch->Undo();
                fPatch->ClearEditedFlag();
                continue;
            }
            ++dropped;
            EXPECT_NE(log.find("bad_alloc"), std::string::npos) << log;
            // The user hears of it from the next idle pass.
            EXPECT_EQ(NSVostrane::gDeferredAlertID, kGeneralErrorAlertID);
            EXPECT_EQ(PatchSnapshot(*fPatch), before);
            EXPECT_FALSE(fPatch->IsEdited());
            EXPECT_EQ(UserBubblesSent(), 0u);
        }
        // The count the failures ran to is the fill's still.
        EXPECT_EQ(FillAllocations(Area(kVoiceArea), c), bound());
        // The pair, its bubbles and molecules, the scratch copy's modules:
        // most allocations of an edit are ones it cannot do without.
        EXPECT_GT(dropped * 2, allocations);
    }
}

} // namespace
