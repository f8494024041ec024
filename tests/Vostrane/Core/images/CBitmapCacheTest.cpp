/*
 * Checks how bitmaps are kept under a TBitmapID and how a sequence works out the rectangle of one
 * frame. The cache tests hand over ownership with Register, then look entries up with Find and
 * drop them with Flush or FlushAll. The sequence tests need no bitmap at all, since GetFrameRect
 * works from numbers passed in or given at construction.
 */
#include "Vostrane/Core/images/CBitmapCache.h"
#include "Vostrane/Core/images/CBitmap32.h"
#include "Vostrane/Core/images/CBitmapSequence.h"
#include "Vostrane/Core/images/CFilmStrip.h"
#include "Vostrane/Core/images/TBitmapID.h"

#include <gtest/gtest.h>

using namespace NSVostrane;

TEST(TBitmapID, AllThreeFieldsKey)
{
    EXPECT_TRUE(TBitmapID(5).IsEqual(TBitmapID(5, 0)));
    EXPECT_FALSE(TBitmapID(5, 0).IsEqual(TBitmapID(5, 1)));
    // Changes the one field the constructor calls here do not set, to show that equality looks at
    // it as well.
    TBitmapID reserved(5);
    reserved.fReservedByVostrane = 1;
    EXPECT_FALSE(reserved.IsEqual(TBitmapID(5)));
    EXPECT_EQ(TBitmapID(7, 3).GetID(), 7u);
    EXPECT_EQ(TBitmapID(7, 3).GetForApp(), 3u);
    EXPECT_FALSE(TBitmapID(7).IsVostraneBitmap());
}

TEST(CBitmapCache, FindRegisterAndFlush)
{
    CBitmapCache cache;
    EXPECT_EQ(cache.Find(TBitmapID(5)), nullptr);

    auto first = std::make_unique<CBitmap32>(1, 1);
    auto second = std::make_unique<CBitmap32>(2, 2);
    auto other = std::make_unique<CBitmap32>(3, 3);
    // Register takes the unique_ptr and leaves it empty, so the addresses are noted first. They
    // are only compared and never followed, because a flushed bitmap may be gone.
    CABCBitmap* firstPtr = first.get();
    CABCBitmap* secondPtr = second.get();
    CABCBitmap* otherPtr = other.get();
    cache.Register(std::move(first), TBitmapID(5));
    cache.Register(std::move(second), TBitmapID(5));
    cache.Register(std::move(other), TBitmapID(5, 1));

    EXPECT_EQ(cache.Find(TBitmapID(5)), firstPtr);    // the first of equal ids
    EXPECT_EQ(cache.Find(TBitmapID(5, 1)), otherPtr); // a different key
    // Removes one entry, not every entry with that id: three were registered and two remain.
    cache.Flush(TBitmapID(5));
    EXPECT_EQ(cache.Find(TBitmapID(5)), secondPtr); // the second stays findable
    cache.Flush(TBitmapID(99));                     // not cached: nothing
    EXPECT_EQ(cache.CountItems(), 2u);
    cache.FlushAll();
    EXPECT_EQ(cache.CountItems(), 0u);
    EXPECT_EQ(cache.Find(TBitmapID(5, 1)), nullptr);
}

TEST(CBitmapCache, DeletingTheCacheDeletesItsBitmaps)
{
    // The sanitizer's leak check is the assertion.
    auto cache = std::make_unique<CBitmapCache>();
    cache->Register(std::make_unique<CBitmap32>(4, 4), TBitmapID(1));
    cache->Register(std::make_unique<CBitmap32>(4, 4), TBitmapID(2));
    cache.reset();
    SUCCEED();
}

TEST(CBitmapSequence, FrameRectangles)
{
    const CBitmapSequence sequence(TBitmapID(1), 4);
    EXPECT_EQ(sequence.GetFrameCount(), 4);
    // 43 pixels, 4 frames: (43 + 1) / 4 - 1 = 10 wide, one-pixel gaps.
    EXPECT_TRUE(sequence.GetFrameRect(43, 9, 3).IsEqual(CLocalRect(33, 0, 43, 9)));
    EXPECT_TRUE(sequence.GetFrameRect(43, 9, 0).IsEqual(CLocalRect(0, 0, 10, 9)));

    // The strip's rectangle comes from its constructor values alone; the odd size 999 passed below
    // must have no effect.
    const CFilmStrip strip(TBitmapID(1), 3, 4, 2, 30, 20);
    // Top 2, height 20, gaps of 16: frame 2 at 2 + 2 x 36 = 74.
    EXPECT_TRUE(strip.GetFrameRect(999, 999, 2).IsEqual(CLocalRect(4, 74, 34, 94)));

    // The base class has no layout of its own and answers with an empty rectangle.
    const CABCBitmapSequence none(TBitmapID(1), 2);
    EXPECT_TRUE(none.GetFrameRect(10, 10, 1).IsEqual(CLocalRect(0, 0, 0, 0)));
}
