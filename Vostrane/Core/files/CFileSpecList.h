#pragma once

#include "Vostrane/Core/files/CFileSpec.h"
#include "Vostrane/Core/support/CLinkedList.h"

// A list of file specs that owns them: a file spec inserted is
// the list's, and emptying with DeleteAll or destroying the list deletes it.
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

    // Removes every node and deletes its file spec.
    void DeleteAll();

private:
    void CopyFrom(const CFileSpecList& other);
};

} // namespace NSVostrane
