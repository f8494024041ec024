/*
 * Reads resources, strings and version data out of one resource file, which is either opened here
 * or already open elsewhere. Lookups work on the current file, so the basic methods first switch
 * to this one through CUseFile, and the reading ones then hold the resource in a CLoadedResource
 * while they copy from it. ReadString and the version methods build on the two Read methods and so
 * follow the same path. Callers get copies, which stay valid after the resource is released.
 */
#include "Vostrane/Core/resources/COpenResourceFile.h"

#include "Vostrane/Core/app/CLowLevelApplication.h"
#include "Vostrane/Core/files/CFileSpec.h"
#include "Vostrane/Core/files/CMemoryMedia.h"
#include "Vostrane/Core/resources/CMacResSaver.h"
#include "Vostrane/Core/support/Exceptions.h"
#include "Vostrane/Core/support/ToolboxHelpers.h"
#include "platform/memory/CHandleHeap.h"
#include "platform/resources/CResourceManager.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <string>

namespace NSVostrane
{

using NSPlatform::CResourceManager;
using NSPlatform::EResourceError;

namespace
{

constexpr s32 kMaxVersionResourceSize = 518;
constexpr u16 kUnknownVersionPart = 666;

// A resource loaded from the current file, released on every way out.
class CLoadedResource
{
public:
    CLoadedResource(const char* type, s16 id) : fHandle(MacGet1Resource(type, id)) {}
    ~CLoadedResource()
    {
        // A destructor is noexcept by default, so an XBase that left this one would end the
        // program.
        try
        {
            MacReleaseResource(&fHandle);
        }
        catch (const XBase&)
        {
            // A failing release cannot be reported from here; the copy the
            // caller asked for is complete.
        }
    }
    CLoadedResource(const CLoadedResource&) = delete;
    CLoadedResource& operator=(const CLoadedResource&) = delete;

    const u8* Bytes() const { return reinterpret_cast<const u8*>(*fHandle); }
    // An empty resource is valid (the format, the compiler and the resource
    // manager accept one): its size comes from the heap, since
    // MacGetHandleSize refuses an empty block.
    s32 Size() const
    {
        // The size is limited before the cast, so that a very large block cannot turn into a
        // negative number.
        return static_cast<s32>(
            std::min<std::size_t>(NSPlatform::CHandleHeap::Size(fHandle),
                                  static_cast<std::size_t>(std::numeric_limits<s32>::max())));
    }

private:
    Handle fHandle;
};

// Makes the file current for one lookup and restores the current file after.
class CUseFile
{
public:
    explicit CUseFile(s16 refNum)
    {
        if (!CResourceManager::IsOpen(refNum))
            throw XFileNotFound();
        // fSaver is constructed before this body runs, so it has noted the earlier file by the
        // time Use changes it.
        CResourceManager::Use(refNum);
    }

private:
    CMacResSaver fSaver;
};

// The build number of a short version string: the digits right after the
// first blank that follows "build"; 666 when there are none.
u16 BuildFromShortVersion(const char* text)
{
    const char* build = std::strstr(text, "build");
    if (build == nullptr)
        return kUnknownVersionPart;
    // The blank is searched from "build" on: "1.2 build 345" gives 345, while "1.2 build345" has
    // no blank there and gives 666.
    const char* blank = std::strchr(build, ' ');
    if (blank == nullptr || blank[1] < '0' || blank[1] > '9')
        return kUnknownVersionPart;
    u16 value = 0;
    // The value is kept to 16 bits at each digit, so "build 70000" gives 4464.
    for (const char* c = blank + 1; *c >= '0' && *c <= '9'; ++c)
        value = static_cast<u16>(value * 10 + (*c - '0'));
    return value;
}

} // namespace

// Works on a file that was opened elsewhere, so the close flag is not set here.
COpenResourceFile::COpenResourceFile(s16 refNum) : fRefNum(refNum) {}

COpenResourceFile::COpenResourceFile(const CFileSpec* file)
{
    const CLowLevelApplication* application = CLowLevelApplication::Get();
    if (application != nullptr)
    {
        const CFileSpec own = application->GetFileSpec();
        // The application's own file shares the application's reference number. The return comes
        // before the close flag is set, since closing that file here would take it from the
        // application too.
        if (CFileSpec::MacAreFSSpecsEqual(&own.GetSpec(), &file->GetSpec()))
        {
            fRefNum = application->MacGetResourceRefNum();
            return;
        }
    }
    const s16 refNum = CResourceManager::Open(file->GetSpec().Path());
    if (refNum == CResourceManager::kNoFile)
    {
        // A missing file gets its own exception type, so callers can tell it from a file that
        // exists but does not open.
        if (CResourceManager::Error() == EResourceError::kFileNotFound)
            throw XFileNotFound();
        throw XOpenFailed();
    }
    fRefNum = refNum;
    fCloseOnDeleteFlag = true;
}

COpenResourceFile::~COpenResourceFile()
{
    if (fRefNum != kNoFile && fCloseOnDeleteFlag)
        CResourceManager::Close(fRefNum);
    fRefNum = kNoFile;
}

bool COpenResourceFile::DoesExist(const char* type, s16 id) const
{
    // A reference number that is no longer open throws XFileNotFound here; it does not count as
    // "resource absent".
    CUseFile use(fRefNum);
    return MacDoesResourceExist(type, id);
}

s32 COpenResourceFile::GetSize(const char* type, s16 id) const
{
    CUseFile use(fRefNum);
    CLoadedResource resource(type, id);
    return resource.Size();
}

std::unique_ptr<CMemoryMedia> COpenResourceFile::Read(const char* type, s16 id) const
{
    CUseFile use(fRefNum);
    // Declared after use, so it is destroyed first: the resource is released while its own file is
    // still current.
    CLoadedResource resource(type, id);
    const s32 size = resource.Size();
    auto media = std::make_unique<CMemoryMedia>(size);
    std::memcpy(media->GetBufferPtr(), resource.Bytes(), static_cast<std::size_t>(size));
    return media;
}

void COpenResourceFile::Read(const char* type, s16 id, u8* buffer, s32* count, s32 maxCount) const
{
    CUseFile use(fRefNum);
    CLoadedResource resource(type, id);
    // A negative maxCount copies nothing; without the lower bound it would become a huge size in
    // memcpy. The count handed back is that of the copied bytes, so a cut resource looks like a
    // complete one of that size.
    const s32 copied = std::max<s32>(0, std::min(resource.Size(), maxCount));
    std::memcpy(buffer, resource.Bytes(), static_cast<std::size_t>(copied));
    *count = copied;
}

void COpenResourceFile::ReadString(s16 index, char* buffer, s32 maxLength) const
{
    // Set first, so that an early return or an exception from Read leaves an empty string. The
    // buffer needs maxLength + 1 bytes, as the closing zero is not part of maxLength.
    buffer[0] = 0;
    if (index < 0 || maxLength < 0)
        return;
    // A hundred indices share one list: index 205 is entry 5 of list 130. Entries count from 1, so
    // index 200 (entry 0) names no string.
    const s16 listId = static_cast<s16>(128 + index / 100);
    const int entry = index % 100;
    std::unique_ptr<CMemoryMedia> list = Read("STR#", listId);
    const u8* bytes = list->GetBufferPtr();
    const s32 size = list->GetSize();
    // The list begins with its entry count, high byte first; the size test must come before those
    // two bytes are read.
    if (size < 2 || entry < 1 || entry > ((bytes[0] << 8) | bytes[1]))
        return;
    s32 at = 2;
    for (int i = 1; i < entry; ++i)
    {
        if (at >= size)
            return;
        // Steps over the length byte and the text: a length of 3 at offset 2 leads to offset 6.
        at += 1 + bytes[at];
    }
    if (at >= size)
        return;
    // The smallest of the stated length, the bytes left in the list and the caller's limit. As at
    // is below size here, the middle one is never negative.
    const s32 length = std::min({static_cast<s32>(bytes[at]), size - at - 1, maxLength});
    std::memcpy(buffer, bytes + at + 1, static_cast<std::size_t>(length));
    buffer[length] = 0;
}

// A part is written only when the resource reaches its byte, so callers must preset all five.
std::unique_ptr<char[]> COpenResourceFile::MacGetFileVersion(u16* major, u16* minor, u16* revision,
                                                             u16* internalStage,
                                                             EStage* stage) const
{
    u8 bytes[kMaxVersionResourceSize] = {};
    s32 size = 0;
    Read("vers", 1, bytes, &size, kMaxVersionResourceSize);
    // The major number is two decimal digits, one in each half of the byte: 0x12 gives 12, not 18.
    if (size >= 1)
        *major = static_cast<u16>((bytes[0] >> 4) * 10 + (bytes[0] & 0x0F));
    // Two separate digits share this byte: 0x35 gives minor 3 and revision 5.
    if (size >= 2)
    {
        *minor = bytes[1] >> 4;
        *revision = bytes[1] & 0x0F;
    }
    if (size >= 3)
    {
        switch (bytes[2])
        {
        case 0x20:
            *stage = EStage::kDevelopment;
            break;
        case 0x40:
            *stage = EStage::kAlpha;
            break;
        case 0x60:
            *stage = EStage::kBeta;
            break;
        case 0x80:
            *stage = EStage::kRelease;
            break;
        // An unlisted stage byte leaves the caller's preset stage.
        default:
            break;
        }
    }
    if (size >= 4)
        *internalStage = bytes[3];
    // The short version string follows the 2-byte region code; it is cut to
    // the bytes the resource really holds.
    s32 length = 0;
    // Byte 6 holds the string's length and the text starts at byte 7: with 10 bytes in all and a
    // stated length of 5, 3 characters are copied.
    if (size >= 7)
        length = std::min<s32>(bytes[6], size - 7);
    auto text = std::make_unique<char[]>(static_cast<std::size_t>(length) + 1);
    if (length > 0)
        std::memcpy(text.get(), bytes + 7, static_cast<std::size_t>(length));
    text[static_cast<std::size_t>(length)] = 0;
    return text;
}

CFileVersion COpenResourceFile::GetFileVersion() const
{
    u16 major = kUnknownVersionPart;
    u16 minor = kUnknownVersionPart;
    u16 revision = kUnknownVersionPart;
    u16 internalStage = kUnknownVersionPart;
    EStage stage = EStage::kRelease;
    // The returned text is dropped, and an exception passes on to the caller, unlike in
    // GetVostraneFileVersion.
    MacGetFileVersion(&major, &minor, &revision, &internalStage, &stage);
    return CFileVersion(major, minor, revision, internalStage, stage);
}

CVostraneFileVersion COpenResourceFile::GetVostraneFileVersion() const
{
    u16 major = kUnknownVersionPart;
    u16 minor = kUnknownVersionPart;
    u16 revision = kUnknownVersionPart;
    u16 internalStage = kUnknownVersionPart;
    EStage stage = EStage::kRelease;
    u16 build = kUnknownVersionPart;
    // Parts written before an exception are kept: if just the allocation of the text fails, the
    // numbers read so far stand and build stays 666.
    try
    {
        const std::unique_ptr<char[]> text =
            MacGetFileVersion(&major, &minor, &revision, &internalStage, &stage);
        build = BuildFromShortVersion(text.get());
    }
    catch (const XBase&)
    {
        // A missing or unreadable version resource leaves the 666 parts.
    }
    catch (const std::bad_alloc&)
    {
    }
    return CVostraneFileVersion(major, minor, revision, build, internalStage, stage);
}

} // namespace NSVostrane
