#include "messages/performance/CMCompletePerformanceDump.h"

#include "messages/CMoleculeFactory.h"
#include "messages/performance/CMPerformanceHeaderDump.h"
#include "messages/performance/CMPerformanceKnobMapDump.h"
#include "messages/performance/CMPerformanceNameDump.h"
#include "messages/stream/CMIDIOutStream.h"
#include "portable/File/CFileByteStream.h"
#include "portable/File/CPatchFile.h"
#include "portable/File/XFileBase.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/performance/CPerformance.h"
#include "portable/Utility/XDrovakBase.h"

#include <memory>

namespace
{
constexpr unsigned char kCommand = 0x1A;

// The patch's records, as its document holds them, written as the dumps the
// instrument reads: each chunk is read back through the molecule of its tag.
void WritePatch(const CPatch& patch, const CMoleculeFactory& factory, CMIDIOutStream& stream)
{
    CPatchFileCurrent file;
    patch.PatchToFile(&file, patch.GetParamSettings());
    auto chunks = std::make_unique<CFileByteStream>();
    file.WriteMolecules(*chunks);
    chunks->SetWritePosAsSize();
    chunks->ResetIndex();
    while (!chunks->IsAtEnd())
    {
        // Only chunks just written lie here; a tag without a molecule could
        // not be stepped over, so it ends the message.
        std::unique_ptr<CMolecule> dump = factory.CreateMoleculeFromID(chunks->PeekUByte());
        if (dump == nullptr)
            throw XFileBase(XFileBase::kCorrupt, "File corrupt.");
        dump->ReadStream(static_cast<CBitStream&>(*chunks));
        dump->WriteStream(stream);
    }
}
} // namespace

void CMCompletePerformanceDump::WriteStream(CMIDIOutStream& stream) const
{
    // Without the application's factory (a tool, a test) one of the same
    // builders serves.
    std::unique_ptr<CMoleculeFactory> ownFactory;
    const CMoleculeFactory* factory = CMoleculeFactory::gFactory.get();
    if (factory == nullptr)
    {
        ownFactory = std::make_unique<CMoleculeFactory>();
        factory = ownFactory.get();
    }

    stream.Initialize(kCommand, kOrdinary, kMSBUsed);
    CMPerformanceNameDump(fPerformance.GetName()).WriteStream(stream);
    CMPerformanceHeaderDump(fPerformance.GetPerformanceHeader()).WriteStream(stream);
    for (unsigned char slot = 0; slot < CPerformance::kNumberOfSlots; ++slot)
    {
        const CPatch* patch = fPerformance.GetPatch(CPerformance::TSlot(slot));
        if (patch == nullptr)
            throw XDrovakBase("A slot of the performance holds no patch.");
        WritePatch(*patch, *factory, stream);
    }
    CMPerformanceKnobMapDump(fPerformance.GetKnobMap()).WriteStream(stream);
}
