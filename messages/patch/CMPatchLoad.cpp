/*
 * Decodes the instrument's resource figures for one area and passes them to the patch. Fields, a
 * template used only by ReadStream, fixes the byte order.
 */
#include "messages/patch/CMPatchLoad.h"

#include "messages/CFieldReader.h"
#include "portable/Patch/document/CPatch.h"

namespace
{
NSFile_V7::EContext ContextOf(unsigned char byte)
{
    // Any non-zero byte, such as 5, means the voice area.
    return byte != 0 ? NSFile_V7::kVoiceArea : NSFile_V7::kFXArea;
}
} // namespace

template <class TSelf, class TVisitor> void CMPatchLoad::Fields(TSelf& self, TVisitor&& fields)
{
    // The calls must stay in wire order. Their sizes after the command byte are 1+2+2+1+2, then 12
    // for the X, Y and P words, then 2+4+2: 28 bytes.
    fields.Start(kCommand);
    fields.Byte(self.fContext, ContextOf);
    auto& figures = self.fResources;
    fields.Word14(figures.aCycles);
    fields.Word14(figures.bCycles);
    fields.Byte(figures.zeroPage);
    fields.Word14(figures.further);
    fields.Word14(figures.aX);
    fields.Word14(figures.aY);
    fields.Word14(figures.aP);
    fields.Word14(figures.bX);
    fields.Word14(figures.bY);
    fields.Word14(figures.bP);
    fields.Word14(figures.ram);
    fields.Word32(figures.q);
    fields.Word14(figures.r);
}

void CMPatchLoad::ReadStream(CMIDIInStream& stream)
{
    // Read into a copy: a short message throws and leaves the fields as they
    // were.
    CMPatchLoad read;
    CFieldReader reader(stream);
    Fields(read, reader);
    reader.Finish();
    *this = read;
}

void CMPatchLoad::UseOnPatch(CPatch& patch) const
{
    patch.HandlePatchLoad(*this);
}
