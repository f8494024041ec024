/*
 * Keeps copies of file types in the order they were added and searches from the front, so the
 * earlier type wins when several match. Lookups by name or file answer a pointer into the list,
 * while the lookup by code answers a separate copy.
 */
#include "Vostrane/Core/files/CUserFileTypeList.h"

#include "Vostrane/Core/files/CFileSpec.h"
#include "Vostrane/Core/files/CFileType.h"
#include "Vostrane/Core/support/Exceptions.h"

namespace NSVostrane
{

CUserFileTypeList::CUserFileTypeList() = default;

// Defined here, where CFileType is complete, because the list's unique_ptr members must be able to
// delete it.
CUserFileTypeList::~CUserFileTypeList() = default;

void CUserFileTypeList::AddFileType(const CFileType* type)
{
    // The type must not be null. A duplicate is added again, not merged.
    fList.push_back(std::make_unique<CFileType>(*type));
}

CUserFileTypeList* CUserFileTypeList::IncludeAllOption()
{
    fIncludeAll = true;
    return this;
}

u16 CUserFileTypeList::CountFileTypes() const
{
    return static_cast<u16>(fList.size());
}

const CFileType* CUserFileTypeList::GetFileType(u16 index) const
{
    // With three types, 0 to 2 are valid; an empty list refuses every index.
    if (index >= fList.size())
        throw XBase();
    return fList[index].get();
}

u32 CUserFileTypeList::MacGetFileType(u16 index) const
{
    return GetFileType(index)->MacGetFileType();
}

void CUserFileTypeList::MacGetFileTypeArray(u32* codes, u16* count) const
{
    *count = CountFileTypes();
    // The caller's array must have room for CountFileTypes() codes.
    u16 i = 0;
    for (const std::unique_ptr<CFileType>& type : fList)
        codes[i++] = type->MacGetFileType();
}

const CFileType* CUserFileTypeList::FindFileType(const char* fileName, const char* typeCode) const
{
    for (const std::unique_ptr<CFileType>& type : fList)
        if (type->IsEqual(fileName, typeCode))
            return type.get();
    return nullptr;
}

const CFileType* CUserFileTypeList::FindFileType(const CFileSpec* file) const
{
    for (const std::unique_ptr<CFileType>& type : fList)
        if (type->IsEqual(file))
            return type.get();
    return nullptr;
}

std::unique_ptr<CFileType> CUserFileTypeList::FindMacFileType(u32 code) const
{
    for (const std::unique_ptr<CFileType>& type : fList)
        if (type->MacGetFileType() == code)
            return std::make_unique<CFileType>(*type);
    return nullptr;
}

} // namespace NSVostrane
