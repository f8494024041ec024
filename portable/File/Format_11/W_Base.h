#pragma once

#include "portable/File/Format_11/CBitStreamO.h"

#include <cstdint>
#include <string_view>

namespace Format_11
{
// The base of the version-11 section writers: tag, a placeholder length,
// the body, and the body's length in bytes stored at the end. Writers put
// placeholders for their counts and store them at WrEnd; WrBegin starts a
// new section, so one writer serves several sections in turn.
//
// Refusals (XMStreamOverflow, from the field or from the stream): a value
// or count that does not fit its field, a body longer than 65,535 bytes,
// and anything the output stream cannot hold. What was written before the
// refusal stays, with its placeholders.
class W_Base
{
public:
    W_Base(const W_Base&) = delete;
    W_Base& operator=(const W_Base&) = delete;
    virtual ~W_Base() = default;

    virtual void WrBegin() {}
    virtual void WrEnd() {}

protected:
    // The stream is observed; it must outlive the writer.
    explicit W_Base(CBitStreamO& stream) : fStream(&stream) {}

    // Writes the tag and a zero length, and notes where both go.
    void Prolog(std::uint8_t tag);
    // Pads the body with zero bits to a byte and stores its length.
    void Epilog();

    // Appends value in `width` bits, refusing a value that does not fit.
    void Put(std::uint32_t value, unsigned width);
    // A length or count held in a size_t.
    void PutSize(std::size_t value, unsigned width);
    void PutSigned(std::int32_t value, unsigned width);
    void PutFlag(std::uint32_t value, unsigned width) { Put(value != 0 ? 1 : 0, width); }
    // Zero bits up to the next byte boundary.
    void PadToByte();
    // At most `max` characters, stopping before a zero character; a zero
    // byte follows when fewer than `max` were written.
    void PutName(std::string_view name, std::size_t max);
    // Raises a count, refusing to go past `max`.
    static void Count(std::uint32_t& count, std::uint32_t max);

    CBitStreamO& Out() { return *fStream; }

private:
    std::uint32_t fStart = 0;     // bit position of the body
    std::uint32_t fLengthPos = 0; // bit position of the length field
    CBitStreamO* fStream;
};
} // namespace Format_11
