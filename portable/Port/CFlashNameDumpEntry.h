#pragma once

#include "messages/NSFile_V11/ECategory.h"
#include "portable/Port/CFlashEntry.h"

#include <string>
#include <utility>

// One entry of a directory message (CMFlashDataDump): an occupied location,
// the name stored there and its category 0..15.
class CFlashNameDumpEntry
{
public:
    CFlashEntry fEntry;
    std::string fName;
    NSFile_V11::ECategory fCategory = NSFile_V11::kNoCategory;

    CFlashNameDumpEntry() = default;
    CFlashNameDumpEntry(const CFlashEntry& entry, std::string name, NSFile_V11::ECategory category)
        : fEntry(entry), fName(std::move(name)), fCategory(category)
    {
    }

    friend bool operator==(const CFlashNameDumpEntry&, const CFlashNameDumpEntry&) = default;
};
