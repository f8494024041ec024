#pragma once

#include "Vostrane/Core/support/IntTypes.h"

// What the application's disk-event handler learns of a disk that was
// inserted.
namespace NSVostrane
{

struct CMacDiskMountInfo
{
    u32 fMessage = 0;
    s16 fErr = 0;
    u16 fDriveNumber = 0;
    char fVolumeName[28] = {};
    s16 fVolumeRefNum = 0;
};

} // namespace NSVostrane
