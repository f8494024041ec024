#pragma once

#include "Vostrane/Core/files/CFileSpec.h"
#include "Vostrane/Core/support/IntTypes.h"

// One resource of a file's resources, to be opened as a stream.
namespace NSVostrane
{

class CResourceItemSpec : public CFileSpec
{
public:
    CResourceItemSpec(const CFileSpec* file, const char* type, s16 id);
    CResourceItemSpec(const CResourceItemSpec&) = default;
    CResourceItemSpec& operator=(const CResourceItemSpec&) = default;
    ~CResourceItemSpec() override = default;

    const char* GetResourceType() const { return fResourceType; }
    s16 GetResourceID() const { return fResourceID; }

    // A new COpenResourceItem on the resource.
    std::unique_ptr<CMedia> CreateMedia() const override;
    std::unique_ptr<CABCMediaSpec> Clone() const override;

private:
    char fResourceType[5] = {};
    s16 fResourceID;
};

} // namespace NSVostrane
