/*
 * Moves owned file specs in and out of a linked list, with both copy operations sharing CopyFrom,
 * which expects the list to be empty.
 */
#include "Vostrane/Core/files/CFileSpecList.h"

#include "Vostrane/Core/support/CScopeExit.h"

namespace NSVostrane
{

CFileSpecList::CFileSpecList() : CLinkedList(kNodeBlockSize) {}

CFileSpecList::CFileSpecList(const CFileSpecList& other) : CLinkedList(kNodeBlockSize)
{
    CopyFrom(other);
}

CFileSpecList& CFileSpecList::operator=(const CFileSpecList& other)
{
    // Without this test, self-assignment would delete the source before copying it.
    if (this != &other)
    {
        DeleteAll();
        CopyFrom(other);
    }
    return *this;
}

void CFileSpecList::Adopt(std::unique_ptr<CFileSpec> file)
{
    if (!file)
        return;
    InsertAtTail(std::move(file));
}

std::unique_ptr<CFileSpec> CFileSpecList::Take(Iterator& it)
{
    // The pointer is moved out before the node goes, so removing the node finds nothing to delete.
    std::unique_ptr<CFileSpec> file = std::move(GetAt(it));
    it = RemoveAt(it);
    return file;
}

std::unique_ptr<CFileSpec> CFileSpecList::TakeTail()
{
    if (IsEmpty())
        return nullptr;
    Iterator last = GetEndIterator()->fPred;
    return Take(last);
}

void CFileSpecList::CopyFrom(const CFileSpecList& other)
{
    CScopeExit emptyOnFailure([this] { DeleteAll(); });
    for (Iterator it = other.GetStartIterator(); it != other.GetEndIterator(); it = it->fSucc)
        Adopt(std::make_unique<CFileSpec>(*other.GetAt(it)));
    // Reached only when every copy was made; from here the guard no longer empties the list.
    emptyOnFailure.Dismiss();
}

} // namespace NSVostrane
