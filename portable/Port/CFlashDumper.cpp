/*
 * Runs one transfer at a time as a small state machine. A start method records folder, names,
 * first location and mode; CleanDirtyData then sends one request, document or delete for the
 * current location without moving it. The location moves on when an answer reaches a handler and
 * passes through HandleUpdumpEvent or HandleDowndumpEvent, so a step that stays unanswered is
 * taken again for the same location. Failures are caught around the steps and turned into an
 * aborted status and a log line, and the log pointer is dropped when a transfer ends.
 */
#include "portable/Port/CFlashDumper.h"

#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/files/CDirSpec.h"
#include "Vostrane/Core/files/CFileSpec.h"
#include "Vostrane/Core/support/CStringList.h"
#include "messages/CBubble.h"
#include "messages/flash/CMFlashCommandResult.h"
#include "messages/flash/CMFlashDeleteCommand.h"
#include "messages/flash/CMFlashDumpRawData.h"
#include "messages/flash/CMFlashDumpRequest.h"
#include "messages/flash/EFlashCommandOrigin.h"
#include "messages/stream/CMIDIOutStream.h"
#include "portable/File/CFileUnknown.h"
#include "portable/File/CPatchFilePort.h"
#include "portable/File/DocumentNames.h"
#include "portable/File/DocumentTypes.h"
#include "portable/Port/CBubblePort.h"
#include "portable/Port/CFlashData.h"
#include "portable/Port/CSynth.h"
#include "portable/Port/EFlashFileType.h"
#include "portable/Utility/XDrovakBase.h"

#include <cstdio>
#include <exception>
#include <new>
#include <optional>

namespace
{
// Succeeds hands back no cause, so the start methods log this one text for whatever exception
// stopped them.
constexpr char kOutOfMemoryAtStart[] = "Out of memory";
constexpr char kOutOfMemory[] = "Out of memory!";
constexpr char kAbortedByUser[] = "Aborted by user";
constexpr char kWrongFileType[] = "Wrong file type -skipped";
constexpr char kNotInFolder[] = "Not a file name of the folder -skipped";
constexpr char kSkipped[] = " -skipped";
// The text of a failure that carries none (the framework's).
constexpr char kCannotOpen[] = "Can't Open file";
constexpr std::uint8_t kLastLocation = CFlashEntry::TLocation::GetUpperBound();

// The result codes of the dumper's commands that it acts on.
constexpr std::uint32_t kResultMemoryProtected = 4;
// Codes 0 and 2, which CFlashData also counts as done, fall to the default branch here and do not
// advance a transfer.
constexpr std::uint32_t kResultDone = 5;

// Runs one step of a transfer; false when it failed, whatever the failure:
// every failure of a step ends the transfer the same way.
template <class TStep> bool Succeeds(TStep step)
{
    // Both handlers fall through to the one return false below. An exception that is neither a
    // std::exception nor an XDrovakBase is not held back and leaves through the caller.
    try
    {
        step();
        return true;
    }
    catch (const std::exception&)
    {
    }
    catch (const XDrovakBase&)
    {
    }
    return false;
}

// Runs the step of one listed document: the text of a failure that skips
// the document (finding, typing, reading or sending it: a file, framework
// or stream error), none when it went through. A lack of memory is no
// fault of the document and passes on.
template <class TStep> std::optional<std::string> DocumentFailureOf(TStep step)
{
    try
    {
        step();
        return std::nullopt;
    }
    catch (const std::bad_alloc&)
    {
        // This clause has to stand before the one for std::exception, from which bad_alloc
        // derives. Rethrown, it reaches the Succeeds around the download step, so the whole
        // transfer aborts instead of one document being skipped.
        throw;
    }
    catch (const XDrovakBase& error)
    {
        return error.fMessage;
    }
    catch (const std::exception&)
    {
        return kCannotOpen;
    }
}

// A name that can only name an item inside its folder.
bool IsPlainLeafName(const std::string& name)
{
    // The explicit length 2 makes the zero character part of the searched set; without it the
    // literal would end at the slash. A zero inside a name matters because the name is later
    // passed on with c_str(), which would cut it there: what was checked and what is opened would
    // differ.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string("/\0", 2)) == std::string::npos;
}

void ForceApplicationSetup()
{
    NSVostrane::CApplication::ForceSetupIfRunning();
}

CFileData::EFileType DocumentTypeOf(EFlashFileType type)
{
    switch (type)
    {
    case EFlashFileType::kPatch:
        return CFileData::kFileTypePatch;
    case EFlashFileType::kPerformance:
        return CFileData::kFileTypePerformance;
    }
    // Reached by a value other than the two cases above. It counts as a patch, as it does in
    // Extension and DisplayNameOf, so type, extension and name stay consistent.
    return CFileData::kFileTypePatch;
}
} // namespace

CFlashDumper::CFlashDumper(CSynth& synth)
    : fMessageDataLimit(CBubblePort::kMaxMessageDataLength), fSynth(synth)
{
}

// Defined here and not in the header, where CDirSpec and CFileSpec are merely declared: the
// unique_ptr members need the complete types to delete them.
CFlashDumper::~CFlashDumper() = default;

// ---- Starting

void CFlashDumper::Start(EFlashFileType type, NSVostrane::CStringList* log)
{
    // Type and log are set before the guarded part of each start method, so that an abort from
    // there can still write its reason. Clearing the stop request matters too: it stays set after
    // a stopped transfer and would end the next one at its first answer.
    fFileType = type;
    fLog = log;
    if (fLog != nullptr)
        fLog->Clear();
    fLastName.clear();
    fStopRequested = false;
}

void CFlashDumper::GetListFromFlash(const NSVostrane::CFileSpec& listFile, EFlashFileType type,
                                    CFlashEntry::TBank bank, NSVostrane::CStringList* log)
{
    Start(type, log);
    // The mode is switched after the folder and file objects are built. If building them throws,
    // Abort puts the mode to idle, which also ends a transfer that was still running when this one
    // was started.
    if (!Succeeds(
            [&]
            {
                fFolder = NSVostrane::CDirSpec::NewParentDirForFile(&listFile);
                fListFile = std::make_unique<NSVostrane::CFileSpec>(listFile);
                fSingleFile.reset();
                fNames.clear();
                // Location 0 is asked for without consulting the directory. If it holds nothing,
                // the instrument's answer goes through HandleEntryEmpty and the upload moves on
                // from there.
                fCurrentLocation = CFlashEntry(bank, CFlashEntry::TLocation(0));
                fMode = EMode::kBankUpload;
                fUploadedCount = 0;
                fStatus = EStatus::kRunning;
            }))
        Abort(kOutOfMemoryAtStart);
}

void CFlashDumper::SendListToFlash(const NSVostrane::CFileSpec& listFile, EFlashFileType type,
                                   CFlashEntry::TBank bank, NSVostrane::CStringList* log)
{
    Start(type, log);
    // Separates two kinds of failure: an exception makes Succeeds false and logs a text, whereas a
    // list that is refused leaves the step normally with read still false and aborts without a
    // further line from here.
    bool read = false;
    if (!Succeeds(
            [&]
            {
                read = ReadDumpList(listFile, fNames);
                if (!read)
                    return;
                fFolder = NSVostrane::CDirSpec::NewParentDirForFile(&listFile);
                fListFile = std::make_unique<NSVostrane::CFileSpec>(listFile);
                fSingleFile.reset();
                fCurrentLocation = CFlashEntry(bank, CFlashEntry::TLocation(0));
                fMode = EMode::kBankDownload;
                fStatus = EStatus::kRunning;
            }))
        Abort(kOutOfMemoryAtStart);
    else if (!read)
        AbortDump();
}

void CFlashDumper::SendDirToFlash(const NSVostrane::CDirSpec& folder, EFlashFileType type,
                                  CFlashEntry::TBank bank, NSVostrane::CStringList* log)
{
    Start(type, log);
    bool read = false;
    if (!Succeeds(
            [&]
            {
                // ReadFilesInDir takes no arguments, so the folder must already be in its member,
                // and the type set by Start, before the call.
                fFolder = std::make_unique<NSVostrane::CDirSpec>(folder);
                fListFile.reset();
                fSingleFile.reset();
                read = ReadFilesInDir();
                if (!read)
                    return;
                fCurrentLocation = CFlashEntry(bank, CFlashEntry::TLocation(0));
                fMode = EMode::kBankDownload;
                fStatus = EStatus::kRunning;
            }))
        Abort(kOutOfMemoryAtStart);
    else if (!read)
        AbortDump();
}

void CFlashDumper::SendFileToFlash(const NSVostrane::CFileSpec& file, EFlashFileType type,
                                   const CFlashEntry& location, NSVostrane::CStringList* log)
{
    Start(type, log);
    if (!Succeeds(
            [&]
            {
                // A single download uses neither folder nor list: FindDocument returns a copy of
                // fSingleFile in this mode and does not look at fNames.
                fFolder.reset();
                fListFile.reset();
                fSingleFile = std::make_unique<NSVostrane::CFileSpec>(file);
                fNames.clear();
                fCurrentLocation = location;
                fMode = EMode::kSingleDownload;
                fStatus = EStatus::kRunning;
            }))
        Abort(kOutOfMemoryAtStart);
}

void CFlashDumper::GetFileFromFlash(const NSVostrane::CDirSpec& folder, EFlashFileType type,
                                    const CFlashEntry& location, NSVostrane::CStringList* log)
{
    Start(type, log);
    if (!Succeeds(
            [&]
            {
                fFolder = std::make_unique<NSVostrane::CDirSpec>(folder);
                fListFile.reset();
                fSingleFile.reset();
                fNames.clear();
                fCurrentLocation = location;
                fMode = EMode::kSingleUpload;
                fUploadedCount = 0;
                fStatus = EStatus::kRunning;
            }))
        Abort(kOutOfMemoryAtStart);
}

// ---- Control and queries

void CFlashDumper::StopDump()
{
    // Just a flag, read when the next answer is handled. The command under way is therefore
    // settled first, and without an answer the transfer stays in its mode; AbortDump is the way to
    // end it at once.
    fStopRequested = true;
}

void CFlashDumper::AbortDump()
{
    // Forgets the log, so a reason has to be logged before this is called. The set-up pass comes
    // last, when mode and status already have their final values.
    fMode = EMode::kIdle;
    fStatus = EStatus::kAborted;
    fLog = nullptr;
    ForceApplicationSetup();
}

void CFlashDumper::Abort(const std::string& text)
{
    // The order matters: after AbortDump the log pointer is null and the text would be lost.
    AddToLog(text);
    AbortDump();
}

void CFlashDumper::Finish()
{
    fMode = EMode::kIdle;
    fStatus = EStatus::kFinished;
    fLog = nullptr;
}

NSVostrane::u16 CFlashDumper::GetProgress() const
{
    if (fMode == EMode::kIdle)
        return 0;
    // 125/16 is 1000/128 reduced. Multiplying first keeps the precision: location 64 gives 8000 /
    // 16 = 500, location 1 gives 125 / 16 = 7. The value is the position in the bank, so a single
    // transfer shows a constant figure that depends on its location.
    return static_cast<NSVostrane::u16>(fCurrentLocation.fLocation.fValue * 125 / 16);
}

std::string CFlashDumper::GetLastPatchName() const
{
    return fMode == EMode::kIdle ? std::string() : fLastName;
}

void CFlashDumper::ResetStatus()
{
    // kRunning doubles as "no result", so the status alone does not tell whether a transfer runs;
    // the mode does.
    if (fMode == EMode::kIdle)
        fStatus = EStatus::kRunning;
}

void CFlashDumper::DetachLog(const NSVostrane::CStringList& log)
{
    // Compared by address. A transfer that has ended holds a null pointer, which matches no log,
    // so its finished or aborted status is left as it is.
    if (fLog != &log)
        return;
    // No set-up pass here: the caller is a window being destroyed.
    fMode = EMode::kIdle;
    fStatus = EStatus::kAborted;
    fLog = nullptr;
}

void CFlashDumper::ClearLog()
{
    if (fLog != nullptr)
        fLog->Clear();
}

bool CFlashDumper::CleanDirtyData()
{
    // The answer is true even when the step aborted the transfer; the next call then finds kIdle
    // and returns false. Both uploads share one step because they differ only in what
    // HandleUpdumpEvent does after the answer.
    switch (fMode)
    {
    case EMode::kIdle:
        return false;
    case EMode::kBankDownload:
        DumpNextDownFile();
        return true;
    case EMode::kBankUpload:
    case EMode::kSingleUpload:
        GetNextUpFile();
        return true;
    case EMode::kSingleDownload:
        DumpSingleDownFile();
        return true;
    }
    return false;
}

bool CFlashDumper::IsUploading() const
{
    return fMode == EMode::kBankUpload || fMode == EMode::kSingleUpload;
}

bool CFlashDumper::IsDownloading() const
{
    return fMode == EMode::kBankDownload || fMode == EMode::kSingleDownload;
}

const char* CFlashDumper::Extension() const
{
    return fFileType == EFlashFileType::kPerformance ? kPerformanceFileExtentionQ5
                                                     : kPatchFileExtentionQ5;
}

std::string CFlashDumper::DisplayNameOf(const std::string& fileName) const
{
    std::string name = fileName;
    if (fFileType == EFlashFileType::kPerformance)
        Utils::RemovePerformanceFileExtension(name);
    else
        Utils::RemovePatchFileExtension(name);
    return name;
}

// ---- Upload

void CFlashDumper::GetNextUpFile()
{
    // Asks and returns; the document arrives later through HandleFlashRawDataDump, or its absence
    // through HandleEntryEmpty or HandleEntryCorrupt.
    if (!Succeeds([&] { SendRequestPatchFromFlash(fCurrentLocation); }))
        Abort(kOutOfMemory);
}

void CFlashDumper::HandleFlashRawDataDump(const CMFlashDumpRawData& data)
{
    // A document nobody asked for has no folder to go to; one of another
    // location or type answers no request of this transfer and would be
    // saved under the wrong place in the list.
    if (!IsUploading() || data.GetEntry() != fCurrentLocation || data.GetFileType() != fFileType)
        return;
    SaveReceivedDocument(data);
}

void CFlashDumper::SaveReceivedDocument(const CMFlashDumpRawData& data)
{
    // Declared outside the step so that the abort text can name the file that failed.
    std::string fileName;
    const bool saved = Succeeds(
        [&]
        {
            fLastName = data.GetName();
            const std::string base = Utils::MakeFileNameFromPatchName(fLastName);
            fileName = base + Extension();
            unsigned long number = 0;
            // Looks for a free name so that no document already in the folder is overwritten. The
            // number is put behind the base afresh each time: with "Lead" and "Lead1" taken, the
            // result is "Lead2", not "Lead12", plus the extension.
            while (fFolder->DoesDirItemExist(fileName.c_str()))
                fileName = base + std::to_string(++number) + Extension();
            if (number != 0)
                AddToLog(fCurrentLocation, "Name changed to " + fileName);
            const std::unique_ptr<NSVostrane::CFileSpec> file =
                fFolder->BuildFileSpecForFileInDir(fileName.c_str());
            const CFileUnknown entry(DocumentTypeOf(fFileType),
                                     static_cast<CFileData::EVersion>(data.GetVersion()),
                                     data.GetData(), static_cast<long>(data.GetDataSize()));
            CPatchFilePort().SaveFromDump(*file, entry);
            // Recorded after the save, so a document that could not be written is not counted or
            // named in the list.
            fNames.push_back(fileName);
            ++fUploadedCount;
        });
    if (!saved)
    {
        // Returning here keeps HandleUpdumpEvent away from a transfer that has ended: with a stop
        // request pending it would abort a second time.
        Abort("Could not save " + fileName + ". Aborting!");
        return;
    }
    HandleUpdumpEvent();
}

void CFlashDumper::HandleEntryEmpty(const CFlashEntry& location)
{
    // An answer for another location would skip the one asked for, whose
    // document would then be missing from the folder.
    if (!IsUploading() || location != fCurrentLocation)
        return;
    // Added before HandleUpdumpEvent, which at the end of the bank goes straight on to
    // WriteDumpList.
    fNames.emplace_back();
    HandleUpdumpEvent();
    fLastName = "None";
}

void CFlashDumper::HandleEntryCorrupt(const CFlashEntry& location)
{
    // A corrupt document does not end a bank upload: the location is treated as one without a
    // document.
    HandleEntryEmpty(location);
}

void CFlashDumper::HandleUpdumpEvent()
{
    // Checked after the document was saved, so the files received so far stay in the folder, but a
    // stopped bank upload writes no list file.
    if (fStopRequested)
    {
        Abort(kAbortedByUser);
        return;
    }
    switch (fMode)
    {
    case EMode::kBankUpload:
    {
        const CFlashData* directory = fSynth.GetFlashData(fFileType);
        // Walks to the next occupied location and leaves it for the next clean-up call to request.
        // From location 4 with entries at 9 and 20 it stops at 9; after 20 it runs through to 127,
        // finds nothing and writes the list. If 127 is occupied it returns there once, and the
        // answer for 127 then skips the loop. Without a directory nothing is found and the list is
        // written at once.
        while (fCurrentLocation.fLocation.fValue < kLastLocation)
        {
            fCurrentLocation.fLocation++;
            if (directory != nullptr && directory->Exists(fCurrentLocation))
                return;
        }
        if (WriteDumpList())
            Finish();
        else
            AbortDump();
        return;
    }
    case EMode::kSingleUpload:
        // One answer is enough, whichever it is: an empty or corrupt location also ends as
        // finished, with no document saved.
        Finish();
        return;
    case EMode::kIdle:
    case EMode::kBankDownload:
    case EMode::kSingleDownload:
        return;
    }
}

// ---- Download

void CFlashDumper::DumpNextDownFile()
{
    const bool stepped = Succeeds(
        [&]
        {
            // The checked access throws if there are fewer names than locations; Succeeds turns
            // that into an abort.
            const std::string name = fNames.at(fCurrentLocation.fLocation.fValue);
            if (name.empty())
            {
                fLastName = "None";
                SendDeleteInFlash(fCurrentLocation);
                return;
            }
            const std::string displayName = DisplayNameOf(name);
            fLastName = displayName;

            bool sent = false;
            if (IsPlainLeafName(name))
                sent = SendListedDocument(displayName);
            else // a foreign list may name a file outside its folder: never opened
                AddToLog(fCurrentLocation, displayName, kNotInFolder);
            // A skipped document must still lead to a command. The delete keeps the location's
            // former contents from staying in the bank, and its result is what moves the transfer
            // on; with nothing sent, the same location would come up again at every step.
            if (!sent)
                SendDeleteInFlash(fCurrentLocation);
        });
    if (!stepped)
        Abort(kOutOfMemory);
}

void CFlashDumper::DumpSingleDownFile()
{
    const bool stepped = Succeeds(
        [&]
        {
            char name[NSVostrane::CFileSpec::kMaxNameLength + 1] = {};
            fSingleFile->GetFileNameWithExtension(name);
            fLastName = name;
            // Unlike the bank download, a skipped document deletes nothing, so the target location
            // keeps its contents. The reason is already in the log when AbortDump drops it.
            if (!SendListedDocument(DisplayNameOf(fLastName)))
                AbortDump();
        });
    if (!stepped)
        Abort(kOutOfMemory);
}

std::unique_ptr<NSVostrane::CFileSpec>
CFlashDumper::FindDocument(const std::string& displayName) const
{
    if (fMode == EMode::kSingleDownload)
        return std::make_unique<NSVostrane::CFileSpec>(*fSingleFile);
    const std::string& name = fNames.at(fCurrentLocation.fLocation.fValue);
    std::unique_ptr<NSVostrane::CFileSpec> file = fFolder->BuildFileSpecForFileInDir(name.c_str());
    // Falls back to a file stored without the extension. The shortened name is checked again,
    // since ".." followed by an extension is a plain name while ".." alone is not. If neither file
    // exists, the listed one is returned and the failure shows up when the caller types or reads
    // it.
    if (!file->DoesFileExist() && displayName != name && IsPlainLeafName(displayName))
    {
        std::unique_ptr<NSVostrane::CFileSpec> bare =
            fFolder->BuildFileSpecForFileInDir(displayName.c_str());
        if (bare->DoesFileExist())
            return bare;
    }
    return file;
}

bool CFlashDumper::SendListedDocument(const std::string& displayName)
{
    bool wrongType = false;
    const std::optional<std::string> failure = DocumentFailureOf(
        [&]
        {
            const std::unique_ptr<NSVostrane::CFileSpec> file = FindDocument(displayName);
            CPatchFilePort port;
            // The type is settled before the contents are loaded. A mismatch is not an exception,
            // hence the separate flag.
            if (port.GetFileType(*file) != DocumentTypeOf(fFileType))
            {
                wrongType = true;
                return;
            }
            const std::unique_ptr<CFileData> data = port.LoadRaw(*file, nullptr);
            // Sending is part of the guarded step, so a document too large for one message is
            // skipped like an unreadable one.
            SendFileToFlash(*data, fCurrentLocation,
                            fFileType == EFlashFileType::kPerformance
                                ? Utils::MakePerformanceNameFromFileName(*file)
                                : Utils::MakePatchNameFromFileName(*file));
        });
    if (failure.has_value())
        AddToLog(fCurrentLocation, displayName, *failure + kSkipped);
    else if (wrongType)
        AddToLog(fCurrentLocation, displayName, kWrongFileType);
    return !failure.has_value() && !wrongType;
}

void CFlashDumper::HandleDumpDownOK()
{
    // The event handler looks at the stop request before the mode, and that flag outlives a
    // stopped transfer. Without this test a late or stray result could abort an upload, or turn an
    // idle dumper's status into aborted.
    if (!IsDownloading())
        return;
    HandleDowndumpEvent();
}

void CFlashDumper::HandleFlashCommandResult(const CMFlashCommandResult& result)
{
    switch (result.GetResult())
    {
    case kResultMemoryProtected:
        HandleMemoryProtected();
        return;
    case kResultDone:
        HandleDumpDownOK();
        return;
    default:
        // The same location is handled again at the next clean-up call.
        return;
    }
}

void CFlashDumper::HandleDowndumpEvent()
{
    // Nothing is undone: locations already stored or deleted keep their new state.
    if (fStopRequested)
    {
        Abort(kAbortedByUser);
        return;
    }
    switch (fMode)
    {
    case EMode::kBankDownload:
        // Unlike the upload this passes through every location, because those without a document
        // have to be deleted. Comparing before the increment ends the transfer at 127 without
        // stepping beyond the range.
        if (fCurrentLocation.fLocation.fValue < kLastLocation)
            fCurrentLocation.fLocation++;
        else
            Finish();
        return;
    case EMode::kSingleDownload:
        Finish();
        return;
    case EMode::kIdle:
    case EMode::kBankUpload:
    case EMode::kSingleUpload:
        return;
    }
}

void CFlashDumper::HandleMemoryFull()
{
    // A message that comes after the end must not turn a finished status into an aborted one.
    if (fMode == EMode::kIdle)
        return;
    AddToLog(fCurrentLocation, "Memory full!");
    AbortDump();
}

void CFlashDumper::HandleMemoryProtected()
{
    if (fMode == EMode::kIdle)
        return;
    Abort("Memory protect on!");
}

// ---- Sending

void CFlashDumper::SendRequestPatchFromFlash(const CFlashEntry& location)
{
    CBubble bubble;
    bubble.fMolecules.push_back(std::make_unique<CMFlashDumpRequest>(fFileType, location));
    fSynth.SendCleanerBubble(bubble);
}

void CFlashDumper::SendFileToFlash(const CFileData& data, const CFlashEntry& location,
                                   const std::string& name)
{
    auto molecule = std::make_unique<CMFlashDumpRawData>(data, fFileType, location, name);
    // Written once into a stream of one message's room: a document that
    // does not fit refuses here (XMStreamOverflow), before anything is
    // queued.
    std::vector<unsigned char> room(fMessageDataLimit);
    CMIDIOutStream stream(fMessageDataLimit, room.data());
    // Must come before the molecule is moved into the bubble, after which the pointer is null. The
    // bytes written here are thrown away; this pass only measures.
    molecule->WriteStream(stream);
    CBubble bubble;
    bubble.fMolecules.push_back(std::move(molecule));
    fSynth.SendUserBubble(bubble);
}

void CFlashDumper::SendDeleteInFlash(const CFlashEntry& location)
{
    CBubble bubble;
    bubble.fMolecules.push_back(
        std::make_unique<CMFlashDeleteCommand>(fFileType, location, EFlashCommandOrigin::kDumper));
    fSynth.SendUserBubble(bubble);
}

// ---- Log

void CFlashDumper::AddToLog(const std::string& text)
{
    if (fLog == nullptr)
        return;
    // A log that cannot take a line is given up, and the transfer goes on without one. The failure
    // must not escape, since Abort logs before it ends the transfer.
    if (!Succeeds([&] { fLog->AddString(text.c_str()); }))
        fLog = nullptr;
}

void CFlashDumper::AddToLog(const CFlashEntry& location, const std::string& text)
{
    if (fLog == nullptr)
        return;
    std::string line;
    if (!Succeeds(
            [&]
            {
                char mark[16] = {};
                // Bank 0, location 4 gives "105"; bank 31, location 127 gives "32128", well within
                // the buffer.
                std::snprintf(mark, sizeof mark, "%d%02d", location.fBank.fValue + 1,
                              location.fLocation.fValue + 1);
                line = std::string(mark) + " : " + text;
            }))
    {
        fLog = nullptr;
        return;
    }
    AddToLog(line);
}

void CFlashDumper::AddToLog(const CFlashEntry& location, const std::string& name,
                            const std::string& text)
{
    if (fLog == nullptr)
        return;
    std::string line;
    // Joins name and text, then lets the overload above add the mark: "105 : Lead : Wrong file
    // type -skipped".
    if (!Succeeds([&] { line = name + " : " + text; }))
    {
        fLog = nullptr;
        return;
    }
    AddToLog(location, line);
}
