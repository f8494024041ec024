#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "messages/NSFile_V11/ECategory.h"
#include "portable/Port/CFlashEntry.h"
#include "portable/Port/CFlashFile.h"
#include "portable/Port/EFlashFileType.h"
#include "portable/Utility/CRangeAddOff.h"
#include "portable/Utility/RangeTags.h"

#include <array>
#include <map>
#include <memory>
#include <string>

class CMFlashCommandResult;
class CMFlashDataDump;
class CMFlashDeleteDump;
class CMFlashDeleteRangeDump;
class CMolecule;
class CSynth;

// The editor's copy of one flash directory of the instrument (patches or
// performances): 32 banks of 128 locations, the names and categories of the
// occupied ones. The synth object owns one per file type. The directory
// fills itself from the instrument by a chain of requests (CleanDirtyData,
// called when nothing more urgent is to be done), keeps itself current from
// the flash messages the instrument sends, answers the browser's and the
// dialogs' questions, and sends the load, store and delete commands,
// keeping their outcome for the dialog that waits on it.
//
// Main thread only.
class CFlashData
{
public:
    static constexpr NSVostrane::u8 kBankCount = 32;

    // What a command was sent for, until its result arrives.
    enum class EPendingCommand : NSVostrane::u32
    {
        kNone = 0,
        kLoad = 1,
        kStore = 2,
        kDelete = 3,
    };

    // The outcome of the last command; set to kNone by the caller before a
    // command.
    enum class ELastResult : NSVostrane::u32
    {
        kNone = 0,
        kMemoryFull = 1, // "Flash memory full"
        kProtected = 2,  // "Memory protect on"
        kLoadFailed = 3, // "Can't load from flash"
        kDone = 4,
        kNotSent = 5, // the command could not be sent (an error was raised)
        kBusy = 6,    // refused: the instrument is busy with another user bubble
    };

    using TBankNumber = CFlashEntry::TBank;
    using TLocation = CFlashEntry::TLocation;
    using TSlot = CRangeAddOff<unsigned char, (unsigned char)0, 3, TagSlotNumber>;
    // The occupied locations of one bank.
    using TBank = std::map<TLocation, CFlashFile>;
    // The entries of one bank by name (then category).
    using TBankByName = std::map<CFlashFile, TLocation>;
    // Entries of several banks by location.
    using TEntries = std::map<CFlashEntry, CFlashFile>;

    // Empty and incomplete: the directory asks for its names first. The
    // number of banks is the instrument's for this file type (the browser
    // and the bank dialogs offer only these); all 32 are kept regardless.
    CFlashData(CSynth& synth, EFlashFileType type, NSVostrane::u8 numberOfBanks);
    CFlashData(const CFlashData&) = delete;
    CFlashData& operator=(const CFlashData&) = delete;

    // ---- Queries
    const TBank& GetBank(TBankNumber bank) const;
    bool IsBankEmpty(TBankNumber bank) const;
    bool Exists(const CFlashEntry& entry) const;
    // The entry at the location, or a shared record named "Unused" when the
    // location is empty.
    const CFlashFile& GetEntry(const CFlashEntry& entry) const;
    TBankByName GetBankByName(TBankNumber bank) const;
    // Every entry of all 32 banks, also of banks the instrument does not
    // have, whose category is the given one.
    TEntries GetCategory(NSFile_V11::ECategory category) const;
    // Per mille, as the instrument last reported (patch directory).
    NSVostrane::u16 GetUsage() const { return fUsage; }
    NSVostrane::u8 GetNumberOfBanks() const { return fNumberOfBanks; }
    EFlashFileType GetFileType() const { return fFileType; }
    // Milliseconds of CTimer::GetSystemMS at the last change of the entries
    // (0 before the first).
    NSVostrane::u32 GetChangeTime() const { return fChangeTime; }
    // How many times the entries changed (0 before the first; wraps): two
    // changes within one millisecond still count two, so the browser
    // rebuilds its lists when this moves.
    NSVostrane::u32 GetChangeCount() const { return fChangeCount; }
    EPendingCommand GetPendingCommand() const { return fPendingCommand; }
    ELastResult GetLastResult() const { return fLastResult; }
    const std::string& GetLastResultText() const { return fLastResultText; }
    // More directory data must be asked for, from the next request position.
    bool IsIncomplete() const { return fIncomplete; }
    const CFlashEntry& GetNextRequestPosition() const { return fNextRequest; }

    // ---- Directory upkeep (none of them changes the change time or count)
    // Inserts or replaces the entry at the location.
    void SetEntry(const CFlashEntry& entry, const std::string& name,
                  NSFile_V11::ECategory category);
    // Whether an entry was removed.
    bool RemoveEntry(const CFlashEntry& entry);
    void SetLastResult(ELastResult result, const std::string& text);

    // ---- Handlers, called by the synth object for this file type
    // Stores the entries; an answer to the directory's own request moves the
    // next request position behind its last entry (or completes the
    // directory at its end flag, or after bank 31, location 127). The change
    // time becomes now and the change count moves.
    void HandleFlashDataDump(const CMFlashDataDump& dump);
    // Removes the location's entry; the change time becomes now and the
    // count moves when one was removed.
    void HandleFlashDeleteDump(const CMFlashDeleteDump& dump);
    // Removes the entries from the first to the last location (nothing when
    // the first bank is after the last); the change time becomes now and the
    // count moves when anything was removed.
    void HandleFlashDeleteRangeDump(const CMFlashDeleteRangeDump& dump);
    void HandleFlashUsageDump(NSVostrane::u16 usage);
    // No command pending any more; the last result and its text from the
    // code: 0, 2, 5 done; 1 load failed; 3 memory full; 4 protected; any
    // other none.
    void HandleFlashCommandResult(const CMFlashCommandResult& result);

    // ---- Commands: one molecule in a user bubble (CSynth::SendUserBubble).
    // While the synth is locked nothing is sent and the last result is
    // kBusy; a failure to send makes it kNotSent (neither is retried);
    // otherwise the pending command is set. Nothing escapes.
    void LoadPatch(const CFlashEntry& entry, TSlot slot);
    void LoadPerformance(const CFlashEntry& entry);
    void StorePatch(const CFlashEntry& entry, TSlot slot);
    void StorePerformance(const CFlashEntry& entry);
    void DeletePatch(const CFlashEntry& entry);
    void DeletePerformance(const CFlashEntry& entry);
    void DeletePatchRange(const CFlashEntry& first, const CFlashEntry& last);
    void DeletePerformanceRange(const CFlashEntry& first, const CFlashEntry& last);

    // ---- Filling
    // One CMFlashDataRequest(file type, from) through
    // CSynth::SendCleanerBubble; its failures pass on.
    void SendFlashDumpRequest(const CFlashEntry& from);
    // While the directory is incomplete: asks for the next names and answers
    // true; otherwise false. Failures pass on.
    bool CleanDirtyData();

private:
    void SendCommand(std::unique_ptr<CMolecule> molecule, EPendingCommand command);
    TBank& Bank(TBankNumber bank) { return fBanks[bank.fValue]; }
    void Changed();

    EPendingCommand fPendingCommand = EPendingCommand::kNone;
    ELastResult fLastResult = ELastResult::kNone;
    std::string fLastResultText;
    CFlashEntry fNextRequest;
    bool fIncomplete = true;
    CSynth& fSynth;
    std::array<TBank, kBankCount> fBanks;
    NSVostrane::u32 fChangeTime = 0;
    NSVostrane::u32 fChangeCount = 0;
    NSVostrane::u8 fNumberOfBanks;
    NSVostrane::u16 fUsage = 0;
    EFlashFileType fFileType;
};
