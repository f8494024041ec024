/*
 * Turns script bytes into reads, writes and moves on one bit stream, so that each operation starts
 * from the state the earlier ones left. Values read are dropped, as only the calls themselves
 * matter here. The stream and the script reader belong to the caller and keep their positions
 * between calls, which lets a caller resume after an overflow.
 */
#pragma once

#include "fuzz/FuzzSupport.h"
#include "messages/stream/CBitStream.h"

// Runs a script of stream operations, one input byte each, on a stream: the
// byte's remainder by 24 chooses the operation, its quotient (0..10) is the
// operation's width or value. The stream refuses an operation that would
// touch a byte past its size with XMStreamOverflow; the caller catches it.
namespace NSFuzz
{

inline void RunBitStreamScript(CBitStream& stream, CInputReader& script, std::size_t count)
{
    for (std::size_t i = 0; i < count && !script.AtEnd(); ++i)
    {
        // The byte is consumed before its operation runs, so a resumed script goes on with the
        // next one. Byte 50 gives operation 2 with argument 2, a signed read of 3 bits.
        const std::uint8_t op = script.Byte();
        const unsigned char arg = static_cast<unsigned char>(op / 24);
        switch (op % 24)
        {
        case 0:
            stream.GetBit();
            break;
        case 1:
            // Keeps the width within 1 to 8: arguments 8, 9 and 10 wrap to 1, 2 and 3.
            stream.GetUBits(static_cast<unsigned char>(arg % 8 + 1));
            break;
        case 2:
            stream.GetSBits(static_cast<unsigned char>(arg % 8 + 1));
            break;
        case 3:
            stream.SkipBits(arg);
            break;
        case 4:
            stream.UnreadBits(static_cast<unsigned char>(arg % 8));
            break;
        case 5:
            stream.GetUByte();
            break;
        case 6:
            stream.GetSByte();
            break;
        case 7:
            stream.Get14BitWord();
            break;
        case 8:
            stream.GetUWordMSBZeros();
            break;
        case 9:
            stream.GetString(static_cast<unsigned short>(arg * 7));
            break;
        case 10:
            stream.GetStringFixLength(static_cast<unsigned short>(arg * 3));
            break;
        case 11:
            stream.GetByteFlag();
            break;
        case 12:
            stream.GetUWord();
            break;
        case 13:
            stream.GetSWord();
            break;
        case 14:
            stream.PeekUByte();
            break;
        case 15:
            stream.SkipBytes(arg);
            break;
        case 16:
            stream.MoveToByteBoundary();
            break;
        case 17:
            stream.PutUBits(static_cast<unsigned char>(arg % 8 + 1), arg);
            break;
        case 18:
            stream.PutUByte(arg);
            break;
        case 19:
            // The argument is at most 9 here (255 is 10 * 24 + 15), so the largest value, 13401,
            // fits 14 bits.
            stream.Put14BitWord(static_cast<unsigned short>(arg * 1489));
            break;
        case 20:
            stream.PutString("fuzz", static_cast<unsigned short>(arg));
            break;
        case 21:
            stream.PutStringFixLength("fuzz", static_cast<unsigned short>(arg));
            break;
        case 22:
            stream.ZeroPadToByteBoundary();
            break;
        case 23:
            // Moves back by at most the current position: from 5 with argument 8 it lands on 0,
            // not below.
            stream.SetPos(stream.GetPos() - (stream.GetPos() < arg ? stream.GetPos() : arg));
            break;
        }
    }
}

} // namespace NSFuzz
