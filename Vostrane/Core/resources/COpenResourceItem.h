#pragma once

#include "Vostrane/Core/files/CMedia.h"

#include <memory>

// Reads one resource as a stream that always starts at the resource's first
// byte: Read copies the first bytes (at most the resource's size), GetPos is
// always 0, and SetPos and Write do nothing.
namespace NSVostrane
{

class COpenResourceFile;
class CResourceItemSpec;

class COpenResourceItem : public CMedia
{
public:
    // Opens the CFileSpec's file with COpenResourceFile and keeps type and id.
    explicit COpenResourceItem(const CResourceItemSpec* spec);
    ~COpenResourceItem() override;

    void Read(TMediaPos count, void* buffer) override;
    void Write(TMediaPos, const void*) override {}
    TMediaPos GetPos() const override { return 0; }
    void SetPos(TMediaPos) override {}
    TMediaPos GetSize() const override;

private:
    char fResourceType[5] = {};
    s16 fResourceID;
    std::unique_ptr<COpenResourceFile> fFile;
};

} // namespace NSVostrane
