#pragma once

#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/app/CLowLevelApplication.h"
#include "platform/resources/CResourceFileImage.h"
#include "platform/resources/CResourceFileWriter.h"
#include "platform/resources/CResourceManager.h"
#include "tests/support/CTempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

// A resource file made current (built in memory, or opened by path), and an
// application object whose own file is the running test program, so that the
// framework's lookups of "the application's resource file" find it.
// Everything is undone afterwards.
class CResourceScope
{
public:
    struct SResource
    {
        std::string fType;
        std::int16_t fId;
        std::vector<std::uint8_t> fData;
    };

    explicit CResourceScope(const std::vector<SResource>& resources)
    {
        NSPlatform::CResourceFileWriter writer;
        for (const SResource& resource : resources)
            EXPECT_TRUE(writer.Add(NSPlatform::ResourceTypeFromText(resource.fType), resource.fId,
                                   "", resource.fData));
        Open(writer.Bytes());
    }
    explicit CResourceScope(std::vector<std::uint8_t> fileBytes) { Open(std::move(fileBytes)); }
    // The resource file at the path, opened as the program opens its own.
    static CResourceScope FromPath(const std::string& path)
    {
        return CResourceScope(SOnDisk{}, path);
    }
    ~CResourceScope()
    {
        fApplication.reset();
        NSPlatform::CResourceManager::Close(fRefNum);
        if (NSPlatform::CResourceManager::IsOpen(fSaved))
            NSPlatform::CResourceManager::Use(fSaved);
    }
    std::int16_t RefNum() const { return fRefNum; }

    static std::vector<std::uint8_t> Bytes(const std::string& text)
    {
        return std::vector<std::uint8_t>(text.begin(), text.end());
    }

private:
    struct SOnDisk
    {
    };
    CResourceScope(SOnDisk, const std::string& path)
    {
        fSaved = NSPlatform::CResourceManager::Current();
        Use(NSPlatform::CResourceManager::Open(path));
    }
    void Open(std::vector<std::uint8_t> bytes)
    {
        fSaved = NSPlatform::CResourceManager::Current();
        Use(NSPlatform::CResourceManager::OpenFromBytes(std::move(bytes)));
    }
    void Use(std::int16_t refNum)
    {
        fRefNum = refNum;
        EXPECT_NE(fRefNum, NSPlatform::CResourceManager::kNoFile);
        NSPlatform::CResourceManager::Use(fRefNum);
        fApplication = std::make_unique<NSVostrane::CLowLevelApplication>(
            "Test", NSVostrane::CApplication::GetFileSpecForCurrentApplication());
    }

    std::int16_t fSaved = NSPlatform::CResourceManager::kNoFile;
    std::int16_t fRefNum = NSPlatform::CResourceManager::kNoFile;
    std::unique_ptr<NSVostrane::CLowLevelApplication> fApplication;
};
