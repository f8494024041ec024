/*
 * Cuts a run of molecules into single ones and converts names, numbers and whole documents to and
 * from bytes. No common length field exists, so MoleculeLength works out each size from the
 * command byte, using a table for fixed sizes and the content for the others. A length of 0 is the
 * shared signal for unknown or incomplete data, and SplitMolecules stops at it. The document
 * functions pass their bytes through a heap-allocated stream that the file classes read or write.
 */
#include "tests/sim/SimMolecules.h"

#include "portable/File/CFileByteStream.h"
#include "portable/File/CPatchFile.h"
#include "portable/File/CPerformanceFile.h"
#include "portable/Port/CSynthMap.h"

#include <algorithm>
#include <memory>

namespace NSSim
{
namespace
{
// The bytes of a string of at most 16 characters from `at` on: up to and
// including its zero byte, or 16 without one; 0 when it runs past the data.
std::size_t NameLength(std::span<const std::uint8_t> data, std::size_t at)
{
    // An empty name still counts its zero byte and gives 1, so 0 can only mean that the data ended
    // too early.
    for (std::size_t i = 0; i < 16; ++i)
    {
        if (at + i >= data.size())
            return 0;
        if (data[at + i] == 0)
            return i + 1;
    }
    return 16;
}

// A chunk: tag, a 16-bit length word, that many body bytes.
std::size_t ChunkLength(std::span<const std::uint8_t> data)
{
    if (data.size() < 3)
        return 0;
    // The result may exceed the data present; MoleculeLength checks that at its end. A length word
    // of 00 05 gives 8.
    return 3 + (std::size_t{data[1]} << 8 | data[2]);
}

// The length of the molecules whose bodies have a fixed size (command byte
// included); 0 for any other byte.
std::size_t FixedLength(std::uint8_t command)
{
    switch (command)
    {
    case 0x02:
    case 0x04:
    case 0x06:
    case 0x08:
    case 0x10:
    case 0x1A:
    case 0x20:
    case 0x28:
    case 0x2C:
    case 0x2E:
    case 0x3B:
    case 0x3C:
    case 0x3D:
    case 0x55:
    case 0x58:
    case 0x59:
    case 0x5E:
    case 0x61:
    case 0x63:
    case 0x66:
    case 0x68:
    case 0x6E:
    case 0x70:
    case 0x81:
        return 1;
    case 0x07:
    case 0x09:
    case 0x0F:
    case 0x1E:
    case 0x2D:
    case 0x35:
    case 0x4B:
    case 0x4C:
    case 0x4E:
    case 0x4F:
    case 0x53:
    case 0x71:
    case 0x7D:
        return 2;
    case 0x1D:
    case 0x3E:
    case 0x56:
        return 3;
    case 0x0A:
    case 0x0B:
    case 0x14:
    case 0x17:
        return 4;
    case 0x0C:
    case 0x2B:
    case 0x2F:
        return 5;
    case 0x1C:
    case 0x40:
        return 6;
    case 0x0E:
        return 7;
    case 0x43:
        return 8;
    default:
        return 0;
    }
}
} // namespace

std::size_t MoleculeLength(std::span<const std::uint8_t> data)
{
    if (data.empty())
        return 0;
    // Commands measured by their content are not in the table and start at 0 here; the switch
    // below replaces that. A command found in neither place keeps 0.
    std::size_t length = FixedLength(data[0]);
    switch (data[0])
    {
    case 0x11:
    case 0x21:
    case 0x4A:
    case 0x4D:
    case 0x52:
    case 0x5A:
    case 0x5B:
    case 0x5F:
    case 0x60:
    case 0x62:
    case 0x65:
    case 0x69:
    case 0x6F:
        length = ChunkLength(data);
        break;
    case 0x27:
    case 0x29:
    {
        const std::size_t name = NameLength(data, 1);
        // A missing end of the name must stay 0 and not become 1, which would pass for a valid
        // length. "Abc" with its zero byte gives 1 + 4 = 5.
        length = name == 0 ? 0 : 1 + name;
        break;
    }
    case 0x37:
    {
        // Three further bytes stand between the command and the name, which therefore starts at 4.
        const std::size_t name = NameLength(data, 4);
        length = name == 0 ? 0 : 4 + name;
        break;
    }
    case 0x42:
        // Context, module, the count of custom bytes, the bytes.
        length = data.size() < 4 ? 0 : 4 + std::size_t{data[3]};
        break;
    // Three bytes, or four when the second is above 3 and the third at most 2: 3F 04 01 takes a
    // value byte, 3F 03 01 does not.
    case 0x3F:
        // The value travels only for a performance-wide setting the header
        // knows.
        length = data.size() < 3 ? 0 : (data[1] > 3 && data[2] <= 2 ? 4 : 3);
        break;
    case 0x19:
    {
        const std::size_t name = NameLength(data, 4);
        const std::size_t at = 4 + name;
        // Three bytes must follow the name before the size word can be read from them.
        if (name == 0 || at + 3 > data.size())
            return 0;
        const std::size_t size = std::size_t{data[at]} << 8 | data[at + 1];
        // The size 65535 means that no body follows. Otherwise, a name of 3 bytes puts `at` at 7,
        // and a size of 10 gives 7 + 3 + 10 = 20.
        length = at + 3 + (size == 65535 ? 0 : size);
        break;
    }
    case 0x03:
    {
        // The settings record measures itself: its own reader.
        TBytes copy(data.begin(), data.end());
        CBitStream stream(static_cast<std::uint32_t>(copy.size()), copy.data());
        try
        {
            CSynthMap settings;
            settings.ReadStream(stream);
            // How far the reader got is the length. If it throws, the record counts as
            // unmeasurable and the length is 0.
            length = stream.GetUsedBytes();
        }
        catch (...)
        {
            length = 0;
        }
        break;
    }
    default:
        break;
    }
    // The one bound check for all the cases above: a molecule reaching past the data gives 0, so a
    // caller can slice by the result without checking again.
    return length <= data.size() ? length : 0;
}

std::vector<TBytes> SplitMolecules(std::span<const std::uint8_t> data, bool* complete)
{
    std::vector<TBytes> molecules;
    std::size_t at = 0;
    while (at < data.size())
    {
        const std::size_t length = MoleculeLength(data.subspan(at));
        // Without a length the next start is unknown, and going on would loop forever. The
        // remaining bytes are not returned; `complete` is how the caller learns of them.
        if (length == 0)
            break;
        molecules.emplace_back(data.begin() + static_cast<std::ptrdiff_t>(at),
                               data.begin() + static_cast<std::ptrdiff_t>(at + length));
        at += length;
    }
    // Empty input counts as complete, with no molecules.
    if (complete != nullptr)
        *complete = at == data.size();
    return molecules;
}

void PutName(TBytes& bytes, const std::string& name)
{
    // Matches what NameLength reads: "Bass" takes 5 bytes with its zero, while a name of 16 or
    // more characters is cut to 16 and gets no zero.
    const std::size_t length = std::min<std::size_t>(name.size(), 16);
    bytes.insert(bytes.end(), name.begin(), name.begin() + static_cast<std::ptrdiff_t>(length));
    if (length < 16)
        bytes.push_back(0);
}

void Put14(TBytes& bytes, std::uint16_t word)
{
    // Seven bits go into each byte, high part first, and the top two bits of the word are lost:
    // 300 becomes 2, 44.
    bytes.push_back(static_cast<std::uint8_t>((word >> 7) & 0x7F));
    bytes.push_back(static_cast<std::uint8_t>(word & 0x7F));
}

void Put16(TBytes& bytes, std::uint16_t word)
{
    bytes.push_back(static_cast<std::uint8_t>(word >> 8));
    bytes.push_back(static_cast<std::uint8_t>(word));
}

TBytes DocumentBytes(const CFileData& document)
{
    // The stream is large (64 KB): it lives on the heap.
    auto stream = std::make_unique<CFileByteStream>();
    document.Write(*stream);
    // Taken before the stream is turned round for reading, because it sets how many bytes are
    // fetched below.
    const std::uint32_t size = stream->GetUsedBytes();
    stream->SetWritePosAsSize();
    stream->ResetIndex();
    TBytes bytes(size);
    for (std::uint8_t& byte : bytes)
        byte = stream->GetUByte();
    return bytes;
}

// Reverses DocumentBytes by way of Read, which takes a whole document; ReadPatchBody is for the
// chunks alone.
CPatchFileCurrent ReadPatchDocument(std::span<const std::uint8_t> bytes)
{
    auto stream = std::make_unique<CFileByteStream>();
    stream->ReadFromBytes(bytes);
    CPatchFileCurrent document;
    document.Read(*stream);
    return document;
}

CPatchFileCurrent ReadPatchBody(std::span<const std::uint8_t> chunks)
{
    auto stream = std::make_unique<CFileByteStream>();
    stream->ReadFromBytes(chunks);
    CPatchFileCurrent document;
    document.ReadMolecules(*stream);
    return document;
}

// Works as ReadPatchBody does, but the chunks have to be those of a performance.
CPerformanceFileCurrent ReadPerformanceBody(std::span<const std::uint8_t> chunks)
{
    auto stream = std::make_unique<CFileByteStream>();
    stream->ReadFromBytes(chunks);
    CPerformanceFileCurrent document;
    document.ReadMolecules(*stream);
    return document;
}
} // namespace NSSim
