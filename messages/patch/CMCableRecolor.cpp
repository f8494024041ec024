/*
 * Builds the recolour message and applies it through the patch.
 */
#include "messages/patch/CMCableRecolor.h"

#include "portable/Patch/document/CPatch.h"

// The connectors identify the cable, while the segment's colour is the new one, not the one being
// replaced.
CMCableRecolor::CMCableRecolor(NSFile_V7::EContext context, const NSFile_V7::CConnector& first,
                               const NSFile_V7::CConnector& second, NSFile_V11::ECableColor color)
    : TplFieldMolecule(context, NSFile_V11::CCableSegmentSpec(first, second, color))
{
}

void CMCableRecolor::UseOnPatch(CPatch& patch) const
{
    patch.HandleCableRecolor(*this);
}
