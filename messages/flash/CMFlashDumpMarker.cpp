/*
 * Turns the marker code into a kind while reading, hands the marker to the synth and lets a name
 * marker end its bubble.
 */
#include "messages/flash/CMFlashDumpMarker.h"

#include "portable/Port/CSynth.h"

CMFlashDumpMarker::EKind CMFlashDumpMarker::KindOfCode(unsigned char code)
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
    // An unknown code counts as a refusal; kNone is left to markers not yet read.
    default:
        return EKind::kMemoryProtected;
    }
}

void CMFlashDumpMarker::UseOnSynth(CSynth& synth) const
{
    synth.HandleFlashDumpMarker(*this);
}

bool CMFlashDumpMarker::IsTerminatingMolecule() const
{
    return fKind == EKind::kName;
}
