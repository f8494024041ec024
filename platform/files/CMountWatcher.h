#pragma once

#include "platform/files/SMountEntry.h"

#include <vector>

namespace NSPlatform
{

// Notices volumes mounted while the program runs. It keeps the kernel's
// mount table open and asks it, without waiting, whether the table changed
// (the kernel marks a change with POLLPRI); only then is the table read
// again. Volumes present when the watcher starts are not news. Main thread
// only.
class CMountWatcher
{
public:
    // Opens the table in use (CMountTable::TablePath). A table that cannot
    // be opened leaves a watcher that never reports anything.
    CMountWatcher();
    ~CMountWatcher();
    CMountWatcher(const CMountWatcher&) = delete;
    CMountWatcher& operator=(const CMountWatcher&) = delete;

    // The volumes mounted since the last call, in table order.
    std::vector<SMountEntry> TakeNewVolumes();

    // The volumes of `volumes` that are not in `known`; `known` becomes
    // `volumes`. A mount is the same when its id, device and mount point are.
    static std::vector<SMountEntry> NewVolumes(const std::vector<SMountEntry>& volumes,
                                               std::vector<SMountEntry>& known);

private:
    // The volumes of the open table; false when it cannot be read.
    bool ReadVolumes(std::vector<SMountEntry>& out) const;

    int fTable = -1;
    std::vector<SMountEntry> fKnown;
};

} // namespace NSPlatform
