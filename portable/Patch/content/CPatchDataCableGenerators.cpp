// The content's generators of cable edits: the undo/redo molecules of one
// cable edit of an area, and the bandwidth follow-up that ends every edit
// changing cables. The content itself never changes here (but for the
// re-rooting of a fed chain at its output before a break, and the bandwidth
// states of a scratch copy's modules); what needs the state after the edit
// is computed on a scratch clone, which goes when the generator returns.

#include "messages/CBubble.h"
#include "messages/patch/CMCableConnect.h"
#include "messages/patch/CMCableDelete.h"
#include "messages/patch/CMCableRecolor.h"
#include "messages/patch/CMModuleABCode.h"
#include "portable/Modules/CModule.h"
#include "portable/Panel/CPanel.h"
#include "portable/Patch/content/CPatchData.h"
#include "portable/Patch/content/CPatchDataCableIterators.h"
#include "portable/Patch/content/CUndoRedoPair.h"
#include "portable/Utility/XPDontExist.h"

#include <exception>
#include <memory>
#include <utility>
#include <vector>

using NSFile_V11::CCableSegmentSpec;
using NSFile_V11::CConnectorSpec;
using NSFile_V11::ECableColor;
using NSFile_V7::CConnector;

namespace
{

constexpr CMCableABC::EPartOfDump kSingleEdit = CMCableABC::kSingleEdit;

CConnectorSpec Spec(CConnector const& connector)
{
    return CConnectorSpec(connector);
}

// Clears both lists of the pair when the generator that made it is left by
// an exception, so that a half-built edit is never committed; the failure
// passes on.
class CClearOnFailure
{
public:
    explicit CClearOnFailure(CUndoRedoPair& pair) : fPair(pair) {}
    CClearOnFailure(CClearOnFailure const&) = delete;
    CClearOnFailure& operator=(CClearOnFailure const&) = delete;
    ~CClearOnFailure()
    {
        if (std::uncaught_exceptions() > fExceptions)
            fPair.Clear();
    }

private:
    CUndoRedoPair& fPair;
    const int fExceptions = std::uncaught_exceptions();
};

// The panel holding the connector item of a connector of the content,
// checked: XPDontExist kModule for a module the content lacks, kConnector for
// a connector the module or its panel lacks.
CPanel const& HolePanelOrThrow(CPatchData const& content, CConnector const& connector)
{
    content.CheckConnectorAndThrow(connector);
    CPanel const* panel = content.GetModule(connector.fModuleId)->GetPanel();
    if (panel == nullptr || panel->GetHole(Spec(connector)) == nullptr)
        throw XPDontExist(XPDontExist::kConnector);
    return *panel;
}

// One of the module's dynamic inputs takes its signal from an output that
// runs at audio rate: the cable's upper end when that is an output, else the
// output of the chain (a chain without one feeds nothing).
bool IsFedAtAudioRate(CPatchData const& content, NSVostrane::u8 id)
{
    for (CPatchData::CConnectedCablesIterator it(content, id); !it.IsAtEnd(); ++it)
    {
        CConnector upper;
        CConnector lower;
        it.Get(upper, lower);
        if (lower.fModuleId != id || lower.fIsOutput ||
            !HolePanelOrThrow(content, lower).IsHoleMultiBandWidth(Spec(lower)))
            continue;
        const CConnector source =
            upper.fIsOutput ? upper : content.GetCableChainID(Spec(upper)).fConnector;
        if (!source.fIsOutput)
            continue;
        CPanel const& panel = HolePanelOrThrow(content, source);
        if (panel.GetBandWidth(source) == NSFile_V11::kAudioRate)
            return true;
    }
    return false;
}

void CheckSegment(CPatchData const& content, CCableSegmentSpec const& segment)
{
    content.CheckConnectorAndThrow(segment.fEndA);
    content.CheckConnectorAndThrow(segment.fEndB);
}

// The children of a node of a tree that does not change meanwhile, in order.
std::vector<CCableTree::CConstIterator> Children(CCableTree::CConstIterator node)
{
    std::vector<CCableTree::CConstIterator> children;
    if (node.IsLeaf())
        return children;
    for (CCableTree::CConstIterator child = node.get_child(); child != node;
         child = child.get_sibling())
        children.push_back(child);
    return children;
}

CConnector ConnectorAt(CCableTree::CConstIterator node)
{
    return node->GetSpec().fConnector;
}

// The molecules of one step: the forward change at the back of the redo
// list, the inverse at the front of the undo list.
class CPairFiller
{
public:
    CPairFiller(CUndoRedoPair& pair, NSFile_V7::EContext context) : fPair(pair), fContext(context)
    {
    }

    void RedoConnect(CConnector const& a, CConnector const& b, ECableColor colour)
    {
        fPair.PushRedoMolecule(
            std::make_unique<CMCableConnect>(fContext, a, b, colour, kSingleEdit));
    }
    void UndoConnect(CConnector const& a, CConnector const& b, ECableColor colour)
    {
        fPair.PushUndoMolecule(
            std::make_unique<CMCableConnect>(fContext, a, b, colour, kSingleEdit));
    }
    void RedoDelete(CConnector const& a, CConnector const& b)
    {
        fPair.PushRedoMolecule(std::make_unique<CMCableDelete>(fContext, a, b, kSingleEdit));
    }
    void UndoDelete(CConnector const& a, CConnector const& b)
    {
        fPair.PushUndoMolecule(std::make_unique<CMCableDelete>(fContext, a, b, kSingleEdit));
    }
    // Redo gives the segment the colour, undo gives it back its own.
    void Recolor(CCableSegmentSpec const& segment, ECableColor colour)
    {
        fPair.PushRedoMolecule(
            std::make_unique<CMCableRecolor>(fContext, segment.fEndA, segment.fEndB, colour));
        fPair.PushUndoMolecule(std::make_unique<CMCableRecolor>(fContext, segment.fEndA,
                                                                segment.fEndB, segment.fColor));
    }

private:
    CUndoRedoPair& fPair;
    NSFile_V7::EContext fContext;
};

} // namespace

void CPatchData::GetNewCableMolecules(CUndoRedoPair& pair, CCableSegmentSpec const& segment)
{
    const CClearOnFailure guard(pair);
    CheckSegment(*this, segment);
    CConnector const& a = segment.fEndA;
    CConnector const& b = segment.fEndB;
    ECableColor colour = NSFile_V11::kCableColor6;
    if (HasSignal(Spec(a)))
        colour = GetConnectRecolorMolecules(pair, a, b);
    else if (HasSignal(Spec(b)))
        colour = GetConnectRecolorMolecules(pair, b, a);

    const std::unique_ptr<CPatchData> scratch = Clone();
    CPairFiller filler(pair, fContext);
    filler.RedoConnect(a, b, colour);
    filler.UndoDelete(a, b);
    scratch->ConnectCable(CCableSegmentSpec(a, b, colour));
    scratch->GenerateBandwidthChangeMolecules(pair);
}

ECableColor CPatchData::GetConnectRecolorMolecules(CUndoRedoPair& pair, CConnector const& from,
                                                   CConnector const& to)
{
    ECableColor colour = NSFile_V11::kCableColor0;
    const CClearOnFailure guard(pair);
    if (from.fIsOutput)
    {
        colour = MapConnectorColorToCableColor(Spec(from));
    }
    else
    {
        const CCableTree::CConstIterator node = fCables.find(Spec(from));
        if (node != fCables.end())
            colour = node->GetColor();
    }
    CPairFiller filler(pair, fContext);
    for (CCableTree::CCompleteTreeIterator it(fCables, Spec(to)); !it.IsAtEnd(); ++it)
    {
        CheckSegment(*this, *it);
        filler.Recolor(*it, colour);
    }
    return colour;
}

void CPatchData::GetRecolorCableMolecules(CUndoRedoPair& pair, CConnector const& connector,
                                          ECableColor colour) const
{
    const CClearOnFailure guard(pair);
    CPairFiller filler(pair, fContext);
    for (CCableIterator it(*this, Spec(connector)); !it.IsAtEnd(); ++it)
    {
        CheckSegment(*this, *it);
        filler.Recolor(*it, colour);
    }
}

void CPatchData::GetDeleteCableChainMolecules(CUndoRedoPair& pair, CConnector const& connector)
{
    const CClearOnFailure guard(pair);
    if (!IsInTree(Spec(connector)))
        return;
    const std::unique_ptr<CPatchData> scratch = Clone();
    CPairFiller filler(pair, fContext);
    for (CCableIterator it(*this, Spec(connector)); !it.IsAtEnd(); ++it)
    {
        CCableSegmentSpec const segment = *it;
        filler.RedoDelete(segment.fEndA, segment.fEndB);
        scratch->DeleteCable(segment);
        filler.UndoConnect(segment.fEndA, segment.fEndB, segment.fColor);
    }
    // A module fed through the deleted cables runs at audio rate no
    // longer, as after a disconnect or a break of the same cables.
    scratch->GenerateBandwidthChangeMolecules(pair);
}

void CPatchData::GetDisconnectCableNodeMolecules(CUndoRedoPair& pair, CConnector const& connector)
{
    const CClearOnFailure guard(pair);
    const CCableTree::CConstIterator node = std::as_const(fCables).find(Spec(connector));
    if (node == fCables.end())
        return;
    const bool lostFeed = connector.fIsOutput;
    if (lostFeed)
        GetRecolorCableMolecules(pair, connector, NSFile_V11::kCableColor6);

    // The pivot through which the rest stays joined: the neighbour on the
    // side of the chain's output.
    const std::vector<CCableTree::CConstIterator> children = Children(node);
    CCableTree::CConstIterator pivot = node.IsBase() ? children.front() : node.get_parent();
    const CConnectorSpec chainId = GetCableChainID(Spec(connector));
    if (chainId.fConnector.fIsOutput)
    {
        for (CCableTree::CConstIterator child : children)
        {
            if (fCables.find_partial(child, chainId) != fCables.end())
            {
                pivot = child;
                break;
            }
        }
    }

    const std::unique_ptr<CPatchData> scratch = Clone();
    CPairFiller filler(pair, fContext);
    const CConnector n = ConnectorAt(node);
    const CConnector p = ConnectorAt(pivot);
    if (!node.IsBase())
    {
        const CCableTree::CConstIterator parent = node.get_parent();
        const CConnector q = ConnectorAt(parent);
        filler.RedoDelete(n, q);
        scratch->DeleteCable(CCableSegmentSpec(n, q, node->GetColor()));
        filler.UndoConnect(n, q, node->GetColor());
        if (pivot != parent)
        {
            const ECableColor colour = lostFeed ? NSFile_V11::kCableColor6 : node->GetColor();
            filler.RedoConnect(p, q, colour);
            scratch->ConnectCable(CCableSegmentSpec(p, q, colour));
            filler.UndoDelete(p, q);
        }
    }
    for (CCableTree::CConstIterator child : children)
    {
        const CConnector k = ConnectorAt(child);
        filler.RedoDelete(n, k);
        scratch->DeleteCable(CCableSegmentSpec(n, k, child->GetColor()));
        filler.UndoConnect(n, k, child->GetColor());
        if (child != pivot)
        {
            const ECableColor colour = lostFeed ? NSFile_V11::kCableColor6 : child->GetColor();
            filler.RedoConnect(p, k, colour);
            scratch->ConnectCable(CCableSegmentSpec(p, k, colour));
            filler.UndoDelete(p, k);
        }
    }
    scratch->GenerateBandwidthChangeMolecules(pair);
}

void CPatchData::GetMoveCableNodeMolecules(CUndoRedoPair& pair, CConnector const& from,
                                           CConnector const& to)
{
    const CClearOnFailure guard(pair);
    const CCableTree::CConstIterator nodeFrom = std::as_const(fCables).find(Spec(from));
    if (nodeFrom == fCables.end())
        return;
    CheckConnectorAndThrow(to);
    const CCableTree::CConstIterator nodeTo = std::as_const(fCables).find(Spec(to));
    const CConnectorSpec fromChain = GetCableChainID(Spec(from));
    const CConnectorSpec toChain = GetCableChainID(Spec(to));

    // The chain that gains or loses a feed takes the colour of the feed.
    bool recoloured = true;
    ECableColor colour = NSFile_V11::kCableColor6;
    if (to.fIsOutput)
    {
        colour = MapConnectorColorToCableColor(Spec(to));
        GetRecolorCableMolecules(pair, fromChain.fConnector, colour);
    }
    else if (toChain.fConnector.fIsOutput)
    {
        colour = nodeTo->GetColor();
        GetRecolorCableMolecules(pair, fromChain.fConnector, colour);
    }
    else if (from.fIsOutput)
    {
        GetRecolorCableMolecules(pair, fromChain.fConnector, colour);
    }
    else if (fromChain.fConnector.fIsOutput && nodeTo != fCables.end())
    {
        colour = nodeFrom->GetColor();
        GetRecolorCableMolecules(pair, toChain.fConnector, colour);
    }
    else
    {
        recoloured = false;
    }

    const std::unique_ptr<CPatchData> scratch = Clone();
    CPairFiller filler(pair, fContext);
    // One cable at `from` to its other end: taken off, put on `to`.
    auto moveCable = [&](CCableTree::CConstIterator other, ECableColor own)
    {
        const CConnector k = ConnectorAt(other);
        const ECableColor moved = recoloured ? colour : own;
        filler.RedoDelete(from, k);
        scratch->DeleteCable(CCableSegmentSpec(from, k, own));
        filler.RedoConnect(to, k, moved);
        scratch->ConnectCable(CCableSegmentSpec(to, k, moved));
        filler.UndoConnect(from, k, own);
        filler.UndoDelete(to, k);
    };
    if (!nodeFrom.IsBase())
        moveCable(nodeFrom.get_parent(), nodeFrom->GetColor());
    for (CCableTree::CConstIterator child : Children(nodeFrom))
        moveCable(child, child->GetColor());
    scratch->GenerateBandwidthChangeMolecules(pair);
}

void CPatchData::GetBreakCableNodeMolecules(CUndoRedoPair& pair, CConnector const& connector)
{
    const CClearOnFailure guard(pair);
    const CCableTree::CIterator node = fCables.find(Spec(connector));
    if (node == fCables.end())
        return;
    const CConnectorSpec chainId = GetCableChainID(Spec(connector));
    const std::unique_ptr<CPatchData> scratch = Clone();
    if (chainId.fConnector.fIsOutput)
    {
        const CCableTree::CIterator output = fCables.find(chainId);
        fCables.make_base(output);
        CPairFiller filler(pair, fContext);
        const CConnector n = ConnectorAt(node);
        if (node == output)
        {
            GetRecolorCableMolecules(pair, connector, NSFile_V11::kCableColor6);
            for (CCableTree::CConstIterator child : Children(node))
            {
                const CConnector k = ConnectorAt(child);
                filler.RedoDelete(k, n);
                scratch->DeleteCable(CCableSegmentSpec(k, n, child->GetColor()));
                filler.UndoConnect(k, n, child->GetColor());
            }
        }
        else
        {
            for (CCableTree::CPartialTreeIterator it(fCables, Spec(connector)); !it.IsAtEnd(); ++it)
            {
                CheckSegment(*this, *it);
                filler.Recolor(*it, NSFile_V11::kCableColor6);
            }
            const CConnector p = ConnectorAt(node.get_parent());
            filler.RedoDelete(n, p);
            scratch->DeleteCable(CCableSegmentSpec(n, p, node->GetColor()));
            filler.UndoConnect(n, p, node->GetColor());
        }
    }
    scratch->GenerateBandwidthChangeMolecules(pair);
}

void CPatchData::GenerateBandwidthChangeMolecules(CUndoRedoPair& pair) const
{
    const CClearOnFailure guard(pair);
    for (bool changed = true; changed;)
    {
        changed = false;
        for (CModule* module : fModules)
        {
            const NSVostrane::u8 id = module->GetModuleID();
            const NSFile_V11::EModuleBandWidth old = module->GetABCodeState();
            const NSFile_V11::EModuleBandWidth now =
                IsFedAtAudioRate(*this, id) ? NSFile_V11::kAudioRate : NSFile_V11::kControlRate;
            if (now == old)
                continue;

            pair.PushRedoMolecule(std::make_unique<CMModuleABCode>(fContext, id, now));
            pair.PushUndoMolecule(std::make_unique<CMModuleABCode>(fContext, id, old));
            for (NSVostrane::u8 o = 0; o < module->GetNoOfOutputs(); ++o)
            {
                const CConnector output(id, o, true);
                CPanel const& panel = HolePanelOrThrow(*this, output);
                if (!panel.IsHoleMultiBandWidth(Spec(output)) || !IsInTree(Spec(output)))
                    continue;
                const auto colour =
                    static_cast<EConnectorColor>(panel.GetHoleColor(Spec(output), now));
                GetRecolorCableMolecules(pair, output, MapConnectorColorToCableColor(colour));
            }
            module->SetABCodeState(now);
            changed = true;
        }
    }
}

void CPatchData::GetDeleteCablesInModuleMolecules(CBubble& bubble, CCableTree::CIterator node,
                                                  NSVostrane::u8 id)
{
    // The nodes are gathered first: erasing a node moves only its children,
    // which come before it, so the nodes still to come stay where they were.
    std::vector<CTree::CNode*> order;
    CTree::CNode* const top = node.GetNode();
    CTree::CNode* at = CTree::CNode::FirstChild(top);
    while (at != nullptr)
    {
        while (CTree::CNode* child = CTree::CNode::FirstChild(at))
            at = child;
        order.push_back(at);
        while (at != top && CTree::CNode::NextSibling(at) == nullptr)
        {
            at = CTree::CNode::Parent(at);
            if (at != top)
                order.push_back(at);
        }
        at = at == top ? nullptr : CTree::CNode::NextSibling(at);
    }

    for (CTree::CNode* below : order)
    {
        if (below->is_base())
            continue;
        CConnector const& own = below->GetSpec().fConnector;
        CConnector const& parent = CTree::CNode::Parent(below)->GetSpec().fConnector;
        if (own.fModuleId != id && parent.fModuleId != id)
            continue;
        bubble.fMolecules.push_back(
            std::make_unique<CMCableDelete>(fContext, own, parent, kSingleEdit));
        fCables.erase(CCableTree::CIterator(below));
    }
}
