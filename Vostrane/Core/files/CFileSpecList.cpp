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

void CFileSpecList::Adopt(std::unique_ptr<CFileSpec> file)
{
    if (!file)
        return;
    InsertAtTail(file.get());
    static_cast<void>(file.release());
}

std::unique_ptr<CFileSpec> CFileSpecList::Take(Iterator& it)
{
    CFileSpec* file = GetAt(it);
    it = RemoveAt(it);
    return std::unique_ptr<CFileSpec>(file);
}

std::unique_ptr<CFileSpec> CFileSpecList::TakeTail()
{
    if (IsEmpty())
        return nullptr;
    Iterator last = GetEndIterator()->fPred;
    return Take(last);
}

void CFileSpecList::DeleteAll()
{
    while (!IsEmpty())
    {
        Iterator first = GetStartIterator();
        const std::unique_ptr<CFileSpec> owned = Take(first);
    }
}

void CFileSpecList::CopyFrom(const CFileSpecList& other)
{
    try
    {
        for (Iterator it = other.GetStartIterator(); it != other.GetEndIterator(); it = it->fSucc)
        {
            Adopt(std::make_unique<CFileSpec>(*other.GetAt(it)));
        }
    }
    catch (...)
    {
        DeleteAll();
        throw;
    }
}

} // namespace NSVostrane
