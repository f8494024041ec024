#pragma once

#include "Vostrane/Core/support/IntTypes.h"

namespace NSVostrane
{

// The release stage of a version, shared by the version classes. The values
// are fixed, since a stored version keeps them.
enum class EStage : s32
{
    kDevelopment = 1,
    kAlpha = 2,
    kBeta = 3,
    kRelease = 4
};

} // namespace NSVostrane
