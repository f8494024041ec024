#pragma once

#include "platform/files/EFileResult.h"

// The framework's exceptions for the results of platform file calls.
namespace NSVostrane
{

// Nothing for kOk; XSpecific for the one result the caller reports apart;
// XOther for every other failure.
template <class XSpecific, class XOther>
void ThrowForFileFailure(NSPlatform::EFileResult result, NSPlatform::EFileResult specific)
{
    if (result == NSPlatform::EFileResult::kOk)
        return;
    if (result == specific)
        throw XSpecific();
    throw XOther();
}

} // namespace NSVostrane
