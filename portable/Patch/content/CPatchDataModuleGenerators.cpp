// The content's generators of module edits: deleting a selection or the
// unused modules with their cables, replacing a module by another type of its
// group, and pasting copied values. The content itself never changes here;
// what needs the state after the edit is computed on a scratch clone, which
// goes when the generator returns.

#include "Vostrane/Core/support/CScopeExit.h"
#include "Vostrane/Core/support/FrameworkLog.h"
#include "messages/NSFile_V7/CCustomData.h"
#include "messages/patch/CMCableConnect.h"
#include "messages/patch/CMCableDelete.h"
#include "messages/patch/CMCableRecolor.h"
#include "messages/patch/CMCustomData.h"
#include "messages/patch/CMModuleDelete.h"
#include "messages/patch/CMModuleName.h"
#include "messages/patch/CMModuleNew.h"
#include "messages/patch/CMModuleParamDump.h"
#include "messages/patch/CMMorphChange.h"
#include "portable/Modules/CBuildModule.h"
#include "portable/Modules/CModule.h"
#include "portable/Modules/CModuleFactory.h"
#include "portable/Modules/CModuleReplacer.h"
#include "portable/Panel/CPanel.h"
#include "portable/Patch/content/CPatchData.h"
#include "portable/Patch/content/CPatchDataCableIterators.h"
#include "portable/Patch/content/CPatchParamSetting.h"
#include "portable/Patch/content/CUndoRedoPair.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/document/CPatchSelection.h"
#include "portable/Patch/maps/CMorphMap.h"
#include "portable/Utility/XPDontExist.h"
#include "portable/Utility/XPOutOfRange.h"
#include "portable/Utility/XPToMany.h"

#include <exception>
#include <memory>
#include <utility>
#include <vector>

using NSFile_V11::CCableSegmentSpec;
using NSFile_V11::CConnectorSpec;
using NSFile_V11::ECableColor;
using NSFile_V7::CConnector;
using NSVostrane::s8;
using NSVostrane::u8;

namespace
{

constexpr CMCableABC::EPartOfDump kPartOfDump = CMCableABC::kPartOfDump;

CConnectorSpec Spec(CConnector const& connector)
{
    return CConnectorSpec(connector);
}

CConnector ConnectorAt(CCableTree::CConstIterator node)
{
    return node->GetSpec().fConnector;
}

// The segment from a node that is no base to its parent, with the node's
// colour.
CCableSegmentSpec SegmentAt(CCableTree::CConstIterator node)
{
    return CCableSegmentSpec(ConnectorAt(node), ConnectorAt(node.get_parent()), node->GetColor());
}

// The nodes of one tree of a forest in tree order, its base excluded: each
// stands for the segment up to its parent.
std::vector<CCableTree::CConstIterator> SegmentNodes(CCableTree const& forest,
                                                     CCableTree::CConstIterator base)
{
    std::vector<CCableTree::CConstIterator> nodes;
    const CCableTree::CConstIterator stop = forest.next_tree(base);
    for (CCableTree::CConstIterator node = base; ++node != stop;)
        nodes.push_back(node);
    return nodes;
}

// A forest holding a copy of one tree of another forest.
std::unique_ptr<CCableTree> CopyOfTree(CCableTree::CConstIterator base)
{
    auto copy = std::make_unique<CCableTree>();
    copy->copy(base, copy->end());
    return copy;
}

void EraseIfPresent(CCableTree& forest, CConnector const& connector)
{
    const CCableTree::CIterator node = forest.find(Spec(connector));
    if (node != forest.end())
        forest.erase(node);
}

// The node has lost the connector above it: its parent in the reduced copy
// is not its parent in the whole forest (colours are not compared; two
// virtual bases stand for the same).
bool HasLostParent(CCableTree::CConstIterator reduced, CCableTree::CConstIterator whole)
{
    const bool reducedBase = reduced.IsBase();
    const bool wholeBase = whole.IsBase();
    if (reducedBase || wholeBase)
        return reducedBase != wholeBase;
    return !(reduced.get_parent()->GetSpec() == whole.get_parent()->GetSpec());
}

// Where a node of the reduced copy of a tree that lost its parent is joined
// again: the nearest connector above it that survives; for a base, the base
// of the next part of the copy, none after the last part.
bool FindNewParent(CCableTree const& reduced, CCableTree::CConstIterator node, CConnector& parent)
{
    if (!node.IsBase())
    {
        parent = ConnectorAt(node.get_parent());
        return true;
    }
    const CCableTree::CConstIterator next = reduced.next_tree(node);
    if (next == reduced.end())
        return false;
    parent = ConnectorAt(next);
    return true;
}

// The molecules of one cable step of a module edit; every one is part of a
// dump. The scratch copy changes as the redo molecule would.
class CCableSteps
{
public:
    CCableSteps(CUndoRedoPair& pair, NSFile_V7::EContext context, CPatchData& scratch)
        : fPair(pair), fContext(context), fScratch(scratch)
    {
    }

    // Redo deletes the cable, undo connects it again with its colour.
    void Delete(CCableSegmentSpec const& segment)
    {
        fPair.PushRedoMolecule(
            std::make_unique<CMCableDelete>(fContext, segment.fEndA, segment.fEndB, kPartOfDump));
        fScratch.DeleteCable(segment);
        fPair.PushUndoMolecule(std::make_unique<CMCableConnect>(
            fContext, segment.fEndA, segment.fEndB, segment.fColor, kPartOfDump));
    }

    // Redo connects a new cable from lower up to upper, undo deletes it.
    void Connect(CConnector const& lower, CConnector const& upper, ECableColor colour)
    {
        fPair.PushRedoMolecule(
            std::make_unique<CMCableConnect>(fContext, lower, upper, colour, kPartOfDump));
        fScratch.ConnectCable(CCableSegmentSpec(lower, upper, colour));
        fPair.PushUndoMolecule(
            std::make_unique<CMCableDelete>(fContext, lower, upper, kPartOfDump));
    }

private:
    CUndoRedoPair& fPair;
    NSFile_V7::EContext fContext;
    CPatchData& fScratch;
};

// A selection of one area's panels made for one generator. The panels it
// marks as selected that were not shown selected before are shown
// unselected again when it goes, whatever way the generator ends; the
// patch's own selection is not touched.
class CScratchSelection
{
public:
    CScratchSelection() = default;
    CScratchSelection(CScratchSelection const&) = delete;
    CScratchSelection& operator=(CScratchSelection const&) = delete;
    ~CScratchSelection()
    {
        for (CPanel* panel : fMarked)
            fSelection.RemoveFromSelection(panel->GetID());
    }

    void Add(CPanel* panel)
    {
        if (!panel->IsSelected())
            fMarked.push_back(panel);
        fSelection.AddToSelection(panel);
    }
    CPatchSelection const& Get() const { return fSelection; }
    bool IsEmpty() const { return fSelection.IsEmpty(); }

private:
    CPatchSelection fSelection;
    std::vector<CPanel*> fMarked;
};

// A module that counts as unused in the scratch copy: one with outputs when
// none of them has a cable; one without outputs but with inputs when none of
// its inputs is fed from an output. Types kept when unused never count.
bool IsUnused(CPatchData const& scratch, CModule const& module)
{
    if (module.GetBuilder().KeepWhenUnused())
        return false;
    const u8 id = module.GetModuleID();
    if (module.GetNoOfOutputs() > 0)
    {
        for (u8 n = 0; n < module.GetNoOfOutputs(); ++n)
            if (scratch.IsInTree(CConnectorSpec(id, n, true, NSFile_V11::kCableColor0)))
                return false;
        return true;
    }
    if (module.GetNoOfInputs() == 0)
        return false;
    for (u8 n = 0; n < module.GetNoOfInputs(); ++n)
        if (scratch.HasSignal(CConnectorSpec(id, n, false, NSFile_V11::kCableColor0)))
            return false;
    return true;
}

// A variation holds at most this many morphed parameters.
constexpr int kMaxMorphedParams = 25;

// Module ids of an area stay below this.
constexpr u8 kFirstInvalidId = 128;
// A default name is the type's name and a number, held to this length.
constexpr std::size_t kMaxDefaultNameLength = 15;

// The connector of the old module as the new module's (with its id), when
// the replacer maps it.
bool MapToNew(CModuleReplacer const& replacer, CConnector const& old, u8 newId, CConnector& mapped)
{
    if (!replacer.MapConnector(old, &mapped))
        return false;
    mapped.fModuleId = newId;
    return true;
}

} // namespace

void CPatchData::GetDeleteSelectionMolecules(CUndoRedoPair& pair, CPatchSelection const& selection,
                                             CPatchParamSetting const& variations) const
{
    NSVostrane::CScopeExit clearOnFailure([&pair] { pair.Clear(); });
    const std::unique_ptr<CPatchData> scratch = Clone();
    GenerateDeleteSelectionMolecules(pair, selection, true, variations, scratch.get());
    scratch->GenerateBandwidthChangeMolecules(pair);
    clearOnFailure.Dismiss();
}

void CPatchData::GenerateDeleteSelectionMolecules(CUndoRedoPair& pair,
                                                  CPatchSelection const& selection, bool rejoin,
                                                  CPatchParamSetting const& variations,
                                                  CPatchData* scratch) const
{
    NSVostrane::CScopeExit clearOnFailure([&pair] { pair.Clear(); });
    CCableSteps steps(pair, fContext, *scratch);
    for (CCableTree::CConstIterator base = fCables.begin(); base != fCables.end();
         base = fCables.next_tree(base))
    {
        const std::unique_ptr<CCableTree> reduced = CopyOfTree(base);
        const CConnectorSpec chainId = GetCableChainID(base->GetSpec());
        const bool lostFeed =
            chainId.fConnector.fIsOutput && selection.IsModulePresent(chainId.fConnector.fModuleId);
        if (lostFeed)
            GetRecolorCableMolecules(pair, chainId.fConnector, NSFile_V11::kCableColor6);

        for (CCableTree::CConstIterator node : SegmentNodes(fCables, base))
        {
            const CCableSegmentSpec segment = SegmentAt(node);
            CConnector outside;
            CConnector inside;
            if (selection.IsInsideSegment(segment))
            {
                steps.Delete(segment);
                EraseIfPresent(*reduced, segment.fEndA);
                EraseIfPresent(*reduced, segment.fEndB);
            }
            else if (selection.IsBorderSegment(segment, outside, inside))
            {
                steps.Delete(segment);
                EraseIfPresent(*reduced, inside);
            }
        }

        if (!rejoin)
            continue;
        for (CCableTree::CConstIterator node = reduced->begin(); node != reduced->end(); ++node)
        {
            const CCableTree::CConstIterator whole = fCables.find(node->GetSpec());
            CConnector parent;
            if (!HasLostParent(node, whole) || !FindNewParent(*reduced, node, parent))
                continue;
            steps.Connect(ConnectorAt(node), parent,
                          lostFeed ? NSFile_V11::kCableColor6 : node->GetColor());
        }
    }
    selection.GetDeleteModuleMolecule(pair, variations, scratch);
    clearOnFailure.Dismiss();
}

void CPatchData::GetDeleteUnusedModulesMolecules(CUndoRedoPair& pair, CPatch const& patch) const
{
    try
    {
        CScratchSelection selection;
        const std::unique_ptr<CPatchData> scratch = Clone();
        for (bool removed = true; removed;)
        {
            removed = false;
            // The modules with outputs first, then those without.
            for (bool withOutputs : {true, false})
            {
                for (auto it = scratch->begin(); it != scratch->end();)
                {
                    CModule const& module = **it;
                    const u8 id = module.GetModuleID();
                    CPanel* panel = GetModule(id)->GetPanel();
                    if ((module.GetNoOfOutputs() > 0) != withOutputs || panel == nullptr ||
                        !IsUnused(*scratch, module))
                    {
                        ++it;
                        continue;
                    }
                    selection.Add(panel);
                    RemoveModuleCablesFromPatchData(*scratch, id);
                    scratch->RemoveModule(id);
                    removed = true;
                    // The scan goes on from the list's second module.
                    it = scratch->begin();
                    if (it != scratch->end())
                        ++it;
                }
            }
        }
        if (selection.IsEmpty())
            return;
        for (CPanel const* panel : selection.Get().GetPanels())
        {
            patch.GetKnobMapDeleteModuleMolecules(panel->GetContext(), panel->GetID(), &pair);
            patch.GetCtrlMapDeleteModuleMolecules(panel->GetContext(), panel->GetID(), &pair);
            patch.GetMorphMapDeleteModuleMolecules(panel->GetContext(), panel->GetID(), &pair);
        }
        GetDeleteSelectionMolecules(pair, selection.Get(), patch.GetParamSettings());
    }
    catch (...)
    {
        // The edit is dropped whole: with the pair empty it records nothing.
        pair.Clear();
        NSVostrane::LogException(std::current_exception());
    }
}

void CPatchData::RemoveModuleCablesFromPatchData(CPatchData& target, u8 id) const
{
    std::vector<CCableSegmentSpec> deleted;
    std::vector<CCableSegmentSpec> connected;
    CCableTree const& forest = target.GetCableTree();
    for (CCableTree::CConstIterator base = forest.begin(); base != forest.end();
         base = forest.next_tree(base))
    {
        const std::unique_ptr<CCableTree> reduced = CopyOfTree(base);
        for (CCableTree::CConstIterator node : SegmentNodes(forest, base))
        {
            const CCableSegmentSpec segment = SegmentAt(node);
            const bool a = segment.fEndA.fModuleId == id;
            const bool b = segment.fEndB.fModuleId == id;
            if (!a && !b)
                continue;
            if (a)
                EraseIfPresent(*reduced, segment.fEndA);
            if (b)
                EraseIfPresent(*reduced, segment.fEndB);
            deleted.push_back(segment);
        }
        for (CCableTree::CConstIterator node = reduced->begin(); node != reduced->end(); ++node)
        {
            const CCableTree::CConstIterator whole = forest.find(node->GetSpec());
            CConnector parent;
            if (HasLostParent(node, whole) && FindNewParent(*reduced, node, parent))
                connected.emplace_back(ConnectorAt(node), parent, node->GetColor());
        }
    }
    for (CCableSegmentSpec const& segment : deleted)
        target.DeleteCable(segment);
    for (CCableSegmentSpec const& segment : connected)
        target.ConnectCable(segment);
}

u8 CPatchData::GetReplaceModuleMolecules(CUndoRedoPair& pair, u8 id, u8 newType,
                                         CModuleReplacer const& replacer,
                                         CPatchParamSetting const& variations) const
{
    NSVostrane::CScopeExit clearOnFailure([&pair] { pair.Clear(); });
    CModule const& old = ModuleOrThrow(id);
    const std::unique_ptr<CPatchData> scratch = Clone();
    {
        CScratchSelection selection;
        if (old.GetPanel() == nullptr)
            throw XPDontExist(XPDontExist::kModule);
        selection.Add(old.GetPanel());
        GenerateDeleteSelectionMolecules(pair, selection.Get(), false, variations, scratch.get());
    }

    std::unique_ptr<CModule> made = CModuleFactory::gFactory->CreateModuleFromType(newType);
    if (made == nullptr)
        throw XPDontExist(XPDontExist::kModule);
    // The old module still counts, so the new id differs from its id.
    const u8 newId = GetUniqueID(1);
    if (newId >= kFirstInvalidId)
        throw XPToMany(XPToMany::kModules);
    made->SetQuantPos(old.GetColumn(), old.GetRow());
    made->SetContext(old.GetContext());
    made->SetColor(old.GetColor());
    made->SetModuleID(newId);
    CModule& module = scratch->push_back(std::move(made));

    // A name that does not begin with the old type's name is the user's.
    std::string const& oldTypeName = old.GetBuilder().GetName();
    if (old.GetName().compare(0, oldTypeName.size(), oldTypeName) != 0)
    {
        module.SetName(old.GetName());
    }
    else
    {
        std::string const& typeName = module.GetBuilder().GetName();
        module.SetName((typeName + std::to_string(GetFreeNameIndex(typeName)))
                           .substr(0, kMaxDefaultNameLength));
    }

    // Values carry over where the new parameter has the same range.
    for (u8 p = 0; p < old.GetNoOfParams(); ++p)
    {
        u8 mapped = 0;
        if (!replacer.MapSrcParam(p, &mapped) || old.GetMaxParam(p) != module.GetMaxParam(mapped))
            continue;
        for (u8 v = 0; v < CModule::kNoOfVariations; ++v)
            module.SetParamValue(mapped, v, old.GetParamValue(p, v));
    }

    // The modules in the new module's way move down; the old module, whose
    // id it holds meanwhile, is none of them.
    {
        CPatchData incoming(kSharesModules, NSFile_V7::kVoiceArea);
        module.SetModuleID(id);
        incoming.push_back(module);
        const auto restoreId =
            NSVostrane::CScopeExit([&module, newId] { module.SetModuleID(newId); });
        GetMakeRoomForMolecules(pair, incoming);
    }

    NSFile_V7::CCustomData data;
    module.GetCustomData(data);
    pair.PushRedoMolecule(std::make_unique<CMModuleNew>(module));
    pair.PushRedoMolecule(std::make_unique<CMModuleName>(fContext, newId, module.GetName()));
    pair.PushRedoMolecule(std::make_unique<CMCustomData>(fContext, newId, data));
    pair.PushRedoMolecule(std::make_unique<CMModuleParamDump>(variations, module));
    pair.PushUndoMolecule(std::make_unique<CMModuleDelete>(fContext, newId));

    CCableSteps steps(pair, fContext, *scratch);
    // The cables that led from the old module upwards.
    for (CCableTree::CConstIterator base = fCables.begin(); base != fCables.end();
         base = fCables.next_tree(base))
    {
        for (CCableTree::CConstIterator node : SegmentNodes(fCables, base))
        {
            const CCableSegmentSpec segment = SegmentAt(node);
            CConnector const& lower = segment.fEndA;
            CConnector const& upper = segment.fEndB;
            if (lower.fModuleId != id)
                continue;
            CConnector newLower;
            if (MapToNew(replacer, lower, newId, newLower))
            {
                CConnector newUpper = upper;
                bool found = upper.fModuleId != id || MapToNew(replacer, upper, newId, newUpper);
                if (!found)
                {
                    const CConnector chainId = GetCableChainID(Spec(upper)).fConnector;
                    newUpper = chainId;
                    found = !(chainId == upper) && (chainId.fModuleId != id ||
                                                    MapToNew(replacer, chainId, newId, newUpper));
                }
                if (found)
                    steps.Connect(newLower, newUpper, segment.fColor);
                continue;
            }
            // Without a counterpart, the cables below the connector are
            // joined to its upper end; one up to another connector of the
            // old module has nowhere to go and is dropped, so that a
            // module patched to itself can be replaced.
            if (upper.fModuleId == id)
                continue;
            for (CConnectedCablesIterator it(*this, id); !it.IsAtEnd(); ++it)
            {
                CConnector first;
                CConnector second;
                it.Get(first, second);
                if (first == lower && second.fModuleId != id)
                    steps.Connect(second, upper, segment.fColor);
            }
        }
    }

    // The cables that led from other modules up to the old module.
    for (CCableTree::CConstIterator base = fCables.begin(); base != fCables.end();
         base = fCables.next_tree(base))
    {
        for (CCableTree::CConstIterator node : SegmentNodes(fCables, base))
        {
            const CCableSegmentSpec segment = SegmentAt(node);
            CConnector const& lower = segment.fEndA;
            CConnector newUpper;
            if (segment.fEndB.fModuleId != id || lower.fModuleId == id ||
                !MapToNew(replacer, segment.fEndB, newId, newUpper))
                continue;
            ECableColor colour = segment.fColor;
            if (newUpper.fIsOutput)
            {
                CPanel const* panel = module.GetPanel();
                if (panel == nullptr || panel->GetHole(Spec(newUpper)) == nullptr)
                    throw XPDontExist(XPDontExist::kConnector);
                colour = MapConnectorColorToCableColor(static_cast<EConnectorColor>(
                    panel->GetHoleColor(Spec(newUpper), NSFile_V11::kControlRate)));
                for (CCableTree::CPartialTreeIterator below(fCables, Spec(lower)); !below.IsAtEnd();
                     ++below)
                {
                    const CCableSegmentSpec recoloured = *below;
                    pair.PushRedoMolecule(std::make_unique<CMCableRecolor>(
                        fContext, recoloured.fEndA, recoloured.fEndB, colour));
                    pair.PushUndoMolecule(std::make_unique<CMCableRecolor>(
                        fContext, recoloured.fEndA, recoloured.fEndB, recoloured.fColor));
                }
            }
            steps.Connect(lower, newUpper, colour);
        }
    }

    scratch->GenerateBandwidthChangeMolecules(pair);
    clearOnFailure.Dismiss();
    return newId;
}

void CPatchData::GetCopyParamsMolecules(CUndoRedoPair& pair, CPatch const& patch,
                                        u8 sourceVariation) const
{
    NSVostrane::CScopeExit clearOnFailure([&pair] { pair.Clear(); });
    // The copied modules hold ten variations only.
    if (!CPatchParamSetting::IsValidParamSetting(sourceVariation))
        throw XPOutOfRange(XPOutOfRange::kParamValue);
    CPatchSelection const& selection = patch.GetSelection();
    if (selection.IsEmpty())
    {
        clearOnFailure.Dismiss();
        return;
    }
    // The panels share one canvas and so one context; without a window they
    // have no canvas to ask.
    const NSFile_V7::EContext context = selection.GetPanels().front()->GetContext();
    CPatchData const& area = patch.GetPatchData(context);
    const u8 focused = patch.GetFocusedParamSetting();
    int count = static_cast<int>(patch.GetMorphMap().GetNumberOfMorphedParams(focused));
    auto redo = std::make_unique<CMModuleParamDump>(context);
    auto undo = std::make_unique<CMModuleParamDump>(context);
    redo->AddParamSetting(focused);
    undo->AddParamSetting(focused);
    auto morph = [&](bool forward, u8 id, u8 p, u8 group, s8 amount)
    {
        auto molecule = std::make_unique<CMMorphChange>(
            focused, context, id, p, CMMorphChange::TMorphGroup(group), amount, false);
        if (forward)
            pair.PushRedoMolecule(std::move(molecule));
        else
            pair.PushUndoMolecule(std::move(molecule));
    };

    bool pasted = false;
    for (CModule const* copied : fModules)
    {
        CModule const* target = nullptr;
        for (CPanel const* panel : selection.GetPanels())
        {
            CModule const* candidate = area.GetModule(panel->GetID());
            if (candidate != nullptr && candidate->GetType() == copied->GetType() &&
                !redo->DoesModuleExist(panel->GetID()))
            {
                target = candidate;
                break;
            }
        }
        if (target == nullptr)
            continue;
        pasted = true;
        const u8 id = target->GetModuleID();
        redo->AddModule(id, copied->GetNoOfParams());
        undo->AddModule(id, copied->GetNoOfParams());
        const bool anyMorphed = target->GetNoOfMorphedParams(focused) != 0 ||
                                copied->GetNoOfMorphedParams(sourceVariation) != 0;
        for (u8 p = 0; p < copied->GetNoOfParams(); ++p)
        {
            redo->SetParamValue(id, focused, p, copied->GetParamValue(p, sourceVariation));
            undo->SetParamValue(id, focused, p, target->GetParamValue(p, focused));
            if (!anyMorphed)
                continue;
            bool added = false;
            bool removed = false;
            for (u8 g = 0; g < CModule::kNoOfMorphGroups; ++g)
            {
                const CModule::TMorphGroup group(g);
                const bool targetMorphed = target->IsParamMorphed(focused, group, p);
                const bool copiedMorphed = copied->IsParamMorphed(sourceVariation, group, p);
                const s8 targetAmount = target->GetMorphDelta(p, focused, group);
                const s8 copiedAmount = copied->GetMorphDelta(p, sourceVariation, group);
                if (targetMorphed && copiedMorphed)
                {
                    morph(true, id, p, g, copiedAmount);
                    morph(false, id, p, g, targetAmount);
                    added = true;
                    removed = true;
                }
                else if (copiedMorphed)
                {
                    if (count >= kMaxMorphedParams && !target->IsParamMorphed(focused, p))
                        continue;
                    morph(true, id, p, g, copiedAmount);
                    morph(false, id, p, g, 0);
                    added = true;
                }
                else if (targetMorphed)
                {
                    morph(true, id, p, g, 0);
                    morph(false, id, p, g, targetAmount);
                    removed = true;
                }
            }
            if (removed)
                --count;
            if (added)
                ++count;
        }
    }
    if (pasted)
    {
        pair.PushRedoMolecule(std::move(redo));
        pair.PushUndoMolecule(std::move(undo));
    }
    clearOnFailure.Dismiss();
}
