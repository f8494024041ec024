/*
 * Answers feature queries with fixed values and keeps one process-wide pointer to a replacement.
 * Current prefers the installed object and falls back to a static one, so callers always get a
 * valid reference while an installed object lives.
 */
#include "platform/process/CSystemFeatures.h"

namespace NSPlatform
{

namespace
{

const CSystemFeatures* gInstalled = nullptr;

} // namespace

std::optional<std::uint32_t> CSystemFeatures::Query(EFeature feature) const
{
    switch (feature)
    {
    case EFeature::kSystemVersion:
        return 0x1044;
    case EFeature::kOpenTransportAttributes:
    case EFeature::kOpenTransportVersion:
        return std::nullopt;
    case EFeature::kAppearanceAttributes:
        return 0x0001;
    case EFeature::kAppearanceVersion:
        return 0x0110;
    }
    return std::nullopt;
}

const CSystemFeatures& CSystemFeatures::Current()
{
    static const CSystemFeatures own;
    return gInstalled != nullptr ? *gInstalled : own;
}

void CSystemFeatures::Install(const CSystemFeatures* features)
{
    gInstalled = features;
}

} // namespace NSPlatform
