// The programs' desktop icons at every size the icon theme gets and at the
// bounds: square, framed, the letters in the splash picture's orange, the
// editor's cable only on the editor's icon and the updater's arrow only on
// the updater's, so the two tell apart.

#include "tools/editor-bitmaps/icons/CAppIcon.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>

namespace
{

using NSEditorBitmaps::CAppIcon;
using NSEditorBitmaps::CImage;
using NSEditorBitmaps::SRgb;

constexpr SRgb kFrame{120, 124, 140};
constexpr SRgb kLetters{236, 112, 36};
constexpr SRgb kCable{40, 90, 200};
constexpr SRgb kArrow{60, 190, 90};

int Count(CImage const& image, SRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            if (image.Pixel(x, y) == colour)
                ++count;
    return count;
}

struct SIconCase
{
    CAppIcon::EProgram fProgram;
    int fSize;
    bool fCable;
    bool fArrow;
};

// The program and the size, as a test's name.
void PrintTo(const SIconCase& c, std::ostream* out)
{
    *out << (c.fProgram == CAppIcon::EProgram::kEditor ? "Editor" : "Updater") << c.fSize;
}

class AppIcon : public testing::TestWithParam<SIconCase>
{
};

TEST_P(AppIcon, IsASquareFramedPictureWithItsProgramsSign)
{
    const SIconCase c = GetParam();
    const CImage icon = CAppIcon::Draw(c.fProgram, c.fSize);
    ASSERT_EQ(icon.Width(), c.fSize);
    ASSERT_EQ(icon.Height(), c.fSize);
    for (int i = 0; i < c.fSize; ++i)
    {
        EXPECT_EQ(icon.Pixel(i, 0), kFrame) << "top " << i;
        EXPECT_EQ(icon.Pixel(i, c.fSize - 1), kFrame) << "bottom " << i;
        EXPECT_EQ(icon.Pixel(0, i), kFrame) << "left " << i;
        EXPECT_EQ(icon.Pixel(c.fSize - 1, i), kFrame) << "right " << i;
    }
    // "Q5" fills a large part of the picture at every size.
    EXPECT_GT(Count(icon, kLetters), c.fSize * c.fSize / 20);
    EXPECT_EQ(Count(icon, kCable) > 0, c.fCable);
    EXPECT_EQ(Count(icon, kArrow) > 0, c.fArrow);
}

INSTANTIATE_TEST_SUITE_P(EverySize, AppIcon,
                         testing::Values(SIconCase{CAppIcon::EProgram::kEditor, 16, true, false},
                                         SIconCase{CAppIcon::EProgram::kEditor, 48, true, false},
                                         SIconCase{CAppIcon::EProgram::kEditor, 128, true, false},
                                         SIconCase{CAppIcon::EProgram::kEditor, 256, true, false},
                                         SIconCase{CAppIcon::EProgram::kEditor, 1024, true, false},
                                         SIconCase{CAppIcon::EProgram::kUpdater, 16, false, true},
                                         SIconCase{CAppIcon::EProgram::kUpdater, 48, false, true},
                                         SIconCase{CAppIcon::EProgram::kUpdater, 128, false, true},
                                         SIconCase{CAppIcon::EProgram::kUpdater, 256, false, true},
                                         SIconCase{CAppIcon::EProgram::kUpdater, 1024, false,
                                                   true}),
                         testing::PrintToStringParamName());

TEST(AppIconSize, OutsideSixteenToTenTwentyFourIsRefused)
{
    for (int size : {-1, 0, 15, 1025})
    {
        EXPECT_THROW((void)CAppIcon::Draw(CAppIcon::EProgram::kEditor, size), std::invalid_argument)
            << size;
        EXPECT_THROW((void)CAppIcon::Draw(CAppIcon::EProgram::kUpdater, size),
                     std::invalid_argument)
            << size;
    }
}

} // namespace
