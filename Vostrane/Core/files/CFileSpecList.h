#pragma once

#include "Vostrane/Core/files/CFileSpec.h"
#include "Vostrane/Core/support/CLinkedList.h"

#include <memory>

// A list of file specs that owns them: a file spec inserted is
// the list's, and emptying with DeleteAll or destroying the list deletes it.
// File specs change hands through Adopt and Take; the nodes hold plain
// pointers, which the list's own functions alone turn into owners.
// Copies are deep. Main thread only.
namespace NSVostrane
{

class CFileSpecList : public CLinkedList<CFileSpec*>
{
public:
    static constexpr u32 kNodeBlockSize = 64;

    CFileSpecList();
    // A new file spec for each of the other's, in order; when a copy
    // fails, those made so far are deleted and the failure passes on.
    CFileSpecList(const CFileSpecList& other);
    // Empties this list first; assigning a list to itself does nothing.
    CFileSpecList& operator=(const CFileSpecList& other);
    ~CFileSpecList() override;

    // Appends the file spec, the list's from then on (nothing for null);
    // when the node cannot be made, the file spec is deleted and the failure
    // passes on.
    void Adopt(std::unique_ptr<CFileSpec> file);
    // Unlinks the node at `it` (not the end) and moves `it` to its
    // successor; the node's file spec is the caller's.
    std::unique_ptr<CFileSpec> Take(Iterator& it);
    // The same for the last node; null on an empty list.
    std::unique_ptr<CFileSpec> TakeTail();

    // Removes every node and deletes its file spec.
    void DeleteAll();

private:
    void CopyFrom(const CFileSpecList& other);
};

} // namespace NSVostrane
