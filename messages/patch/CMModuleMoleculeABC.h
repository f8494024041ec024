#pragma once

#include "messages/CMolecule.h"
#include "messages/NSFile_V7/EContext.h"

// The base of the messages about one module of one patch area: its context
// and its module id.
class CMModuleMoleculeABC : public CMolecule
{
public:
    NSFile_V7::EContext GetContext() const { return fContext; }
    unsigned char GetModuleId() const { return fModuleId; }

protected:
    CMModuleMoleculeABC() = default;
    CMModuleMoleculeABC(NSFile_V7::EContext context, unsigned char moduleId)
        : fContext(context), fModuleId(moduleId)
    {
    }

    // The context byte, then the module id byte: the start of each
    // message's field list.
    template <class TSelf, class TVisitor> static void ContextAndId(TSelf& self, TVisitor& fields)
    {
        fields.Context(self.fContext);
        fields.Byte(self.fModuleId);
    }

private:
    NSFile_V7::EContext fContext = NSFile_V7::kVoiceArea;
    unsigned char fModuleId = 0;
};
