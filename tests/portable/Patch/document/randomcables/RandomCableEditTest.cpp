// Random cable edits on a twelve-module patch, with fixed seeds: connect,
// delete, break, move, disconnect and recolour on random connectors, chosen
// as the patch window and the connector menu offer them (two fed chains are
// never joined). Each edit is applied, undone and redone: the patch after
// the undo equals the one before, after the redo the one after. After every
// step the cable tree holds its invariants: every connector once and on a
// module of the area, no loop, every tree a chain of at least one cable, at
// most one output per chain and that at its base, one colour per branch of
// a chain (colour 6 throughout a chain without an output), and every
// module's bandwidth state settled.

#include "portable/Patch/content/CPatchDataCableIterators.h"
#include "tests/portable/Patch/content/cablegen/CCablePatchFixture.h"
#include "tests/support/PatchSnapshot.h"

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
using namespace NSCableTest;
using NSFile_V11::CConnectorSpec;

// Types without part selectors, of all connector kinds: oscillator, LFO,
// noise, two amplifiers, mixer, pan, constant (dynamic), output module,
// inverter (logic), envelope, comparator (dynamic).
constexpr u8 kTypes[] = {97, 26, 31, 81, 81, 66, 47, 43, 3, 5, 20, 59};
constexpr unsigned kStepsPerSeed = 150;

enum class EEdit
{
    kConnect,
    kDelete,
    kBreak,
    kMove,
    kDisconnect,
    kRecolor
};
// Connecting comes more often, so that chains grow.
constexpr EEdit kEdits[] = {EEdit::kConnect,    EEdit::kConnect, EEdit::kConnect, EEdit::kConnect,
                            EEdit::kDelete,     EEdit::kBreak,   EEdit::kMove,    EEdit::kMove,
                            EEdit::kDisconnect, EEdit::kRecolor};

class RandomCableEditTest : public CCablePatchFixture
{
protected:
    void SetUp() override
    {
        CCablePatchFixture::SetUp();
        for (u8 i = 0; i < std::size(kTypes); ++i)
            NewModule(kVoiceArea, kTypes[i], static_cast<u8>(i + 1));
        for (CModule const* module : Area(kVoiceArea))
        {
            for (u8 n = 0; n < module->GetNoOfInputs(); ++n)
                fConnectors.push_back(In(module->GetModuleID(), n));
            for (u8 n = 0; n < module->GetNoOfOutputs(); ++n)
                fConnectors.push_back(Out(module->GetModuleID(), n));
        }
    }

    CConnectorSpec Chain(CConnector const& c)
    {
        return Area(kVoiceArea).GetCableChainID(CConnectorSpec(c));
    }
    bool InTree(CConnector const& c) { return Area(kVoiceArea).IsInTree(CConnectorSpec(c)); }
    bool Fed(CConnector const& c) { return Area(kVoiceArea).HasSignal(CConnectorSpec(c)); }

    // One random edit as the user interface offers it, applied; its
    // description, or none when nothing is on offer.
    std::string ApplyRandomEdit(std::mt19937& random)
    {
        const EEdit edit = kEdits[random() % std::size(kEdits)];
        std::vector<CConnector> cabled;
        for (CConnector const& c : fConnectors)
        {
            // Breaking a chain without an output changes nothing: not
            // chosen here, where every edit must change the patch.
            const bool offered = InTree(c) &&
                                 (edit != EEdit::kBreak ||
                                  (!Area(kVoiceArea).IsLeafNode(CConnectorSpec(c)) && Fed(c))) &&
                                 (edit != EEdit::kRecolor || Fed(c));
            if (offered)
                cabled.push_back(c);
        }
        switch (edit)
        {
        case EEdit::kConnect:
        {
            std::vector<std::pair<CConnector, CConnector>> pairs;
            for (CConnector const& s : fConnectors)
                for (CConnector const& t : fConnectors)
                    if (!(Chain(s) == Chain(t)) && !(Fed(s) && Fed(t)))
                        pairs.emplace_back(s, t);
            if (pairs.empty())
                return {};
            auto const [s, t] = pairs[random() % pairs.size()];
            fPatch->InternalCableConnect(
                kVoiceArea, NSFile_V11::CCableSegmentSpec(s, t, NSFile_V11::kCableColor0));
            return "connect " + Name(s) + " " + Name(t);
        }
        case EEdit::kMove:
        {
            std::vector<std::pair<CConnector, CConnector>> pairs;
            for (CConnector const& s : cabled)
                for (CConnector const& t : fConnectors)
                    if (!(Chain(s) == Chain(t)) && (s.fIsOutput || !Fed(s) || !Fed(t)))
                        pairs.emplace_back(s, t);
            if (pairs.empty())
                return {};
            auto const [s, t] = pairs[random() % pairs.size()];
            fPatch->InternalCableMove(kVoiceArea, s, t);
            return "move " + Name(s) + " " + Name(t);
        }
        case EEdit::kDelete:
        case EEdit::kBreak:
        case EEdit::kDisconnect:
        case EEdit::kRecolor:
            break;
        }
        if (cabled.empty())
            return {};
        const CConnector c = cabled[random() % cabled.size()];
        switch (edit)
        {
        case EEdit::kDelete:
            fPatch->InternalCableDelete(kVoiceArea, c);
            return "delete " + Name(c);
        case EEdit::kBreak:
            fPatch->InternalCableBreak(kVoiceArea, c);
            return "break " + Name(c);
        case EEdit::kDisconnect:
            fPatch->InternalCableDisconnect(kVoiceArea, c);
            return "disconnect " + Name(c);
        case EEdit::kRecolor:
        {
            // One of the five colours 0 to 5 that the branch does not have.
            CCableTree::CConstIterator node =
                std::as_const(Area(kVoiceArea)).GetCableTree().find(CConnectorSpec(c));
            if (node.IsBase())
                node.child();
            const auto colour =
                static_cast<NSFile_V11::ECableColor>((node->GetColor() + 1 + random() % 5) % 6);
            fPatch->InternalRecolorCable(kVoiceArea, c, colour);
            return "recolour " + Name(c) + " " + std::to_string(colour);
        }
        case EEdit::kConnect:
        case EEdit::kMove:
            break;
        }
        return {};
    }

    // The broken invariants of the voice area's cable tree, one line each.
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
        for (CCableTree::CConstIterator base = tree.begin(); base != tree.end();
             base = tree.next_tree(base))
        {
            const std::string chain = "chain of " + Name(base->GetSpec().fConnector);
            if (base.IsLeaf())
                broken.push_back(chain + " without a cable");
            unsigned outputs = 0;
            for (CCableTree::CConstIterator it = base; it != tree.next_tree(base); ++it)
                outputs += it->GetSpec().fConnector.fIsOutput ? 1 : 0;
            const bool fed = base->GetSpec().fConnector.fIsOutput;
            if (outputs > (fed ? 1u : 0u))
                broken.push_back(chain + ": an output below its base");
            if (base.IsLeaf())
                continue;
            for (CCableTree::CConstIterator branch = base.get_child(); branch != base;
                 branch = branch.get_sibling())
            {
                const NSFile_V11::ECableColor colour =
                    fed ? branch->GetColor() : NSFile_V11::kCableColor6;
                for (CCableTree::CConstIterator it = branch; it != tree.next_tree(branch); ++it)
                    if (it->GetColor() != colour)
                        broken.push_back(chain + ": " + Name(it->GetSpec().fConnector) +
                                         " colour " + std::to_string(it->GetColor()));
            }
        }
        CUndoRedoPair settle(false);
        area.Clone()->GenerateBandwidthChangeMolecules(settle);
        if (settle.GetRedoSize() != 0)
            broken.push_back("bandwidth states not settled");
        return broken;
    }

    std::vector<CConnector> fConnectors;
};

TEST_F(RandomCableEditTest, EveryEditUndoesAndRedoesExactlyAndKeepsTheTreeSound)
{
    for (std::uint32_t seed : {1u, 7u, 1234u, 99991u})
    {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 random(seed);
        unsigned edits = 0;
        for (unsigned step = 0; step < kStepsPerSeed; ++step)
        {
            const PatchSnapshot before(*fPatch);
            const std::string edit = ApplyRandomEdit(random);
            if (edit.empty())
                continue;
            SCOPED_TRACE("step " + std::to_string(step) + ": " + edit);
            ++edits;
            const PatchSnapshot after(*fPatch);
            ASSERT_NE(after, before);
            ASSERT_EQ(BrokenInvariants(), std::vector<std::string>{});

            fPatch->Undo();
            ASSERT_EQ(PatchSnapshot(*fPatch), before);
            ASSERT_EQ(BrokenInvariants(), std::vector<std::string>{});
            fPatch->Redo();
            ASSERT_EQ(PatchSnapshot(*fPatch), after);
            ASSERT_FALSE(fPatch->AnyRedo());
        }
        EXPECT_GT(edits, kStepsPerSeed / 2);
        // The next seed starts from a patch without cables.
        NewPatch();
        for (u8 i = 0; i < std::size(kTypes); ++i)
            NewModule(kVoiceArea, kTypes[i], static_cast<u8>(i + 1));
    }
}

} // namespace
