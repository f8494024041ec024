#pragma once

#include "messages/NSFile_V11/ECategory.h"

#include <compare>
#include <string>
#include <utility>

// One occupied location of a flash directory: the name of the patch or
// performance stored there (at most 16 characters, Mac Roman) and its
// category 0..15. Ordered by name, then category.
class CFlashFile
{
public:
    std::string fName;
    NSFile_V11::ECategory fCategory = NSFile_V11::kNoCategory;

    CFlashFile() = default;
    CFlashFile(std::string name, NSFile_V11::ECategory category)
        : fName(std::move(name)), fCategory(category)
    {
    }

    friend bool operator==(const CFlashFile&, const CFlashFile&) = default;
    friend auto operator<=>(const CFlashFile&, const CFlashFile&) = default;
};
