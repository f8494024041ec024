#pragma once

#include "portable/File/Format_11/CBitStreamI.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace Format_11
{
// The base of the version-11 section readers. A section is a tag byte, a
// 16-bit big-endian body length in bytes, and the body: bit fields, most
// significant bit first, the last byte padded with zero bits. Each reader
// walks one section kind and hands its items to virtual callbacks, which do
// nothing here; the stream parser's copiers and look-ups override them.
//
// Parse fails (false) without consuming anything when the next tag is not
// the reader's; it fails after the body when the body's length disagrees
// with the length field (the callbacks have run, RdEnd has not). It fails
// as well, with the position somewhere inside the section, when a count
// read cannot fit into the rest of the body (before any item of it is
// read), when the stream ends (XMStreamOverflow), or when a callback refuses
// an item by throwing XMStreamOverflow or XStreamRefused. No exception of
// those two kinds leaves Parse.
class R_Base
{
public:
    R_Base(const R_Base&) = delete;
    R_Base& operator=(const R_Base&) = delete;
    virtual ~R_Base() = default;

    virtual bool Parse(CBitStreamI& stream);

    // Called from a callback: the module-list and parameter-list readers stop
    // after that callback and Parse answers true, leaving the position
    // inside the section.
    void Abort() { fAbort = true; }

    // Moves past whatever section comes next (tag, length, body). The
    // position may end past the stream's size; XMStreamOverflow when the tag
    // and length cannot be read.
    static void Skip(CBitStreamI& stream);

protected:
    // How a section body ended.
    enum class EBody
    {
        kRead,
        kAborted,
        kRefused
    };

    explicit R_Base(std::uint8_t tag) : fOwnTag(tag) {}

    virtual void RdBegin() {}
    virtual void RdEnd() {}

    // Reads the body's fields and hands its items to the callbacks.
    virtual EBody ReadBody(CBitStreamI& stream) = 0;

    // Reads the tag; on a match reads the length, notes where the body
    // starts and calls RdBegin; otherwise puts the position back.
    bool Prolog(std::uint8_t tag, CBitStreamI& stream);
    // Skips to the byte boundary counted from the body's start and checks
    // the bits consumed against the length; on agreement calls RdEnd.
    bool Epilog(CBitStreamI& stream);

    bool IsAborted() const { return fAbort != 0; }
    // Whether `count` items of at least `minBits` bits each fit into the
    // rest of the body.
    bool Fits(const CBitStreamI& stream, std::uint64_t count, std::uint64_t minBits) const;
    // A name of at most 16 characters that ends early at a zero byte (which
    // is consumed); the view points into the buffer, which keeps a
    // terminator.
    static std::string_view ReadName(CBitStreamI& stream, std::array<char, 17>& buffer);
    // The body's length in bytes.
    std::uint32_t GetBodyBytes() const { return fLength / 8; }

private:
    const std::uint8_t fOwnTag;
    std::uint32_t fStart = 0;  // bit position just after the length field
    std::uint8_t fTag = 0;     // found by the last prolog
    std::uint32_t fLength = 0; // of the body, in bits
    std::uint8_t fAbort = 0;
};
} // namespace Format_11
