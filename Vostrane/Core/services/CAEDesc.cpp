/*
 * Builds a typed datum from a file location by packing it into bytes; a CFileSpec is first reduced
 * to its platform location.
 */
#include "Vostrane/Core/services/CAEDesc.h"

#include "Vostrane/Core/files/CFileSpec.h"
#include "Vostrane/Core/files/FileSpecPacking.h"

#include <memory>

namespace NSVostrane
{

CAEDesc::CAEDesc(const NSPlatform::SFileSpec& spec)
{
    std::unique_ptr<u8[]> packed;
    const s32 length = PackFSSpec(spec, packed);
    fDesc.fType = NSPlatform::kAEFileSpecType;
    // The bytes are copied into the descriptor because the packed block is freed when the
    // constructor ends.
    fDesc.fData.assign(packed.get(), packed.get() + length);
}

CAEDesc::CAEDesc(const CFileSpec& file) : CAEDesc(file.GetSpec()) {}

void CAEDesc::Dispose()
{
    fDesc = NSPlatform::SAEDesc{};
}

} // namespace NSVostrane
