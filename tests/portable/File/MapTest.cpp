/*
 * Exercises a map that is used like std::map but whose AddItem keeps the items unique as well as
 * the keys. operator[] goes past that rule, so the tests use it to plant the duplicates that the
 * search and removal methods have to deal with. Where several keys hold one item, the lowest key
 * counts as the first holder.
 */
#include "portable/File/NSFile_V7/CMap.h"

#include <gtest/gtest.h>

using TMap = NSFile_V7::CMap<int, unsigned char>;

TEST(MapTest, AddItemKeepsKeysAndItemsUnique)
{
    TMap map;
    EXPECT_TRUE(map.AddItem(1, 10));
    EXPECT_FALSE(map.AddItem(2, 10)); // item held by key 1
    EXPECT_FALSE(map.AddItem(1, 11)); // key present: keeps its item
    EXPECT_EQ(map.size(), 1u);
    unsigned char item = 0;
    EXPECT_TRUE(map.FindItemFromKey(1, item));
    EXPECT_EQ(item, 10);
    EXPECT_TRUE(map.IsKeyUsed(1));
    EXPECT_TRUE(map.IsItemUsed(10));
    EXPECT_FALSE(map.IsItemUsed(11));
}

TEST(MapTest, DuplicatesPutInThroughThePlainMapAreFoundAndRemoved)
{
    TMap map;
    map[3] = 7;
    map[1] = 7;
    map[2] = 7;
    map[5] = 8;
    int key = 0;
    EXPECT_TRUE(map.FindKeyFromItem(7, key));
    EXPECT_EQ(key, 1);
    // Keys 1, 2 and 3 hold item 7, so the second holder in key order is 2, although 3 was put in
    // first. Item 8 has a single holder, which gives end().
    const auto second = map.GetSecondItem(7);
    ASSERT_NE(second, map.end());
    EXPECT_EQ(second->first, 2);
    EXPECT_EQ(map.GetSecondItem(8), map.end());
    EXPECT_TRUE(map.RemoveDuplicateItems());
    EXPECT_EQ(map.size(), 2u);
    EXPECT_TRUE(map.IsKeyUsed(1));
    EXPECT_TRUE(map.IsKeyUsed(5));
    EXPECT_FALSE(map.RemoveDuplicateItems());
}

TEST(MapTest, RemoveItemRemovesTheFirstHolder)
{
    TMap map;
    map[4] = 9;
    map[2] = 9;
    EXPECT_TRUE(map.RemoveItem(9));
    EXPECT_FALSE(map.IsKeyUsed(2));
    EXPECT_TRUE(map.IsKeyUsed(4));
    EXPECT_FALSE(map.RemoveItem(1));
    EXPECT_EQ(map.size(), 1u);
}

TEST(MapTest, EmptyMapFindsNothing)
{
    TMap map;
    int key = 42;
    unsigned char item = 42;
    EXPECT_FALSE(map.FindKeyFromItem(1, key));
    EXPECT_FALSE(map.FindItemFromKey(1, item));
    // A failed search leaves its output argument untouched.
    EXPECT_EQ(key, 42);
    EXPECT_EQ(item, 42);
    EXPECT_EQ(map.GetSecondItem(1), map.end());
    EXPECT_FALSE(map.RemoveDuplicateItems());
    EXPECT_FALSE(map.IsKeyUsed(0));
    EXPECT_FALSE(map.IsItemUsed(0));
}

TEST(MapTest, CopiesAreIndependent)
{
    TMap map;
    map.AddItem(1, 1);
    TMap copy(map);
    map.clear();
    EXPECT_TRUE(copy.IsKeyUsed(1));
}
