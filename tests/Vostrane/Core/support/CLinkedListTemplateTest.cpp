/*
 * Exercises a linked list that holds values of its template type and is reached by its ends, by
 * index or through an iterator. Most tests edit a small list, then compare its full contents
 * through Items and check the head and tail separately, because a stale tail would not show in a
 * forward walk. Appending after a removal is the usual proof that the tail is right. Lookups that
 * miss, wrong indexes and destruction are covered too.
 */
#include "Vostrane/Core/support/CLinkedListTemplate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using namespace NSVostrane;
using List = CLinkedListTemplate<int>;

// Walks from the first node with an iterator; the iterator holds the position while the list hands
// out the value.
std::vector<int> Items(const List& list)
{
    std::vector<int> items;
    for (List::Iterator it(list); !it.IsAtEnd(); it.Next())
    {
        items.push_back(list.GetAt(it));
    }
    return items;
}

void Fill(List& list, std::initializer_list<int> values)
{
    for (int v : values)
    {
        list.TailInsert(v);
    }
}

TEST(CLinkedListTemplate, HeadAndTailInsertKeepBothEnds)
{
    List list;
    EXPECT_TRUE(list.IsEmpty());
    list.TailInsert(2);
    list.HeadInsert(1);
    list.TailInsert(3);
    EXPECT_EQ(Items(list), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(list.GetHead(), 1);
    EXPECT_EQ(list.GetTail(), 3);
    EXPECT_EQ(list.CountItems(), 3u);
    EXPECT_EQ(list.GetAtIndex(1), 2);

    List other;
    // Inserting at the head of an empty list has to set the tail as well, since the one node is
    // both.
    other.HeadInsert(9);
    EXPECT_EQ(other.GetTail(), 9);
}

TEST(CLinkedListTemplate, HeadAndTailRemove)
{
    List list;
    Fill(list, {1, 2, 3});
    list.HeadRemove();
    list.TailRemove();
    EXPECT_EQ(Items(list), (std::vector<int>{2}));
    EXPECT_EQ(list.GetTail(), 2);
    // Taking out the sole node must reset both ends. The two removals that follow find nothing to
    // do, and the later insert would go wrong with a leftover tail.
    list.TailRemove();
    EXPECT_TRUE(list.IsEmpty());
    list.HeadRemove();
    list.TailRemove();
    list.TailInsert(4);
    EXPECT_EQ(list.GetHead(), 4);
    EXPECT_EQ(list.GetTail(), 4);
}

TEST(CLinkedListTemplate, FindIndexAnswers666OnlyWhenTheListHasNodes)
{
    List list;
    // The marker 42 shows whether the index was written: an empty list leaves it alone, while a
    // miss in a filled list overwrites it with 666.
    u32 index = 42;
    EXPECT_FALSE(list.FindIndex(5, &index));
    EXPECT_EQ(index, 42u);
    Fill(list, {4, 5, 6});
    EXPECT_TRUE(list.FindIndex(6, &index));
    EXPECT_EQ(index, 2u);
    EXPECT_FALSE(list.FindIndex(7, &index));
    EXPECT_EQ(index, 666u);
}

TEST(CLinkedListTemplate, FindPtrAnswersTheStoredValue)
{
    List list;
    // Any non-null address will do as a marker, and it is not dereferenced. The empty list leaves
    // it alone, whereas a miss in a filled list sets it to null.
    int* found = reinterpret_cast<int*>(&list);
    EXPECT_FALSE(list.FindPtr(1, &found));
    EXPECT_EQ(found, reinterpret_cast<int*>(&list));
    Fill(list, {1, 2});
    // The pointer leads to the value inside the node, so writing through it changes the list
    // itself.
    ASSERT_TRUE(list.FindPtr(2, &found));
    *found = 20;
    EXPECT_EQ(list.GetTail(), 20);
    EXPECT_FALSE(list.FindPtr(3, &found));
    EXPECT_EQ(found, nullptr);
}

TEST(CLinkedListTemplate, RemoveAtIndexKeepsTheEnds)
{
    List single;
    single.TailInsert(1);
    single.RemoveAtIndex(0);
    EXPECT_TRUE(single.IsEmpty());
    EXPECT_THROW(single.GetHead(), XBase);
    EXPECT_THROW(single.GetTail(), XBase);
    single.TailInsert(2); // both ends were reset
    EXPECT_EQ(Items(single), (std::vector<int>{2}));

    List list;
    Fill(list, {1, 2, 3});
    // Removing the last node must move the tail back to 2; otherwise the next append would hang 4
    // on a removed node.
    list.RemoveAtIndex(2);
    EXPECT_EQ(list.GetTail(), 2);
    list.TailInsert(4);
    EXPECT_EQ(Items(list), (std::vector<int>{1, 2, 4}));
    list.RemoveAtIndex(1);
    EXPECT_EQ(Items(list), (std::vector<int>{1, 4}));
}

TEST(CLinkedListTemplate, InsertAtIndexFromTheFrontToOnePastTheLast)
{
    List list;
    list.InsertAtIndex(0, 2);
    list.InsertAtIndex(0, 1);
    // Index 2 equals the count here, which appends 4 and moves the tail. The next insert at index
    // 2 goes in front of it.
    list.InsertAtIndex(2, 4);
    list.InsertAtIndex(2, 3);
    EXPECT_EQ(Items(list), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(list.GetTail(), 4);
}

TEST(CLinkedListTemplate, IteratorInsertAndRemove)
{
    List list;
    Fill(list, {1, 2, 3});
    List::Iterator it(list);
    it.Next();
    list.InsertAt(it, 9); // between 1 and 2; becomes current
    EXPECT_EQ(list.GetAt(it), 9);
    // Removal steps the iterator to the following node and answers a pointer to that node's value,
    // here 2.
    int* next = list.RemoveAt(it);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(*next, 2);
    EXPECT_EQ(list.GetAt(it), 2);
    it.Next();
    EXPECT_EQ(list.RemoveAt(it), nullptr); // the last: its predecessor becomes last
    EXPECT_TRUE(it.IsAtEnd());
    // An iterator already at the end removes nothing and again answers null.
    EXPECT_EQ(list.RemoveAt(it), nullptr);
    EXPECT_EQ(list.GetTail(), 2);
    list.InsertAt(it, 5); // at the end: appends
    EXPECT_EQ(list.GetAt(it), 5);
    EXPECT_EQ(list.GetTail(), 5);

    List::Iterator first(list);
    // With the iterator on the first node, the new value becomes the head and the current item.
    list.InsertAt(first, 0);
    EXPECT_EQ(list.GetHead(), 0);
    EXPECT_EQ(*list.RemoveAt(first), 1);
    EXPECT_EQ(list.GetAt(first), 1);
    EXPECT_EQ(Items(list), (std::vector<int>{1, 2, 5}));
}

TEST(CLinkedListTemplate, IndexesBeyondTheCountThrow)
{
    List list;
    Fill(list, {1, 2});
    EXPECT_THROW(list.GetAtIndex(2), XBase);
    // Inserting accepts indexes up to the count, here 2, while reading already throws at the
    // count.
    EXPECT_THROW(list.InsertAtIndex(3, 0), XBase);
    EXPECT_THROW(list.RemoveAtIndex(3), XBase);
    list.RemoveAtIndex(2); // at the count: nothing to remove
    EXPECT_EQ(list.CountItems(), 2u);
}

TEST(CLinkedListTemplate, ListOfStringsDestroysItsStrings)
{
    CLinkedListTemplate<std::string> list;
    // A string of 100 characters normally needs its own heap memory, so a node freed without
    // destroying its value would leak.
    list.TailInsert(std::string(100, 'a'));
    list.TailInsert("b");
    EXPECT_EQ(list.GetAtIndex(0).size(), 100u);
    list.HeadRemove();
    EXPECT_EQ(list.GetAtIndex(0), "b");
    // The destructor frees the rest; the leak checker watches.
}

// Destroying nodes by nested calls would use stack for each of the 200000 nodes and could overflow
// it, so the list has to free them in a loop.
TEST(CLinkedListTemplate, LongListsAreDestroyedWithoutRecursion)
{
    List list;
    for (int i = 0; i < 200000; ++i)
    {
        list.HeadInsert(i);
    }
    // The 0 was inserted first, and each later head insert pushed it further back until it ended
    // up last.
    EXPECT_EQ(list.GetTail(), 0);
}
} // namespace
