#pragma once

#include "portable/File/CFileData.h"

// What a load reports beside the data object, filled by the file port when
// the caller passes one.
struct SFileLoadInfo
{
    // At least one conversion step ran.
    bool fConverted = false;
    // The data version the document had on disk.
    CFileData::EVersion fVersionOnDisk = CFileData::kVersionNone;
};
