/*
 * Checks two small drawing helpers with tables of cases: one compares colours component by
 * component, the other tells pixel maps from one-bit bitmaps by the surface given. Each row runs
 * under a trace that names it, so a failure shows which case broke.
 */
#include "Vostrane/Core/draw/ToolboxDrawingHelpers.h"
#include "platform/draw/CColorTable.h"
#include "platform/draw/CSurface.h"

#include <gtest/gtest.h>

namespace
{

using namespace NSVostrane;
using NSPlatform::SColor;

TEST(ToolboxDrawingHelpers, ColoursAreEqualOnlyWhenAllThreeComponentsAre)
{
    const SColor base{0x1234, 0x5678, 0x9ABC};
    // Each unequal row but the last differs from `base` by one in a single component, so a
    // comparison that skips a component fails on exactly one of them.
    const struct
    {
        SColor other;
        bool equal;
    } cases[] = {
        {{0x1234, 0x5678, 0x9ABC}, true},
        {{0x1235, 0x5678, 0x9ABC}, false},
        {{0x1234, 0x5679, 0x9ABC}, false},
        {{0x1234, 0x5678, 0x9ABD}, false},
        // The low bytes count too, though 16- and 32-bit pixels drop them.
        {{0x1200, 0x5600, 0x9A00}, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message()
                     << c.other.red << " " << c.other.green << " " << c.other.blue);
        EXPECT_EQ(MacAreColorsEqual(base, c.other), c.equal);
        EXPECT_EQ(MacAreColorsEqual(c.other, base), c.equal);
    }
}

TEST(ToolboxDrawingHelpers, OnlySurfacesDeeperThanOneBitArePixelMaps)
{
    const NSPlatform::CSurface oneBit(8, 8, 1);
    const NSPlatform::CSurface indexed(8, 8, NSPlatform::CColorTable());
    const NSPlatform::CSurface sixteen(8, 8, 16);
    const NSPlatform::CSurface direct(8, 8, 32);
    const struct
    {
        const NSPlatform::CSurface* surface;
        bool pixMap;
    } cases[] = {
        {&oneBit, false}, {&indexed, true}, {&sixteen, true}, {&direct, true}, {nullptr, false}};
    for (const auto& c : cases)
    {
        // The null surface has no depth to ask for and is traced as 0.
        SCOPED_TRACE(c.surface != nullptr ? c.surface->Depth() : 0);
        EXPECT_EQ(MacIsBitMapAPixMap(c.surface), c.pixMap);
    }
}

} // namespace
