#include "messages/flash/CMFlashDumpMarker.h"

#include "messages/CFieldReader.h"
#include "portable/Port/CSynth.h"

namespace
{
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

template <class TSelf, class TVisitor>
void CMFlashDumpMarker::Fields(TSelf& self, TVisitor&& fields)
{
    fields.Start(kCommand);
    fields.Byte(self.fKind, KindOfCode);
    fields.Byte(self.fUnused);
    fields.Entry(self.fEntry);
    // Only the code of kName carries a name.
    if (self.fKind == EKind::kName)
        fields.String(self.fName, kMaxNameLength);
    else
        fields.Absent(self.fName);
}

void CMFlashDumpMarker::ReadStream(CMIDIInStream& stream)
{
    Fields(*this, CFieldReader(stream));
}

void CMFlashDumpMarker::UseOnSynth(CSynth& synth) const
{
    synth.HandleFlashDumpMarker(*this);
}

bool CMFlashDumpMarker::IsTerminatingMolecule() const
{
    return fKind == EKind::kName;
}
