/*
 * Keeps device locations in a vector and searches it from the front. Add does not look for
 * duplicates, so a device that arrives twice has two records, and Remove takes away just the
 * first.
 */
#include "usb/CUSBDeviceDriverList.h"

#include "usb/XUSBError.h"

#include <algorithm>

void CUSBDeviceDriverList::Add(NSPlatform::TUsbLocation id)
{
    fDrivers.push_back({id});
}

void CUSBDeviceDriverList::Remove(NSPlatform::TUsbLocation id)
{
    const auto found = std::find_if(fDrivers.begin(), fDrivers.end(),
                                    [id](const CUSBDeviceDriver& d) { return d.fDeviceId == id; });
    if (found != fDrivers.end())
        fDrivers.erase(found);
}

bool CUSBDeviceDriverList::IsMember(NSPlatform::TUsbLocation id) const
{
    return std::any_of(fDrivers.begin(), fDrivers.end(),
                       [id](const CUSBDeviceDriver& d) { return d.fDeviceId == id; });
}

NSPlatform::TUsbLocation CUSBDeviceDriverList::GetNativeId(int index) const
{
    if (index < 0 || index >= GetCount())
        throw XUSBError("no such device");
    return fDrivers[static_cast<std::size_t>(index)].fDeviceId;
}

int CUSBDeviceDriverList::GetIndex(NSPlatform::TUsbLocation id) const
{
    for (std::size_t i = 0; i < fDrivers.size(); ++i)
        if (fDrivers[i].fDeviceId == id)
            return static_cast<int>(i);
    // This is also the index of the first record; only IsMember tells a match from a miss.
    return 0;
}
