/*
 * Covers parsing numbers out of text and writing numbers and bytes as text. Several functions
 * exist in a buffer form and a std::string form, and the two are tested separately because they do
 * not accept the same input. The parsers report success by their result and hand back values, and
 * in some forms the stopping position, through arguments. The formatters are compared against
 * exact strings.
 */
#include "Vostrane/Core/support/NumberTextHelpers.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using namespace NSVostrane;

TEST(NumberTextHelpers, StringToLongBufferForm)
{
    s32 v = 0;
    s32 end = 0;
    // Spaces and commas in front are skipped and each minus flips the sign, so two of them give
    // +12. The end is the index of the first character not used, here 6 for 'a'.
    EXPECT_TRUE(StringToLong(" ,--12a", &v, &end));
    EXPECT_EQ(v, 12);
    EXPECT_EQ(end, 6);
    EXPECT_TRUE(StringToLong("-+-7", &v, &end));
    EXPECT_EQ(v, 7);
    EXPECT_TRUE(StringToLong("  -300", &v));
    EXPECT_EQ(v, -300);
    EXPECT_FALSE(StringToLong("+-", &v, &end));
    EXPECT_FALSE(StringToLong("", &v));
    EXPECT_FALSE(StringToLong("x1", &v));
    EXPECT_TRUE(StringToLong("4294967297", &v)); // wraps modulo 2^32
    EXPECT_EQ(v, 1);
}

TEST(NumberTextHelpers, StringToLongStandardForm)
{
    s32 v = 0;
    u32 end = 0;
    // The comma ends the number here, at index 5, though one in front of the digits is skipped.
    EXPECT_TRUE(StringToLong(std::string("  -12,5"), v, end));
    EXPECT_EQ(v, -12);
    EXPECT_EQ(end, 5u);
    EXPECT_TRUE(StringToLong(std::string("12"), v, end));
    EXPECT_EQ(v, 12);
    EXPECT_EQ(end, 2u);
    EXPECT_TRUE(StringToLong(std::string("--12"), v));
    EXPECT_EQ(v, 12);
    EXPECT_FALSE(StringToLong(std::string(" ,"), v));
    EXPECT_FALSE(StringToLong(std::string("a12"), v));
    EXPECT_FALSE(StringToLong(std::string("-"), v));
    EXPECT_FALSE(StringToLong(std::string("-x"), v));
}

TEST(NumberTextHelpers, ExtractIntAndDecimal)
{
    s32 i = -1, d = -1;
    // The decimal part comes back as the whole number written after the point, not as a fraction:
    // ".25" gives 0 and 25.
    EXPECT_TRUE(ExtractIntAndDecimal(std::string("12.5"), i, d));
    EXPECT_EQ(i, 12);
    EXPECT_EQ(d, 5);
    EXPECT_TRUE(ExtractIntAndDecimal(std::string("12."), i, d));
    EXPECT_EQ(i, 12);
    EXPECT_EQ(d, 0);
    EXPECT_TRUE(ExtractIntAndDecimal(std::string("7"), i, d));
    EXPECT_EQ(i, 7);
    EXPECT_TRUE(ExtractIntAndDecimal(std::string(".25"), i, d));
    EXPECT_EQ(i, 0);
    EXPECT_EQ(d, 25);
    EXPECT_FALSE(ExtractIntAndDecimal(std::string("x.5"), i, d));
    EXPECT_FALSE(ExtractIntAndDecimal(std::string("1.x"), i, d));

    EXPECT_TRUE(ExtractIntAndDecimal("3.14", &i, &d));
    EXPECT_EQ(i, 3);
    EXPECT_EQ(d, 14);
    // Unlike the std::string form, this one fails when no digits follow a point, yet it has
    // already stored the integer part.
    EXPECT_FALSE(ExtractIntAndDecimal("3", &i, &d));
    EXPECT_EQ(i, 3);
    EXPECT_FALSE(ExtractIntAndDecimal("3.", &i, &d));
    // The integer stops at the comma and the decimal part starts after the point, so the 5 between
    // them is lost.
    EXPECT_TRUE(ExtractIntAndDecimal("2,5.1", &i, &d));
    EXPECT_EQ(i, 2);
    EXPECT_EQ(d, 1);
}

TEST(NumberTextHelpers, DecimalText)
{
    // 1.25 and 2.5 are exact in binary and lie halfway between two results; the tie goes to the
    // even digit.
    EXPECT_EQ(ToString(1.25, 1), "1.2");
    EXPECT_EQ(ToString(-3.0, 2), "-3.00");
    EXPECT_EQ(ToString(2.5, 0), "2");
}

TEST(NumberTextHelpers, HexadecimalText)
{
    // The count fixes the length: high digits are cut, and missing ones are filled with zeros.
    EXPECT_EQ(ValueToHexString(0x1234, 2), "34");
    EXPECT_EQ(ValueToHexString(0xABC, 6), "000ABC");
    EXPECT_EQ(ValueToHexString(0xDEADBEEF, 8), "DEADBEEF");
    char out[16];
    ValueToHexString(0x1234, out, 6);
    EXPECT_STREQ(out, "001234");
    ValueToHexString(0x1234, out, 2);
    EXPECT_STREQ(out, "34");
    ValueToHexString(0xFFFFFFFF, out, 10);
    EXPECT_STREQ(out, "00FFFFFFFF");

    const u8 data[] = {1, 2, 3, 0xAB};
    char text[32];
    // The arguments after the data are the bytes per group and the byte count; a group size of 0
    // writes no spaces.
    DataToHexString(text, data, 2, 3);
    EXPECT_STREQ(text, "0102 03");
    EXPECT_EQ(DataToHexString(data, 2, 3), "0102 03");
    DataToHexString(text, data, 0, 4);
    EXPECT_STREQ(text, "010203AB");
    // A space follows each full group, even the last. The three bytes above end in a partial group
    // and so without one.
    EXPECT_EQ(DataToHexString(data, 1, 2), "01 02 ");
}

TEST(NumberTextHelpers, BinToString)
{
    // A zero byte becomes a space, while 0x07 and 0xC8 both become 0xE0.
    const u8 data[] = {'A', 0, 0x07, 'z', 0xC8};
    char out[8];
    BinToString(data, out, 5);
    EXPECT_STREQ(out, "A \xE0z\xE0");
    EXPECT_EQ(BinToString(data, 5), "A \xE0z\xE0");
}
} // namespace
