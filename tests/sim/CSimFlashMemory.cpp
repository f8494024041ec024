/*
 * Simulates an instrument's flash memory for tests: patches and performances sit in two ordered
 * maps, and Answer turns one flash command molecule into the encoded messages that reply to it. It
 * decodes the fields and passes them to a handler, which reads or changes the maps and appends
 * messages in sending order. Commands are logged before their outcome is decided, so refused ones
 * are logged too. Outcomes depend on the stored content and on preset answers and flags, with
 * which a caller can force refusals, markers or silence. When directory notices are enabled, they
 * go ahead of the result that ends the exchange.
 */
#include "tests/sim/CSimFlashMemory.h"

#include "messages/flash/FlashFields.h"
#include "messages/stream/CBitStream.h"

#include <algorithm>

namespace
{
using TBytes = std::vector<unsigned char>;

// Marker codes.
constexpr std::uint8_t kMarkerAccepted = 0;
constexpr std::uint8_t kMarkerProtected = 1;
constexpr std::uint8_t kMarkerFull = 3;
constexpr std::uint8_t kMarkerEmpty = 4;
constexpr std::uint8_t kMarkerCorrupt = 5;

// Command result codes.
constexpr std::uint8_t kResultOK = 0;
// Result codes and marker codes are separate tables and must not be mixed: 3 means full in both,
// but 4 is protected here and empty among the markers.
constexpr std::uint8_t kResultLoadFailed = 1;
constexpr std::uint8_t kResultFull = 3;
constexpr std::uint8_t kResultProtected = 4;
constexpr std::uint8_t kResultNext = 5;

// The size word of raw data that carries no data.
constexpr std::uint16_t kRefusedSize = 65535;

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
    // Only names shorter than 16 characters get a terminating zero: "Bass" takes 5 bytes, while a
    // name of 16 or more takes exactly 16 and ends without one.
    const std::size_t length = std::min<std::size_t>(name.size(), 16);
    bytes.insert(bytes.end(), name.begin(), name.begin() + static_cast<long>(length));
    if (length < 16)
        bytes.push_back(0);
}

CFlashEntry Next(const CFlashEntry& entry)
{
    return CFlashEntry(entry.fBank, CFlashEntry::TLocation(
                                        static_cast<unsigned char>(entry.fLocation.fValue + 1)));
}

CFileData::EVersion VersionOf(unsigned char byte)
{
    // Bytes between kVersion7 and kVersion11, or above kVersion23, have no accepted version and
    // become kVersionUnknown instead of being cast blindly.
    if (byte <= CFileData::kVersion7 ||
        (byte >= CFileData::kVersion11 && byte <= CFileData::kVersion23))
        return static_cast<CFileData::EVersion>(byte);
    return CFileData::kVersionUnknown;
}

// A reader over a copy of one molecule, past its command byte; every read is
// bounded by the molecule.
class CReader
{
public:
    explicit CReader(std::span<const unsigned char> molecule)
        : fBytes(molecule.begin(), molecule.end()),
          fStream(static_cast<std::uint32_t>(fBytes.size()), fBytes.data())
    {
        fStream.GetUByte();
    }
    CBitStream& operator*() { return fStream; }
    CBitStream* operator->() { return &fStream; }

private:
    // Must stay declared before fStream: members are initialised in declaration order, and the
    // stream is built from this buffer's pointer and size.
    TBytes fBytes;
    CBitStream fStream;
};
} // namespace

// ---- Content

void CSimFlashMemory::Put(EFlashFileType type, const CFlashEntry& entry, const std::string& name,
                          NSFile_V11::ECategory category, std::vector<unsigned char> data,
                          CFileData::EVersion version)
{
    // Replaces whatever the entry held, name, category and version included; the by-value data is
    // moved in, so it is not copied a second time.
    Memory(type)[entry] = SContent{name, category, version, std::move(data)};
}

void CSimFlashMemory::Erase(EFlashFileType type, const CFlashEntry& entry)
{
    Memory(type).erase(entry);
}

// The pointer leads into the map itself. It stays valid while other entries come and go, but
// dangles once this entry is erased, and a store to the same entry changes what it shows.
const CSimFlashMemory::SContent* CSimFlashMemory::Find(EFlashFileType type,
                                                       const CFlashEntry& entry) const
{
    const std::map<CFlashEntry, SContent>& memory = Content(type);
    const auto found = memory.find(entry);
    return found != memory.end() ? &found->second : nullptr;
}

const std::map<CFlashEntry, CSimFlashMemory::SContent>&
CSimFlashMemory::Content(EFlashFileType type) const
{
    return type == EFlashFileType::kPatch ? fPatches : fPerformances;
}

std::map<CFlashEntry, CSimFlashMemory::SContent>& CSimFlashMemory::Memory(EFlashFileType type)
{
    return type == EFlashFileType::kPatch ? fPatches : fPerformances;
}

void CSimFlashMemory::SetDumpAnswer(EFlashFileType type, const CFlashEntry& entry,
                                    EDumpAnswer answer)
{
    // The key joins type and entry, so a patch and a performance at the same location can have
    // different answers. A preset stays in force for later requests, as answering does not remove
    // it.
    fDumpAnswers[{type, entry}] = answer;
}

void CSimFlashMemory::SetStoreAnswer(EFlashFileType type, const CFlashEntry& entry,
                                     EStoreAnswer answer)
{
    fStoreAnswers[{type, entry}] = answer;
}

// ---- Answering

bool CSimFlashMemory::IsFlashCommand(unsigned char command)
{
    switch (command)
    {
    case kDataRequest:
    case kDumpRequest:
    case kRawData:
    case kDelete:
    case kDeleteRange:
    case kLoad:
    case kStore:
        return true;
    default:
        return false;
    }
}

std::vector<CSimFlashMemory::SMessage>
CSimFlashMemory::Answer(std::span<const unsigned char> molecule)
{
    TMessages out;
    // The empty check has to come first, because molecule[0] is read right after it. A molecule
    // that is no flash command yields no messages and leaves no trace in the logs.
    if (molecule.empty() || !IsFlashCommand(molecule[0]))
        return out;
    CReader reader(molecule);
    switch (molecule[0])
    {
    case kDataRequest:
    case kDumpRequest:
    {
        // Each read moves the stream on, so the fields must be read as separate statements in wire
        // order; as arguments of one function call their order would be unspecified.
        const EFlashFileType type = FlashFields::GetFileType(*reader);
        const CFlashEntry entry = FlashFields::GetEntry(*reader);
        fRequests.push_back({molecule[0], type, entry});
        if (molecule[0] == kDataRequest)
            AnswerDirectoryRequest(type, entry, out);
        else
            AnswerDumpRequest(type, entry, out);
        break;
    }
    case kRawData:
        // Takes the whole molecule, not the reader, because the handler builds its own reader from
        // the start of the data.
        AnswerRawData(molecule, out);
        break;
    case kDelete:
    {
        const EFlashFileType type = FlashFields::GetFileType(*reader);
        const CFlashEntry entry = FlashFields::GetEntry(*reader);
        const EFlashCommandOrigin origin = FlashFields::GetOrigin(*reader);
        // A single delete is passed on as a range whose first and last entries are equal, so both
        // commands share one erase path; the final false keeps the notice in its single-entry
        // form.
        AnswerDelete({type, entry, entry, origin, false}, out);
        break;
    }
    case kDeleteRange:
    {
        const EFlashFileType type = FlashFields::GetFileType(*reader);
        const CFlashEntry first = FlashFields::GetEntry(*reader);
        const CFlashEntry last = FlashFields::GetEntry(*reader);
        const EFlashCommandOrigin origin = FlashFields::GetOrigin(*reader);
        AnswerDelete({type, first, last, origin, true}, out);
        break;
    }
    case kLoad:
    case kStore:
    {
        const unsigned char slot = reader->GetUByte();
        const CFlashEntry entry = FlashFields::GetEntry(*reader);
        // Every slot byte from 4 up is folded to 4, which the handler takes as the performance: 2
        // stays 2, and 9 becomes 4.
        AnswerSlotCommand({molecule[0], std::min<unsigned char>(slot, 4), entry}, out);
        break;
    }
    default:
        break;
    }
    return out;
}

void CSimFlashMemory::AnswerDirectoryRequest(EFlashFileType type, const CFlashEntry& from,
                                             TMessages& out)
{
    const std::map<CFlashEntry, SContent>& memory = Memory(type);
    std::vector<CFlashEntry> locations;
    // The listing starts at the first occupied entry at or after the requested one, so the
    // requested entry itself may be empty.
    auto it = memory.lower_bound(from);
    while (it != memory.end() && locations.size() < fEntriesPerMessage)
        locations.push_back((it++)->first);
    // The list counts as complete only when the walk reached the end of the map. With three
    // entries left and a limit of two, two are sent and marked incomplete; with exactly two left,
    // they are marked complete.
    out.push_back({DirectoryMessage(type, true, locations, memory, it == memory.end())});
}

void CSimFlashMemory::AnswerDumpRequest(EFlashFileType type, const CFlashEntry& entry,
                                        TMessages& out)
{
    const auto own = fDumpAnswers.find({type, entry});
    // An answer preset for this entry wins over the general fDumpAnswer. Only kContent looks at
    // what is stored; the other answers apply even when the entry holds data.
    const EDumpAnswer answer = own != fDumpAnswers.end() ? own->second : fDumpAnswer;
    const SContent* content = Find(type, entry);
    switch (answer)
    {
    case EDumpAnswer::kContent:
        out.push_back(
            {content != nullptr ? RawData(type, entry, *content) : Marker(kMarkerEmpty, entry)});
        break;
    case EDumpAnswer::kEmpty:
        out.push_back({Marker(kMarkerEmpty, entry)});
        break;
    case EDumpAnswer::kCorrupt:
        out.push_back({Marker(kMarkerCorrupt, entry)});
        break;
    case EDumpAnswer::kMemoryFull:
        out.push_back({Marker(kMarkerFull, entry)});
        break;
    case EDumpAnswer::kProtected:
        out.push_back({Marker(kMarkerProtected, entry)});
        break;
    case EDumpAnswer::kNothing:
        break;
    }
}

void CSimFlashMemory::AnswerRawData(std::span<const unsigned char> molecule, TMessages& out)
{
    CReader reader(molecule);
    const EFlashFileType type = FlashFields::GetFileType(*reader);
    const CFlashEntry entry = FlashFields::GetEntry(*reader);
    const std::string name = reader->GetString(16);
    const std::uint16_t size = reader->GetUWord();
    const CFileData::EVersion version = VersionOf(reader->GetUByte());
    std::vector<unsigned char> bytes;
    // The refused size is a mark and not a length, so no bytes are read for it and the data stays
    // empty.
    if (size != kRefusedSize)
    {
        bytes.resize(size);
        for (unsigned char& byte : bytes)
            byte = reader->GetUByte();
    }
    fReceived.push_back({type, entry, name, version, bytes});

    const auto own = fStoreAnswers.find({type, entry});
    // The preset store answer alone decides the outcome here; fProtected and fMemoryFull are not
    // consulted on this path.
    const EStoreAnswer answer = own != fStoreAnswers.end() ? own->second : fStoreAnswer;
    switch (answer)
    {
    case EStoreAnswer::kStored:
        // The dump has no category field, so storing over an entry resets its category to
        // kNoCategory.
        Memory(type)[entry] = SContent{name, NSFile_V11::kNoCategory, version, bytes};
        Notify(type, entry, out);
        out.push_back({Marker(kMarkerAccepted, entry)});
        break;
    case EStoreAnswer::kMemoryFull:
        out.push_back({Marker(kMarkerFull, entry)});
        break;
    case EStoreAnswer::kProtected:
        out.push_back({Marker(kMarkerProtected, entry)});
        break;
    case EStoreAnswer::kResultProtected:
        out.push_back({CommandResult(type, entry, EFlashCommandOrigin::kDumper, kResultProtected)});
        break;
    case EStoreAnswer::kResultNext:
        out.push_back({CommandResult(type, entry, EFlashCommandOrigin::kDumper, kResultNext)});
        break;
    case EStoreAnswer::kNothing:
        break;
    }
}

void CSimFlashMemory::AnswerDelete(const SDelete& command, TMessages& out)
{
    fDeletes.push_back(command);
    // Protection leaves the map untouched and sends no notice, only the result.
    if (fProtected)
    {
        out.push_back(
            {CommandResult(command.fType, command.fFirst, command.fOrigin, kResultProtected)});
        return;
    }
    std::map<CFlashEntry, SContent>& memory = Memory(command.fType);
    // With the bounds reversed, lower_bound could lie past upper_bound, and erasing such a range
    // is undefined behaviour. Reversed bounds therefore erase nothing, though the notice and
    // result below still go out.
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
        out.push_back({notice, false});
    }
    // The code is the configured fDeleteResult, whether or not anything was erased, and the result
    // names only the first entry of a range.
    out.push_back({CommandResult(command.fType, command.fFirst, command.fOrigin, fDeleteResult)});
}

void CSimFlashMemory::AnswerSlotCommand(const SSlotCommand& command, TMessages& out)
{
    fSlotCommands.push_back(command);
    const EFlashFileType type =
        command.fSlot < 4 ? EFlashFileType::kPatch : EFlashFileType::kPerformance;
    const EFlashCommandOrigin origin = EFlashCommandOrigin::kDirectory;
    if (command.fCommand == kLoad)
    {
        const SContent* content = Find(type, command.fEntry);
        // The callback runs before the result is queued and gets a reference into the map, so it
        // must not keep that reference beyond the entry's life. An empty entry skips it and
        // reports kResultLoadFailed.
        if (content != nullptr && fLoaded)
            fLoaded(command.fSlot, *content);
        out.push_back({CommandResult(type, command.fEntry, origin,
                                     content != nullptr ? kResultOK : kResultLoadFailed)});
        return;
    }
    if (fMemoryFull || fProtected)
    {
        // When both flags are set, protection wins over a full memory.
        out.push_back({CommandResult(type, command.fEntry, origin,
                                     fProtected ? kResultProtected : kResultFull)});
        return;
    }
    // fStoreContent, when set, supplies the content for the slot; otherwise the entry gets
    // fStoredName, the current version and no data.
    Memory(type)[command.fEntry] =
        fStoreContent
            ? fStoreContent(command.fSlot)
            : SContent{fStoredName, NSFile_V11::kNoCategory, CFileData::kVersionCurrent, {}};
    Notify(type, command.fEntry, out);
    out.push_back({CommandResult(type, command.fEntry, origin, kResultOK)});
}

// Call this after the map has changed: the notice takes name and category from the map, so an
// earlier call would announce the old content.
void CSimFlashMemory::Notify(EFlashFileType type, const CFlashEntry& entry, TMessages& out)
{
    if (fNotifyDirectory)
        out.push_back({DirectoryMessage(type, false, {entry}, Memory(type), false), false});
}

// ---- Messages

std::vector<unsigned char>
CSimFlashMemory::DirectoryMessage(EFlashFileType type, bool requested,
                                  const std::vector<CFlashEntry>& locations,
                                  const std::map<CFlashEntry, SContent>& content, bool complete)
{
    // A location is written only where it differs from the running one, the place after the
    // previous entry. In one bank, 5 followed by 6 needs no marker; 8 after 6 skips one place and
    // gets 2; 20 after 8 gets 1 and the byte 20. A change of bank gets 3 with the full entry.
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
        // An entry that is absent from the map is still listed, with the values of a default
        // SContent.
        const SContent none;
        const SContent& item = found != content.end() ? found->second : none;
        PutName(bytes, item.fName);
        bytes.push_back(static_cast<unsigned char>(item.fCategory));
        // After location 127 the running location stays at 127: the next
        // entry sets its place itself.
        runningValid = entry.fLocation.fValue < 127;
        running = Next(entry);
    }
    // The closing byte tells a finished listing (4) from one that stopped early (5); single-entry
    // notices end in 5 as well.
    bytes.push_back(complete ? 4 : 5);
    return bytes;
}

std::vector<unsigned char> CSimFlashMemory::CommandResult(EFlashFileType type,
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

std::vector<unsigned char> CSimFlashMemory::Marker(std::uint8_t code, const CFlashEntry& entry,
                                                   const std::string& name)
{
    TBytes bytes = {kMarker, code, 0};
    PutEntry(bytes, entry);
    // Only code 2 carries a name; for other codes the name argument is ignored.
    if (code == 2)
        PutName(bytes, name);
    return bytes;
}

std::vector<unsigned char> CSimFlashMemory::RawData(EFlashFileType type, const CFlashEntry& entry,
                                                    const SContent& content)
{
    TBytes bytes = {kRawData, TypeByte(type)};
    PutEntry(bytes, entry);
    PutName(bytes, content.fName);
    const std::size_t size = content.fData.size();
    // The size goes high byte first, as one 16-bit word: 300 bytes of data give 1 and 44.
    bytes.push_back(static_cast<unsigned char>(size >> 8));
    bytes.push_back(static_cast<unsigned char>(size & 0xFF));
    bytes.push_back(static_cast<unsigned char>(content.fVersion));
    bytes.insert(bytes.end(), content.fData.begin(), content.fData.end());
    return bytes;
}

std::vector<unsigned char> CSimFlashMemory::UsageMessage(std::uint16_t usage)
{
    // The usage is split into 7-bit halves, low half first: 300 becomes 44 and 2, since 2 * 128 +
    // 44 = 300. Bits above the fourteenth are dropped, so 16383 is the largest value that
    // survives.
    return {kUsageDump, static_cast<unsigned char>(usage & 0x7F),
            static_cast<unsigned char>((usage >> 7) & 0x7F)};
}
