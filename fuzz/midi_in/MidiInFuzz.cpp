// A received message as the editor takes it in: a MIDI in-stream over
// exactly its bytes, the command byte checked, the molecule the factory
// registers for it reading itself, then a script of further reads. The input
// is the script length n (first byte, below 64), n script bytes, then the
// message. A molecule refuses a short message with the stream's overflow.

#include "fuzz/BitStreamScript.h"
#include "messages/CMolecule.h"
#include "messages/CMoleculeFactory.h"
#include "messages/stream/CMIDIInStream.h"
#include "portable/Utility/XDrovakBase.h"
#include "portable/Utility/XMStreamOverflow.h"
#include "portable/Utility/XPatchError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const CMoleculeFactory factory;

    NSFuzz::CInputReader input(data, size);
    std::size_t scriptLength = 0;
    const std::uint8_t* script = input.Take(input.Byte() % 64, scriptLength);
    std::size_t messageLength = 0;
    const std::uint8_t* message = input.Take(input.Left(), messageLength);
    NSFuzz::CExactBytes bytes(message, messageLength);

    CMIDIInStream stream(static_cast<std::uint32_t>(bytes.Size()), bytes.Data());
    try
    {
        const unsigned char id = stream.CheckId(0);
        if (const std::unique_ptr<CMolecule> molecule = factory.CreateMoleculeFromID(id))
            molecule->ReadStream(stream);
    }
    catch (const XDrovakBase&)
    {
        return 0;
    }
    catch (const XPatchError&)
    {
        return 0;
    }
    NSFuzz::CInputReader operations(script, scriptLength);
    try
    {
        NSFuzz::RunBitStreamScript(stream, operations, scriptLength);
    }
    catch (const XMStreamOverflow&)
    {
    }
    return 0;
}
