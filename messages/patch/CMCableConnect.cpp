/*
 * Builds the connect message from a finished segment or from its separate parts, and applies it by
 * handing the whole message to the patch.
 */
#include "messages/patch/CMCableConnect.h"

#include "portable/Patch/document/CPatch.h"

// The context and segment are kept in the CMCableABC base; only the single-edit or part-of-dump
// mark is stored here.
CMCableConnect::CMCableConnect(NSFile_V7::EContext context,
                               const NSFile_V11::CCableSegmentSpec& segment, EPartOfDump partOfDump)
    : TplFieldMolecule(context, segment), fPartOfDump(partOfDump)
{
}

CMCableConnect::CMCableConnect(NSFile_V7::EContext context, const NSFile_V7::CConnector& first,
                               const NSFile_V7::CConnector& second, NSFile_V11::ECableColor color,
                               EPartOfDump partOfDump)
    : TplFieldMolecule(context, NSFile_V11::CCableSegmentSpec(first, second, color)),
      fPartOfDump(partOfDump)
{
}

void CMCableConnect::UseOnPatch(CPatch& patch) const
{
    patch.HandleCableConnect(*this);
}
