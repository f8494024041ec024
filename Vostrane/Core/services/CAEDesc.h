#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "platform/files/SFileSpec.h"
#include "platform/process/SAppleEvent.h"

// A typed datum of a request (see NSPlatform::SAppleEvent): a four-character
// type and its bytes. An empty descriptor has the type 'null' and no data.
// A file descriptor ('fss ') holds the packed file location of
// FileSpecPacking.h. Main thread only.
namespace NSVostrane
{

class CFileSpec;

class CAEDesc
{
public:
    static constexpr u32 kNullType = 0x6E756C6C; // 'null'

    CAEDesc() = default;
    // A file descriptor. XBase when the file location cannot be packed.
    explicit CAEDesc(const NSPlatform::SFileSpec& spec);
    explicit CAEDesc(const CFileSpec& file);
    CAEDesc(const CAEDesc&) = default;
    CAEDesc& operator=(const CAEDesc&) = default;
    ~CAEDesc() = default;

    // Drops the data: the descriptor is empty again.
    void Dispose();
    u32 GetType() const { return fDesc.fType; }
    const NSPlatform::SAEDesc& Get() const { return fDesc; }

private:
    NSPlatform::SAEDesc fDesc;
};

} // namespace NSVostrane
