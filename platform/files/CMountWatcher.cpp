/*
 * Detects new volumes by comparing snapshots. The constructor opens the table and stores its
 * volumes in fKnown; TakeNewVolumes polls that same descriptor and, after a change, rereads the
 * table and has NewVolumes report the difference and replace the snapshot.
 */
#include "platform/files/CMountWatcher.h"

#include "platform/files/CMountTable.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>

namespace NSPlatform
{

namespace
{

// The kernel can reuse a mount id after an unmount, so the id alone does not identify a mount.
bool SameMount(const SMountEntry& a, const SMountEntry& b)
{
    return a.fMountID == b.fMountID && a.fMajor == b.fMajor && a.fMinor == b.fMinor &&
           a.fMountPoint == b.fMountPoint;
}

} // namespace

CMountWatcher::CMountWatcher()
    : fTable(::open(CMountTable::TablePath().c_str(), O_RDONLY | O_CLOEXEC))
{
    ReadVolumes(fKnown);
}

CMountWatcher::~CMountWatcher()
{
    if (fTable >= 0)
        ::close(fTable);
}

std::vector<SMountEntry> CMountWatcher::TakeNewVolumes()
{
    if (fTable < 0)
        return {};
    pollfd watch{fTable, POLLPRI, 0};
    // A timeout of 0 returns at once. The kernel raises POLLERR together with POLLPRI for a
    // changed mount table, so here POLLERR means news.
    if (::poll(&watch, 1, 0) <= 0 || (watch.revents & (POLLPRI | POLLERR)) == 0)
        return {};
    std::vector<SMountEntry> volumes;
    if (!ReadVolumes(volumes))
        return {};
    return NewVolumes(volumes, fKnown);
}

std::vector<SMountEntry> CMountWatcher::NewVolumes(const std::vector<SMountEntry>& volumes,
                                                   std::vector<SMountEntry>& known)
{
    std::vector<SMountEntry> added;
    for (const SMountEntry& volume : volumes)
    {
        const auto same = [&volume](const SMountEntry& old) { return SameMount(volume, old); };
        if (std::none_of(known.begin(), known.end(), same))
            added.push_back(volume);
    }
    // Replaced, not extended: an unmounted volume drops out and counts as new when it is mounted
    // again.
    known = volumes;
    return added;
}

bool CMountWatcher::ReadVolumes(std::vector<SMountEntry>& out) const
{
    std::vector<SMountEntry> table;
    if (fTable < 0 || CMountTable::ReadOpen(fTable, table) != EFileResult::kOk)
        return false;
    out = CMountTable::Volumes(table);
    return true;
}

} // namespace NSPlatform
