#pragma once

#include "messages/EFlashCommandOrigin.h"
#include "messages/NSFile_V11/ECategory.h"
#include "portable/File/CFileData.h"
#include "portable/Port/CFlashEntry.h"
#include "portable/Port/EFlashFileType.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class CSynth;

// The instrument's flash at the molecule level, for tests of the flash
// directories and the bank transfer worker. It holds the content of both
// flash memories and answers the synth-level bubbles that the recording
// synth (tests/fakes/CSynthFake) recorded for its synth: each sent molecule
// is read back from the bytes it wrote, and the answer the instrument would
// send is built as bytes, read through the molecule factory and applied to
// the synth (UseOnSynth; no molecule after a terminating one), so that the
// fake's flash handlers route it on to the directories and the worker.
//
// Answers, per sent message:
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
//   0x0A load: result 0 for an occupied location, else 1;
//   0x0B store: result 3 when full, 4 when protected; else fStoredName is
//     stored, a directory notice, result 0.
// Notices (unsolicited directory messages) go first, and only while
// fNotifyDirectory is set.
//
// Every answer is kept as bytes in fAnswers. Main thread; one instrument per
// synth; make it after NSSynthFake::ResetFlashSide().
class CFlashTestInstrument
{
public:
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

    explicit CFlashTestInstrument(CSynth& synth);
    CFlashTestInstrument(const CFlashTestInstrument&) = delete;
    CFlashTestInstrument& operator=(const CFlashTestInstrument&) = delete;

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

    // ---- Answering
    // Answers the sends recorded for the synth since the last answer, in
    // order, including those the answers themselves cause; the number of
    // molecules answered.
    std::size_t AnswerAll();
    // Answers the oldest unanswered send only; false when there is none.
    bool AnswerNext();
    // Sends recorded but not answered yet.
    std::size_t Unanswered() const;
    // Marks every recorded send as answered without answering.
    void DropUnanswered();
    // Calls `step` (a CleanDirtyData) and answers, until `step` answers
    // false; the number of steps that sent something. Stops after
    // `maxSteps` (a test's safety net; the test fails on it).
    int RunToEnd(const std::function<bool()>& step, int maxSteps = 100000);

    // ---- Unsolicited messages
    // One message as the instrument sends it: read molecule by molecule
    // through the factory and applied to the synth.
    void Send(const std::vector<unsigned char>& message);
    void SendUsage(std::uint16_t usage);
    // The bytes of the messages this instrument builds (for tests of the
    // wire format).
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

    // ---- What it received and sent
    std::vector<SRequest> fRequests;
    std::vector<SRawData> fReceived;
    std::vector<SDelete> fDeletes;
    std::vector<SSlotCommand> fSlotCommands;
    std::vector<std::vector<unsigned char>> fAnswers;

private:
    void Answer(const std::vector<unsigned char>& message);
    void AnswerDirectoryRequest(EFlashFileType type, const CFlashEntry& from);
    void AnswerDumpRequest(EFlashFileType type, const CFlashEntry& entry);
    void AnswerRawData(const std::vector<unsigned char>& message);
    void AnswerDelete(const SDelete& command);
    void AnswerSlotCommand(const SSlotCommand& command);
    void Notify(EFlashFileType type, const CFlashEntry& entry);
    std::map<CFlashEntry, SContent>& Memory(EFlashFileType type);

    CSynth& fSynth;
    std::size_t fNextCall = 0;
    std::map<CFlashEntry, SContent> fPatches;
    std::map<CFlashEntry, SContent> fPerformances;
    std::map<std::pair<EFlashFileType, CFlashEntry>, EDumpAnswer> fDumpAnswers;
    std::map<std::pair<EFlashFileType, CFlashEntry>, EStoreAnswer> fStoreAnswers;
};
