#pragma once

#include "messages/NSFile_V11/CConnectorSpec.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <list>
#include <memory>
#include <type_traits>

// A forest of connector nodes. The trees hang, in order, under one node that
// holds no connector, the virtual base; the top node of a tree is its base.
// Every node but a base stands for one cable segment, from the node to its
// parent, and holds that cable's colour; a base holds a colour that stands
// for no segment.
//
// Walks are pre-order, depth first, children in list order ("tree order").
// Stepping on from the last node reaches the virtual base, which is end();
// stepping on from the virtual base starts again at the first base, so a walk
// that never compares with end() cycles through the whole forest.
//
// A node owns its children; the forest owns the virtual base and through it
// every node. An iterator observes one node and stays valid until that node
// is erased. Searches are linear walks; the forest keeps no index.
//
// The forest reports no errors. Operations that take an iterator need a real
// node of this forest (not the virtual base, unless said otherwise); joining
// two nodes of one tree would close a loop, which the forest cannot hold, so
// callers never ask for it.
class CTree
{
public:
    class CNode
    {
    public:
        CNode(const NSFile_V11::CConnectorSpec& spec, CNode* parent) : fSpec(spec), fParent(parent)
        {
        }
        CNode(const CNode&) = delete;
        CNode& operator=(const CNode&) = delete;

        const NSFile_V11::CConnectorSpec& GetSpec() const { return fSpec; }
        void SetSpec(const NSFile_V11::CConnectorSpec& spec) { fSpec = spec; }
        NSFile_V11::ECableColor GetColor() const { return fSpec.fColor; }
        void SetColor(NSFile_V11::ECableColor color) { fSpec.fColor = color; }

        bool is_leaf() const { return fChildren.empty(); }
        bool is_base() const { return fParent != nullptr && fParent->fParent == nullptr; }
        bool is_virtual_base() const { return fParent == nullptr; }
        std::size_t ChildCount() const { return fChildren.size(); }

        // This node when its connector equals spec (colour ignored), else the
        // first match below it in tree order; null when none.
        CNode* find(const NSFile_V11::CConnectorSpec& spec) { return Find(this, spec); }
        const CNode* find(const NSFile_V11::CConnectorSpec& spec) const { return Find(this, spec); }

        // A new node appended as last child.
        CNode* insert(const NSFile_V11::CConnectorSpec& spec);

        // The first node after this node's subtree in tree order: the next
        // sibling, else the parent's next sibling, and so on up; the virtual
        // base when there is none.
        CNode* GetNextUpRight() { return NextUpRight(this); }
        const CNode* GetNextUpRight() const { return NextUpRight(this); }

        // A debugging aid: writes this node and every node below it through
        // the framework's log, one line each in tree order, indented by two
        // spaces per level below this node: "module 3 output 0 colour 1".
        // The virtual base writes "virtual base" and then its trees. Writes
        // nothing when memory for the text runs out.
        void DebugPrint() const noexcept;

        // Navigation for the iterators; null where there is no such node.
        template <class TNode> static TNode* Parent(TNode* node) { return node->fParent; }
        template <class TNode> static TNode* FirstChild(TNode* node)
        {
            return node->fChildren.empty() ? nullptr : node->fChildren.front().get();
        }
        template <class TNode> static TNode* NextSibling(TNode* node);
        template <class TNode> static TNode* NextUpRight(TNode* node);
        template <class TNode> static TNode* Next(TNode* node)
        {
            TNode* child = FirstChild(node);
            return child != nullptr ? child : NextUpRight(node);
        }

    private:
        friend class CTree;
        using CChildList = std::list<std::unique_ptr<CNode>>;

        template <class TNode>
        static TNode* Find(TNode* node, const NSFile_V11::CConnectorSpec& spec);
        // This node's place in its parent's list.
        CChildList::iterator Position() const;

        NSFile_V11::CConnectorSpec fSpec;
        CNode* fParent;
        CChildList fChildren;
    };

    // Points at one node; equal when it points at the same node. TNode is
    // CNode or const CNode. Each navigation moves the iterator in place; its
    // get_ form returns the moved copy and leaves the iterator as it is.
    template <class TNode> class TIterator
    {
    public:
        TIterator() = default;
        TIterator(TNode* node) : fNode(node) {}
        TIterator(TNode& node) : fNode(&node) {}
        template <class TOther>
        requires std::is_convertible_v<TOther*, TNode*> TIterator(const TIterator<TOther>& other)
            : fNode(other.GetNode())
        {
        }

        TNode* GetNode() const { return fNode; }
        TNode& operator*() const { return *fNode; }
        TNode* operator->() const { return fNode; }
        friend bool operator==(const TIterator&, const TIterator&) = default;

        // To the parent.
        TIterator& parent() { return Move(CNode::Parent(fNode)); }
        // To the first child; stays when there is none.
        TIterator& child()
        {
            TNode* first = CNode::FirstChild(fNode);
            return Move(first != nullptr ? first : fNode);
        }
        // To the next sibling; to the parent when there is none.
        TIterator& sibling()
        {
            TNode* next = CNode::NextSibling(fNode);
            return Move(next != nullptr ? next : CNode::Parent(fNode));
        }
        // Up to the base of the node's tree; the virtual base stays.
        TIterator& base()
        {
            while (!fNode->is_virtual_base() && !fNode->is_base())
                fNode = CNode::Parent(fNode);
            return *this;
        }
        // The virtual base stays. A node without children first steps on in
        // tree order, stopping at the virtual base; then down through first
        // children to a node without children.
        TIterator& leaf()
        {
            if (fNode->is_virtual_base())
                return *this;
            if (fNode->is_leaf())
            {
                fNode = CNode::Next(fNode);
                if (fNode->is_virtual_base())
                    return *this;
            }
            while (!fNode->is_leaf())
                fNode = CNode::FirstChild(fNode);
            return *this;
        }

        TIterator get_parent() const { return TIterator(*this).parent(); }
        TIterator get_child() const { return TIterator(*this).child(); }
        TIterator get_sibling() const { return TIterator(*this).sibling(); }
        TIterator get_base() const { return TIterator(*this).base(); }
        TIterator get_leaf() const { return TIterator(*this).leaf(); }

        // To the next node in tree order.
        TIterator& operator++() { return Move(CNode::Next(fNode)); }
        TIterator operator++(int)
        {
            TIterator before = *this;
            ++*this;
            return before;
        }

        std::size_t ChildCount() const { return fNode->ChildCount(); }
        // The number of children of the node's parent, the node included.
        std::size_t SiblingCount() const { return CNode::Parent(fNode)->ChildCount(); }
        bool IsLeaf() const { return fNode->is_leaf(); }
        bool IsBase() const { return fNode->is_base(); }

    private:
        TIterator& Move(TNode* node)
        {
            fNode = node;
            return *this;
        }

        TNode* fNode = nullptr;
    };

    using CIterator = TIterator<CNode>;
    using CConstIterator = TIterator<const CNode>;

    CTree();
    // An empty forest, then copy_from(other).
    CTree(const CTree& other);
    CTree& operator=(const CTree&) = delete;
    virtual ~CTree();

    // The first base, or the virtual base when the forest is empty.
    CIterator begin() { return CIterator(CNode::Next(&fBase)); }
    CConstIterator begin() const { return CConstIterator(CNode::Next(&fBase)); }
    // The virtual base.
    CIterator end() { return CIterator(fBase); }
    CConstIterator end() const { return CConstIterator(fBase); }

    bool empty() const { return fBase.fChildren.empty(); }
    // Nodes, the virtual base not counted.
    std::size_t size() const;

    // The first node in tree order whose connector equals spec (colour
    // ignored); end() when none.
    CIterator find(const NSFile_V11::CConnectorSpec& spec);
    CConstIterator find(const NSFile_V11::CConnectorSpec& spec) const;
    // it itself when its connector equals spec, else the first match below
    // it; end() when none.
    CIterator find_partial(CIterator it, const NSFile_V11::CConnectorSpec& spec);
    CConstIterator find_partial(CConstIterator it, const NSFile_V11::CConnectorSpec& spec) const;

    CIterator parent(CIterator it) { return it.get_parent(); }
    CConstIterator parent(CConstIterator it) const { return it.get_parent(); }
    CIterator base(CIterator it) { return it.get_base(); }
    CConstIterator base(CConstIterator it) const { return it.get_base(); }
    // The first node after it's subtree in tree order.
    CIterator next_tree(CIterator it) { return CIterator(it->GetNextUpRight()); }
    CConstIterator next_tree(CConstIterator it) const
    {
        return CConstIterator(it->GetNextUpRight());
    }

    // A new node appended as last child of it (it may be the virtual base).
    CIterator insert(CIterator it, const NSFile_V11::CConnectorSpec& spec);
    // A new tree of one node, appended as last tree.
    CIterator push_back(const NSFile_V11::CConnectorSpec& spec) { return insert(end(), spec); }

    // Re-roots it1's tree at it1 and hangs it as last child of it2; it2's
    // tree keeps its base. it1 and it2 lie in different trees.
    void join(CIterator it1, CIterator it2);
    // Cuts it with its subtree off its parent; the subtree becomes the last
    // tree.
    void split(CIterator it);
    // Re-roots it's tree at it; the tree keeps its place among the trees.
    // Allocates nothing, so it cannot fail half-way.
    void make_base(CIterator it);
    // Removes the node; its children, in order, take its place in its
    // parent's list. Returns the node that followed it in tree order (its
    // first child when it had one).
    CIterator erase(CIterator it);
    // Removes everything below it; it stays.
    void erase_tree(CIterator it);
    // Removes all trees.
    void clear();

    // A debugging aid: writes "Cable tree: T trees, N nodes" through the
    // framework's log, then every tree as CNode::DebugPrint does.
    void DebugPrint() const noexcept;

    // A value that changes at every operation of this class (and of its
    // derived forests) that may change which connectors the forest holds or
    // how they are joined, taken from one sequence for all forests: no two
    // forests, and no two states of one forest, ever have the same stamp. So
    // an answer read from the forest holds while the forest and its stamp are
    // the ones it was read under. A colour set through an iterator does not
    // move it; whoever changes a node's connector other than through these
    // operations calls Touch.
    std::uint64_t GetStamp() const { return fStamp; }
    // Moves the stamp on.
    void Touch();

    // Inserts a copy of src and its whole subtree as last child of dst; src
    // may belong to another forest. Returns the copy of src.
    CIterator copy(CConstIterator src, CIterator dst);
    // Appends copies of all of other's trees, in order, after this forest's
    // own trees.
    void copy_from(const CTree& other);

private:
    // Detaches node from its parent and reverses the path from it up to its
    // base, each former ancestor becoming the last child of its former
    // child; every node keeps its own colour. Returns the node, which now
    // tops its tree and has no parent yet.
    static std::unique_ptr<CNode> Reroot(CNode& node);
    static std::unique_ptr<CNode> Detach(CNode& node);
    static void Attach(std::unique_ptr<CNode> node, CNode& parent);
    static std::unique_ptr<CNode> Clone(const CNode& node);
    // Deletes the nodes without recursing, however deep their trees are.
    static void DestroyAll(CNode::CChildList& nodes);

    CNode fBase;
    std::uint64_t fStamp;
};

template <class TNode> TNode* CTree::CNode::NextSibling(TNode* node)
{
    if (node->fParent == nullptr)
        return nullptr;
    auto next = std::next(node->Position());
    return next == node->fParent->fChildren.end() ? nullptr : next->get();
}

template <class TNode> TNode* CTree::CNode::NextUpRight(TNode* node)
{
    while (node->fParent != nullptr)
    {
        if (TNode* next = NextSibling(node))
            return next;
        node = node->fParent;
    }
    return node;
}

template <class TNode>
TNode* CTree::CNode::Find(TNode* node, const NSFile_V11::CConnectorSpec& spec)
{
    if (node->fSpec == spec)
        return node;
    TNode* const stop = NextUpRight(node);
    for (TNode* it = Next(node); it != stop; it = Next(it))
    {
        if (it->fSpec == spec)
            return it;
    }
    return nullptr;
}
