#pragma once

#include <cstdint>

class CBitStream;
class CMIDIInStream;
class CMIDIOutStream;
class CPatch;
class CPerformance;
class CSynth;

// One protocol message: a command byte and the message's fields. A message
// class writes itself into an output stream, reads itself from an input
// stream, and applies itself to a patch, a synth or a performance. The base
// writes, reads and applies nothing.
//
// Molecules are made on the heap and owned by the bubble that holds them.
class CMolecule
{
public:
    // The kind of an outgoing message. Only the request kind is acted on.
    enum EMessageType : std::int32_t
    {
        kOrdinary = 0,
        kRealTime = 1,
        kRequest = 2 // the instrument answers it
    };

    // Whether the message's bytes may use their most significant bit.
    enum EMSBUsage : std::int32_t
    {
        kMSBUsed = 0, // a 7-bit transport must convert 8-bit bytes
        kMSBZero = 1  // every byte has its top bit clear
    };

    // Where the patch's bubble input applies the molecule: the performance
    // for kDestinationPerformance, the patch otherwise. Numbered like the
    // builders' destinations.
    enum EDestination : std::int32_t
    {
        kDestinationNone = 0,
        kDestinationSynth = 1,
        kDestinationPatch = 2,
        kDestinationPerformance = 3
    };

    explicit CMolecule(EDestination destination = kDestinationNone) : fDestination(destination) {}
    CMolecule(const CMolecule&) = default;
    CMolecule& operator=(const CMolecule&) = default;
    virtual ~CMolecule() = default;

    // The wire format. A sent class begins with CMIDIOutStream::Initialize,
    // a received one with CMIDIInStream::CheckId. Overflow of the stream
    // throws XMStreamOverflow; a molecule read whole whose values it cannot
    // take throws XMMalformedMolecule, the stream standing after it.
    virtual void WriteStream(CMIDIOutStream& stream) const;
    virtual void ReadStream(CMIDIInStream& stream);
    // The document format (record dumps only).
    virtual void WriteStream(CBitStream& stream) const;
    virtual void ReadStream(CBitStream& stream);

    // Applying; patch errors are thrown as XPatchError kinds.
    virtual void UseOnPatch(CPatch& patch) const;
    virtual void UseOnSynth(CSynth& synth) const;
    virtual void UseOnPerformance(CPerformance& performance) const;

    // True when no later molecule of the bubble may be applied by the synth
    // or the performance.
    virtual bool IsTerminatingMolecule() const;
    // True for bookkeeping molecules that are applied locally but never sent.
    virtual bool EditorOnly() const;

    EDestination GetDestination() const { return fDestination; }

private:
    EDestination fDestination;
};
