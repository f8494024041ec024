// Every module type's background picture in the built resource file: one
// "CBMP" under the type's bitmap id, as large as the type's panel, in calm
// greys near the untinted module grey inside a light and dark bevel.

#include "Vostrane/Core/files/CMemoryMedia.h"
#include "Vostrane/Core/images/CBMPUtils.h"
#include "Vostrane/Core/images/CBitmap32.h"
#include "platform/resources/CResourceFileImage.h"
#include "portable/Modules/ModuleCatalogue.h"
#include "portable/Panel/CPanel.h"
#include "portable/Panel/builders/CFileObject.h"
#include "tests/support/BuiltResourceFile.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <span>

namespace
{

using NSVostrane::u8;

class PanelBackgroundPicturesTest : public testing::Test
{
protected:
    void SetUp() override
    {
        std::string error;
        fFile = NSTestSupport::BuiltResourceImage(&error);
        ASSERT_TRUE(fFile) << error;
    }

    std::span<const std::uint8_t> Resource(char const* type, int id) const
    {
        auto const* entry =
            fFile->Find(NSPlatform::ResourceTypeFromText(type), static_cast<std::int16_t>(id));
        if (entry == nullptr)
            return {};
        return fFile->Data(*entry);
    }

    static std::unique_ptr<NSVostrane::CBitmap32> Unpack(std::span<const std::uint8_t> bytes)
    {
        std::vector<u8> copy(bytes.begin(), bytes.end());
        NSVostrane::CMemoryMedia media(static_cast<NSVostrane::TMediaPos>(copy.size()),
                                       copy.data());
        return NSVostrane::CBMPUtils::UnpackBMPTo32Bit(&media);
    }

    // The panel height in units that the type's layout gives.
    int LayoutUnits(int layoutId) const
    {
        auto data = Resource("PANL", layoutId);
        std::vector<u8> copy(data.begin(), data.end());
        NSVostrane::CMemoryMedia media(static_cast<NSVostrane::TMediaPos>(copy.size()),
                                       copy.data());
        CFileObject layout(media);
        return layout.GetIntProperty("Height", 2, layout.GetStartOfNextScope(0)) & 0xFF;
    }

    NSPlatform::CResourceFileImage const* fFile = nullptr;
};

std::array<u8, 3> Rgb(NSVostrane::CBitmap32 const& bitmap, int x, int y)
{
    const u8* p = bitmap.GetPixelPtr() + std::size_t(y) * bitmap.GetRowBytes() + 4 * x;
    return {p[1], p[2], p[3]};
}

TEST_F(PanelBackgroundPicturesTest, EveryTypeWithABitmapIdHasAPictureOfItsPanelsSize)
{
    // The name bar has no layout: its panel is one unit high.
    constexpr int kNameBarType = 126;
    int pictures = 0;
    for (SModuleTypeEntry const& entry : ModuleCatalogue::Types())
    {
        if (entry.bitmapId < 0)
            continue;
        SCOPED_TRACE("type " + std::to_string(entry.type));
        ++pictures;
        auto bytes = Resource("CBMP", entry.bitmapId);
        ASSERT_FALSE(bytes.empty());
        auto bitmap = Unpack(bytes);
        const int units = entry.type == kNameBarType ? 1 : LayoutUnits(entry.layoutId);
        EXPECT_EQ(bitmap->GetWidth(), CPanel::kWidthQuant);
        ASSERT_EQ(bitmap->GetHeight(), units * CPanel::kHeightQuant);

        const int w = bitmap->GetWidth(), h = bitmap->GetHeight();
        // A grey a little lighter at the top than at the bottom, within
        // reach of the untinted module grey 0xC0 so that a tint keeps its
        // tone; the bevel lighter than any of it at the top left and darker
        // at the bottom right.
        const std::array<u8, 3> top = Rgb(*bitmap, w / 2, 1);
        const std::array<u8, 3> bottom = Rgb(*bitmap, w / 2, h - 2);
        for (auto const& grey : {top, bottom})
        {
            EXPECT_EQ(grey[0], grey[1]);
            EXPECT_EQ(grey[1], grey[2]);
            EXPECT_GE(grey[0], 0xB0);
            EXPECT_LE(grey[0], 0xD0);
        }
        EXPECT_GT(top[0], bottom[0]);
        EXPECT_GT(Rgb(*bitmap, 0, h / 2)[0], top[0]);
        EXPECT_GT(Rgb(*bitmap, w / 2, 0)[0], top[0]);
        EXPECT_LT(Rgb(*bitmap, w - 1, h / 2)[0], bottom[0]);
        EXPECT_LT(Rgb(*bitmap, w / 2, h - 1)[0], bottom[0]);
    }
    // Every catalogue type but the seven patch-settings types.
    EXPECT_EQ(pictures, int(ModuleCatalogue::Types().size()) - 7);
}

} // namespace
