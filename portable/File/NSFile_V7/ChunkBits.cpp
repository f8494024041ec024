/*
 * Decodes a two-bit context, clamping before the cast so that nothing above kPatchSettings becomes
 * an EContext.
 */
#include "portable/File/NSFile_V7/ChunkBits.h"

#include "portable/File/CLimit.h"

namespace NSFile_V7
{
EContext GetContext2(CBitStream& stream)
{
    return static_cast<EContext>(CLimit::Clamp(stream.GetUBits(2), kPatchSettings));
}
} // namespace NSFile_V7
