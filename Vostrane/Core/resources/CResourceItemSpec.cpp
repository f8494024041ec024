/*
 * Joins a file location with a resource type and id, so that code holding only the base spec can
 * open or copy it.
 */
#include "Vostrane/Core/resources/CResourceItemSpec.h"

#include "Vostrane/Core/resources/COpenResourceItem.h"

#include <cstring>

namespace NSVostrane
{

CResourceItemSpec::CResourceItemSpec(const CFileSpec* file, const char* type, s16 id)
    : CFileSpec(*file), fResourceID(id)
{
    // A type of four characters gets no terminator from strncpy; the fifth byte, zero from the
    // initializer, ends it.
    std::strncpy(fResourceType, type, 4);
}

std::unique_ptr<CMedia> CResourceItemSpec::CreateMedia() const
{
    return std::make_unique<COpenResourceItem>(this);
}

std::unique_ptr<CABCMediaSpec> CResourceItemSpec::Clone() const
{
    return std::make_unique<CResourceItemSpec>(*this);
}

} // namespace NSVostrane
