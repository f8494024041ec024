/*
 * Checks the colour value type, three 16-bit channels that start as black and are compared one by
 * one, along with named constants and the metallic and document colours.
 */
#include "Vostrane/Core/draw/CRGBColor.h"

#include <gtest/gtest.h>

using NSVostrane::CRGBColor;

TEST(CRGBColor, DefaultIsBlackAndSetReplacesAll)
{
    CRGBColor c;
    EXPECT_TRUE(c.IsEqual(CRGBColor::kBlack));
    c.Set(1, 2, 3);
    EXPECT_EQ(c.fRed, 1);
    EXPECT_EQ(c.fGreen, 2);
    EXPECT_EQ(c.fBlue, 3);
}

TEST(CRGBColor, ColoursDifferingOnlyInBlueAreNotEqual)
{
    // Blue is compared last in the list of channels, so this catches a check that stops after red
    // and green.
    EXPECT_FALSE(CRGBColor(1, 2, 3).IsEqual(CRGBColor(1, 2, 4)));
    EXPECT_TRUE(CRGBColor(1, 2, 3).IsEqual(CRGBColor(1, 2, 3)));
}

TEST(CRGBColor, NamedAndMetallicColours)
{
    EXPECT_TRUE(CRGBColor::kLightGreen.IsEqual(CRGBColor(0xAE09, 0xFFFF, 0xB9DE)));
    EXPECT_TRUE(CRGBColor::kMediumDarkGray.IsEqual(CRGBColor(0xA221, 0xA221, 0xA221)));
    // The low byte is zero here, so a byte 0xDE widened to 0xDEDE would not be equal to it.
    EXPECT_TRUE(CRGBColor::GetMetallicBackground().IsEqual(CRGBColor(0xDE00, 0xDE00, 0xDE00)));
    EXPECT_TRUE(CRGBColor::GetMetallicShadow().IsEqual(CRGBColor(0xAAAA, 0xAAAA, 0xAAAA)));
    EXPECT_TRUE(CRGBColor::GetMetallicLight().IsEqual(CRGBColor::kWhite));
    EXPECT_TRUE(CRGBColor::GetDocumentBackground().IsEqual(CRGBColor::kWhite));
}
