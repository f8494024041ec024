/*
 * Keeps the open resource files under reference numbers and hands out their resources as handles.
 * Each way of opening ends in Insert, which gives the image a number; Get1 then looks in the
 * current file alone. Open and OpenFromBytes leave the current file as it was, so Use must follow
 * before Get1 reads from the new one, while OpenApplicationFile makes its file current itself. All
 * calls share one state without a lock, and most leave their outcome in it for Error.
 */
#include "platform/resources/CResourceManager.h"

#include "platform/files/CFileSystem.h"
#include "platform/files/CPosixFile.h"
#include "platform/files/CSpecialFolders.h"
#include "platform/resources/CResourceFileImage.h"

#include <map>
#include <memory>
#include <utility>

namespace NSPlatform
{

namespace
{

struct SState
{
    std::map<std::int16_t, std::unique_ptr<CResourceFileImage>> fFiles;
    // Holds the same numbers as fFiles, oldest first, so that Close can fall back to the file
    // opened last.
    std::vector<std::int16_t> fOpenOrder;
    std::int16_t fCurrent = CResourceManager::kNoFile;
    std::int16_t fLastRefNum = 0;
    EResourceError fError = EResourceError::kNoError;
};

SState& State()
{
    static SState state;
    return state;
}

// Numbers run from 1 to 32767 and then start again at 1, passing over those in use. A closed
// number is not given out again at once: after opening 1 and 2 and closing 2, the next file gets
// 3. The loop tries each number once before giving up.
std::int16_t Insert(std::unique_ptr<CResourceFileImage> image)
{
    SState& state = State();
    for (int tries = 0; tries < 32767; ++tries)
    {
        state.fLastRefNum =
            static_cast<std::int16_t>(state.fLastRefNum == 32767 ? 1 : state.fLastRefNum + 1);
        if (state.fFiles.find(state.fLastRefNum) == state.fFiles.end())
        {
            state.fFiles[state.fLastRefNum] = std::move(image);
            state.fOpenOrder.push_back(state.fLastRefNum);
            state.fError = EResourceError::kNoError;
            return state.fLastRefNum;
        }
    }
    state.fError = EResourceError::kMemoryFull;
    return CResourceManager::kNoFile;
}

// Opens a file for reading; kFileNotFound when it is missing.
EResourceError OpenForReading(const std::string& path, std::unique_ptr<CPosixFile>& file)
{
    file = std::make_unique<CPosixFile>();
    const EFileResult opened = file->Open(path, CPosixFile::EMode::kRead);
    if (opened == EFileResult::kNotFound)
        return EResourceError::kFileNotFound;
    return opened == EFileResult::kOk ? EResourceError::kNoError : EResourceError::kBadFile;
}

// Moves the file's position, which does no harm because ParseFile seeks to the start before it
// reads.
bool StartsWithMagic(CPosixFile& file)
{
    std::uint8_t head[4] = {};
    return file.Seek(0) == EFileResult::kOk && file.Read(head, sizeof head) == EFileResult::kOk &&
           CResourceFileImage::HasMagic(head);
}

// Reads the index of an open resource file and makes it open.
std::int16_t InsertFile(std::unique_ptr<CPosixFile> file)
{
    std::string reason;
    std::unique_ptr<CResourceFileImage> image =
        CResourceFileImage::ParseFile(std::move(file), reason);
    if (!image)
    {
        State().fError = EResourceError::kBadFile;
        return CResourceManager::kNoFile;
    }
    return Insert(std::move(image));
}

// The name must be longer than the suffix, so a path of just ".rsrc" does not count.
bool IsResourceFileName(const std::string& path)
{
    const std::string suffix = ".rsrc";
    return path.size() > suffix.size() &&
           path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0;
}

} // namespace

std::int16_t CResourceManager::Open(const std::string& path)
{
    SState& state = State();
    std::unique_ptr<CPosixFile> file;
    EResourceError error = OpenForReading(path, file);
    // A file that opens but lacks the magic is taken for the main file of a pair: for "app" the
    // resources are sought in "app.rsrc". A missing "app" is reported at once, without trying the
    // second name. A path already ending in ".rsrc" gets no second try, and InsertFile then
    // reports it as bad.
    if (error == EResourceError::kNoError && !StartsWithMagic(*file) && !IsResourceFileName(path))
        error = OpenForReading(path + ".rsrc", file);
    if (error != EResourceError::kNoError)
    {
        state.fError = error;
        return kNoFile;
    }
    return InsertFile(std::move(file));
}

std::int16_t CResourceManager::OpenFromBytes(std::vector<std::uint8_t> bytes)
{
    std::string reason;
    std::unique_ptr<CResourceFileImage> image = CResourceFileImage::Parse(std::move(bytes), reason);
    if (!image)
    {
        State().fError = EResourceError::kBadFile;
        return kNoFile;
    }
    return Insert(std::move(image));
}

std::int16_t CResourceManager::OpenApplicationFile()
{
    std::string executable;
    if (CSpecialFolders::ExecutablePath(executable) != EFileResult::kOk)
    {
        State().fError = EResourceError::kFileNotFound;
        return kNoFile;
    }
    std::unique_ptr<CPosixFile> file;
    const EResourceError error = OpenForReading(executable + ".rsrc", file);
    if (error != EResourceError::kNoError)
    {
        State().fError = error;
        return kNoFile;
    }
    const std::int16_t refNum = InsertFile(std::move(file));
    // A failed open keeps the previous current file.
    if (refNum != kNoFile)
        State().fCurrent = refNum;
    return refNum;
}

void CResourceManager::Close(std::int16_t refNum)
{
    SState& state = State();
    if (state.fFiles.erase(refNum) == 0)
    {
        state.fError = EResourceError::kFileNotFound;
        return;
    }
    std::erase(state.fOpenOrder, refNum);
    // With 1, 2 and 3 open and 3 current, closing 3 makes 2 current. Closing a file that is not
    // current changes nothing here.
    if (state.fCurrent == refNum)
        state.fCurrent = state.fOpenOrder.empty() ? kNoFile : state.fOpenOrder.back();
    state.fError = EResourceError::kNoError;
}

void CResourceManager::Use(std::int16_t refNum)
{
    SState& state = State();
    if (state.fFiles.find(refNum) == state.fFiles.end())
    {
        state.fError = EResourceError::kFileNotFound;
        return;
    }
    state.fCurrent = refNum;
    state.fError = EResourceError::kNoError;
}

std::int16_t CResourceManager::Current()
{
    return State().fCurrent;
}

bool CResourceManager::IsOpen(std::int16_t refNum)
{
    return State().fFiles.find(refNum) != State().fFiles.end();
}

// Each failure has its own error: no current file, no such resource in it, or data that could not
// be read. Other open files are not searched.
THandle CResourceManager::Get1(std::uint32_t type, std::int16_t id)
{
    SState& state = State();
    const auto file = state.fFiles.find(state.fCurrent);
    if (file == state.fFiles.end())
    {
        state.fError = EResourceError::kFileNotFound;
        return nullptr;
    }
    const CResourceFileImage::SEntry* entry = file->second->Find(type, id);
    if (entry == nullptr)
    {
        state.fError = EResourceError::kResourceNotFound;
        return nullptr;
    }
    const auto data = file->second->Copy(*entry);
    if (!data)
    {
        state.fError = EResourceError::kBadFile;
        return nullptr;
    }
    // Nothing remembers the handles given out, so asking twice for one resource requests two
    // handles, and each needs its own Release. Closing the file does not dispose of them.
    THandle handle = CHandleHeap::NewCopy(data->data(), data->size());
    state.fError = handle == nullptr ? EResourceError::kMemoryFull : EResourceError::kNoError;
    return handle;
}

void CResourceManager::Release(THandle handle)
{
    CHandleHeap::Dispose(handle);
    State().fError = EResourceError::kNoError;
}

// Reading the error does not clear it. Current and IsOpen leave it untouched, so it still tells of
// the call before them.
EResourceError CResourceManager::Error()
{
    return State().fError;
}

} // namespace NSPlatform
