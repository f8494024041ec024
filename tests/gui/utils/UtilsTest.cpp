/*
 * Checks the centre of a rectangle and the text made from whole and fractional numbers against
 * fixed values.
 */
#include "gui/Utils.h"

#include "Vostrane/Core/geometry/CLocalPoint.h"
#include "Vostrane/Core/geometry/CLocalRect.h"

#include <gtest/gtest.h>

TEST(Utils, GivesCentres)
{
    struct
    {
        NSVostrane::CLocalRect rect;
        short x;
        short y;
    } const cases[] = {
        {{0, 0, 10, 20}, 5, 10},
        {{1, 2, 4, 7}, 2, 4},
        {{-5, -4, 0, 1}, -2, -1},
    };
    for (auto const& c : cases)
    {
        // Halves are cut towards zero, also below it: 1 and 4 give 2, -5 and 0 give -2, -4 and 1
        // give -1.
        NSVostrane::CLocalPoint const centre = Utils::GetRectCenter(c.rect);
        EXPECT_EQ(centre.fX, c.x) << c.rect.fLeft << "," << c.rect.fRight;
        EXPECT_EQ(centre.fY, c.y) << c.rect.fTop << "," << c.rect.fBottom;
    }
}

TEST(Utils, WritesNumbers)
{
    EXPECT_EQ(Utils::IntToStr(0), "0");
    EXPECT_EQ(Utils::IntToStr(-1234567), "-1234567");
    EXPECT_EQ(Utils::FloatToStr(3.14159, 2), "3.14");
    // The sign stays although the only digit left is zero.
    EXPECT_EQ(Utils::FloatToStr(-0.5, 0), "-0");
    EXPECT_EQ(Utils::FloatToStr(2.0, 3), "2.000");
}
