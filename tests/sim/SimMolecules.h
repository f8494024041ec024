#pragma once

#include "messages/stream/CBitStream.h"

#include <algorithm>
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
// The chunk is written into a scratch of the largest chunk's size that the
// thread keeps, whose bytes a writer may have touched are zeroed again before
// the next chunk (a writer that goes back to put a length returns to its end;
// after a failed write, the whole scratch): a real instrument writes its
// answers in its own memory, and a fresh 64 KiB buffer for each chunk would
// sweep the host's caches between the editor's passes.
template <class TRecord> TBytes WriteChunk(const TRecord& record)
{
    thread_local TBytes scratch(65536);
    thread_local std::size_t dirty = 0;
    std::fill_n(scratch.begin(), dirty, std::uint8_t{0});
    dirty = scratch.size();
    CBitStream stream(static_cast<std::uint32_t>(scratch.size()), scratch.data());
    record.WriteStream(stream);
    dirty = std::min<std::size_t>(stream.GetUsedBytes(), scratch.size());
    return TBytes(scratch.begin(), scratch.begin() + static_cast<std::ptrdiff_t>(dirty));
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
