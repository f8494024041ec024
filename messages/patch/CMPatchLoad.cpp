#include "messages/patch/CMPatchLoad.h"

#include "messages/stream/CMIDIInStream.h"
#include "portable/Patch/document/CPatch.h"

void CMPatchLoad::ReadStream(CMIDIInStream& stream)
{
    stream.CheckId(kCommand);
    // Read into a copy: a short message throws and leaves the fields as they
    // were.
    SModuleResourceSpec figures{};
    const NSFile_V7::EContext context =
        stream.GetUByte() != 0 ? NSFile_V7::kVoiceArea : NSFile_V7::kFXArea;
    figures.aCycles = stream.Get14BitWord();
    figures.bCycles = stream.Get14BitWord();
    figures.zeroPage = stream.GetUByte();
    figures.further = static_cast<NSVostrane::u8>(stream.Get14BitWord());
    for (NSVostrane::u16* memory :
         {&figures.aX, &figures.aY, &figures.aP, &figures.bX, &figures.bY, &figures.bP})
    {
        *memory = stream.Get14BitWord();
    }
    figures.ram = stream.Get14BitWord();
    const NSVostrane::u32 qHigh = stream.GetUWord();
    figures.q = (qHigh << 16) | stream.GetUWord();
    figures.r = stream.Get14BitWord();
    fContext = context;
    fResources = figures;
}

void CMPatchLoad::UseOnPatch(CPatch& patch) const
{
    patch.HandlePatchLoad(*this);
}
