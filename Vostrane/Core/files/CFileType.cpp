/*
 * Describes kinds of document, matches files against them and feeds their extensions to the
 * platform's type table. The fields are fixed, zero-filled arrays, which keeps cut texts
 * terminated and lets assignment copy whole fields. Matching and registration both walk the
 * extension list by index, from 0 up to but not including CountExtensions. A file's own type code
 * is looked up in that same table, so a kind has to be registered before its files can report its
 * code.
 */
#include "Vostrane/Core/files/CFileType.h"

#include "Vostrane/Core/files/CFileCreator.h"
#include "Vostrane/Core/files/CFileSpec.h"
#include "platform/files/CFileTypeTable.h"

#include <cstring>
#include <strings.h>

namespace NSVostrane
{

const CFileType CFileType::kTextFileType("Text File", ".txt;.doc", "TEXT");
const CFileType CFileType::kBMPFileType("BMP Bitmap", ".bmp", "BMP ");
const CFileType CFileType::kJPEGFileType("JPEG Bitmap", ".jpeg;.jpg", "JPEG");
const CFileType CFileType::kWaveType("Wave File", ".wav;.wave", "WAVE");
const CFileType CFileType::kAIFFType("Audio IFF", ".aif;.aiff", "AIFF");
const CFileType CFileType::kMIDIType("Standard MIDI File", ".mid;.midi", "Midi");
const CFileType CFileType::kUndefinedBinaryType("Undefined Binary", ".bin", "BINA");

namespace
{

void CopyCut(char* out, const char* in, std::size_t room)
{
    // Clears room + 1 bytes, so a text that fills the room still ends in zero; null leaves the
    // field empty.
    std::memset(out, 0, room + 1);
    if (in != nullptr)
        std::strncpy(out, in, room);
}

} // namespace

CFileType::CFileType(const char* name, const char* extensions, const char* typeCode)
{
    CopyCut(fName, name, kMaxNameLength);
    CopyCut(fExtensionList, extensions, kMaxExtensionListLength);
    CopyCut(fFileType, typeCode, 4);
}

CFileType::CFileType(const CFileType& other)
{
    *this = other;
}

CFileType& CFileType::operator=(const CFileType& other)
{
    std::memcpy(fName, other.fName, sizeof fName);
    std::memcpy(fExtensionList, other.fExtensionList, sizeof fExtensionList);
    std::memcpy(fFileType, other.fFileType, sizeof fFileType);
    return *this;
}

CFileType::~CFileType()
{
    fName[0] = 0;
    fExtensionList[0] = 0;
    fFileType[0] = 0;
}

void CFileType::GetName(char* out) const
{
    // Copies the whole field, so out needs 65 bytes however short the name is.
    std::memcpy(out, fName, sizeof fName);
}

void CFileType::GetExtension(char* out, u16 index) const
{
    GetExtensionFromExtensionList(fExtensionList, out, index);
}

u16 CFileType::CountExtensions() const
{
    // One more than the separators: ".jpeg;.jpg" gives 2. An empty list still gives 1, its single
    // segment being empty, so callers must expect an empty extension.
    u16 count = 1;
    for (const char* c = fExtensionList; *c != 0; ++c)
        if (*c == ';')
            ++count;
    return count;
}

u32 CFileType::MacGetFileType() const
{
    u32 code = 0;
    // The first character lands in the top byte: "TEXT" becomes 0x54455854. A shorter code is
    // filled with zero bytes at the low end.
    for (int i = 0; i < 4; ++i)
        code = (code << 8) | static_cast<u8>(fFileType[i]);
    return code;
}

bool CFileType::IsEqual(const CFileType* other) const
{
    return other != nullptr && std::strcmp(fName, other->fName) == 0 &&
           std::strcmp(fExtensionList, other->fExtensionList) == 0 &&
           std::strcmp(fFileType, other->fFileType) == 0;
}

bool CFileType::IsEqual(const char* fileName, const char* typeCode) const
{
    // A matching code decides at once, whatever the extension; a differing one still leaves the
    // extension to be tried.
    if (typeCode != nullptr && std::strncmp(typeCode, fFileType, 4) == 0)
        return true;
    char base[256] = {};
    char extension[16] = {};
    CFileSpec::FilenameWithExtensionToParts(fileName, base, extension);
    // Without this return, a name with no extension would match an empty segment of the list.
    if (extension[0] == 0)
        return false;
    const u16 count = CountExtensions();
    for (u16 i = 0; i < count; ++i)
    {
        char candidate[kMaxExtensionLength + 1] = {};
        GetExtension(candidate, i);
        if (::strcasecmp(candidate, extension) == 0)
            return true;
    }
    return false;
}

bool CFileType::IsEqual(const CFileSpec* file) const
{
    char name[CFileSpec::kMaxNameLength + 1] = {};
    file->GetFileNameWithExtension(name);
    char code[CUnknownFileType::kMaxLength + 1] = {};
    file->GetFileType().Get(code);
    return IsEqual(name, code);
}

void CFileType::Register(const CFileCreator& creator) const
{
    const u16 count = CountExtensions();
    for (u16 i = 0; i < count; ++i)
    {
        char extension[kMaxExtensionLength + 1] = {};
        GetExtension(extension, i);
        // An empty segment, as from an empty list or a doubled separator, is not registered.
        if (extension[0] != 0)
            NSPlatform::CFileTypeTable::Register(extension, MacGetFileType(), creator.MacGet());
    }
}

void CFileType::RegisterFrameworkTypes()
{
    const CFileCreator none(u32{0});
    for (const CFileType* type : {&kTextFileType, &kBMPFileType, &kJPEGFileType, &kWaveType,
                                  &kAIFFType, &kMIDIType, &kUndefinedBinaryType})
        type->Register(none);
}

void GetExtensionFromExtensionList(const char* list, char* out, u16 index)
{
    out[0] = 0;
    const char* segment = list;
    for (u16 i = 0; *segment != 0 || i == 0; ++i)
    {
        // For ".jpeg;.jpg" and index 1, the first pass steps past the ';' and the second finds no
        // other, so strlen gives 4 and ".jpg" is copied.
        const char* end = std::strchr(segment, ';');
        const std::size_t length =
            end != nullptr ? static_cast<std::size_t>(end - segment) : std::strlen(segment);
        if (i == index)
        {
            const std::size_t copied =
                length < CFileType::kMaxExtensionLength ? length : CFileType::kMaxExtensionLength;
            std::memcpy(out, segment, copied);
            out[copied] = 0;
            return;
        }
        if (end == nullptr)
            return;
        segment = end + 1;
    }
}

} // namespace NSVostrane
