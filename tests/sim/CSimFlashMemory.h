#pragma once

#include "messages/NSFile_V11/ECategory.h"
#include "messages/flash/EFlashCommandOrigin.h"
#include "portable/File/CFileData.h"
#include "portable/Port/CFlashEntry.h"
#include "portable/Port/EFlashFileType.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

// The instrument's two flash memories (patches and performances, 32 banks of
// 128 locations each) at the message level: it takes the flash commands the
// editor sends, as bytes, changes its content and gives the messages the
// instrument sends back, as bytes.
//
// Answers, per received molecule:
//   0x14 directory request: one 0x16 with the requested flag, holding at
//     most fEntriesPerMessage entries from the requested location on, ended
//     with 4 (complete) when no entry follows, else with 5;
//   0x17 dump request: by the location's dump answer (default: its content
//     as 0x19 raw data, or an empty marker for an empty location);
//   0x19 raw data: by the location's store answer (default: stored, then a
//     directory notice and the accepted marker, code 0);
//   0x0C delete, 0x0E range delete: removed, a delete notice (0x15, 0x12),
//     then the command result fDeleteResult with the command's origin
//     (memory protected: result 4, nothing removed);
//   0x0A load: result 0 for an occupied location (fLoaded is told), else 1;
//   0x0B store: result 3 when full, 4 when protected; else what
//     fStoreContent gives for the slot is stored, a directory notice,
//     result 0.
// Notices (unsolicited directory messages) go first, and only while
// fNotifyDirectory is set. Not thread-safe.
class CSimFlashMemory
{
public:
    static constexpr unsigned char kDataRequest = 0x14;
    static constexpr unsigned char kDumpRequest = 0x17;
    static constexpr unsigned char kRawData = 0x19;
    static constexpr unsigned char kDelete = 0x0C;
    static constexpr unsigned char kDeleteRange = 0x0E;
    static constexpr unsigned char kLoad = 0x0A;
    static constexpr unsigned char kStore = 0x0B;
    static constexpr unsigned char kCommandResult = 0x0D;
    static constexpr unsigned char kDeleteRangeDump = 0x12;
    static constexpr unsigned char kUsageDump = 0x13;
    static constexpr unsigned char kDeleteDump = 0x15;
    static constexpr unsigned char kDataDump = 0x16;
    static constexpr unsigned char kMarker = 0x18;

    // What one location holds.
    struct SContent
    {
        std::string fName;
        NSFile_V11::ECategory fCategory = NSFile_V11::kNoCategory;
        CFileData::EVersion fVersion = CFileData::kVersionCurrent;
        std::vector<unsigned char> fData;
    };

    // How a dump request (0x17) of a location is answered.
    enum class EDumpAnswer
    {
        kContent,    // raw data when occupied, else the empty marker (code 4)
        kEmpty,      // marker code 4
        kCorrupt,    // marker code 5
        kMemoryFull, // marker code 3
        kProtected,  // marker code 1
        kNothing,    // no answer at all
    };

    // How raw data (0x19) sent into a location is answered.
    enum class EStoreAnswer
    {
        kStored,          // stored; marker code 0
        kMemoryFull,      // marker code 3
        kProtected,       // marker code 1
        kResultProtected, // command result 4, origin 1
        kResultNext,      // command result 5, origin 1; nothing stored
        kNothing,         // no answer at all
    };

    // What the instrument received, read back from the sent bytes.
    struct SRawData
    {
        EFlashFileType fType;
        CFlashEntry fEntry;
        std::string fName;
        CFileData::EVersion fVersion;
        std::vector<unsigned char> fData;
    };
    struct SDelete
    {
        EFlashFileType fType;
        CFlashEntry fFirst;
        CFlashEntry fLast; // the same as fFirst for a single delete (0x0C)
        EFlashCommandOrigin fOrigin;
        bool fRange;
    };
    struct SRequest
    {
        unsigned char fCommand; // 0x14 or 0x17
        EFlashFileType fType;
        CFlashEntry fEntry;
    };
    struct SSlotCommand
    {
        unsigned char fCommand; // 0x0A load or 0x0B store
        unsigned char fSlot;    // 4 = none: a performance
        CFlashEntry fEntry;
    };

    // One message the instrument sends: the answer to the command, or a
    // notice it sends on its own.
    struct SMessage
    {
        std::vector<unsigned char> fBytes;
        bool fAnswer = true;
    };

    CSimFlashMemory() = default;
    CSimFlashMemory(const CSimFlashMemory&) = delete;
    CSimFlashMemory& operator=(const CSimFlashMemory&) = delete;
    virtual ~CSimFlashMemory() = default;

    // ---- Content
    void Put(EFlashFileType type, const CFlashEntry& entry, const std::string& name,
             NSFile_V11::ECategory category = NSFile_V11::kNoCategory,
             std::vector<unsigned char> data = {0x01, 0x02, 0x03},
             CFileData::EVersion version = CFileData::kVersionCurrent);
    void Erase(EFlashFileType type, const CFlashEntry& entry);
    // None for an empty location.
    const SContent* Find(EFlashFileType type, const CFlashEntry& entry) const;
    const std::map<CFlashEntry, SContent>& Content(EFlashFileType type) const;

    // ---- How it answers
    void SetDumpAnswer(EFlashFileType type, const CFlashEntry& entry, EDumpAnswer answer);
    void SetStoreAnswer(EFlashFileType type, const CFlashEntry& entry, EStoreAnswer answer);
    // For every location without an answer of its own.
    EDumpAnswer fDumpAnswer = EDumpAnswer::kContent;
    EStoreAnswer fStoreAnswer = EStoreAnswer::kStored;
    std::size_t fEntriesPerMessage = 16;
    std::uint8_t fDeleteResult = 5;
    bool fMemoryFull = false; // store commands (0x0B) fail with result 3
    bool fProtected = false;  // stores and deletes fail with result 4
    bool fNotifyDirectory = true;
    std::string fStoredName = "Stored";
    // What a store command (0x0B) writes for a slot (4: the performance);
    // without it, fStoredName and no data.
    std::function<SContent(unsigned char slot)> fStoreContent;
    // A load command (0x0A) of an occupied location into a slot (4: the
    // performance), before its result is given.
    std::function<void(unsigned char slot, const SContent& content)> fLoaded;

    // ---- Answering
    static bool IsFlashCommand(unsigned char command);
    // The messages for one received molecule, its bytes from the command byte
    // on, in the order they are sent; none for a molecule that is not a flash
    // command. A molecule cut short raises XMStreamOverflow.
    std::vector<SMessage> Answer(std::span<const unsigned char> molecule);

    // ---- The bytes of the messages it builds
    static std::vector<unsigned char>
    DirectoryMessage(EFlashFileType type, bool requested, const std::vector<CFlashEntry>& locations,
                     const std::map<CFlashEntry, SContent>& content, bool complete);
    static std::vector<unsigned char> CommandResult(EFlashFileType type, const CFlashEntry& entry,
                                                    EFlashCommandOrigin origin,
                                                    std::uint8_t result);
    static std::vector<unsigned char> Marker(std::uint8_t code, const CFlashEntry& entry,
                                             const std::string& name = std::string());
    static std::vector<unsigned char> RawData(EFlashFileType type, const CFlashEntry& entry,
                                              const SContent& content);
    static std::vector<unsigned char> UsageMessage(std::uint16_t usage);

    // ---- What it received
    std::vector<SRequest> fRequests;
    std::vector<SRawData> fReceived;
    std::vector<SDelete> fDeletes;
    std::vector<SSlotCommand> fSlotCommands;

protected:
    std::map<CFlashEntry, SContent>& Memory(EFlashFileType type);

private:
    using TMessages = std::vector<SMessage>;
    void AnswerDirectoryRequest(EFlashFileType type, const CFlashEntry& from, TMessages& out);
    void AnswerDumpRequest(EFlashFileType type, const CFlashEntry& entry, TMessages& out);
    void AnswerRawData(std::span<const unsigned char> molecule, TMessages& out);
    void AnswerDelete(const SDelete& command, TMessages& out);
    void AnswerSlotCommand(const SSlotCommand& command, TMessages& out);
    void Notify(EFlashFileType type, const CFlashEntry& entry, TMessages& out);

    std::map<CFlashEntry, SContent> fPatches;
    std::map<CFlashEntry, SContent> fPerformances;
    std::map<std::pair<EFlashFileType, CFlashEntry>, EDumpAnswer> fDumpAnswers;
    std::map<std::pair<EFlashFileType, CFlashEntry>, EStoreAnswer> fStoreAnswers;
};
