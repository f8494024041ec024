/*
 * Keeps a directory of the files in the instrument's flash memory, one map per bank, and sends the
 * commands that load, store and delete them. The dump handlers update the maps, while the command
 * methods leave them alone. The directory is fetched in pieces: CleanDirtyData asks from
 * fNextRequest, and the dump that answers either ends the series or moves fNextRequest on.
 * Commands pass through SendCommand, which notes the pending command or the reason it did not go
 * out; HandleFlashCommandResult then settles it.
 */
#include "portable/Port/CFlashData.h"

#include "Vostrane/Core/app/CTimer.h"
#include "messages/CBubble.h"
#include "messages/flash/CMFlashCommandResult.h"
#include "messages/flash/CMFlashDataDump.h"
#include "messages/flash/CMFlashDataRequest.h"
#include "messages/flash/CMFlashDeleteCommand.h"
#include "messages/flash/CMFlashDeleteDump.h"
#include "messages/flash/CMFlashDeleteRangeCommand.h"
#include "messages/flash/CMFlashDeleteRangeDump.h"
#include "messages/flash/CMFlashLoadCommand.h"
#include "messages/flash/CMFlashStoreCommand.h"
#include "portable/Port/CSynth.h"

#include <utility>

namespace
{
constexpr NSVostrane::u8 kLastBank = CFlashEntry::TBank::GetUpperBound();
constexpr NSVostrane::u8 kLastLocation = CFlashEntry::TLocation::GetUpperBound();
// Takes the place of the slot in load and store commands for performances.
constexpr CFlashData::TSlot kNoSlot{CFlashData::TSlot::kNone};
} // namespace

CFlashData::CFlashData(CSynth& synth, EFlashFileType type, NSVostrane::u8 numberOfBanks)
    : fSynth(synth), fNumberOfBanks(numberOfBanks), fFileType(type)
{
}

const CFlashData::TBank& CFlashData::GetBank(TBankNumber bank) const
{
    return fBanks[bank.fValue];
}

bool CFlashData::IsBankEmpty(TBankNumber bank) const
{
    return GetBank(bank).empty();
}

bool CFlashData::Exists(const CFlashEntry& entry) const
{
    return GetBank(entry.fBank).contains(entry.fLocation);
}

const CFlashFile& CFlashData::GetEntry(const CFlashEntry& entry) const
{
    // A shared placeholder that lives until the program ends, so it can be returned by reference
    // for a missing entry. A caller that must tell it from a real file asks Exists.
    static const CFlashFile unused("Unused", NSFile_V11::kNoCategory);
    const TBank& bank = GetBank(entry.fBank);
    const auto found = bank.find(entry.fLocation);
    return found != bank.end() ? found->second : unused;
}

CFlashData::TBankByName CFlashData::GetBankByName(TBankNumber bank) const
{
    TBankByName byName;
    // Files that compare equal share one key, so the location visited last replaces the earlier
    // one and the result can be smaller than the bank.
    for (const auto& [location, file] : GetBank(bank))
        byName.insert_or_assign(file, location);
    return byName;
}

CFlashData::TEntries CFlashData::GetCategory(NSFile_V11::ECategory category) const
{
    TEntries entries;
    for (NSVostrane::u8 bank = 0; bank < kBankCount; ++bank)
    {
        for (const auto& [location, file] : fBanks[bank])
        {
            if (file.fCategory == category)
                entries.emplace(CFlashEntry(TBankNumber(bank), location), file);
        }
    }
    return entries;
}

void CFlashData::SetEntry(const CFlashEntry& entry, const std::string& name,
                          NSFile_V11::ECategory category)
{
    // Overwrites what the location held, so receiving the same dump twice does no harm.
    Bank(entry.fBank).insert_or_assign(entry.fLocation, CFlashFile(name, category));
}

bool CFlashData::RemoveEntry(const CFlashEntry& entry)
{
    // Tells whether the location was in use; the delete handlers call Changed only in that case.
    return Bank(entry.fBank).erase(entry.fLocation) > 0;
}

void CFlashData::SetLastResult(ELastResult result, const std::string& text)
{
    fLastResult = result;
    fLastResultText = text;
}

void CFlashData::Changed()
{
    // The time is cut to 32 bits and can wrap. Two changes in a row that fall on the same time
    // still differ in the count.
    fChangeTime = static_cast<NSVostrane::u32>(NSVostrane::CTimer::GetSystemMS());
    ++fChangeCount;
}

void CFlashData::HandleFlashDataDump(const CMFlashDataDump& dump)
{
    // Ends up as the last entry in the dump's own order, from which the next request is worked
    // out.
    CFlashEntry last;
    for (const CFlashNameDumpEntry& item : dump.GetEntries())
    {
        SetEntry(item.fEntry, item.fName, item.fCategory);
        last = item.fEntry;
    }
    // A dump that was not requested still updates the entries but must not move the position of
    // the fetch under way.
    if (dump.IsRequested())
    {
        if (dump.IsComplete())
        {
            fIncomplete = false;
        }
        else if (last.fLocation.fValue < kLastLocation)
        {
            // The next request starts one location past the last entry received.
            fNextRequest = CFlashEntry(last.fBank, TLocation(last.fLocation.fValue + 1));
        }
        else if (last.fBank.fValue < kLastBank)
        {
            // The bank is used up, so the fetch goes on at the start of the next: after the last
            // location of bank 0 comes bank 1, location 0.
            fNextRequest = CFlashEntry(TBankNumber(last.fBank.fValue + 1), TLocation(0));
        }
        else
        {
            // The last location of the last bank has been received, so nothing can follow, even
            // though the dump did not call itself complete.
            fIncomplete = false;
        }
    }
    // Counts as a change even when the dump repeats what was already known.
    Changed();
}

void CFlashData::HandleFlashDeleteDump(const CMFlashDeleteDump& dump)
{
    if (RemoveEntry(dump.GetEntry()))
        Changed();
}

void CFlashData::HandleFlashDeleteRangeDump(const CMFlashDeleteRangeDump& dump)
{
    const CFlashEntry& first = dump.GetFirst();
    const CFlashEntry& last = dump.GetLast();
    // A range with its banks in reverse order removes nothing. Within one bank, reversed locations
    // give the same outcome, as the inner loop does not run.
    if (first.fBank > last.fBank)
        return;
    bool removed = false;
    // Bank and location are counted in unsigned int, wider than the byte they are stored in, so
    // the <= tests end even at the highest byte value.
    for (unsigned bank = first.fBank.fValue; bank <= last.fBank.fValue; ++bank)
    {
        // Only the first and last banks are cut short. A range from bank 1, location 5, to bank 3,
        // location 2, covers bank 1 from 5 on, all of bank 2, and locations 0 to 2 of bank 3.
        const unsigned from = bank == first.fBank.fValue ? first.fLocation.fValue : 0;
        const unsigned to = bank == last.fBank.fValue ? last.fLocation.fValue : kLastLocation;
        for (unsigned location = from; location <= to; ++location)
        {
            const CFlashEntry entry(TBankNumber(static_cast<unsigned char>(bank)),
                                    TLocation(static_cast<unsigned char>(location)));
            // RemoveEntry must stand on the left: with the operands swapped, || would skip it
            // after the first removal and leave the rest of the range in place.
            removed = RemoveEntry(entry) || removed;
        }
    }
    if (removed)
        Changed();
}

void CFlashData::HandleFlashUsageDump(NSVostrane::u16 usage)
{
    // Stored without a call to Changed, so the change time and count cover the entries and not the
    // usage.
    fUsage = usage;
}

void CFlashData::HandleFlashCommandResult(const CMFlashCommandResult& result)
{
    // Cleared for every result, since a failure ends the command as well.
    fPendingCommand = EPendingCommand::kNone;
    switch (result.GetResult())
    {
    case 0:
    case 2:
    case 5:
        SetLastResult(ELastResult::kDone, std::string());
        break;
    case 1:
        SetLastResult(ELastResult::kLoadFailed, "Can't load from flash");
        break;
    case 3:
        SetLastResult(ELastResult::kMemoryFull, "Flash memory full");
        break;
    case 4:
        SetLastResult(ELastResult::kProtected, "Memory protect on");
        break;
    default:
        // A code not listed above also ends the command but reports neither success nor a
        // particular failure.
        SetLastResult(ELastResult::kNone, std::string());
        break;
    }
}

void CFlashData::SendCommand(std::unique_ptr<CMolecule> molecule, EPendingCommand command)
{
    // While the synth is locked the molecule is dropped, not queued. fPendingCommand stays as it
    // is, so a command already under way keeps its mark.
    if (fSynth.IsSynthLocked())
    {
        SetLastResult(ELastResult::kBusy, std::string());
        return;
    }
    try
    {
        CBubble bubble;
        bubble.fMolecules.push_back(std::move(molecule));
        fSynth.SendUserBubble(bubble);
        // Set only after the send has returned, so a command that failed to go out is never marked
        // as pending.
        fPendingCommand = command;
    }
    catch (...)
    {
        // The command did not go out, whatever the error: the dialog that
        // waits on it reads the result instead of an exception.
        SetLastResult(ELastResult::kNotSent, std::string());
    }
}

void CFlashData::LoadPatch(const CFlashEntry& entry, TSlot slot)
{
    SendCommand(std::make_unique<CMFlashLoadCommand>(slot, entry), EPendingCommand::kLoad);
}

void CFlashData::LoadPerformance(const CFlashEntry& entry)
{
    SendCommand(std::make_unique<CMFlashLoadCommand>(kNoSlot, entry), EPendingCommand::kLoad);
}

void CFlashData::StorePatch(const CFlashEntry& entry, TSlot slot)
{
    SendCommand(std::make_unique<CMFlashStoreCommand>(slot, entry), EPendingCommand::kStore);
}

void CFlashData::StorePerformance(const CFlashEntry& entry)
{
    SendCommand(std::make_unique<CMFlashStoreCommand>(kNoSlot, entry), EPendingCommand::kStore);
}

void CFlashData::DeletePatch(const CFlashEntry& entry)
{
    SendCommand(std::make_unique<CMFlashDeleteCommand>(EFlashFileType::kPatch, entry,
                                                       EFlashCommandOrigin::kDirectory),
                EPendingCommand::kDelete);
}

void CFlashData::DeletePerformance(const CFlashEntry& entry)
{
    SendCommand(std::make_unique<CMFlashDeleteCommand>(EFlashFileType::kPerformance, entry,
                                                       EFlashCommandOrigin::kDirectory),
                EPendingCommand::kDelete);
}

void CFlashData::DeletePatchRange(const CFlashEntry& first, const CFlashEntry& last)
{
    SendCommand(std::make_unique<CMFlashDeleteRangeCommand>(EFlashFileType::kPatch, first, last,
                                                            EFlashCommandOrigin::kDirectory),
                EPendingCommand::kDelete);
}

void CFlashData::DeletePerformanceRange(const CFlashEntry& first, const CFlashEntry& last)
{
    SendCommand(std::make_unique<CMFlashDeleteRangeCommand>(EFlashFileType::kPerformance, first,
                                                            last, EFlashCommandOrigin::kDirectory),
                EPendingCommand::kDelete);
}

void CFlashData::SendFlashDumpRequest(const CFlashEntry& from)
{
    CBubble bubble;
    bubble.fMolecules.push_back(std::make_unique<CMFlashDataRequest>(fFileType, from));
    // Nothing is caught here, so a failed send reaches the caller, unlike in SendCommand.
    fSynth.SendCleanerBubble(bubble);
}

bool CFlashData::CleanDirtyData()
{
    if (!fIncomplete)
        return false;
    // The position moves on in HandleFlashDataDump, not here: a second call before the dump has
    // arrived asks for the same piece again. True tells the caller that a request was made.
    SendFlashDumpRequest(fNextRequest);
    return true;
}
