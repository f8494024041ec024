/*
 * Exercises a linked list whose nodes come from a pool that grows by blocks of a size given to the
 * constructor. Nodes taken out go back to the pool's free nodes, inserts use those first, and
 * Compact gives back blocks in which the list has no node left. The tests therefore check two
 * things side by side: the order of the data, and the pool's counts of blocks, used and free
 * nodes. Iterators are node pointers, and an end node without data closes the list. Data can be
 * plain pointers or owning ones.
 */
#include "Vostrane/Core/support/CLinkedList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace
{
using namespace NSVostrane;
using List = CLinkedList<int*>;

// Follows fSucc from node to node and stops before the end iterator, which has no data to read.
std::vector<int*> Items(const List& list)
{
    std::vector<int*> items;
    for (List::Iterator it = list.GetStartIterator(); it != list.GetEndIterator(); it = it->fSucc)
    {
        items.push_back(list.GetAt(it));
    }
    return items;
}

TEST(CLinkedList, NewListIsEmpty)
{
    // The first block is taken when a node is needed, not on construction, so an empty list costs
    // no block.
    List list(64);
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(list.GetStartIterator(), list.GetEndIterator());
    EXPECT_EQ(list.CountObjects(), 0u);
    EXPECT_EQ(list.GetNodePool().CountBlocks(), 0u);
    EXPECT_THROW(list.GetHead(), XBase);
}

TEST(CLinkedList, NodesComeFromBlocksOfTheGrowSize)
{
    // One more than a block holds, which forces a second block: 2 * 64 - 65 leaves 63 free nodes.
    int values[65] = {};
    List list(64);
    for (int& v : values)
    {
        list.InsertAtTail(&v);
    }
    EXPECT_EQ(list.CountObjects(), 65u);
    EXPECT_EQ(list.GetNodePool().CountBlocks(), 2u);
    EXPECT_EQ(list.GetNodePool().GetAllocatedNodeCount(), 65u);
    EXPECT_EQ(list.GetNodePool().GetFreeNodeCount(), 63u);
    EXPECT_EQ(list.GetHead(), &values[0]);
    EXPECT_EQ(list.GetTail(), &values[64]);

    // Emptying the list returns its nodes but keeps both blocks, so all 128 nodes are free.
    list.RemoveAll();
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(list.GetNodePool().GetAllocatedNodeCount(), 0u);
    EXPECT_EQ(list.GetNodePool().GetFreeNodeCount(), 128u);
    EXPECT_EQ(list.GetNodePool().CountBlocks(), 2u);

    // Freed nodes are used again before the pool grows.
    for (int& v : values)
    {
        list.InsertAtTail(&v);
    }
    EXPECT_EQ(list.GetNodePool().CountBlocks(), 2u);
}

TEST(CLinkedList, InsertAndRemoveAnywhere)
{
    int a = 1, b = 2, c = 3, d = 4;
    List list(4);
    list.InsertAtTail(&b);
    list.InsertAtHead(&a);
    list.InsertAtTail(&d);
    // The search goes by the stored pointer, and the node it finds serves as the position for the
    // insert.
    List::Iterator dNode = list.FindIterator(&d);
    list.InsertBefore(dNode, &c);
    EXPECT_EQ(Items(list), (std::vector<int*>{&a, &b, &c, &d}));

    u32 index = 0;
    EXPECT_TRUE(list.FindIndex(&c, &index));
    EXPECT_EQ(index, 2u);
    EXPECT_EQ(list.GetAtIndex(1), &b);
    List::Iterator cNode = list.GetIterator(2);
    // Removal answers the node after the removed one, so a loop can delete while it walks. The
    // node of c keeps its address.
    EXPECT_EQ(list.RemoveAt(list.GetIterator(1)), cNode);
    EXPECT_EQ(Items(list), (std::vector<int*>{&a, &c, &d}));
    list.RemoveHead();
    list.RemoveTail();
    EXPECT_EQ(Items(list), (std::vector<int*>{&c}));
    list.RemoveAtIndex(0);
    EXPECT_TRUE(list.IsEmpty());
    // On an empty list both removals do nothing instead of throwing.
    list.RemoveHead();
    list.RemoveTail();
    EXPECT_FALSE(list.FindIndex(&a, &index));
    // A failed search answers the end iterator, so compare with it before reading, as GetAt throws
    // there.
    EXPECT_EQ(list.FindIterator(&a), list.GetEndIterator());
}

TEST(CLinkedList, SentinelsAndIndexesBeyondTheCountThrow)
{
    int a = 1;
    List list(8);
    list.InsertAtTail(&a);
    // The end node belongs to the list's structure: reading it has no data to give, and removing
    // it would break the chain.
    EXPECT_THROW(list.GetAt(list.GetEndIterator()), XBase);
    EXPECT_THROW(list.RemoveAt(list.GetEndIterator()), XBase);
    EXPECT_THROW(list.GetAtIndex(1), XBase);
    EXPECT_THROW(list.GetIterator(2), XBase);
    EXPECT_EQ(list.CountObjects(), 1u);
}

// Counts the living objects, so that a test sees which ones the list deleted.
struct SCounted
{
    explicit SCounted(int* living) : fLiving(living) { ++*fLiving; }
    ~SCounted() { --*fLiving; }
    // A copy would not raise the count, yet its destructor would lower it, so copying is ruled
    // out.
    SCounted(const SCounted&) = delete;
    SCounted& operator=(const SCounted&) = delete;
    int* fLiving;
};

// With std::unique_ptr data the list owns it, as the file lists do: data goes
// in by move, and removing a node, emptying or destroying the list deletes it.
TEST(CLinkedList, DerivedListCanOwnItsData)
{
    int living = 0;
    {
        CLinkedList<std::unique_ptr<SCounted>> list(2);
        for (int i = 0; i < 4; ++i)
            list.InsertAtTail(std::make_unique<SCounted>(&living));
        EXPECT_EQ(living, 4);
        list.RemoveAt(list.GetStartIterator());
        EXPECT_EQ(living, 3);
        list.RemoveTail();
        EXPECT_EQ(living, 2);
        // Moves ownership out and leaves a null pointer in the node. RemoveHead then deletes no
        // object, and two stay alive: one in the list, one in kept.
        auto kept = std::move(list.GetHead());
        list.RemoveHead();
        EXPECT_EQ(living, 2);
        EXPECT_EQ(list.CountObjects(), 1u);
    }
    EXPECT_EQ(living, 0);
}
// Items 0-3 take the first block of four nodes, 4-7 the second, 8-11 the third.
TEST(CLinkedList, CompactFreesTheBlocksThatHoldNoNodeOfTheList)
{
    // The indexes to remove, then the blocks and free nodes expected once Compact has run.
    struct SCase
    {
        std::vector<int> removed;
        u32 blocks;
        u32 freeNodes;
    };
    // In the fourth case 4 to 7 empty the second block, which goes, while 9 leaves one free node
    // in the third: 2 blocks, 1 free. Removing 1, 5 and 9 frees no block, because three nodes in
    // each are still used.
    const SCase cases[] = {
        {{}, 3, 0},
        {{0, 1, 2, 3}, 2, 0},
        {{1, 5, 9}, 3, 3},
        {{4, 5, 6, 7, 9}, 2, 1},
        {{0, 1, 2, 3, 8, 9, 10, 11}, 1, 0},
        {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 0, 0},
    };
    for (const SCase& c : cases)
    {
        int values[12] = {};
        List list(4);
        std::vector<List::Iterator> nodes;
        // Inserting before the end appends, and the answered iterator is kept to reach that same
        // node later.
        for (int& v : values)
            nodes.push_back(list.InsertBefore(list.GetEndIterator(), &v));
        std::vector<int*> kept;
        std::vector<List::Iterator> keptNodes;
        for (int i = 0; i < 12; ++i)
        {
            if (std::find(c.removed.begin(), c.removed.end(), i) != c.removed.end())
            {
                list.RemoveAt(nodes[static_cast<std::size_t>(i)]);
            }
            else
            {
                kept.push_back(&values[i]);
                keptNodes.push_back(nodes[static_cast<std::size_t>(i)]);
            }
        }

        // Nodes must not move: the iterators saved before this call are read again below. The pool
        // must also forget free nodes in released blocks, or a later insert would use freed
        // memory.
        list.Compact();
        EXPECT_EQ(list.GetNodePool().CountBlocks(), c.blocks) << c.removed.size();
        EXPECT_EQ(list.GetNodePool().GetFreeNodeCount(), c.freeNodes) << c.removed.size();
        EXPECT_EQ(Items(list), kept);
        for (std::size_t i = 0; i < kept.size(); ++i)
            EXPECT_EQ(list.GetAt(keptNodes[i]), kept[i]);

        // The free nodes left are used before the pool grows again.
        int more[5] = {};
        for (int& v : more)
        {
            list.InsertAtTail(&v);
            kept.push_back(&v);
        }
        EXPECT_EQ(Items(list), kept);
        EXPECT_EQ(list.GetNodePool().GetAllocatedNodeCount(), kept.size());
        // Five inserts use up the free nodes first, and the rest is rounded up to blocks of 4:
        // with 1 free, (4 + 3) / 4 = 1 new block; with none, 8 / 4 = 2. The test for 5 or more
        // keeps the unsigned subtraction from wrapping.
        const u32 grown = c.freeNodes >= 5 ? 0 : (5 - c.freeNodes + 3) / 4;
        EXPECT_EQ(list.GetNodePool().CountBlocks(), c.blocks + grown) << c.removed.size();
    }
}
} // namespace
