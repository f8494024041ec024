// A patch built from random edits, each an undo/redo pair of module, cable,
// parameter or morph molecules, then undone to the start and redone to the
// end: after every step the patch equals the snapshot taken when the history
// last stood there. Fixed seeds; a failure names its seed and step. Bound to
// a slot of the simulated instrument through the real synth object, the
// patch sends each bubble it applies.

#include "messages/CBubble.h"
#include "messages/patch/CMCableConnect.h"
#include "messages/patch/CMCableDelete.h"
#include "messages/patch/CMModuleDelete.h"
#include "messages/patch/CMModuleDump.h"
#include "messages/patch/CMParamChange.h"
#include "portable/Patch/content/CPatchDataCableIterators.h"
#include "portable/Patch/content/CUndoRedoPair.h"
#include "portable/Patch/maps/CMorphMap.h"
#include "portable/Patch/performance/CPerformance.h"
#include "tests/portable/Patch/document/dumps/PatchTestFixture.h"
#include "tests/support/CSynthSlotRig.h"
#include "tests/support/PatchSnapshot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

using NSFile_V7::CConnector;
using NSFile_V7::CParamSpec;

namespace
{

using TGroup = NSFile_V11::CMorphMapData_11::TMorphGroup;

// Fewer steps than the history keeps, so that every one can be undone.
constexpr unsigned kSteps = 60;

class RandomUndoTest : public NSPatchTest::PatchTestFixture
{
protected:
    using TBytes = std::vector<std::uint8_t>;

    // The instrument goes before the patches and the editor.
    void TearDown() override
    {
        fSlotRig.reset();
        PatchTestFixture::TearDown();
    }

    unsigned Pick(unsigned n) { return n == 0 ? 0 : unsigned(fRandom() % n); }

    NSFile_V7::EContext PickArea()
    {
        return Pick(2) == 0 ? NSFile_V7::kFXArea : NSFile_V7::kVoiceArea;
    }

    // A module of the area, or none when it has none.
    CModule* PickModule(CPatch& patch, NSFile_V7::EContext context)
    {
        CPatchData& area = patch.GetPatchData(context);
        if (area.empty())
            return nullptr;
        auto it = area.begin();
        std::advance(it, Pick(unsigned(area.size())));
        return *it;
    }

    // A new module: a module dump of one entry; undo deletes it.
    bool AddModule(CPatch& patch, CUndoRedoPair& pair)
    {
        const NSFile_V7::EContext context = PickArea();
        CPatchData& area = patch.GetPatchData(context);
        const NSVostrane::u8 id = area.GetUniqueID(1);
        if (id >= 128 || area.size() >= 20)
            return false;
        CPatchData scratch(CPatchData::kOwnsModules, context);
        std::unique_ptr<CModule> module =
            fFactory->CreateModuleFromType(NSVostrane::u8(PlainType().type));
        module->SetModuleID(id);
        module->SetQuantPos(NSVostrane::u8(Pick(4)), NSVostrane::u8(Pick(60)));
        module->SetContext(context);
        scratch.push_back(std::move(module));
        pair.PushRedoMolecule(std::make_unique<CMModuleDump>(scratch));
        pair.PushUndoMolecule(std::make_unique<CMModuleDelete>(context, id));
        return true;
    }

    // A cable from an output to an input that has none yet.
    bool AddCable(CPatch& patch, CUndoRedoPair& pair)
    {
        const NSFile_V7::EContext context = PickArea();
        CModule* from = PickModule(patch, context);
        CModule* to = PickModule(patch, context);
        if (from == nullptr || to == nullptr || from->GetNoOfOutputs() == 0 ||
            to->GetNoOfInputs() == 0)
            return false;
        const CConnector out(from->GetModuleID(), NSVostrane::u8(Pick(from->GetNoOfOutputs())),
                             true);
        const CConnector in(to->GetModuleID(), NSVostrane::u8(Pick(to->GetNoOfInputs())), false);
        if (patch.GetPatchData(context).IsInTree(NSFile_V11::CConnectorSpec(in)))
            return false;
        const auto colour = static_cast<NSFile_V11::ECableColor>(Pick(7));
        pair.PushRedoMolecule(
            std::make_unique<CMCableConnect>(context, out, in, colour, CMCableABC::kSingleEdit));
        pair.PushUndoMolecule(
            std::make_unique<CMCableDelete>(context, out, in, CMCableABC::kSingleEdit));
        return true;
    }

    // A new value of one parameter in one variation; undo sets the old one.
    bool ChangeParameter(CPatch& patch, CUndoRedoPair& pair)
    {
        const NSFile_V7::EContext context = PickArea();
        CModule* module = PickModule(patch, context);
        if (module == nullptr || module->GetNoOfParams() == 0)
            return false;
        const auto p = NSVostrane::u8(Pick(module->GetNoOfParams()));
        const auto v = NSVostrane::u8(Pick(10));
        const auto value = NSVostrane::u8(Pick(module->GetMaxParam(p) + 1u));
        if (value != module->GetParamValue(p, v))
            ++fValuesChanged;
        pair.PushRedoMolecule(
            std::make_unique<CMParamChange>(context, module->GetModuleID(), p, value, v));
        pair.PushUndoMolecule(std::make_unique<CMParamChange>(context, module->GetModuleID(), p,
                                                              module->GetParamValue(p, v), v));
        return true;
    }

    // A morph through the morph map's own builder, one variation or all.
    bool Morph(CPatch& patch, CUndoRedoPair& pair)
    {
        const NSFile_V7::EContext context = PickArea();
        CModule* module = PickModule(patch, context);
        if (module == nullptr || module->GetNoOfParams() == 0)
            return false;
        const CParamSpec spec(context, module->GetModuleID(),
                              NSVostrane::u8(Pick(module->GetNoOfParams())));
        const auto variation = Pick(4) == 0 ? NSVostrane::u8(127) : NSVostrane::u8(Pick(10));
        const auto amount = std::int8_t(int(Pick(255)) - 127);
        patch.GetMorphMap().GetAssignMorphToParamMolecules(pair, spec, variation,
                                                           TGroup(NSVostrane::u8(Pick(8))),
                                                           amount == 0 ? 1 : amount, false);
        return true;
    }

    // One random edit, filed in the history; false when the pick fitted
    // nothing in the patch as it stands.
    bool Edit(CPatch& patch)
    {
        auto pair = std::make_unique<CUndoRedoPair>(false);
        bool made = false;
        switch (Pick(4))
        {
        case 0:
            made = AddModule(patch, *pair);
            break;
        case 1:
            made = AddCable(patch, *pair);
            break;
        case 2:
            made = ChangeParameter(patch, *pair);
            break;
        case 3:
            made = Morph(patch, *pair);
            break;
        }
        if (!made || pair->GetRedoBubble().fMolecules.empty())
            return false;
        fRedoSent.push_back(NSTestSupport::CSynthSlotRig::Data(pair->GetRedoBubble()));
        fUndoSent.push_back(NSTestSupport::CSynthSlotRig::Data(pair->GetUndoBubble()));
        patch.UndoUserBubbleOutput(std::move(pair));
        return true;
    }

    // Binds the patch to slot B of the instrument (connected at the first
    // call) through the test's performance; the instrument takes it whole.
    void Connect(CPatch& patch)
    {
        if (fSlotRig == nullptr)
            fSlotRig = std::make_unique<NSTestSupport::CSynthSlotRig>(fClock);
        fSlotRig->Bind(fPerformance, patch, kSlotB);
        ASSERT_TRUE(patch.IsConnected());
    }

    // What the instrument received since the last call: the data of each
    // edit, which must all be stamped with slot B; nothing in real time,
    // nothing else but the clean-up's requests.
    std::vector<TBytes> TakeSent()
    {
        std::vector<TBytes> sent;
        if (fSlotRig == nullptr)
            return sent;
        for (auto const& frame : fSlotRig->Received())
        {
            EXPECT_FALSE(frame.IsRealtime());
            if (NSTestSupport::CSynthSlotRig::IsCleanUp(frame))
                continue;
            EXPECT_EQ(frame.Slot(), kSlotB.fValue);
            sent.push_back(frame.fFrame.fData);
        }
        fSlotRig->Forget();
        return sent;
    }

    // Builds kSteps random edits, then undoes and redoes them all; a
    // connected patch sends every bubble it applies to the synth.
    void Retrace(std::uint32_t seed, bool connected)
    {
        fRandom.seed(seed);
        fValuesChanged = 0;
        fRedoSent.clear();
        fUndoSent.clear();
        TakeSent();
        CPatch& patch = NewPatch();
        if (connected)
            Connect(patch);
        std::vector<PatchSnapshot> steps{PatchSnapshot(patch)};
        while (steps.size() <= kSteps)
        {
            if (Edit(patch))
                steps.emplace_back(patch);
        }
        ASSERT_EQ(PatchSnapshot(patch), steps.back());
        // Every kind of edit took: the patch holds modules, cables and
        // morphs, and some parameter changes changed a value.
        for (char const* fact : {" module ", " cable ", "morph v"})
            EXPECT_GT(Facts(steps.back(), fact), Facts(steps.front(), fact)) << fact;
        EXPECT_GT(fValuesChanged, 0u);
        EXPECT_EQ(TakeSent(), connected ? fRedoSent : decltype(fRedoSent){});

        for (std::size_t step = kSteps; step > 0; --step)
        {
            ASSERT_TRUE(patch.AnyUndo()) << "step " << step;
            patch.Undo();
            ASSERT_EQ(PatchSnapshot(patch), steps[step - 1]) << "undo to step " << step - 1;
            if (connected)
            {
                ASSERT_EQ(TakeSent(), decltype(fUndoSent){fUndoSent[step - 1]})
                    << "undo to step " << step - 1;
            }
        }
        EXPECT_FALSE(patch.AnyUndo());
        for (std::size_t step = 1; step <= kSteps; ++step)
        {
            ASSERT_TRUE(patch.AnyRedo()) << "step " << step;
            patch.Redo();
            ASSERT_EQ(PatchSnapshot(patch), steps[step]) << "redo to step " << step;
            if (connected)
            {
                ASSERT_EQ(TakeSent(), decltype(fRedoSent){fRedoSent[step - 1]})
                    << "redo to step " << step;
            }
        }
        EXPECT_FALSE(patch.AnyRedo());
        EXPECT_TRUE(TakeSent().empty());
    }

    // The lines of the snapshot that name the fact.
    static std::size_t Facts(PatchSnapshot const& snapshot, char const* fact)
    {
        return std::size_t(std::count_if(snapshot.GetLines().begin(), snapshot.GetLines().end(),
                                         [&](std::string const& line)
                                         { return line.find(fact) != std::string::npos; }));
    }

    static constexpr CPatch::TSlot kSlotB{1};

    std::minstd_rand fRandom;
    unsigned fValuesChanged = 0;
    // The data each step's redo and undo bubble sends, in step order.
    std::vector<TBytes> fRedoSent;
    std::vector<TBytes> fUndoSent;
    CPerformance fPerformance;
    std::unique_ptr<NSTestSupport::CSynthSlotRig> fSlotRig;
};

TEST_F(RandomUndoTest, UndoAndRedoRetraceEveryStep)
{
    for (std::uint32_t seed : {1u, 29u, 4242u})
    {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Retrace(seed, false);
    }
}

// Bound to a synth slot, every edit, undo and redo goes to the synth as one
// user bubble of the pair's molecules, stamped with the slot, and the patch
// applies the same bubble: the model retraces its steps as a local one does.
TEST_F(RandomUndoTest, AConnectedPatchSendsEveryStepAndRetracesItLocally)
{
    for (std::uint32_t seed : {7u, 1234u})
    {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Retrace(seed, true);
    }
}

} // namespace
