// The bit stream every wire and document format reads through: a script of
// reads and writes over a buffer of exactly the data's size. The input is
// the script length n (first byte, below 64), n script bytes, then the data.
// Overflow is the stream's one refusal.

#include "fuzz/BitStreamScript.h"
#include "messages/stream/CBitStream.h"
#include "portable/Utility/XMStreamOverflow.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    NSFuzz::CInputReader input(data, size);
    std::size_t scriptLength = 0;
    const std::uint8_t* script = input.Take(input.Byte() % 64, scriptLength);
    std::size_t dataLength = 0;
    const std::uint8_t* streamData = input.Take(input.Left(), dataLength);
    NSFuzz::CExactBytes bytes(streamData, dataLength);

    CBitStream stream(static_cast<std::uint32_t>(bytes.Size()), bytes.Data());
    NSFuzz::CInputReader operations(script, scriptLength);
    while (!operations.AtEnd())
    {
        try
        {
            NSFuzz::RunBitStreamScript(stream, operations, scriptLength);
        }
        catch (const XMStreamOverflow&)
        {
            // The failed operation touched nothing: the script goes on.
        }
    }
    return 0;
}
