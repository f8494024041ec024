// One record chunk of a document body, read by its record class from a
// stream over exactly its bytes. The first input byte chooses the record,
// the rest is the chunk. A chunk may be refused with the stream's overflow
// or "File corrupt."; what a record reads it must write so that it reads
// again.

#include "fuzz/FuzzSupport.h"
#include "messages/stream/CBitStream.h"
#include "portable/File/NSFile_V11/CCableData_11.h"
#include "portable/File/NSFile_V11/CCtrlMapData_11.h"
#include "portable/File/NSFile_V11/CCurrentVoiceData_11.h"
#include "portable/File/NSFile_V11/CKnobMapData_11.h"
#include "portable/File/NSFile_V11/CModuleCustomData_11.h"
#include "portable/File/NSFile_V11/CModuleData_11.h"
#include "portable/File/NSFile_V11/CModuleNameData_11.h"
#include "portable/File/NSFile_V11/CModuleParamData_11.h"
#include "portable/File/NSFile_V11/CMorphMapData_11.h"
#include "portable/File/NSFile_V11/CPatchHeaderData_11.h"
#include "portable/File/NSFile_V11/CPerformanceHeader_11.h"
#include "portable/File/NSFile_V11/CTextpadData_11.h"
#include "portable/File/XFileBase.h"
#include "portable/Utility/XMStreamOverflow.h"

#include <vector>

using namespace NSFile_V11;

namespace
{

// The largest chunk: a one-byte tag, a 16-bit length and its body.
constexpr std::uint32_t kMaxChunkBytes = 3 + 0xFFFF;

// make() gives a fresh record of the kind.
template <class TMake> void Check(TMake make, const std::uint8_t* data, std::size_t size)
{
    NSFuzz::CExactBytes chunk(data, size);
    auto record = make();
    try
    {
        CBitStream stream(static_cast<std::uint32_t>(chunk.Size()), chunk.Data());
        record.ReadStream(stream);
    }
    catch (const XMStreamOverflow&)
    {
        return;
    }
    catch (const XFileBase& error)
    {
        if (error.fKind != XFileBase::kCorrupt)
            NSFuzz::Fail("a chunk was refused with another kind than corrupt");
        return;
    }

    std::vector<std::uint8_t> written(kMaxChunkBytes);
    CBitStream out(static_cast<std::uint32_t>(written.size()), written.data());
    record.WriteStream(out);
    NSFuzz::CExactBytes again(written.data(), out.GetUsedBytes());
    auto reread = make();
    CBitStream in(static_cast<std::uint32_t>(again.Size()), again.Data());
    reread.ReadStream(in);
    if (in.GetPos() != std::uint64_t(again.Size()) * 8)
        NSFuzz::Fail("a written chunk does not read back to its end");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::uint8_t* chunk = data + 1;
    const std::size_t chunkSize = size - 1;
    switch (data[0] % 13)
    {
    case 0:
        Check([] { return CPatchHeaderData_11(); }, chunk, chunkSize);
        break;
    case 1:
        Check([] { return CModuleData_11(); }, chunk, chunkSize);
        break;
    case 2:
        Check([] { return CCableData_11(); }, chunk, chunkSize);
        break;
    case 3:
        Check([] { return CModuleParamData_11(); }, chunk, chunkSize);
        break;
    case 4:
        Check([] { return CMorphMapData_11(); }, chunk, chunkSize);
        break;
    case 5:
        Check([] { return CKnobMapData_11(CKnobMapData_11::kPatchKnobMap); }, chunk, chunkSize);
        break;
    case 6:
        Check([] { return CKnobMapData_11(CKnobMapData_11::kGlobalKnobMap); }, chunk, chunkSize);
        break;
    case 7:
        Check([] { return CCtrlMapData_11(); }, chunk, chunkSize);
        break;
    case 8:
        Check([] { return CModuleNameData_11(); }, chunk, chunkSize);
        break;
    case 9:
        Check([] { return CModuleCustomData_11(); }, chunk, chunkSize);
        break;
    case 10:
        Check([] { return CCurrentVoiceData_11(); }, chunk, chunkSize);
        break;
    case 11:
        Check([] { return CTextpadData_11(); }, chunk, chunkSize);
        break;
    case 12:
        Check([] { return CPerformanceHeader_11(); }, chunk, chunkSize);
        break;
    }
    return 0;
}
