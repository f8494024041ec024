#pragma once

#include "messages/stream/CBitStream.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

class CFileData;
class CPatchFileCurrent;
class CPerformanceFileCurrent;

// The instrument's side of the molecule wire forms: the length of each
// molecule the editor sends, records written as their chunks, strings and
// words as the instrument puts them, and documents to and from bytes.
namespace NSSim
{
using TBytes = std::vector<std::uint8_t>;

// The bytes of the molecule at the start of `data`, command byte included;
// 0 when the command byte is not one the instrument can measure (its body
// has no length of its own on the wire) or the molecule runs past the data.
std::size_t MoleculeLength(std::span<const std::uint8_t> data);

// The molecules of a frame's data in order; a molecule that cannot be
// measured ends the walk and is left out, and `complete` tells whether the
// walk reached the end of the data.
std::vector<TBytes> SplitMolecules(std::span<const std::uint8_t> data, bool* complete = nullptr);

// A record written as its chunk (tag, length word, body).
template <class TRecord> TBytes WriteChunk(const TRecord& record)
{
    TBytes buffer(65536);
    CBitStream stream(static_cast<std::uint32_t>(buffer.size()), buffer.data());
    record.WriteStream(stream);
    buffer.resize(stream.GetUsedBytes());
    return buffer;
}

// A record read from its chunk; the chunk's bytes from its tag on.
template <class TRecord> void ReadChunk(std::span<const std::uint8_t> chunk, TRecord& record)
{
    TBytes copy(chunk.begin(), chunk.end());
    CBitStream stream(static_cast<std::uint32_t>(copy.size()), copy.data());
    record.ReadStream(stream);
}

// At most 16 characters, a zero byte after them when shorter.
void PutName(TBytes& bytes, const std::string& name);
// A 14-bit word as two 7-bit bytes, the high bits first.
void Put14(TBytes& bytes, std::uint16_t word);
// A 16-bit word, high byte first.
void Put16(TBytes& bytes, std::uint16_t word);

// A whole document as CFileData::Write makes it.
TBytes DocumentBytes(const CFileData& document);
// A patch document read from its bytes (any version the file layer reads,
// converted to the current one); XFileBase or XMStreamOverflow for bytes
// that are not one.
CPatchFileCurrent ReadPatchDocument(std::span<const std::uint8_t> bytes);
// The chunks of a patch body, or of a performance body, in document order.
CPatchFileCurrent ReadPatchBody(std::span<const std::uint8_t> chunks);
CPerformanceFileCurrent ReadPerformanceBody(std::span<const std::uint8_t> chunks);
} // namespace NSSim
