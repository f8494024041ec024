#pragma once

#include "Vostrane/Core/support/Exceptions.h"
#include "Vostrane/Core/support/IntTypes.h"

#include <memory>
#include <utility>

namespace NSVostrane
{

// A singly linked list of values. The list owns its nodes and the copies of
// the values they hold; for a list of pointers it does not own what the
// pointers point to. Main thread only.
//
// Index walks are checked: an index beyond the count (or at the count, except
// for insertion and for a removal, which then does nothing) throws XBase.
template <typename T> class CLinkedListTemplate
{
    struct CNode
    {
        CNode(const T& value, std::unique_ptr<CNode> next) : fValue(value), fNext(std::move(next))
        {
        }

        T fValue;
        std::unique_ptr<CNode> fNext;
    };

public:
    // A position in the list: the current node and the node before it (both
    // the first node at the start). A null current node is the end.
    class Iterator
    {
    public:
        explicit Iterator(const CLinkedListTemplate& list)
            : fCurrent(list.fFirstPtr.get()), fPrevious(list.fFirstPtr.get())
        {
        }

        bool IsAtEnd() const { return fCurrent == nullptr; }

        // Moves to the next node; does nothing at the end.
        void Next()
        {
            if (fCurrent != nullptr)
            {
                fPrevious = fCurrent;
                fCurrent = fCurrent->fNext.get();
            }
        }

    private:
        friend class CLinkedListTemplate;

        CNode* fCurrent;
        CNode* fPrevious;
    };

    CLinkedListTemplate() = default;
    CLinkedListTemplate(const CLinkedListTemplate&) = delete;
    CLinkedListTemplate& operator=(const CLinkedListTemplate&) = delete;

    // Frees every node from the head (no recursion, however long the list).
    ~CLinkedListTemplate()
    {
        while (fFirstPtr != nullptr)
        {
            HeadRemove();
        }
    }

    bool IsEmpty() const { return fFirstPtr == nullptr; }

    void HeadInsert(const T& value)
    {
        fFirstPtr = std::make_unique<CNode>(value, std::move(fFirstPtr));
        if (fLastPtr == nullptr)
        {
            fLastPtr = fFirstPtr.get();
        }
    }

    void TailInsert(const T& value)
    {
        auto node = std::make_unique<CNode>(value, nullptr);
        CNode* added = node.get();
        if (fLastPtr == nullptr)
        {
            fFirstPtr = std::move(node);
        }
        else
        {
            fLastPtr->fNext = std::move(node);
        }
        fLastPtr = added;
    }

    // Frees the first node; nothing on an empty list.
    void HeadRemove()
    {
        if (fFirstPtr == nullptr)
        {
            return;
        }
        fFirstPtr = std::move(fFirstPtr->fNext);
        if (fFirstPtr == nullptr)
        {
            fLastPtr = nullptr;
        }
    }

    // Frees the last node; nothing on an empty list.
    void TailRemove()
    {
        if (fFirstPtr == nullptr)
        {
            return;
        }
        if (fFirstPtr.get() == fLastPtr)
        {
            HeadRemove();
            return;
        }
        CNode* before = fFirstPtr.get();
        while (before->fNext.get() != fLastPtr)
        {
            before = before->fNext.get();
        }
        before->fNext.reset();
        fLastPtr = before;
    }

    // The first / last value; the list must not be empty.
    T& GetHead() const { return NodeValue(fFirstPtr.get()); }
    T& GetTail() const { return NodeValue(fLastPtr); }

    // The value at the iterator's current node; the iterator must not be at the end.
    T& GetAt(const Iterator& it) const { return NodeValue(it.fCurrent); }

    // Inserts before the iterator's current node (at the end when it is
    // null); the new node becomes the current node.
    void InsertAt(Iterator& it, const T& value)
    {
        if (it.fCurrent == fFirstPtr.get())
        {
            HeadInsert(value);
            it.fCurrent = fFirstPtr.get();
            it.fPrevious = fFirstPtr.get();
        }
        else if (it.fCurrent == nullptr)
        {
            TailInsert(value);
            it.fCurrent = fLastPtr;
        }
        else
        {
            it.fPrevious->fNext = std::make_unique<CNode>(value, std::move(it.fPrevious->fNext));
            it.fCurrent = it.fPrevious->fNext.get();
        }
    }

    // Frees the iterator's current node and moves the iterator to its
    // successor; nothing at the end. Answers the value at the new current
    // node, or null at the end.
    T* RemoveAt(Iterator& it)
    {
        if (it.fCurrent == nullptr)
        {
            return nullptr;
        }
        if (it.fCurrent == fFirstPtr.get())
        {
            HeadRemove();
            it.fCurrent = fFirstPtr.get();
            it.fPrevious = fFirstPtr.get();
        }
        else
        {
            CNode* previous = it.fPrevious;
            if (it.fCurrent == fLastPtr)
            {
                fLastPtr = previous;
            }
            previous->fNext = std::move(previous->fNext->fNext);
            it.fCurrent = previous->fNext.get();
        }
        return it.fCurrent == nullptr ? nullptr : &it.fCurrent->fValue;
    }

    // Inserts at position index (0..count); at the count it appends.
    void InsertAtIndex(u32 index, const T& value)
    {
        Iterator it = WalkTo(index);
        InsertAt(it, value);
    }

    // Removes the node at index; an index equal to the count removes nothing.
    void RemoveAtIndex(u32 index)
    {
        Iterator it = WalkTo(index);
        RemoveAt(it);
    }

    // The value at index (0..count-1).
    T& GetAtIndex(u32 index) const { return NodeValue(WalkTo(index).fCurrent); }

    u32 CountItems() const
    {
        u32 count = 0;
        for (const CNode* node = fFirstPtr.get(); node != nullptr; node = node->fNext.get())
        {
            ++count;
        }
        return count;
    }

    // True and the position of the first equal value. When none matches:
    // false and the position 666; on an empty list the position is not touched.
    bool FindIndex(const T& value, u32* index) const
    {
        if (fFirstPtr == nullptr)
        {
            return false;
        }
        u32 position = 0;
        for (const CNode* node = fFirstPtr.get(); node != nullptr; node = node->fNext.get())
        {
            if (node->fValue == value)
            {
                *index = position;
                return true;
            }
            ++position;
        }
        *index = 666;
        return false;
    }

    // True and the address of the first equal value. When none matches:
    // false and null; on an empty list the pointer is not touched.
    bool FindPtr(const T& value, T** found) const
    {
        if (fFirstPtr == nullptr)
        {
            return false;
        }
        for (CNode* node = fFirstPtr.get(); node != nullptr; node = node->fNext.get())
        {
            if (node->fValue == value)
            {
                *found = &node->fValue;
                return true;
            }
        }
        *found = nullptr;
        return false;
    }

private:
    // An iterator walked index nodes from the first; throws past the end.
    Iterator WalkTo(u32 index) const
    {
        Iterator it(*this);
        for (u32 i = 0; i < index; ++i)
        {
            if (it.IsAtEnd())
            {
                throw XBase();
            }
            it.Next();
        }
        return it;
    }

    static T& NodeValue(CNode* node)
    {
        if (node == nullptr)
        {
            throw XBase();
        }
        return node->fValue;
    }

    std::unique_ptr<CNode> fFirstPtr;
    CNode* fLastPtr = nullptr;
};

} // namespace NSVostrane
