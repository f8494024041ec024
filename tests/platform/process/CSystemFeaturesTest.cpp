/*
 * Checks what the platform layer answers when asked about system features, and that another set of
 * answers can be installed in its place. An empty optional means that there is no answer, which
 * differs from an answer of zero. The installed object is shared state, so a test that replaces it
 * must put the built-in one back.
 */
#include "platform/process/CSystemFeatures.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

namespace
{

using NSPlatform::CSystemFeatures;
using EFeature = CSystemFeatures::EFeature;

TEST(SystemFeatures, ThisLayerAnswersForTheServicesItProvides)
{
    const struct
    {
        EFeature feature;
        std::optional<std::uint32_t> answer;
    } cases[] = {
        {EFeature::kSystemVersion, 0x1044},
        {EFeature::kOpenTransportAttributes, std::nullopt},
        {EFeature::kOpenTransportVersion, std::nullopt},
        {EFeature::kAppearanceAttributes, 0x0001},
        {EFeature::kAppearanceVersion, 0x0110},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.feature));
        EXPECT_EQ(CSystemFeatures::Current().Query(c.feature), c.answer);
    }
}

TEST(SystemFeatures, InstalledAnswersStandInUntilRemoved)
{
    struct CNone : CSystemFeatures
    {
        std::optional<std::uint32_t> Query(EFeature) const override { return std::nullopt; }
    } none;
    CSystemFeatures::Install(&none);
    EXPECT_EQ(&CSystemFeatures::Current(), &none);
    EXPECT_EQ(CSystemFeatures::Current().Query(EFeature::kSystemVersion), std::nullopt);
    // Null brings the built-in answers back. This has to happen before the local object goes out
    // of scope, because Current refers to that very object while it is installed.
    CSystemFeatures::Install(nullptr);
    EXPECT_EQ(CSystemFeatures::Current().Query(EFeature::kSystemVersion), 0x1044u);
}

} // namespace
