#pragma once

#include "messages/CMolecule.h"
#include "messages/NSFile_V11/CCableSegmentSpec.h"
#include "messages/NSFile_V7/EContext.h"

#include <cstdint>

// The base of the messages that edit one cable of one patch area. Only the
// editor sends them; the instrument reports cables in the cable dump.
class CMCableABC : public CMolecule
{
public:
    // Whether a cable message is an edit of its own or belongs to a module
    // edit (deleting a selection of modules, replacing a module, taking back
    // added modules).
    enum EPartOfDump : std::int32_t
    {
        kSingleEdit = 0,
        kPartOfDump = 1
    };

    NSFile_V7::EContext GetContext() const { return fContext; }
    const NSFile_V11::CCableSegmentSpec& GetSegment() const { return fSegment; }

protected:
    CMCableABC() = default;
    CMCableABC(NSFile_V7::EContext context, const NSFile_V11::CCableSegmentSpec& segment)
        : fContext(context), fSegment(segment)
    {
    }

    // 1 for the voice area, 0 for any other context.
    bool IsVoiceArea() const { return fContext == NSFile_V7::kVoiceArea; }
    // Both connectors in the segment's order, two bytes each: the module id,
    // then the connector number plus 0x40 for an output.
    template <class TSelf, class TVisitor> static void Connectors(TSelf& self, TVisitor& fields)
    {
        fields.Connector(self.fSegment.fEndA);
        fields.Connector(self.fSegment.fEndB);
    }

private:
    NSFile_V7::EContext fContext = NSFile_V7::kVoiceArea;
    NSFile_V11::CCableSegmentSpec fSegment;
};
