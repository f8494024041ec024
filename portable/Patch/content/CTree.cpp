#include "portable/Patch/content/CTree.h"

#include "Vostrane/Core/support/FrameworkLog.h"

#include <atomic>
#include <iterator>
#include <new>
#include <string>
#include <utility>
#include <vector>

CTree::CNode* CTree::CNode::insert(const NSFile_V11::CConnectorSpec& spec)
{
    fChildren.push_back(std::make_unique<CNode>(spec, this));
    return fChildren.back().get();
}

namespace
{
// The next stamp of any forest; see GetStamp.
std::uint64_t NextStamp()
{
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

std::string DescribeSpec(const NSFile_V11::CConnectorSpec& spec)
{
    const NSFile_V7::CConnector& connector = spec.fConnector;
    return "module " + std::to_string(connector.fModuleId) +
           (connector.fIsOutput ? " output " : " input ") + std::to_string(connector.fConnector) +
           " colour " + std::to_string(static_cast<int>(spec.fColor));
}

// The nodes from top down to the last node of its subtree, each line
// indented by its depth below top.
void LogSubtree(const CTree::CNode& top)
{
    // The virtual base is its own next-up-right: a walk from it ends when
    // it comes round to it again.
    const CTree::CNode* const stop = top.GetNextUpRight();
    const CTree::CNode* node = &top;
    do
    {
        std::size_t depth = 0;
        for (const CTree::CNode* up = node; up != &top; up = CTree::CNode::Parent(up))
            ++depth;
        const std::string text =
            node->is_virtual_base() ? "virtual base" : DescribeSpec(node->GetSpec());
        NSVostrane::LogError((std::string(2 * depth, ' ') + text).c_str());
        node = CTree::CNode::Next(node);
    } while (node != stop);
}
} // namespace

void CTree::CNode::DebugPrint() const noexcept
{
    try
    {
        LogSubtree(*this);
    }
    catch (const std::bad_alloc&)
    {
        // A debugging aid gives up rather than fail its caller.
    }
}

CTree::CNode::CChildList::iterator CTree::CNode::Position() const
{
    CChildList& siblings = fParent->fChildren;
    for (auto it = siblings.begin(); it != siblings.end(); ++it)
    {
        if (it->get() == this)
            return it;
    }
    return siblings.end();
}

CTree::CTree() : fBase(NSFile_V11::CConnectorSpec(), nullptr), fStamp(NextStamp()) {}

CTree::CTree(const CTree& other) : CTree()
{
    copy_from(other);
}

CTree::~CTree()
{
    clear();
}

std::size_t CTree::size() const
{
    std::size_t count = 0;
    for (CConstIterator it = begin(); it != end(); ++it)
        ++count;
    return count;
}

CTree::CIterator CTree::find(const NSFile_V11::CConnectorSpec& spec)
{
    CNode* node = fBase.find(spec);
    return node != nullptr ? CIterator(node) : end();
}

CTree::CConstIterator CTree::find(const NSFile_V11::CConnectorSpec& spec) const
{
    const CNode* node = fBase.find(spec);
    return node != nullptr ? CConstIterator(node) : end();
}

CTree::CIterator CTree::find_partial(CIterator it, const NSFile_V11::CConnectorSpec& spec)
{
    CNode* node = it->find(spec);
    return node != nullptr ? CIterator(node) : end();
}

CTree::CConstIterator CTree::find_partial(CConstIterator it,
                                          const NSFile_V11::CConnectorSpec& spec) const
{
    const CNode* node = it->find(spec);
    return node != nullptr ? CConstIterator(node) : end();
}

void CTree::Touch()
{
    fStamp = NextStamp();
}

CTree::CIterator CTree::insert(CIterator it, const NSFile_V11::CConnectorSpec& spec)
{
    Touch();
    return CIterator(it->insert(spec));
}

void CTree::join(CIterator it1, CIterator it2)
{
    Touch();
    Attach(Reroot(*it1), *it2);
}

void CTree::split(CIterator it)
{
    Touch();
    Attach(Detach(*it), fBase);
}

void CTree::make_base(CIterator it)
{
    Touch();
    // Done by moving the path's list entries from list to list, which
    // allocates nothing: re-rooting the content's own tree must not fail
    // half-way with parts of it cut off.
    CNode& node = *it;
    if (node.is_base())
        return;
    CNode* base = &node;
    while (!base->is_base())
        base = base->fParent;
    const CNode::CChildList::iterator place = base->Position();
    CNode* up = node.fParent;
    fBase.fChildren.splice(place, up->fChildren, node.Position());
    node.fParent = &fBase;
    // Each former ancestor becomes the last child of its former child.
    for (CNode* below = &node; up != &fBase;)
    {
        CNode* const next = up->fParent;
        below->fChildren.splice(below->fChildren.end(), next->fChildren, up->Position());
        up->fParent = below;
        below = up;
        up = next;
    }
}

CTree::CIterator CTree::erase(CIterator it)
{
    Touch();
    CNode& node = *it;
    const CIterator next(CNode::Next(&node));
    CNode& parent = *node.fParent;
    for (const std::unique_ptr<CNode>& child : node.fChildren)
        child->fParent = &parent;
    const auto place = node.Position();
    parent.fChildren.splice(place, node.fChildren);
    parent.fChildren.erase(place);
    return next;
}

void CTree::erase_tree(CIterator it)
{
    Touch();
    DestroyAll(it->fChildren);
}

void CTree::clear()
{
    Touch();
    DestroyAll(fBase.fChildren);
}

CTree::CIterator CTree::copy(CConstIterator src, CIterator dst)
{
    Touch();
    std::unique_ptr<CNode> node = Clone(*src);
    CNode* const copied = node.get();
    Attach(std::move(node), *dst);
    return CIterator(copied);
}

void CTree::copy_from(const CTree& other)
{
    Touch();
    // Copied whole before any is appended, so that a forest may copy itself.
    std::vector<std::unique_ptr<CNode>> copies;
    for (const std::unique_ptr<CNode>& base : other.fBase.fChildren)
        copies.push_back(Clone(*base));
    for (std::unique_ptr<CNode>& node : copies)
        Attach(std::move(node), fBase);
}

std::unique_ptr<CTree::CNode> CTree::Reroot(CNode& node)
{
    // path[0] is the node, path[i + 1] the parent of path[i], the last one
    // the base.
    std::vector<std::unique_ptr<CNode>> path;
    for (CNode* at = &node; !at->is_virtual_base();)
    {
        CNode* const up = at->fParent;
        path.push_back(Detach(*at));
        at = up;
    }
    // From the top down, so that each new parent is still held in the path.
    for (std::size_t i = path.size() - 1; i > 0; --i)
        Attach(std::move(path[i]), *path[i - 1]);
    return std::move(path.front());
}

std::unique_ptr<CTree::CNode> CTree::Detach(CNode& node)
{
    const auto place = node.Position();
    std::unique_ptr<CNode> owned = std::move(*place);
    node.fParent->fChildren.erase(place);
    owned->fParent = nullptr;
    return owned;
}

void CTree::Attach(std::unique_ptr<CNode> node, CNode& parent)
{
    node->fParent = &parent;
    parent.fChildren.push_back(std::move(node));
}

std::unique_ptr<CTree::CNode> CTree::Clone(const CNode& node)
{
    auto copy = std::make_unique<CNode>(node.fSpec, nullptr);
    for (const std::unique_ptr<CNode>& child : node.fChildren)
        Attach(Clone(*child), *copy);
    return copy;
}

void CTree::DestroyAll(CNode::CChildList& nodes)
{
    // Each node's children are spliced into the list before the node goes,
    // so no tree is destroyed recursively and nothing is allocated: a
    // destructor may run when memory is exhausted.
    CNode::CChildList pending;
    pending.splice(pending.end(), nodes);
    while (!pending.empty())
    {
        pending.splice(pending.end(), pending.front()->fChildren);
        pending.pop_front();
    }
}

void CTree::DebugPrint() const noexcept
{
    try
    {
        NSVostrane::LogError(("Cable tree: " + std::to_string(fBase.ChildCount()) + " trees, " +
                              std::to_string(size()) + " nodes")
                                 .c_str());
        for (const std::unique_ptr<CNode>& tree : fBase.fChildren)
            LogSubtree(*tree);
    }
    catch (const std::bad_alloc&)
    {
        // A debugging aid gives up rather than fail its caller.
    }
}
