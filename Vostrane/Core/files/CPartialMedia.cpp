/*
 * Shifts positions by fStart and checks the window's end before passing a call to the parent. The
 * window keeps no position of its own: moving the parent, directly or through another window,
 * moves this one too. Constructing it leaves the parent's position alone, so call SetPos first
 * unless the parent already stands in the window.
 */
#include "Vostrane/Core/files/CPartialMedia.h"

#include "Vostrane/Core/support/Exceptions.h"

namespace NSVostrane
{

CPartialMedia::CPartialMedia(CMedia* parent, TMediaPos start, TMediaPos size)
    : fParent(parent), fStart(start), fSize(size)
{
}

bool CPartialMedia::PassesEnd(TMediaPos count) const
{
    // A negative count is reported as passing the end, so each transfer refuses it with its own
    // exception.
    if (count < 0)
        return true;
    // Added in 64 bits to avoid overflow. With start 100, size 50 and the parent at 140, a count
    // of 10 ends at 150 and passes; 11 does not.
    const s64 end = static_cast<s64>(fParent->GetPos()) + count;
    return fSize > 0 && end > static_cast<s64>(fStart) + fSize;
}

void CPartialMedia::Read(TMediaPos count, void* buffer)
{
    if (PassesEnd(count))
        throw XRead();
    fParent->Read(count, buffer);
}

void CPartialMedia::Peek(TMediaPos count, void* buffer)
{
    if (PassesEnd(count))
        throw XRead();
    fParent->Peek(count, buffer);
}

void CPartialMedia::Write(TMediaPos count, const void* buffer)
{
    if (PassesEnd(count))
        throw XWrite();
    fParent->Write(count, buffer);
}

TMediaPos CPartialMedia::GetPos() const
{
    return fParent->GetPos() - fStart;
}

void CPartialMedia::SetPos(TMediaPos position)
{
    const s64 target = static_cast<s64>(fStart) + position;
    // A position equal to fSize is accepted as the window's end.
    if ((fSize > 0 && position > fSize) || target < 0 || target > INT32_MAX)
        throw XPosition();
    fParent->SetPos(static_cast<TMediaPos>(target));
}

TMediaPos CPartialMedia::GetSize() const
{
    return fSize != 0 ? fSize : fParent->GetSize() - fStart;
}

void CPartialMedia::SetRelativePos(TMediaPos distance)
{
    const s64 target = static_cast<s64>(fParent->GetPos()) + distance;
    if (target < fStart || (fSize > 0 && target > static_cast<s64>(fStart) + fSize))
        throw XBase();
    fParent->SetRelativePos(distance);
}

void CPartialMedia::ReadRange(TMediaPos position, TMediaPos count, void* buffer)
{
    SetPos(position);
    Read(count, buffer);
}

void CPartialMedia::WriteRange(TMediaPos position, TMediaPos count, const void* buffer)
{
    SetPos(position);
    Write(count, buffer);
}

} // namespace NSVostrane
