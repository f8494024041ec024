#include "tests/portable/Port/support/CFlashTestInstrument.h"

#include "messages/CMFlashDataRequest.h"
#include "messages/CMFlashDeleteCommand.h"
#include "messages/CMFlashDeleteRangeCommand.h"
#include "messages/CMFlashDumpRawData.h"
#include "messages/CMFlashDumpRequest.h"
#include "messages/CMFlashLoadCommand.h"
#include "messages/CMFlashStoreCommand.h"
#include "messages/CMIDIInStream.h"
#include "messages/CMolecule.h"
#include "messages/CMoleculeFactory.h"
#include "tests/fakes/CSynthFake.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace
{
using TBytes = std::vector<unsigned char>;
using EOp = NSSynthFake::EFlashOp;

constexpr unsigned char kDataRequest = CMFlashDataRequest::kCommand;
constexpr unsigned char kDumpRequest = CMFlashDumpRequest::kCommand;
constexpr unsigned char kRawData = CMFlashDumpRawData::kCommand;
constexpr unsigned char kDelete = CMFlashDeleteCommand::kCommand;
constexpr unsigned char kDeleteRange = CMFlashDeleteRangeCommand::kCommand;
constexpr unsigned char kLoad = CMFlashLoadCommand::kCommand;
constexpr unsigned char kStore = CMFlashStoreCommand::kCommand;

constexpr unsigned char kCommandResult = 0x0D;
constexpr unsigned char kDeleteRangeDump = 0x12;
constexpr unsigned char kUsageDump = 0x13;
constexpr unsigned char kDeleteDump = 0x15;
constexpr unsigned char kDataDump = 0x16;
constexpr unsigned char kMarker = 0x18;

// Marker codes.
constexpr std::uint8_t kMarkerAccepted = 0;
constexpr std::uint8_t kMarkerProtected = 1;
constexpr std::uint8_t kMarkerFull = 3;
constexpr std::uint8_t kMarkerEmpty = 4;
constexpr std::uint8_t kMarkerCorrupt = 5;

// Command result codes.
constexpr std::uint8_t kResultOK = 0;
constexpr std::uint8_t kResultLoadFailed = 1;
constexpr std::uint8_t kResultFull = 3;
constexpr std::uint8_t kResultProtected = 4;
constexpr std::uint8_t kResultNext = 5;

unsigned char TypeByte(EFlashFileType type)
{
    return static_cast<unsigned char>(type);
}

void PutEntry(TBytes& bytes, const CFlashEntry& entry)
{
    bytes.push_back(entry.fBank.fValue);
    bytes.push_back(entry.fLocation.fValue);
}

// As CBitStream::PutString(name, 16) writes it.
void PutName(TBytes& bytes, const std::string& name)
{
    const std::size_t length = std::min<std::size_t>(name.size(), 16);
    bytes.insert(bytes.end(), name.begin(), name.begin() + static_cast<long>(length));
    if (length < 16)
        bytes.push_back(0);
}

// A sent molecule of class T read back from its bytes.
template <class T> T ReadBack(const TBytes& bytes)
{
    TBytes copy(bytes);
    CMIDIInStream stream(static_cast<std::uint32_t>(copy.size()), copy.data());
    T molecule;
    molecule.ReadStream(stream);
    return molecule;
}

CFlashEntry Next(const CFlashEntry& entry)
{
    return CFlashEntry(entry.fBank, CFlashEntry::TLocation(
                                        static_cast<unsigned char>(entry.fLocation.fValue + 1)));
}
} // namespace

CFlashTestInstrument::CFlashTestInstrument(CSynth& synth) : fSynth(synth)
{
    fNextCall = NSSynthFake::gFlashSide.fCalls.size();
}

// ---- Content

void CFlashTestInstrument::Put(EFlashFileType type, const CFlashEntry& entry,
                               const std::string& name, NSFile_V11::ECategory category,
                               std::vector<unsigned char> data, CFileData::EVersion version)
{
    Memory(type)[entry] = SContent{name, category, version, std::move(data)};
}

void CFlashTestInstrument::Erase(EFlashFileType type, const CFlashEntry& entry)
{
    Memory(type).erase(entry);
}

const CFlashTestInstrument::SContent* CFlashTestInstrument::Find(EFlashFileType type,
                                                                 const CFlashEntry& entry) const
{
    const std::map<CFlashEntry, SContent>& memory = Content(type);
    const auto found = memory.find(entry);
    return found != memory.end() ? &found->second : nullptr;
}

const std::map<CFlashEntry, CFlashTestInstrument::SContent>&
CFlashTestInstrument::Content(EFlashFileType type) const
{
    return type == EFlashFileType::kPatch ? fPatches : fPerformances;
}

std::map<CFlashEntry, CFlashTestInstrument::SContent>&
CFlashTestInstrument::Memory(EFlashFileType type)
{
    return type == EFlashFileType::kPatch ? fPatches : fPerformances;
}

void CFlashTestInstrument::SetDumpAnswer(EFlashFileType type, const CFlashEntry& entry,
                                         EDumpAnswer answer)
{
    fDumpAnswers[{type, entry}] = answer;
}

void CFlashTestInstrument::SetStoreAnswer(EFlashFileType type, const CFlashEntry& entry,
                                          EStoreAnswer answer)
{
    fStoreAnswers[{type, entry}] = answer;
}

// ---- Answering

std::size_t CFlashTestInstrument::Unanswered() const
{
    std::size_t count = 0;
    const auto& calls = NSSynthFake::gFlashSide.fCalls;
    for (std::size_t i = fNextCall; i < calls.size(); ++i)
    {
        const bool send =
            calls[i].fOp == EOp::kSendUserBubble || calls[i].fOp == EOp::kSendCleanerBubble;
        if (send && calls[i].fSynth == &fSynth)
            ++count;
    }
    return count;
}

void CFlashTestInstrument::DropUnanswered()
{
    fNextCall = NSSynthFake::gFlashSide.fCalls.size();
}

bool CFlashTestInstrument::AnswerNext()
{
    auto& calls = NSSynthFake::gFlashSide.fCalls;
    while (fNextCall < calls.size())
    {
        // A copy: answering records more calls.
        const NSSynthFake::SFlashCall call = calls[fNextCall++];
        const bool send = call.fOp == EOp::kSendUserBubble || call.fOp == EOp::kSendCleanerBubble;
        if (!send || call.fSynth != &fSynth)
            continue;
        for (const TBytes& message : call.fWritten)
            Answer(message);
        return true;
    }
    return false;
}

std::size_t CFlashTestInstrument::AnswerAll()
{
    std::size_t answered = 0;
    while (AnswerNext())
        ++answered;
    return answered;
}

int CFlashTestInstrument::RunToEnd(const std::function<bool()>& step, int maxSteps)
{
    int steps = 0;
    while (step())
    {
        AnswerAll();
        if (++steps >= maxSteps)
        {
            ADD_FAILURE() << "the transfer did not end after " << maxSteps << " steps";
            break;
        }
    }
    return steps;
}

void CFlashTestInstrument::Answer(const TBytes& message)
{
    if (message.empty())
        return;
    switch (message[0])
    {
    case kDataRequest:
    {
        const auto request = ReadBack<CMFlashDataRequest>(message);
        fRequests.push_back({kDataRequest, request.GetFileType(), request.GetEntry()});
        AnswerDirectoryRequest(request.GetFileType(), request.GetEntry());
        break;
    }
    case kDumpRequest:
    {
        const auto request = ReadBack<CMFlashDumpRequest>(message);
        fRequests.push_back({kDumpRequest, request.GetFileType(), request.GetEntry()});
        AnswerDumpRequest(request.GetFileType(), request.GetEntry());
        break;
    }
    case kRawData:
        AnswerRawData(message);
        break;
    case kDelete:
    {
        const auto command = ReadBack<CMFlashDeleteCommand>(message);
        AnswerDelete({command.GetFileType(), command.GetEntry(), command.GetEntry(),
                      command.GetOrigin(), false});
        break;
    }
    case kDeleteRange:
    {
        const auto command = ReadBack<CMFlashDeleteRangeCommand>(message);
        AnswerDelete({command.GetFileType(), command.GetFirst(), command.GetLast(),
                      command.GetOrigin(), true});
        break;
    }
    case kLoad:
    {
        const auto command = ReadBack<CMFlashLoadCommand>(message);
        AnswerSlotCommand({kLoad, command.GetSlot().fValue, command.GetEntry()});
        break;
    }
    case kStore:
    {
        const auto command = ReadBack<CMFlashStoreCommand>(message);
        AnswerSlotCommand({kStore, command.GetSlot().fValue, command.GetEntry()});
        break;
    }
    default:
        // Not a flash message: the instrument of these tests ignores it.
        break;
    }
}

void CFlashTestInstrument::AnswerDirectoryRequest(EFlashFileType type, const CFlashEntry& from)
{
    const std::map<CFlashEntry, SContent>& memory = Memory(type);
    std::vector<CFlashEntry> locations;
    auto it = memory.lower_bound(from);
    while (it != memory.end() && locations.size() < fEntriesPerMessage)
        locations.push_back((it++)->first);
    Send(DirectoryMessage(type, true, locations, memory, it == memory.end()));
}

void CFlashTestInstrument::AnswerDumpRequest(EFlashFileType type, const CFlashEntry& entry)
{
    const auto own = fDumpAnswers.find({type, entry});
    const EDumpAnswer answer = own != fDumpAnswers.end() ? own->second : fDumpAnswer;
    const SContent* content = Find(type, entry);
    switch (answer)
    {
    case EDumpAnswer::kContent:
        Send(content != nullptr ? RawData(type, entry, *content) : Marker(kMarkerEmpty, entry));
        break;
    case EDumpAnswer::kEmpty:
        Send(Marker(kMarkerEmpty, entry));
        break;
    case EDumpAnswer::kCorrupt:
        Send(Marker(kMarkerCorrupt, entry));
        break;
    case EDumpAnswer::kMemoryFull:
        Send(Marker(kMarkerFull, entry));
        break;
    case EDumpAnswer::kProtected:
        Send(Marker(kMarkerProtected, entry));
        break;
    case EDumpAnswer::kNothing:
        break;
    }
}

void CFlashTestInstrument::AnswerRawData(const TBytes& message)
{
    const auto data = ReadBack<CMFlashDumpRawData>(message);
    const EFlashFileType type = data.GetFileType();
    const CFlashEntry entry = data.GetEntry();
    std::vector<unsigned char> bytes;
    if (data.GetData() != nullptr)
        bytes.assign(data.GetData(), data.GetData() + data.GetDataSize());
    fReceived.push_back({type, entry, data.GetName(), data.GetVersion(), bytes});

    const auto own = fStoreAnswers.find({type, entry});
    const EStoreAnswer answer = own != fStoreAnswers.end() ? own->second : fStoreAnswer;
    switch (answer)
    {
    case EStoreAnswer::kStored:
        Memory(type)[entry] =
            SContent{data.GetName(), NSFile_V11::kNoCategory, data.GetVersion(), bytes};
        Notify(type, entry);
        Send(Marker(kMarkerAccepted, entry));
        break;
    case EStoreAnswer::kMemoryFull:
        Send(Marker(kMarkerFull, entry));
        break;
    case EStoreAnswer::kProtected:
        Send(Marker(kMarkerProtected, entry));
        break;
    case EStoreAnswer::kResultProtected:
        Send(CommandResult(type, entry, EFlashCommandOrigin::kDumper, kResultProtected));
        break;
    case EStoreAnswer::kResultNext:
        Send(CommandResult(type, entry, EFlashCommandOrigin::kDumper, kResultNext));
        break;
    case EStoreAnswer::kNothing:
        break;
    }
}

void CFlashTestInstrument::AnswerDelete(const SDelete& command)
{
    fDeletes.push_back(command);
    if (fProtected)
    {
        Send(CommandResult(command.fType, command.fFirst, command.fOrigin, kResultProtected));
        return;
    }
    std::map<CFlashEntry, SContent>& memory = Memory(command.fType);
    if (command.fFirst <= command.fLast)
        memory.erase(memory.lower_bound(command.fFirst), memory.upper_bound(command.fLast));
    if (fNotifyDirectory)
    {
        TBytes notice;
        if (command.fRange)
        {
            notice = {kDeleteRangeDump, TypeByte(command.fType)};
            PutEntry(notice, command.fFirst);
            PutEntry(notice, command.fLast);
        }
        else
        {
            notice = {kDeleteDump, TypeByte(command.fType)};
            PutEntry(notice, command.fFirst);
        }
        Send(notice);
    }
    Send(CommandResult(command.fType, command.fFirst, command.fOrigin, fDeleteResult));
}

void CFlashTestInstrument::AnswerSlotCommand(const SSlotCommand& command)
{
    fSlotCommands.push_back(command);
    const EFlashFileType type =
        command.fSlot < 4 ? EFlashFileType::kPatch : EFlashFileType::kPerformance;
    const EFlashCommandOrigin origin = EFlashCommandOrigin::kDirectory;
    if (command.fCommand == kLoad)
    {
        const bool occupied = Find(type, command.fEntry) != nullptr;
        Send(CommandResult(type, command.fEntry, origin, occupied ? kResultOK : kResultLoadFailed));
        return;
    }
    if (fMemoryFull || fProtected)
    {
        Send(CommandResult(type, command.fEntry, origin,
                           fProtected ? kResultProtected : kResultFull));
        return;
    }
    Memory(type)[command.fEntry] =
        SContent{fStoredName, NSFile_V11::kNoCategory, CFileData::kVersionCurrent, {}};
    Notify(type, command.fEntry);
    Send(CommandResult(type, command.fEntry, origin, kResultOK));
}

void CFlashTestInstrument::Notify(EFlashFileType type, const CFlashEntry& entry)
{
    if (fNotifyDirectory)
        Send(DirectoryMessage(type, false, {entry}, Memory(type), false));
}

// ---- Messages

void CFlashTestInstrument::Send(const TBytes& message)
{
    static const CMoleculeFactory factory;
    fAnswers.push_back(message);
    // Read as the bubble port reads a message: molecule by molecule, each
    // from the bytes that remain.
    std::vector<std::unique_ptr<CMolecule>> molecules;
    std::size_t at = 0;
    while (at < message.size())
    {
        std::unique_ptr<CMolecule> molecule = factory.CreateMoleculeFromID(message[at]);
        if (molecule == nullptr)
            throw std::invalid_argument("the instrument sent a byte without a builder");
        TBytes rest(message.begin() + static_cast<long>(at), message.end());
        CMIDIInStream stream(static_cast<std::uint32_t>(rest.size()), rest.data());
        molecule->ReadStream(stream);
        at += stream.GetUsedBytes();
        molecules.push_back(std::move(molecule));
    }
    // Applied as the synth's bubble input applies them.
    for (const std::unique_ptr<CMolecule>& molecule : molecules)
    {
        molecule->UseOnSynth(fSynth);
        if (molecule->IsTerminatingMolecule())
            break;
    }
}

void CFlashTestInstrument::SendUsage(std::uint16_t usage)
{
    Send({kUsageDump, static_cast<unsigned char>(usage & 0x7F),
          static_cast<unsigned char>((usage >> 7) & 0x7F)});
}

std::vector<unsigned char> CFlashTestInstrument::DirectoryMessage(
    EFlashFileType type, bool requested, const std::vector<CFlashEntry>& locations,
    const std::map<CFlashEntry, SContent>& content, bool complete)
{
    TBytes bytes = {kDataDump, static_cast<unsigned char>(requested ? 1 : 0), TypeByte(type)};
    CFlashEntry running;
    bool runningValid = true;
    for (const CFlashEntry& entry : locations)
    {
        if (!runningValid || entry.fBank != running.fBank)
        {
            bytes.push_back(3);
            PutEntry(bytes, entry);
        }
        else if (entry.fLocation.fValue == running.fLocation.fValue + 1)
        {
            bytes.push_back(2);
        }
        else if (entry.fLocation != running.fLocation)
        {
            bytes.push_back(1);
            bytes.push_back(entry.fLocation.fValue);
        }
        const auto found = content.find(entry);
        const SContent none;
        const SContent& item = found != content.end() ? found->second : none;
        PutName(bytes, item.fName);
        bytes.push_back(static_cast<unsigned char>(item.fCategory));
        // After location 127 the running location stays at 127: the next
        // entry sets its place itself.
        runningValid = entry.fLocation.fValue < 127;
        running = Next(entry);
    }
    bytes.push_back(complete ? 4 : 5);
    return bytes;
}

std::vector<unsigned char> CFlashTestInstrument::CommandResult(EFlashFileType type,
                                                               const CFlashEntry& entry,
                                                               EFlashCommandOrigin origin,
                                                               std::uint8_t result)
{
    TBytes bytes = {kCommandResult, TypeByte(type)};
    PutEntry(bytes, entry);
    bytes.push_back(static_cast<unsigned char>(origin));
    bytes.push_back(result);
    return bytes;
}

std::vector<unsigned char> CFlashTestInstrument::Marker(std::uint8_t code, const CFlashEntry& entry,
                                                        const std::string& name)
{
    TBytes bytes = {kMarker, code, 0};
    PutEntry(bytes, entry);
    if (code == 2)
        PutName(bytes, name);
    return bytes;
}

std::vector<unsigned char> CFlashTestInstrument::RawData(EFlashFileType type,
                                                         const CFlashEntry& entry,
                                                         const SContent& content)
{
    TBytes bytes = {kRawData, TypeByte(type)};
    PutEntry(bytes, entry);
    PutName(bytes, content.fName);
    const std::size_t size = content.fData.size();
    bytes.push_back(static_cast<unsigned char>(size >> 8));
    bytes.push_back(static_cast<unsigned char>(size & 0xFF));
    bytes.push_back(static_cast<unsigned char>(content.fVersion));
    bytes.insert(bytes.end(), content.fData.begin(), content.fData.end());
    return bytes;
}
