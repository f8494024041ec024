#pragma once

#include "messages/CMolecule.h"
#include "messages/NSFile_V7/EContext.h"

#include <string>

// Renames a module: 0x33, ordinary, bytes may use their top bit; context,
// module id, then the name as a string of at most 16 characters (a zero byte
// after it only when it is shorter).
class CMModuleName : public CMolecule
{
public:
    static constexpr unsigned char kCommand = 0x33;
    static constexpr unsigned short kMaxNameLength = 16;

    CMModuleName() = default;
    CMModuleName(NSFile_V7::EContext context, unsigned char moduleId, const std::string& name)
        : fContext(context), fModuleId(moduleId), fName(name)
    {
    }

    NSFile_V7::EContext GetContext() const { return fContext; }
    unsigned char GetModuleId() const { return fModuleId; }
    const std::string& GetName() const { return fName; }

    void WriteStream(CMIDIOutStream& stream) const override;
    using CMolecule::WriteStream;
    // Applied by CPatch::HandleModuleName.
    void UseOnPatch(CPatch& patch) const override;

private:
    NSFile_V7::EContext fContext = NSFile_V7::kVoiceArea;
    unsigned char fModuleId = 0;
    std::string fName;
};
