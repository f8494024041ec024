#pragma once

#include "Vostrane/Core/files/CFileSpec.h"
#include "Vostrane/Core/support/CLinkedList.h"

#include <memory>

// A list of file specs that owns them: removing a node (RemoveAt, RemoveTail,
// DeleteAll) or destroying the list deletes its file spec. File specs come in
// through Adopt and go out to a new owner through Take. Copies are deep. Main
// thread only.
namespace NSVostrane
{

class CFileSpecList : public CLinkedList<std::unique_ptr<CFileSpec>>
{
public:
    static constexpr u32 kNodeBlockSize = 64;

    CFileSpecList();
    // A new file spec for each of the other's, in order; when a copy
    // fails, those made so far are deleted and the failure passes on.
    CFileSpecList(const CFileSpecList& other);
    // Empties this list first; assigning a list to itself does nothing. When
    // a copy fails the list is left empty and the failure passes on.
    CFileSpecList& operator=(const CFileSpecList& other);

    // Appends the file spec (nothing for null); when the node cannot be
    // made, the file spec is deleted and the failure passes on.
    void Adopt(std::unique_ptr<CFileSpec> file);
    // Unlinks the node at `it` (not the end) and moves `it` to its
    // successor; the node's file spec is the caller's.
    std::unique_ptr<CFileSpec> Take(Iterator& it);
    // The same for the last node; null on an empty list.
    std::unique_ptr<CFileSpec> TakeTail();

    // Removes every node and deletes its file spec.
    void DeleteAll() { RemoveAll(); }

private:
    void CopyFrom(const CFileSpecList& other);
};

} // namespace NSVostrane
