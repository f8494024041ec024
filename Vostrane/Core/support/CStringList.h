#pragma once

#include "Vostrane/Core/support/IntTypes.h"

#include <memory>

// A ring of a fixed number of text lines of a fixed longest length: adding a
// line to a full ring overwrites the oldest one, and lines are addressed
// counting back from the newest (0). The list owns its buffers. Main thread
// only.
namespace NSVostrane
{

class CStringList
{
public:
    // capacity lines of at most maxLength characters (a negative length
    // counts as 0), all empty; std::bad_alloc when the buffers cannot be had
    // (nothing stays allocated). A capacity of 0 holds no line.
    CStringList(u16 capacity, long maxLength);
    CStringList(const CStringList&) = delete;
    CStringList& operator=(const CStringList&) = delete;

    // Copies at most the longest length of the text; null adds an empty line.
    void AddString(const char* text);
    // The line n back from the newest, valid until that buffer is written
    // again; the empty text when the list does not hold line n.
    const char* GetString(long n) const;
    // Copies that line, zero-terminated; out holds the longest length + 1.
    void GetString(long n, char* out) const;
    // The lines held: the lines added, at most the capacity.
    s32 CountStrings() const;
    s32 GetTotalWriteCount() const { return fTotalWriteCount; }
    s32 GetMaxLength() const { return fMaxLength; }
    // No line held; the buffers emptied.
    void Clear();

private:
    char* Buffer(s32 index) const;

    s32 fTotalWriteCount = 0;
    s32 fCapacity = 0;
    s32 fMaxLength = 0;
    // fCapacity buffers of fMaxLength + 1 bytes, one after the other.
    std::unique_ptr<char[]> fLines;
};

} // namespace NSVostrane
