#pragma once

#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/app/CLowLevelApplication.h"
#include "Vostrane/Core/resources/CStringManager.h"
#include "tests/support/CTestResourceFile.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A resource file made the application's, as the program reads its own: the
// file made current, an application object over it and a fresh string
// manager. Everything is undone when the scope ends.
class CResourceReadingScope
{
public:
    // A resource file on disk (read by index; data as it is asked for).
    static std::unique_ptr<CResourceReadingScope> FromPath(const std::string& path)
    {
        std::unique_ptr<CResourceReadingScope> scope(new CResourceReadingScope());
        scope->fFile.OpenPath(path);
        scope->Start();
        return scope;
    }
    // A whole resource file in memory.
    static std::unique_ptr<CResourceReadingScope> FromBytes(std::vector<std::uint8_t> bytes)
    {
        std::unique_ptr<CResourceReadingScope> scope(new CResourceReadingScope());
        scope->fFile.Open(std::move(bytes));
        scope->Start();
        return scope;
    }

    ~CResourceReadingScope()
    {
        NSVostrane::CStringManager::gStringMgr.reset();
        fApplication.reset();
        fFile.Close();
    }
    CResourceReadingScope(const CResourceReadingScope&) = delete;
    CResourceReadingScope& operator=(const CResourceReadingScope&) = delete;

    // False when the file could not be opened.
    bool IsOpen() const { return fFile.RefNum() != NSPlatform::CResourceManager::kNoFile; }

private:
    CResourceReadingScope() = default;

    void Start()
    {
        fApplication = std::make_unique<NSVostrane::CLowLevelApplication>(
            "Q5Edit", NSVostrane::CApplication::GetFileSpecForCurrentApplication());
        NSVostrane::CStringManager::gStringMgr = std::make_unique<NSVostrane::CStringManager>();
    }

    NSTestSupport::CTestResourceFile fFile;
    std::unique_ptr<NSVostrane::CLowLevelApplication> fApplication;
};
