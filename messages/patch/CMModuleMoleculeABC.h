#pragma once

#include "messages/CMolecule.h"
#include "messages/NSFile_V7/EContext.h"
#include "messages/stream/CBitStream.h"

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

    // The context byte, then the module id byte.
    void PutContextAndId(CBitStream& stream) const;
    void SetContext(NSFile_V7::EContext context) { fContext = context; }
    void SetModuleId(unsigned char moduleId) { fModuleId = moduleId; }

private:
    NSFile_V7::EContext fContext = NSFile_V7::kVoiceArea;
    unsigned char fModuleId = 0;
};
