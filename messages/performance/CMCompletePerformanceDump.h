#pragma once

#include "messages/CMolecule.h"

class CPerformance;

// A whole performance sent to the instrument in one message: 0x1A, ordinary,
// bytes may use their top bit. Body: the performance name dump, the header
// chunk, the record chunks of the slot patches A to D (each as its document
// holds them, with all the patch's variations), and the global knob map
// chunk. The largest message the editor writes. Only sent.
//
// Observes the performance, which outlives the message.
class CMCompletePerformanceDump : public CMolecule
{
public:
    explicit CMCompletePerformanceDump(const CPerformance& performance) : fPerformance(performance)
    {
    }

    // A slot without a patch throws XDrovakBase and nothing of the message
    // is to be sent; the errors of turning a patch into its records, and the
    // stream's overflow, pass on.
    void WriteStream(CMIDIOutStream& stream) const override;
    using CMolecule::WriteStream;

private:
    const CPerformance& fPerformance;
};
