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
    // The mount id of the volume in the kernel's mount table.
    u16 fDriveNumber = 0;
    // Mac Roman, cut to 27 bytes (see GetVolumeInfo).
    char fVolumeName[28] = {};
    // The volume's index for GetVolumeInfo and CVolumeInfo, as the table
    // stood when the event was handled.
    s16 fVolumeRefNum = 0;
};

} // namespace NSVostrane
