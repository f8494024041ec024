#pragma once

#include "platform/memory/CHandleHeap.h"

#include <cstdint>
#include <string>
#include <vector>

// The open resource files of the process and the "current" one. Lookups look
// in the current file only. Files are read whole when opened and are never
// written. Each open gets its own reference number (1..32767), also for a
// file that is already open, so closing one never closes another's. Every
// call records its outcome, read back with Error(). Main thread only.
namespace NSPlatform
{

enum class EResourceError
{
    kNoError,
    kResourceNotFound, // the current file has no such resource
    kFileNotFound,     // no such resource file, or no current file
    kMemoryFull,
    kBadFile, // the file exists but is not a readable resource file, or no
              // longer holds the data its index gives
};

class CResourceManager
{
public:
    static constexpr std::int16_t kNoFile = -1;

    // Opens the resource file that belongs to a file: the file itself when it
    // is a resource file or its name ends in ".rsrc", else "<file>.rsrc"
    // beside it. The current file does not change. kNoFile on failure. The
    // index is read now; a resource's data is read from the file by Get1.
    static std::int16_t Open(const std::string& path);
    // Opens a resource file built in memory (tests, embedded files).
    static std::int16_t OpenFromBytes(std::vector<std::uint8_t> bytes);
    // Opens "<executable>.rsrc" beside the running program and makes it
    // current: the program's own resource file, current from start-up on.
    static std::int16_t OpenApplicationFile();
    // Closes the file; when it was current, the most recently opened
    // remaining file becomes current (or none).
    static void Close(std::int16_t refNum);
    // Makes the file current; an unknown number leaves the current file and
    // records kFileNotFound.
    static void Use(std::int16_t refNum);
    static std::int16_t Current();
    static bool IsOpen(std::int16_t refNum);

    // A new handle with a copy of the resource of the current file, or null
    // with the reason in Error().
    static THandle Get1(std::uint32_t type, std::int16_t id);
    // Frees a handle made by Get1; null is ignored.
    static void Release(THandle handle);
    static EResourceError Error();
};

} // namespace NSPlatform
