/*
 * Turns the text of the kernel's mount table into entries and picks the volumes from them. Read
 * opens the table path now in use and passes the descriptor to ReadOpen, which rewinds it, loads
 * the whole text within the size limit and gives it to Parse. Parse works line by line, and a line
 * becomes an entry only when each field it needs is valid. Volumes then orders and filters a
 * parsed table without touching the system; VolumeStat is a separate query by path.
 */
#include "platform/files/CMountTable.h"

#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <optional>

namespace NSPlatform
{

namespace
{

// Fields before the optional ones: id, parent, major:minor, root, mount
// point, options.
constexpr std::size_t kFixedFields = 6;
// Fields after the "-" that ends the optional ones: type, source, options.
constexpr std::size_t kTailFields = 3;

std::string& TablePathStore()
{
    static std::string path = CMountTable::kSystemTable;
    return path;
}

// The whole text must be a decimal number that fits 32 bits: "12x" fails because parsing stops
// before the end, and 4294967296 fails as out of range.
std::optional<std::uint32_t> Number(std::string_view text)
{
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

bool IsOctal(char c)
{
    return c >= '0' && c <= '7';
}

// The kernel writes space, tab, newline and backslash as '\' and three octal
// digits. Anything else after a '\', and a NUL, makes the field malformed.
std::optional<std::string> Unescape(std::string_view field)
{
    std::string out;
    out.reserve(field.size());
    for (std::size_t i = 0; i < field.size(); ++i)
    {
        if (field[i] != '\\')
        {
            out.push_back(field[i]);
            continue;
        }
        // An escape takes four characters. The length is tested first, so the reads up to i + 3
        // stay inside the field.
        if (field.size() - i < 4 || !IsOctal(field[i + 1]) || !IsOctal(field[i + 2]) ||
            !IsOctal(field[i + 3]))
            return std::nullopt;
        // For example, \040 gives 0 * 64 + 4 * 8 + 0 = 32, a space, and \134 gives 64 + 24 + 4 =
        // 92, a backslash.
        const int value =
            (field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 + (field[i + 3] - '0');
        // Three octal digits reach 511 (\777), more than a byte holds, and a NUL would cut the
        // path short in C calls.
        if (value == 0 || value > 0xFF)
            return std::nullopt;
        out.push_back(static_cast<char>(value));
        // Skips the three digits; the loop's own step passes the backslash.
        i += 3;
    }
    return out;
}

std::optional<std::string> AbsolutePath(std::string_view field)
{
    std::optional<std::string> path = Unescape(field);
    if (!path || path->empty() || path->front() != '/')
        return std::nullopt;
    return path;
}

// Two spaces in a row yield an empty field rather than being merged, which lets ParseLine refuse
// such a line. The views point into the line and are valid only as long as its text.
std::vector<std::string_view> SplitFields(std::string_view line)
{
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (;;)
    {
        const std::size_t space = line.find(' ', start);
        fields.push_back(
            line.substr(start, space == std::string_view::npos ? space : space - start));
        if (space == std::string_view::npos)
            return fields;
        start = space + 1;
    }
}

std::optional<SMountEntry> ParseLine(std::string_view line)
{
    const std::vector<std::string_view> fields = SplitFields(line);
    // The shortest valid line has no optional fields: 6 fixed, the "-" and 3 after it, 10 in all.
    if (fields.size() < kFixedFields + 1 + kTailFields)
        return std::nullopt;
    for (std::string_view field : fields)
    {
        if (field.empty())
            return std::nullopt;
    }
    // The search starts after the fixed fields, so a "-" among those is not taken for the
    // separator. With one optional field in 11, the dash is at index 7 and 11 - 7 = 4 matches;
    // with no dash the difference is 0 and the line is refused.
    std::size_t dash = kFixedFields;
    while (dash < fields.size() && fields[dash] != "-")
        ++dash;
    if (fields.size() - dash != 1 + kTailFields)
        return std::nullopt;

    SMountEntry entry;
    const std::optional<std::uint32_t> id = Number(fields[0]);
    const std::optional<std::uint32_t> parent = Number(fields[1]);
    const std::size_t colon = fields[2].find(':');
    if (!id || !parent || colon == std::string_view::npos)
        return std::nullopt;
    const std::optional<std::uint32_t> major = Number(fields[2].substr(0, colon));
    const std::optional<std::uint32_t> minor = Number(fields[2].substr(colon + 1));
    std::optional<std::string> root = AbsolutePath(fields[3]);
    std::optional<std::string> mountPoint = AbsolutePath(fields[4]);
    std::optional<std::string> options = Unescape(fields[5]);
    std::optional<std::string> type = Unescape(fields[dash + 1]);
    std::optional<std::string> source = Unescape(fields[dash + 2]);
    if (!major || !minor || !root || !mountPoint || !options || !type || !source)
        return std::nullopt;
    entry.fMountID = *id;
    entry.fParentID = *parent;
    entry.fMajor = *major;
    entry.fMinor = *minor;
    entry.fRoot = std::move(*root);
    entry.fMountPoint = std::move(*mountPoint);
    entry.fOptions = std::move(*options);
    entry.fFileSystem = std::move(*type);
    entry.fSource = std::move(*source);
    return entry;
}

// The rest of the open file, or kShortIO when it is longer than the limit.
EFileResult ReadAll(int fd, std::string& out)
{
    // Reads until read answers 0 instead of asking for a size first, because files under /proc
    // report a size of 0.
    out.clear();
    char buffer[4096];
    for (;;)
    {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return FileResultFromErrno(errno);
        if (got == 0)
            return EFileResult::kOk;
        // Tested before the append, so out never grows past the limit; a table of exactly
        // kMaxTableBytes is still accepted.
        if (out.size() + static_cast<std::size_t>(got) > CMountTable::kMaxTableBytes)
            return EFileResult::kShortIO;
        out.append(buffer, static_cast<std::size_t>(got));
    }
}

} // namespace

bool SMountEntry::IsReadOnly() const
{
    std::size_t start = 0;
    for (;;)
    {
        const std::size_t comma = fOptions.find(',', start);
        // Compares a whole option, not a substring: "ro,relatime" matches, while
        // "rw,errors=remount-ro" does not.
        if (fOptions.compare(start, comma == std::string::npos ? comma : comma - start, "ro") == 0)
            return true;
        if (comma == std::string::npos)
            return false;
        start = comma + 1;
    }
}

bool SMountEntry::IsDeviceVolume() const
{
    // Something must follow the prefix: "/dev/sda1" qualifies, "/dev/" alone and "tmpfs" do not.
    return fSource.size() > 5 && fSource.compare(0, 5, "/dev/") == 0;
}

std::size_t CMountTable::Parse(std::string_view text, std::vector<SMountEntry>& out)
{
    std::size_t skipped = 0;
    std::size_t start = 0;
    while (start < text.size())
    {
        const std::size_t end = text.find('\n', start);
        const std::string_view line =
            text.substr(start, end == std::string_view::npos ? end : end - start);
        start = end == std::string_view::npos ? text.size() : end + 1;
        if (line.empty())
            continue;
        if (std::optional<SMountEntry> entry = ParseLine(line))
            out.push_back(std::move(*entry));
        else
            ++skipped;
    }
    return skipped;
}

EFileResult CMountTable::Read(std::vector<SMountEntry>& out)
{
    const int fd = ::open(TablePath().c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return FileResultFromErrno(errno);
    const EFileResult result = ReadOpen(fd, out);
    ::close(fd);
    return result;
}

EFileResult CMountTable::ReadOpen(int fd, std::vector<SMountEntry>& out)
{
    // Rewinding lets a caller keep one descriptor and read the table through it again and again,
    // as CMountWatcher does.
    if (::lseek(fd, 0, SEEK_SET) != 0)
        return FileResultFromErrno(errno);
    std::string text;
    const EFileResult result = ReadAll(fd, text);
    if (result != EFileResult::kOk)
        return result;
    // The count of skipped lines is dropped: malformed lines do not fail the read. Entries are
    // added after those already in out.
    Parse(text, out);
    return EFileResult::kOk;
}

std::vector<SMountEntry> CMountTable::Volumes(const std::vector<SMountEntry>& table)
{
    std::vector<SMountEntry> volumes;
    // The last mount on "/" is the one in view.
    const SMountEntry* root = nullptr;
    // Each further match overwrites the pointer, so the last one stays. It is taken as the root
    // volume whatever its source, without the IsDeviceVolume test used for the others.
    for (const SMountEntry& entry : table)
    {
        if (entry.fMountPoint == "/")
            root = &entry;
    }
    if (root != nullptr)
        volumes.push_back(*root);
    for (const SMountEntry& entry : table)
    {
        // Earlier mounts on "/" are covered by the last one and are left out, even when they are
        // device volumes.
        if (&entry != root && entry.fMountPoint != "/" && entry.IsDeviceVolume())
            volumes.push_back(entry);
    }
    return volumes;
}

EFileResult CMountTable::VolumeStat(const std::string& path, SVolumeStat& out)
{
    struct statvfs info
    {
    };
    if (::statvfs(path.c_str(), &info) != 0)
        return FileResultFromErrno(errno);
    // statvfs counts blocks in units of f_frsize; f_bsize stands in only when that is 0.
    out.fBlockSize = info.f_frsize != 0 ? info.f_frsize : info.f_bsize;
    out.fBlocks = info.f_blocks;
    // f_bavail is what unprivileged users may still use; f_bfree would include blocks reserved for
    // root.
    out.fFreeBlocks = info.f_bavail;
    out.fFileSlots = info.f_files;
    out.fFreeFileSlots = info.f_ffree;
    out.fReadOnly = (info.f_flag & ST_RDONLY) != 0;
    return EFileResult::kOk;
}

const std::string& CMountTable::TablePath()
{
    return TablePathStore();
}

void CMountTable::SetTablePath(const std::string& path)
{
    TablePathStore() = path.empty() ? std::string(kSystemTable) : path;
}

} // namespace NSPlatform
