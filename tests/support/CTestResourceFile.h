#pragma once

#include "platform/resources/CResourceManager.h"

#include <cstdint>
#include <string>
#include <vector>

namespace NSTestSupport
{

// A resource file a test builds in memory (Open) or finds on disk (OpenPath)
// and makes current. Opening keeps the file that was current; Close() closes
// the test's file and makes the kept one current again, if it is still open.
// Not copyable: one open file each.
class CTestResourceFile
{
public:
    CTestResourceFile() = default;
    CTestResourceFile(const CTestResourceFile&) = delete;
    CTestResourceFile& operator=(const CTestResourceFile&) = delete;

    // bytes: a whole resource file (a compiler's or writer's output).
    void Open(std::vector<std::uint8_t> bytes)
    {
        fSaved = NSPlatform::CResourceManager::Current();
        fRefNum = NSPlatform::CResourceManager::OpenFromBytes(std::move(bytes));
        NSPlatform::CResourceManager::Use(fRefNum);
    }

    // path: a resource file on disk, opened as the program opens its own.
    void OpenPath(const std::string& path)
    {
        fSaved = NSPlatform::CResourceManager::Current();
        fRefNum = NSPlatform::CResourceManager::Open(path);
        NSPlatform::CResourceManager::Use(fRefNum);
    }

    void Close()
    {
        NSPlatform::CResourceManager::Close(fRefNum);
        fRefNum = NSPlatform::CResourceManager::kNoFile;
        if (NSPlatform::CResourceManager::IsOpen(fSaved))
            NSPlatform::CResourceManager::Use(fSaved);
    }

    // The open file's reference number, kNoFile when none is open.
    std::int16_t RefNum() const { return fRefNum; }

private:
    std::int16_t fSaved = NSPlatform::CResourceManager::kNoFile;
    std::int16_t fRefNum = NSPlatform::CResourceManager::kNoFile;
};

} // namespace NSTestSupport
