#include "Vostrane/Core/support/CLinkedList.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
using namespace NSVostrane;
using List = CLinkedList<int*>;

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
    List list(64);
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(list.GetStartIterator(), list.GetEndIterator());
    EXPECT_EQ(list.CountObjects(), 0u);
    EXPECT_EQ(list.GetNodePool().CountBlocks(), 0u);
    EXPECT_THROW(list.GetHead(), XBase);
}

TEST(CLinkedList, NodesComeFromBlocksOfTheGrowSize)
{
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
    List::Iterator dNode = list.FindIterator(&d);
    list.InsertBefore(dNode, &c);
    EXPECT_EQ(Items(list), (std::vector<int*>{&a, &b, &c, &d}));

    u32 index = 0;
    EXPECT_TRUE(list.FindIndex(&c, &index));
    EXPECT_EQ(index, 2u);
    EXPECT_EQ(list.GetAtIndex(1), &b);
    List::Iterator cNode = list.GetIterator(2);
    EXPECT_EQ(list.RemoveAt(list.GetIterator(1)), cNode);
    EXPECT_EQ(Items(list), (std::vector<int*>{&a, &c, &d}));
    list.RemoveHead();
    list.RemoveTail();
    EXPECT_EQ(Items(list), (std::vector<int*>{&c}));
    list.RemoveAtIndex(0);
    EXPECT_TRUE(list.IsEmpty());
    list.RemoveHead();
    list.RemoveTail();
    EXPECT_FALSE(list.FindIndex(&a, &index));
    EXPECT_EQ(list.FindIterator(&a), list.GetEndIterator());
}

TEST(CLinkedList, SentinelsAndIndexesBeyondTheCountThrow)
{
    int a = 1;
    List list(8);
    list.InsertAtTail(&a);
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
        auto kept = std::move(list.GetHead());
        list.RemoveHead();
        EXPECT_EQ(living, 2);
        EXPECT_EQ(list.CountObjects(), 1u);
    }
    EXPECT_EQ(living, 0);
}
} // namespace
