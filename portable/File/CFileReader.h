#pragma once

#include "portable/File/CFileData.h"

#include <memory>

namespace NSVostrane
{
class CFileSpec;
} // namespace NSVostrane

// A reader of one document format: builds the data object of a document and
// tells its kind. Failures are XFileBase.
class CFileReader
{
public:
    virtual ~CFileReader() = default;

    // Reads the document; the caller owns the new object.
    virtual std::unique_ptr<CFileData> CreateDataFile(const NSVostrane::CFileSpec& file) = 0;
    // Patch, performance, or none when it cannot tell.
    virtual CFileData::EFileType GetFileType(const NSVostrane::CFileSpec& file) = 0;
};
