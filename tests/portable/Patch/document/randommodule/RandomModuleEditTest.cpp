// Random module edits with fixed seeds on a twenty-module patch with cables,
// knobs (on parameters and LEDs), global knobs, controllers and morphs:
// deleting random selections, deleting the unused modules, replacing a
// random module by a random other type of its group, recolouring random
// selections. Each edit is applied, undone and redone: the patch (and its
// performance's global knobs) after the undo equals the one before, after
// the redo the one after. After every step each cable lies on connectors of
// the area's modules, once, without a loop, and every module's bandwidth
// state is settled.

#include "messages/performance/CMGlobalKnobAssign.h"
#include "portable/Modules/CBuildModule.h"
#include "portable/Modules/CReplaceDataBase.h"
#include "portable/Patch/maps/CPerfKnobMap.h"
#include "portable/Utility/XDrovakBase.h"
#include "portable/Utility/XPatchError.h"
#include "tests/portable/Patch/content/deletegen/CModuleEditFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace
{
using namespace NSModuleEditTest;
using NSFile_V11::CBarbTargetSpec;
using TKnob = NSFile_V11::TKnob;
using TMorphGroup = CMMorphChange::TMorphGroup;

// Members of replacement groups without part selectors, of all connector
// kinds: shapers, oscillators, LFOs (with an LED), mixers (dynamic), output
// modules, envelopes, level modules, filters, a controller send (kept when
// unused) and a noise.
constexpr u8 kTypes[] = {61, 62, 82, 97, 7,  26, 190, 40, 19,  66,
                         3,  4,  20, 84, 43, 81, 92,  51, 141, 31};
constexpr unsigned kStepsPerSeed = 40;
constexpr u8 kCtrls[] = {20, 21, 22, 23, 24, 25, 26, 27};
// Module colours run from 0 to 24.
constexpr unsigned kColours = 25;

enum class EEdit
{
    kDelete,
    kDeleteUnused,
    kReplace,
    kRecolor
};
constexpr EEdit kEdits[] = {EEdit::kDelete, EEdit::kReplace, EEdit::kReplace, EEdit::kRecolor,
                            EEdit::kDeleteUnused};

class RandomModuleEditTest : public CModuleEditFixture
{
protected:
    void SetUp() override
    {
        CModuleEditFixture::SetUp();
        CReplaceDataBase::Create();
    }

    void TearDown() override
    {
        CReplaceDataBase::Destroy();
        CModuleEditFixture::TearDown();
    }

    // A new connected patch of the twenty types with random cables (made by
    // cable edits, so colours and bandwidth states are as the editor makes
    // them) and random assignments.
    void Populate(std::mt19937& random)
    {
        NewPatch();
        for (u8 i = 0; i < std::size(kTypes); ++i)
            NewModule(kVoiceArea, kTypes[i], u8(i + 1));
        // The performance stays bound to the synth from one seed to the next.
        Connect(CPatch::TSlot{0});
        fPerformance.GetKnobMap().ClearMap();
        for (unsigned n = 0; n < 30; ++n)
            ConnectRandomly(random);
        for (unsigned n = 0; n < 25; ++n)
            AssignRandomly(random);
        fPatch->ClearSelection();
    }

    std::vector<CModule*> Modules()
    {
        std::vector<CModule*> modules;
        for (CModule* module : Area(kVoiceArea))
            modules.push_back(module);
        return modules;
    }

    template <class T> static T const& Pick(std::mt19937& random, std::vector<T> const& items)
    {
        return items[random() % items.size()];
    }

    void ConnectRandomly(std::mt19937& random)
    {
        std::vector<CConnector> connectors;
        for (CModule const* m : Modules())
        {
            for (u8 n = 0; n < m->GetNoOfInputs(); ++n)
                connectors.push_back(In(m->GetModuleID(), n));
            for (u8 n = 0; n < m->GetNoOfOutputs(); ++n)
                connectors.push_back(Out(m->GetModuleID(), n));
        }
        const CConnector a = Pick(random, connectors);
        const CConnector b = Pick(random, connectors);
        CPatchData const& area = Area(kVoiceArea);
        auto spec = [](CConnector const& c) { return NSFile_V11::CConnectorSpec(c); };
        if (area.GetCableChainID(spec(a)) == area.GetCableChainID(spec(b)) ||
            (area.HasSignal(spec(a)) && area.HasSignal(spec(b))))
            return;
        fPatch->InternalCableConnect(kVoiceArea,
                                     NSFile_V11::CCableSegmentSpec(a, b, NSFile_V11::kCableColor0));
    }

    // One knob, LED knob, global knob, controller or morph on a random
    // module; the patch refuses what is taken already.
    void AssignRandomly(std::mt19937& random)
    {
        CModule const& m = *Pick(random, Modules());
        const u8 id = m.GetModuleID();
        if (m.GetNoOfParams() == 0)
            return;
        const u8 p = u8(random() % m.GetNoOfParams());
        const TKnob knob(u8(random() % 120));
        try
        {
            switch (random() % 5)
            {
            case 0:
                Apply(std::make_unique<CMKnobAssign>(kVoiceArea, id, NSFile_V11::kAssignParameter,
                                                     p, knob));
                break;
            case 1:
                if (m.GetBuilder().GetLedCount() > 0)
                    Apply(std::make_unique<CMKnobAssign>(kVoiceArea, id, NSFile_V11::kAssignLED, 0,
                                                         knob));
                break;
            case 2:
                Apply(std::make_unique<CMGlobalKnobAssign>(
                    CBarbTargetSpec(CBarbTargetSpec::TSlot(0), kVoiceArea, id, p,
                                    NSFile_V11::kAssignParameter),
                    knob));
                break;
            case 3:
                Apply(std::make_unique<CMCtrlAssign>(kVoiceArea, id, p,
                                                     kCtrls[random() % std::size(kCtrls)]));
                break;
            default:
                Apply(std::make_unique<CMMorphChange>(u8(random() % 10), kVoiceArea, id, p,
                                                      TMorphGroup(u8(random() % 8)),
                                                      char(1 + random() % 40), false));
                break;
            }
        }
        catch (XDrovakBase const&)
        {
            // A knob, controller or target taken already, or a variation
            // full of morphs: the patch refused the assignment, as wanted.
        }
    }

    void SelectRandomly(std::mt19937& random)
    {
        fPatch->ClearSelection();
        const unsigned count = 1 + random() % 3;
        for (unsigned n = 0; n < count; ++n)
            fPatch->AddToSelection(Pick(random, Modules())->GetPanel());
    }

    // One random edit; its description.
    std::string ApplyRandomEdit(std::mt19937& random)
    {
        switch (kEdits[random() % std::size(kEdits)])
        {
        case EEdit::kDelete:
            SelectRandomly(random);
            fPatch->InternalDeleteSelection();
            return "delete " + Selected();
        case EEdit::kDeleteUnused:
            fPatch->InternalDeleteUnusedModules();
            return "delete unused";
        case EEdit::kRecolor:
        {
            SelectRandomly(random);
            const auto colour = static_cast<NSFile_V11::EModuleColor>(random() % kColours);
            fPatch->InternalRecolorSelection(colour);
            return "recolour " + Selected() + " to " + std::to_string(colour);
        }
        case EEdit::kReplace:
            break;
        }
        CModule const& m = *Pick(random, Modules());
        std::vector<u8> candidates;
        CReplaceDataBase::Get()->GetReplaceCandidates(m.GetType(), &candidates);
        std::vector<u8> others;
        for (u8 type : candidates)
            if (type != m.GetType() &&
                CModuleFactory::gFactory->GetModuleBuilder(type)->IsValidContext(kVoiceArea))
                others.push_back(type);
        if (others.empty())
            return "nothing to replace " + std::to_string(m.GetModuleID());
        const u8 type = Pick(random, others);
        const std::string text = "replace " + std::to_string(m.GetModuleID()) + " (type " +
                                 std::to_string(m.GetType()) + ") by type " + std::to_string(type);
        fPatch->InternalReplaceModule(kVoiceArea, m.GetType(), m.GetModuleID(), type);
        return text;
    }

    std::string Selected()
    {
        std::string ids;
        for (CPanel const* panel : fPatch->GetSelection().GetPanels())
            ids += std::to_string(panel->GetID()) + " ";
        return ids;
    }

    // The patch's facts and its performance's global knobs.
    std::vector<std::string> State()
    {
        std::vector<std::string> lines = Facts(*fPatch);
        for (auto const& [target, knob] : fPerformance.GetKnobMap())
            lines.push_back("global " + std::to_string(knob.fValue) + " m" +
                            std::to_string(target.fParamSpec.fModuleId) + " p" +
                            std::to_string(target.fParamSpec.fParamNumber) + " type " +
                            std::to_string(target.fAssignType));
        return lines;
    }

    std::vector<std::string> BrokenInvariants()
    {
        std::vector<std::string> broken;
        CPatchData const& area = Area(kVoiceArea);
        CCableTree const& tree = area.GetCableTree();
        const std::size_t size = tree.size();
        std::set<std::tuple<int, int, bool>> seen;
        for (CCableTree::CConstIterator it = tree.begin(); it != tree.end(); ++it)
        {
            const CConnector c = it->GetSpec().fConnector;
            if (!seen.emplace(c.fModuleId, c.fConnector, c.fIsOutput).second)
                broken.push_back(Name(c) + " twice");
            try
            {
                area.CheckConnectorAndThrow(c);
            }
            catch (XPatchError const&)
            {
                broken.push_back(Name(c) + " on no module");
            }
            std::size_t depth = 0;
            for (CCableTree::CConstIterator up = it; up != tree.end() && depth <= size; up.parent())
                ++depth;
            if (depth > size)
                broken.push_back(Name(c) + " in a loop");
        }
        CUndoRedoPair settle(false);
        area.Clone()->GenerateBandwidthChangeMolecules(settle);
        if (settle.GetRedoSize() != 0)
            broken.push_back("bandwidth states not settled");
        return broken;
    }
};

TEST_F(RandomModuleEditTest, EveryEditUndoesAndRedoesExactly)
{
    for (std::uint32_t seed : {3u, 17u, 2024u})
    {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 random(seed);
        Populate(random);
        unsigned edits = 0;
        for (unsigned step = 0; step < kStepsPerSeed; ++step)
        {
            // The patch runs low on modules: new ones come with assignments.
            for (u8 id = 1; Area(kVoiceArea).size() < 12; ++id)
                if (Module(kVoiceArea, id) == nullptr)
                    NewModule(kVoiceArea, kTypes[random() % std::size(kTypes)], id);
            if (step % 4 == 0)
                AssignRandomly(random);
            SlotRig().Forget();
            const auto before = State();
            const std::string edit = ApplyRandomEdit(random);
            SCOPED_TRACE("step " + std::to_string(step) + ": " + edit);
            // A recorded edit reached the instrument as one user edit.
            const std::size_t sent = SlotRig().Edits(CPatch::TSlot{0}).size();
            if (sent == 0)
            {
                ASSERT_EQ(State(), before);
                continue;
            }
            ASSERT_EQ(sent, 1u);
            ++edits;
            const auto after = State();
            ASSERT_EQ(BrokenInvariants(), std::vector<std::string>{});

            fPatch->Undo();
            ASSERT_EQ(State(), before);
            ASSERT_EQ(BrokenInvariants(), std::vector<std::string>{});
            fPatch->Redo();
            ASSERT_EQ(State(), after);
            ASSERT_FALSE(fPatch->AnyRedo());
        }
        EXPECT_GT(edits, kStepsPerSeed / 2);
    }
}

} // namespace
