#include "messages/flash/CMFlashDumpMarker.h"

#include "messages/flash/FlashFields.h"
#include "messages/stream/CMIDIInStream.h"
#include "portable/Port/CSynth.h"

namespace
{
constexpr unsigned char kCodeWithName = 2;

CMFlashDumpMarker::EKind KindOfCode(unsigned char code)
{
    using EKind = CMFlashDumpMarker::EKind;
    switch (code)
    {
    case 0:
        return EKind::kDownloadAccepted;
    case 1:
        return EKind::kMemoryProtected;
    case 2:
        return EKind::kName;
    case 3:
        return EKind::kMemoryFull;
    case 4:
        return EKind::kEntryEmpty;
    case 5:
        return EKind::kEntryCorrupt;
    default:
        return EKind::kMemoryProtected;
    }
}
} // namespace

void CMFlashDumpMarker::ReadStream(CMIDIInStream& stream)
{
    stream.CheckId(kCommand);
    const unsigned char code = stream.GetUByte();
    fKind = KindOfCode(code);
    fUnused = stream.GetUByte();
    fEntry = FlashFields::GetEntry(stream);
    fName = code == kCodeWithName ? stream.GetString(kMaxNameLength) : std::string();
}

void CMFlashDumpMarker::UseOnSynth(CSynth& synth) const
{
    synth.HandleFlashDumpMarker(*this);
}

bool CMFlashDumpMarker::IsTerminatingMolecule() const
{
    return fKind == EKind::kName;
}
