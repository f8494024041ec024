#pragma once

#include "Vostrane/Core/files/CFileCreator.h"
#include "Vostrane/Core/files/CUnknownFileType.h"
#include "Vostrane/Core/support/IntTypes.h"

#include <memory>
#include <string>

// What the file system says of one item. Dates count seconds since
// 1 January 1904. For a folder only the name and fIsDirectoryFlag are filled.
namespace NSVostrane
{

class CDirSpec;
class CFileSpec;

class CFileInfo
{
public:
    static constexpr int kMaxNameLength = 128;

    CFileInfo();
    // The record for the item at the path (following symbolic links; a
    // dangling link is described as itself); XFileNotFound when it is
    // missing, XFile when it cannot be examined.
    static std::unique_ptr<CFileInfo> FromPath(const std::string& path);

    // What the folder's BuildFileSpecForFileInDir gives for this name.
    std::unique_ptr<CFileSpec> CreateFileSpec(const CDirSpec* folder) const;
    // A copy of the folder moved down to this name.
    std::unique_ptr<CDirSpec> CreateDirSpec(const CDirSpec* folder) const;

    char fFileNameWithExtension[kMaxNameLength + 1] = {};
    CUnknownFileType fFileType{u32{0}};
    u32 fCreationDate = 0;
    u32 fModificationDate = 0;
    bool fInvisibleFlag = false;
    bool fIsDirectoryFlag = false;
    s32 fFileSize = 0;
    s32 fResourceForkSize = 0;
    CFileCreator fCreator{u32{0}};
};

} // namespace NSVostrane
