#pragma once

#include "messages/CMoleculeBuilder.h"
#include "messages/TplFieldMolecule.h"
#include "messages/TplMoleculeBuilder.h"

#include <string>

// The performance name: 0x29, ordinary, bytes may use their top bit; a string
// of at most 16 characters, with a zero byte after it only when it is
// shorter. Sent and received; also written inside the complete performance
// dump.
class CMPerformanceNameDump : public TplFieldMolecule<CMPerformanceNameDump>
{
    friend TplFieldMolecule;

    // The message's one field list, which writing and reading both walk.
    // On a fresh stream the message starts with the command byte; inside a
    // message already started the command byte is a plain byte of it, and
    // the message becomes ordinary with its top bits used.
    // Reads up to 16 characters, ending early at a zero byte.
    template <class TSelf, class TVisitor> static void Fields(TSelf& self, TVisitor&& fields)
    {
        fields.StartOrContinue(kCommand, kOrdinary, kMSBUsed);
        fields.String(self.fName, kMaxNameLength);
    }

public:
    static constexpr unsigned char kCommand = 0x29;
    static constexpr unsigned short kMaxNameLength = 16;

    CMPerformanceNameDump() = default;
    explicit CMPerformanceNameDump(const std::string& name) : fName(name) {}

    const std::string& GetName() const { return fName; }

    void UseOnPerformance(CPerformance& performance) const override;

private:
    std::string fName;
};

// Builds the received form of CMPerformanceNameDump; its bubbles go to the
// performance.
using CMBPerformanceNameDump =
    TplMoleculeBuilder<CMPerformanceNameDump, CMPerformanceNameDump::kCommand,
                       CMoleculeBuilder::kPerformance>;
