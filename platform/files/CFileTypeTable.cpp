/*
 * Keeps one process-wide map from lower-cased extension to a pair of codes. Register and Lookup
 * fold case through the same helper, so their keys match, and each use of the map holds the
 * table's lock.
 */
#include "platform/files/CFileTypeTable.h"

#include <map>
#include <mutex>
#include <utility>

namespace NSPlatform
{

namespace
{

constexpr std::size_t kMaxExtensionLength = 8;

struct STable
{
    std::mutex fLock;
    std::map<std::string, std::pair<std::uint32_t, std::uint32_t>> fCodes;
};

STable& Table()
{
    static STable table;
    return table;
}

// Folds ASCII letters only, whatever the locale; bytes of UTF-8 sequences pass unchanged.
std::string Lower(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

} // namespace

void CFileTypeTable::Register(const std::string& extension, std::uint32_t type,
                              std::uint32_t creator)
{
    STable& table = Table();
    std::lock_guard lock(table.fLock);
    table.fCodes[Lower(extension)] = {type, creator};
}

bool CFileTypeTable::Lookup(const std::string& name, std::uint32_t& type, std::uint32_t& creator)
{
    type = 0;
    creator = 0;
    const auto dot = name.rfind('.');
    // The length counts the dot: ".torrent" is 8 and is looked up, ".download" is 9 and is refused
    // before the lock is taken.
    if (dot == std::string::npos || name.size() - dot > kMaxExtensionLength)
        return false;
    STable& table = Table();
    std::lock_guard lock(table.fLock);
    const auto found = table.fCodes.find(Lower(name.substr(dot)));
    if (found == table.fCodes.end())
        return false;
    type = found->second.first;
    creator = found->second.second;
    return true;
}

void CFileTypeTable::Clear()
{
    STable& table = Table();
    std::lock_guard lock(table.fLock);
    table.fCodes.clear();
}

} // namespace NSPlatform
