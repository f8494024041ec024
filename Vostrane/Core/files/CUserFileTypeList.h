#pragma once

#include "Vostrane/Core/support/IntTypes.h"

#include <memory>
#include <vector>

// The kinds of document a file dialog offers or a reader accepts. The list
// holds its own copies. Main thread only.
namespace NSVostrane
{

class CFileSpec;
class CFileType;

class CUserFileTypeList
{
public:
    CUserFileTypeList();
    ~CUserFileTypeList();
    CUserFileTypeList(const CUserFileTypeList&) = delete;
    CUserFileTypeList& operator=(const CUserFileTypeList&) = delete;

    void AddFileType(const CFileType* type);
    CUserFileTypeList* IncludeAllOption();
    u16 CountFileTypes() const;
    // The type at the index, owned by the list; XBase past the end.
    const CFileType* GetFileType(u16 index) const;
    u32 MacGetFileType(u16 index) const;
    // Stores the count and fills the array with the codes in order.
    void MacGetFileTypeArray(u32* codes, u16* count) const;
    // The first kind the file (name and four-character code) belongs to, or null.
    const CFileType* FindFileType(const char* fileName, const char* typeCode) const;
    const CFileType* FindFileType(const CFileSpec* file) const;
    // A new copy of the first kind with that code, or null.
    std::unique_ptr<CFileType> FindMacFileType(u32 code) const;

private:
    std::vector<std::unique_ptr<CFileType>> fList;
    bool fIncludeAll = false;
};

} // namespace NSVostrane
