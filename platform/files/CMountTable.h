#pragma once

#include "platform/files/EFileResult.h"
#include "platform/files/SMountEntry.h"
#include "platform/files/SVolumeStat.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace NSPlatform
{

// The kernel's table of mounts and the volumes in it. The table is outside
// input: every line is checked field by field, and a line that does not
// parse is skipped whole. None throws. Main thread only (the table file's
// path is shared state).
//
// Volumes, in the order the framework numbers them: the mount of the root
// folder first, then every other device volume (SMountEntry::IsDeviceVolume)
// in table order.
class CMountTable
{
public:
    static constexpr const char* kSystemTable = "/proc/self/mountinfo";
    // A table file longer than this is refused (kShortIO); the kernel's
    // holds a few hundred bytes per mount.
    static constexpr std::size_t kMaxTableBytes = 4 * 1024 * 1024;

    // Appends the entries of the well-formed lines in the text; answers the
    // number of lines skipped as malformed (empty lines are not counted).
    static std::size_t Parse(std::string_view text, std::vector<SMountEntry>& out);
    // Reads and parses the table file now in use.
    static EFileResult Read(std::vector<SMountEntry>& out);
    // Reads and parses an open table file from its start.
    static EFileResult ReadOpen(int fd, std::vector<SMountEntry>& out);
    // The volumes of a table, in their order.
    static std::vector<SMountEntry> Volumes(const std::vector<SMountEntry>& table);
    // statvfs of the path.
    static EFileResult VolumeStat(const std::string& path, SVolumeStat& out);

    // The table file in use: kSystemTable, or the one a test set. An empty
    // path restores kSystemTable.
    static const std::string& TablePath();
    static void SetTablePath(const std::string& path);
};

} // namespace NSPlatform
