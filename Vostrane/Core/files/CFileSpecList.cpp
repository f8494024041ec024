#include "Vostrane/Core/files/CFileSpecList.h"

#include <memory>

namespace NSVostrane
{

CFileSpecList::CFileSpecList() : CLinkedList<CFileSpec*>(kNodeBlockSize) {}

CFileSpecList::CFileSpecList(const CFileSpecList& other) : CLinkedList<CFileSpec*>(kNodeBlockSize)
{
    CopyFrom(other);
}

CFileSpecList& CFileSpecList::operator=(const CFileSpecList& other)
{
    if (this != &other)
    {
        DeleteAll();
        CopyFrom(other);
    }
    return *this;
}

CFileSpecList::~CFileSpecList()
{
    DeleteAll();
}

void CFileSpecList::DeleteAll()
{
    while (!IsEmpty())
    {
        const std::unique_ptr<CFileSpec> owned(GetHead());
        RemoveHead();
    }
}

void CFileSpecList::CopyFrom(const CFileSpecList& other)
{
    try
    {
        for (Iterator it = other.GetStartIterator(); it != other.GetEndIterator(); it = it->fSucc)
        {
            auto copy = std::make_unique<CFileSpec>(*other.GetAt(it));
            InsertAtTail(copy.get());
            copy.release();
        }
    }
    catch (...)
    {
        DeleteAll();
        throw;
    }
}

} // namespace NSVostrane
