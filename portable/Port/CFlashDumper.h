#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "portable/Port/CFlashEntry.h"
#include "portable/Port/EFlashFileType.h"

#include <memory>
#include <string>
#include <vector>

namespace NSVostrane
{
class CDirSpec;
class CFileSpec;
class CStringList;
} // namespace NSVostrane

class CFileData;
class CMFlashCommandResult;
class CMFlashDumpRawData;
class CSynth;

// Moves whole flash banks, or single locations, between the instrument and
// a folder of documents, one location per step. A bank upload saves every
// occupied location of a bank as a document and names them in a bank dump
// list file; a bank download stores the documents a list file names, or
// every document of a folder, in the 128 locations of a bank and deletes the
// locations that get none. The owning synth calls CleanDirtyData whenever no
// request is outstanding, and hands the instrument's answers to the
// handlers; the bank dialogs start and stop transfers and read the
// progress, the last name and the log. Main thread only.
//
// The bank dump list file: a text of CR LF lines, the first one exactly
// "Version=Zarn Velorix Q5 Bank Dump", then one line "<bank>:<location>: <file
// name>" per document, bank and location counted from 1 in ascending
// location order; the file name is a leaf name in the list file's folder
// with its document extension. Lines beginning with '#', lines of at most 5
// characters and lines not ending with a document extension are skipped.
class CFlashDumper
{
public:
    enum class EStatus : NSVostrane::u32
    {
        kRunning = 0, // or never run
        kFinished = 1,
        kAborted = 2
    };
    enum class EMode : NSVostrane::u32
    {
        kIdle = 0,
        kBankDownload = 1,
        kBankUpload = 2,
        kSingleDownload = 3,
        kSingleUpload = 4
    };

    // The first line of a bank dump list file.
    static constexpr char kListFileHeader[] = "Version=Zarn Velorix Q5 Bank Dump";
    // Locations in a bank.
    static constexpr std::size_t kLocations = 128;

    explicit CFlashDumper(CSynth& synth);
    CFlashDumper(const CFlashDumper&) = delete;
    CFlashDumper& operator=(const CFlashDumper&) = delete;
    ~CFlashDumper();

    // ---- Starting a transfer. Each attaches the log (the caller's, kept
    // until the transfer ends; cleared here when given; none logs nothing),
    // empties the last name and forgets a stop request. A transfer that
    // cannot start ends aborted with its reason in the log.

    // Bank upload of that bank into the list file's folder; the list file
    // is written when the last occupied location has been saved.
    void GetListFromFlash(const NSVostrane::CFileSpec& listFile, EFlashFileType type,
                          CFlashEntry::TBank bank, NSVostrane::CStringList* log);
    // Bank download of the documents the list file names, from its folder.
    void SendListToFlash(const NSVostrane::CFileSpec& listFile, EFlashFileType type,
                         CFlashEntry::TBank bank, NSVostrane::CStringList* log);
    // Bank download of the first 128 documents of the type in the folder,
    // by name without case.
    void SendDirToFlash(const NSVostrane::CDirSpec& folder, EFlashFileType type,
                        CFlashEntry::TBank bank, NSVostrane::CStringList* log);
    // One document into one location; nothing is deleted.
    void SendFileToFlash(const NSVostrane::CFileSpec& file, EFlashFileType type,
                         const CFlashEntry& location, NSVostrane::CStringList* log);
    // One location saved as a document in the folder; no list file.
    void GetFileFromFlash(const NSVostrane::CDirSpec& folder, EFlashFileType type,
                          const CFlashEntry& location, NSVostrane::CStringList* log);

    // ---- Control and queries

    // The transfer ends aborted at its next answer from the instrument.
    void StopDump();
    // Ends the transfer now, aborted, and has the application set up its
    // windows again.
    void AbortDump();
    // While a transfer runs, thousandths of a bank (location 127 gives
    // 992); otherwise 0.
    NSVostrane::u16 GetProgress() const;
    // The document or patch last handled while a transfer runs; otherwise
    // empty.
    std::string GetLastPatchName() const;
    void ClearLog();
    // The result back to none; nothing while a transfer runs.
    void ResetStatus();
    // A transfer that writes into that log ends now, aborted, and keeps no
    // pointer to it: the owner of a log that goes away while its transfer
    // runs calls this first. Unlike AbortDump it runs no set-up pass of the
    // application's windows, one of which may be that owner, half gone.
    // Nothing for another log or none.
    void DetachLog(const NSVostrane::CStringList& log);
    EStatus GetStatus() const { return fStatus; }
    // The location the running transfer handles, or the last one it handled
    // (bank 0, location 0 before the first transfer).
    const CFlashEntry& GetCurrentLocation() const { return fCurrentLocation; }
    EMode GetMode() const { return fMode; }
    // The most molecule data one message to the instrument holds: a
    // document whose message is larger is skipped (download) with its
    // location deleted, or not sent (single download). The bubble port's
    // limit by default.
    void SetMessageDataLimit(NSVostrane::u32 bytes) { fMessageDataLimit = bytes; }
    // The document type of a bank dump list file, from the file name listed
    // for its first location: false when the list cannot be read or that
    // name has no document extension. XFileBase kind 1 when the list names
    // no file for its first location.
    bool QueryFileFormat(const NSVostrane::CFileSpec& listFile, EFlashFileType* type);
    // The next step of the running transfer: true when one was taken. A
    // step that fails ends the transfer aborted, its reason in the log.
    bool CleanDirtyData();

    // ---- Answers from the instrument, through the synth

    // A location's document (upload); ignored unless it is the document of
    // the location and type last asked for.
    void HandleFlashRawDataDump(const CMFlashDumpRawData& data);
    // The requested location holds no document, or a corrupt one (upload);
    // ignored unless it names the location last asked for.
    void HandleEntryEmpty(const CFlashEntry& location);
    void HandleEntryCorrupt(const CFlashEntry& location);
    // The sent document is stored (download).
    void HandleDumpDownOK();
    // The flash memory is full, or protected: the transfer ends aborted.
    void HandleMemoryFull();
    void HandleMemoryProtected();
    // The result of a dumper's command: 4 memory protected, 5 done (the
    // next location); other codes leave the location to be handled again.
    void HandleFlashCommandResult(const CMFlashCommandResult& result);

private:
    void Start(EFlashFileType type, NSVostrane::CStringList* log);
    void Finish();
    void Abort(const std::string& text);

    // Upload
    void GetNextUpFile();
    void SaveReceivedDocument(const CMFlashDumpRawData& data);
    void HandleUpdumpEvent();
    bool WriteDumpList();
    // Download
    void DumpNextDownFile();
    void DumpSingleDownFile();
    // The document listed for the current location (under its name as
    // listed, else without its extension), or the single document.
    std::unique_ptr<NSVostrane::CFileSpec> FindDocument(const std::string& displayName) const;
    // Types, reads and sends that document; false when it was skipped (the
    // log says why).
    bool SendListedDocument(const std::string& displayName);
    void HandleDowndumpEvent();
    // Names
    // One name per location, exactly 128; false when the list cannot be
    // read, or a line is malformed or out of order.
    bool ReadDumpList(const NSVostrane::CFileSpec& listFile, std::vector<std::string>& names);
    bool ReadFilesInDir();
    bool IsUploading() const;
    bool IsDownloading() const;
    // The document extension of the transfer's type.
    const char* Extension() const;
    // The file name less that extension.
    std::string DisplayNameOf(const std::string& fileName) const;

    // Sending, one molecule per bubble.
    void SendRequestPatchFromFlash(const CFlashEntry& location);
    void SendFileToFlash(const CFileData& data, const CFlashEntry& location,
                         const std::string& name);
    void SendDeleteInFlash(const CFlashEntry& location);

    // Log lines: the text; the location mark, " : " and the text; or the
    // mark, " : ", the name, " : " and the text. The mark is the bank + 1
    // followed by the location + 1 in at least two digits.
    void AddToLog(const std::string& text);
    void AddToLog(const CFlashEntry& location, const std::string& text);
    void AddToLog(const CFlashEntry& location, const std::string& name, const std::string& text);

    EStatus fStatus = EStatus::kRunning;
    std::unique_ptr<NSVostrane::CDirSpec> fFolder;
    std::unique_ptr<NSVostrane::CFileSpec> fListFile;
    // One file name per location (download) or per location handled
    // (upload); empty: no document.
    std::vector<std::string> fNames;
    std::unique_ptr<NSVostrane::CFileSpec> fSingleFile;
    EFlashFileType fFileType{};
    CFlashEntry fCurrentLocation;
    EMode fMode = EMode::kIdle;
    NSVostrane::u16 fUploadedCount = 0;
    bool fStopRequested = false;
    std::string fLastName;
    NSVostrane::u32 fMessageDataLimit;
    CSynth& fSynth;
    NSVostrane::CStringList* fLog = nullptr;
};
