#pragma once

#include "Vostrane/Core/files/CFileSpec.h"

#include <cstring>

// What `main` hands to the program's APPMain: the application's name (at
// most 128 characters), its file and the size of the memory reserve.
namespace NSVostrane
{

class CApplicationStartupInfo
{
public:
    static constexpr std::size_t kMaxNameLength = 128;
    static constexpr long kDefaultReserveSize = 40000;

    CApplicationStartupInfo(const char* name, const CFileSpec& spec) : fFileSpec(spec)
    {
        SetApplicationName(name);
    }

    void SetApplicationName(const char* name)
    {
        std::memset(fApplicationName, 0, sizeof fApplicationName);
        if (name != nullptr)
            std::memcpy(fApplicationName, name, strnlen(name, kMaxNameLength));
    }

    char fApplicationName[kMaxNameLength + 1] = {};
    CFileSpec fFileSpec;
    long fMacGrowZoneReserveSize = kDefaultReserveSize;
};

// Supplied by each program: makes the application object from the record,
// runs it and deletes it.
void APPMain(CApplicationStartupInfo* info);

} // namespace NSVostrane
