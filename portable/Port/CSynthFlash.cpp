// The instrument's flash banks: the synth object owns both directories and
// the bank transfer worker, and routes the flash messages to them.

#include "portable/Port/CSynth.h"

#include "messages/flash/CMFlashCommandResult.h"
#include "messages/flash/CMFlashDataDump.h"
#include "messages/flash/CMFlashDeleteDump.h"
#include "messages/flash/CMFlashDeleteRangeDump.h"
#include "messages/flash/CMFlashDumpMarker.h"
#include "messages/flash/CMFlashDumpRawData.h"
#include "portable/Port/CFlashData.h"
#include "portable/Port/CFlashDumper.h"
#include "portable/Port/CSynthFlashBanks.h"

// The result is never null and stays owned by the synth object, so callers must not delete it. A
// type other than kPatch yields the performance directory.
CFlashData* CSynth::GetFlashData(EFlashFileType type) const
{
    return &fFlash->GetDirectory(type);
}

CFlashDumper* CSynth::GetFlashDumper() const
{
    return &fFlash->GetDumper();
}

// Usage is kept as one figure for the whole flash, in the patch directory, where
// HandleFlashUsageDump puts it. The performance directory is not asked.
NSVostrane::u16 CSynth::GetFlashUsage() const
{
    return fFlash->GetDirectory(EFlashFileType::kPatch).GetUsage();
}

void CSynth::HandleFlashDataDump(const CMFlashDataDump& dump)
{
    GetFlashData(dump.GetFileType())->HandleFlashDataDump(dump);
}

void CSynth::HandleFlashDeleteDump(const CMFlashDeleteDump& dump)
{
    GetFlashData(dump.GetFileType())->HandleFlashDeleteDump(dump);
}

void CSynth::HandleFlashDeleteRangeDump(const CMFlashDeleteRangeDump& dump)
{
    GetFlashData(dump.GetFileType())->HandleFlashDeleteRangeDump(dump);
}

// The message names no file type, so the figure goes to the same directory that GetFlashUsage
// reads. The two must be changed together.
void CSynth::HandleFlashUsageDump(NSVostrane::u16 usage)
{
    fFlash->GetDirectory(EFlashFileType::kPatch).HandleFlashUsageDump(usage);
}

// Both the directories and the dumper have flash commands answered by this one message. The origin
// picks the receiver, and the file type matters only for a directory.
void CSynth::HandleFlashCommandResult(const CMFlashCommandResult& result)
{
    switch (result.GetOrigin())
    {
    case EFlashCommandOrigin::kDirectory:
        GetFlashData(result.GetFileType())->HandleFlashCommandResult(result);
        break;
    case EFlashCommandOrigin::kDumper:
        fFlash->GetDumper().HandleFlashCommandResult(result);
        break;
    }
}

void CSynth::HandleFlashRawDataDump(const CMFlashDumpRawData& data)
{
    fFlash->GetDumper().HandleFlashRawDataDump(data);
}

// Each marker goes to the dumper as a call of its own. Only the empty and corrupt kinds hand on an
// entry number; the others concern the transfer as a whole.
void CSynth::HandleFlashDumpMarker(const CMFlashDumpMarker& marker)
{
    using EKind = CMFlashDumpMarker::EKind;
    switch (marker.GetKind())
    {
    case EKind::kDownloadAccepted:
        fFlash->GetDumper().HandleDumpDownOK();
        break;
    case EKind::kMemoryProtected:
        fFlash->GetDumper().HandleMemoryProtected();
        break;
    case EKind::kMemoryFull:
        fFlash->GetDumper().HandleMemoryFull();
        break;
    case EKind::kEntryEmpty:
        fFlash->GetDumper().HandleEntryEmpty(marker.GetEntry());
        break;
    case EKind::kEntryCorrupt:
        fFlash->GetDumper().HandleEntryCorrupt(marker.GetEntry());
        break;
    case EKind::kName:
    case EKind::kNone:
        // A name only ends the bubble; a marker not read carries nothing.
        break;
    }
}
