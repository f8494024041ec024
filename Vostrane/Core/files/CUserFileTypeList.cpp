#include "Vostrane/Core/files/CUserFileTypeList.h"

#include "Vostrane/Core/files/CFileSpec.h"
#include "Vostrane/Core/files/CFileType.h"

namespace NSVostrane
{

CUserFileTypeList::~CUserFileTypeList()
{
    while (!fList.IsEmpty())
    {
        const std::unique_ptr<CFileType> owned(fList.GetHead());
        fList.HeadRemove();
    }
}

void CUserFileTypeList::AddFileType(const CFileType* type)
{
    auto copy = std::make_unique<CFileType>(*type);
    fList.TailInsert(copy.get());
    copy.release();
}

CUserFileTypeList* CUserFileTypeList::IncludeAllOption()
{
    fIncludeAll = true;
    return this;
}

u16 CUserFileTypeList::CountFileTypes() const
{
    return static_cast<u16>(fList.CountItems());
}

const CFileType* CUserFileTypeList::GetFileType(u16 index) const
{
    return fList.GetAtIndex(index);
}

u32 CUserFileTypeList::MacGetFileType(u16 index) const
{
    return GetFileType(index)->MacGetFileType();
}

void CUserFileTypeList::MacGetFileTypeArray(u32* codes, u16* count) const
{
    *count = CountFileTypes();
    u16 i = 0;
    for (CLinkedListTemplate<CFileType*>::Iterator it(fList); !it.IsAtEnd(); it.Next())
        codes[i++] = fList.GetAt(it)->MacGetFileType();
}

const CFileType* CUserFileTypeList::FindFileType(const char* fileName, const char* typeCode) const
{
    for (CLinkedListTemplate<CFileType*>::Iterator it(fList); !it.IsAtEnd(); it.Next())
        if (fList.GetAt(it)->IsEqual(fileName, typeCode))
            return fList.GetAt(it);
    return nullptr;
}

const CFileType* CUserFileTypeList::FindFileType(const CFileSpec* file) const
{
    for (CLinkedListTemplate<CFileType*>::Iterator it(fList); !it.IsAtEnd(); it.Next())
        if (fList.GetAt(it)->IsEqual(file))
            return fList.GetAt(it);
    return nullptr;
}

std::unique_ptr<CFileType> CUserFileTypeList::FindMacFileType(u32 code) const
{
    for (CLinkedListTemplate<CFileType*>::Iterator it(fList); !it.IsAtEnd(); it.Next())
        if (fList.GetAt(it)->MacGetFileType() == code)
            return std::make_unique<CFileType>(*fList.GetAt(it));
    return nullptr;
}

} // namespace NSVostrane
