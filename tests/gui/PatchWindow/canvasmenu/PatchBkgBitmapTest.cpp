// The canvases' shared drawing buffer: made once by its instance, published
// in gBitmap while that instance lives.

#include "gui/PatchWindow/CPatchBkgBitmap.h"

#include "Vostrane/Core/images/CBitmap32.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

TEST(PatchBkgBitmapTest, TheInstanceMakesOneBufferOfFourColumnsByThirtyRows)
{
    ASSERT_EQ(CPatchBkgBitmap::gBitmap, nullptr);
    CPatchBkgBitmap::gPatchBkgBitmap = std::make_unique<CPatchBkgBitmap>();
    NSVostrane::CBitmap32* buffer = CPatchBkgBitmap::gBitmap;
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(buffer->GetWidth(), 1024);
    EXPECT_EQ(buffer->GetHeight(), 450);
    EXPECT_EQ(buffer->GetBitDepth(), 32);
    EXPECT_GE(buffer->GetRowBytes(), 4 * 1024);

    // Disposing frees it once; a second Dispose and the instance's end
    // change nothing more.
    CPatchBkgBitmap::gPatchBkgBitmap->Dispose();
    EXPECT_EQ(CPatchBkgBitmap::gBitmap, nullptr);
    CPatchBkgBitmap::gPatchBkgBitmap->Dispose();
    CPatchBkgBitmap::gPatchBkgBitmap.reset();
    EXPECT_EQ(CPatchBkgBitmap::gBitmap, nullptr);
}

// An instance that goes leaves the buffer of a later one published.
TEST(PatchBkgBitmapTest, AnEarlierInstanceGoingLeavesTheLaterBufferPublished)
{
    auto first = std::make_unique<CPatchBkgBitmap>();
    auto second = std::make_unique<CPatchBkgBitmap>();
    NSVostrane::CBitmap32* published = CPatchBkgBitmap::gBitmap;
    ASSERT_NE(published, nullptr);
    first.reset();
    EXPECT_EQ(CPatchBkgBitmap::gBitmap, published);
    second.reset();
    EXPECT_EQ(CPatchBkgBitmap::gBitmap, nullptr);
}

} // namespace
