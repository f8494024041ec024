#pragma once

#include <cstdint>
#include <string>

namespace NSPlatform
{

// One line of the kernel's mount table (/proc/self/mountinfo), its paths
// unescaped. `fMountID` names the mount for as long as it stays mounted; the
// kernel may give the number to a later mount.
struct SMountEntry
{
    std::uint32_t fMountID = 0;
    std::uint32_t fParentID = 0;
    std::uint32_t fMajor = 0; // device numbers of the file system
    std::uint32_t fMinor = 0;
    std::string fRoot;       // the folder of the file system seen at the mount point
    std::string fMountPoint; // absolute
    std::string fOptions;    // per-mount options, e.g. "rw,noatime"
    std::string fFileSystem; // its type, e.g. "ext4"
    std::string fSource;     // e.g. "/dev/sdb1"; "none" and the like for virtual ones

    // True when the mount options hold "ro".
    bool IsReadOnly() const;
    // A volume is a file system on a device of its own ("/dev/..."), the kind
    // a user plugs in or partitions.
    bool IsDeviceVolume() const;
};

} // namespace NSPlatform
