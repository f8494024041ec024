/*
 * Builds the delete message from two connectors and applies it through the patch.
 */
#include "messages/patch/CMCableDelete.h"

#include "portable/Patch/document/CPatch.h"

// The segment type needs a colour, but Fields sends none for a delete, so colour 0 is only a
// filler.
CMCableDelete::CMCableDelete(NSFile_V7::EContext context, const NSFile_V7::CConnector& first,
                             const NSFile_V7::CConnector& second, EPartOfDump partOfDump)
    : TplFieldMolecule(context,
                       NSFile_V11::CCableSegmentSpec(first, second, NSFile_V11::kCableColor0)),
      fPartOfDump(partOfDump)
{
}

void CMCableDelete::UseOnPatch(CPatch& patch) const
{
    patch.HandleCableDelete(*this);
}
