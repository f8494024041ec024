#pragma once

#include "Vostrane/Core/support/CNodePool.h"
#include "Vostrane/Core/support/Exceptions.h"
#include "Vostrane/Core/support/IntTypes.h"

#include <utility>

namespace NSVostrane
{

// A doubly linked list with head and tail sentinels whose nodes come from a
// CNodePool that allocates them in blocks. T is a plain pointer, which the
// list only observes (destroying or emptying it gives the nodes back to the
// pool and leaves the data alone), or a std::unique_ptr, with which the list
// owns its data: removing a node, emptying or destroying the list deletes it,
// and data goes in by move. Main thread only.
//
// An Iterator is a node's links: GetStartIterator() is the first node (the
// end when empty), GetEndIterator() the tail sentinel; step with it->fSucc.
// Index walks are checked: an index beyond the count throws XBase.
template <typename T> class CLinkedList
{
public:
    struct CNodeLinks
    {
        CNodeLinks* fSucc = nullptr;
        CNodeLinks* fPred = nullptr;
    };

    // A list node: the links, then the data.
    struct CNode : CNodeLinks
    {
        T fData{};
    };

    // The two sentinels. fHead.fSucc is the first node (or &fTail when the
    // list is empty) and fHead.fPred is always null; fTail.fPred is the last
    // node (or &fHead when empty) and fTail.fSucc is always null.
    struct CListHeader
    {
        CNodeLinks fHead;
        CNodeLinks fTail;
    };

    using Iterator = CNodeLinks*;

    explicit CLinkedList(u32 growSize) : fNodePool(growSize)
    {
        fListHeader.fHead.fSucc = &fListHeader.fTail;
        fListHeader.fTail.fPred = &fListHeader.fHead;
    }

    CLinkedList(const CLinkedList&) = delete;
    CLinkedList& operator=(const CLinkedList&) = delete;

    // The pool frees its blocks, and with them the data the list owns.
    virtual ~CLinkedList() = default;

    Iterator GetStartIterator() const { return fListHeader.fHead.fSucc; }
    Iterator GetEndIterator() const { return const_cast<CNodeLinks*>(&fListHeader.fTail); }
    bool IsEmpty() const { return fListHeader.fHead.fSucc == &fListHeader.fTail; }

    void InsertAtHead(const T& data) { InsertBefore(GetStartIterator(), data); }
    void InsertAtTail(const T& data) { InsertBefore(GetEndIterator(), data); }
    void InsertAtTail(T&& data) { InsertBefore(GetEndIterator(), std::move(data)); }

    // Links a node holding data before it (the end iterator appends) and
    // answers the new node. When no node can be made the data is left with
    // the caller.
    Iterator InsertBefore(Iterator it, const T& data)
    {
        CNode* node = AllocNodeBefore(it);
        node->fData = data;
        return LinkBefore(it, node);
    }
    Iterator InsertBefore(Iterator it, T&& data)
    {
        CNode* node = AllocNodeBefore(it);
        node->fData = std::move(data);
        return LinkBefore(it, node);
    }

    // The data of the first / last node; throws on an empty list.
    T& GetHead() const { return GetAt(GetStartIterator()); }
    T& GetTail() const { return GetAt(fListHeader.fTail.fPred); }

    T& GetAt(Iterator it) const { return NodeAt(it)->fData; }

    // Unlinks the node, resets its data and gives it back to the pool;
    // answers its successor.
    Iterator RemoveAt(Iterator it)
    {
        CNode* node = NodeAt(it);
        Iterator next = node->fSucc;
        node->fPred->fSucc = node->fSucc;
        node->fSucc->fPred = node->fPred;
        node->fData = T{};
        fNodePool.FreeNode(node);
        return next;
    }

    // Nothing on an empty list.
    void RemoveHead()
    {
        if (!IsEmpty())
        {
            RemoveAt(GetStartIterator());
        }
    }

    void RemoveTail()
    {
        if (!IsEmpty())
        {
            RemoveAt(fListHeader.fTail.fPred);
        }
    }

    // Gives every node back to the pool, as RemoveAt does.
    void RemoveAll()
    {
        while (!IsEmpty())
        {
            RemoveHead();
        }
    }

    u32 CountObjects() const
    {
        u32 count = 0;
        for (Iterator it = GetStartIterator(); it != GetEndIterator(); it = it->fSucc)
        {
            ++count;
        }
        return count;
    }

    // The first node whose data equals data, or the end iterator.
    Iterator FindIterator(const T& data) const
    {
        Iterator it = GetStartIterator();
        while (it != GetEndIterator() && static_cast<CNode*>(it)->fData != data)
        {
            it = it->fSucc;
        }
        return it;
    }

    // True and the position of the first node whose data equals data.
    bool FindIndex(const T& data, u32* index) const
    {
        u32 position = 0;
        for (Iterator it = GetStartIterator(); it != GetEndIterator(); it = it->fSucc)
        {
            if (static_cast<CNode*>(it)->fData == data)
            {
                *index = position;
                return true;
            }
            ++position;
        }
        return false;
    }

    // The node index steps from the first (the end iterator at the count).
    Iterator GetIterator(u32 index) const
    {
        Iterator it = GetStartIterator();
        for (u32 i = 0; i < index; ++i)
        {
            if (it == GetEndIterator())
            {
                throw XBase();
            }
            it = it->fSucc;
        }
        return it;
    }

    T& GetAtIndex(u32 index) const { return GetAt(GetIterator(index)); }
    void RemoveAtIndex(u32 index) { RemoveAt(GetIterator(index)); }

    // Gives the pool's blocks that hold no node of the list back to the
    // system. The list's nodes stay where they are, so its iterators stay
    // valid.
    void Compact() { fNodePool.FreeUnusedBlocks(); }

    const CNodePool<CNode>& GetNodePool() const { return fNodePool; }

protected:
    CListHeader fListHeader;
    CNodePool<CNode> fNodePool;

private:
    // A node from the pool for InsertBefore; throws for null or the head.
    CNode* AllocNodeBefore(Iterator it)
    {
        if (it == nullptr || it == &fListHeader.fHead)
        {
            throw XBase();
        }
        return fNodePool.AllocNode();
    }

    static Iterator LinkBefore(Iterator it, CNode* node)
    {
        node->fSucc = it;
        node->fPred = it->fPred;
        it->fPred->fSucc = node;
        it->fPred = node;
        return node;
    }

    // The node behind an iterator; throws for a sentinel or null.
    CNode* NodeAt(Iterator it) const
    {
        if (it == nullptr || it == &fListHeader.fHead || it == &fListHeader.fTail)
        {
            throw XBase();
        }
        return static_cast<CNode*>(it);
    }
};

} // namespace NSVostrane
