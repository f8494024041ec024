/*
 * Serves one resource of a file as a stream. The constructor opens the file through
 * COpenResourceFile and holds it for the object's life; Read and GetSize pass the stored type and
 * id to it on each call.
 */
#include "Vostrane/Core/resources/COpenResourceItem.h"

#include "Vostrane/Core/resources/COpenResourceFile.h"
#include "Vostrane/Core/resources/CResourceItemSpec.h"
#include "Vostrane/Core/support/Exceptions.h"

#include <string_view>

namespace NSVostrane
{

COpenResourceItem::COpenResourceItem(const CResourceItemSpec* spec)
    : fResourceID(spec->GetResourceID()), fFile(std::make_unique<COpenResourceFile>(spec))
{
    // Four characters at most; fResourceType stays terminated.
    const std::string_view type(spec->GetResourceType());
    type.copy(fResourceType, sizeof fResourceType - 1);
}

COpenResourceItem::~COpenResourceItem() = default;

void COpenResourceItem::Read(TMediaPos count, void* buffer)
{
    // A negative count is refused before the file is asked. The copied count is dropped
    // afterwards, so a caller asking for more than the resource holds must use GetSize to know how
    // much of its buffer was filled.
    if (count < 0)
        throw XRead();
    s32 copied = 0;
    fFile->Read(fResourceType, fResourceID, static_cast<u8*>(buffer), &copied, count);
}

TMediaPos COpenResourceItem::GetSize() const
{
    return fFile->GetSize(fResourceType, fResourceID);
}

} // namespace NSVostrane
