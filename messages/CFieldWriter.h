#pragma once

#include "messages/CMolecule.h"
#include "messages/FieldValues.h"
#include "messages/MessageFields.h"
#include "messages/NSFile_V11/EDeviceAssignType.h"
#include "messages/NSFile_V7/CConnector.h"
#include "messages/NSFile_V7/EContext.h"
#include "messages/flash/FlashFields.h"
#include "messages/stream/CMIDIOutStream.h"
#include "portable/Port/CSlotSelectionInfo.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Writes a molecule's fields into an output stream in the order of the
// molecule's one field list, `Fields(self, visitor)`, which CFieldReader
// walks to read the same message. Each kind below has its reading twin of
// the same name there; a kind's comment tells its wire form. A decoding
// function given to a kind only matters to reading. Overflow of the stream
// throws XMStreamOverflow.
class CFieldWriter
{
public:
    static constexpr bool kReading = false;

    explicit CFieldWriter(CMIDIOutStream& stream) : fStream(stream) {}

    // The command byte, and the kind and byte usage of the message.
    void Start(unsigned char command, CMolecule::EMessageType type, CMolecule::EMSBUsage usage)
    {
        fStream.Initialize(command, type, usage);
    }
    // As Start on a fresh stream; inside a message already started, the
    // command byte is a plain byte of it and the message takes the kind and
    // usage.
    void StartOrContinue(unsigned char command, CMolecule::EMessageType type,
                         CMolecule::EMSBUsage usage)
    {
        if (!fStream.IsInitialized())
        {
            Start(command, type, usage);
            return;
        }
        fStream.fMessageType = type;
        fStream.fMSBUsage = usage;
        fStream.PutUByte(command);
    }

    // One byte.
    template <class T> void Byte(const T& value)
    {
        fStream.PutUByte(static_cast<unsigned char>(FieldValues::NumberOf(value)));
    }
    template <class T, class TDecode> void Byte(const T& value, TDecode) { Byte(value); }
    // n bits (1..8).
    template <class T> void Bits(unsigned char n, const T& value)
    {
        fStream.PutUBits(n, static_cast<unsigned char>(FieldValues::NumberOf(value)));
    }
    template <class T, class TDecode> void Bits(unsigned char n, const T& value, TDecode)
    {
        Bits(n, value);
    }
    void Bit(bool value) { fStream.PutBit(value); }
    // 16 bits, high byte first.
    template <class T> void Word(const T& value)
    {
        fStream.PutUWord(static_cast<unsigned short>(FieldValues::NumberOf(value)));
    }
    // 32 bits as two 16-bit words, high word first.
    void Word32(unsigned value)
    {
        fStream.PutUWord(static_cast<unsigned short>(value >> 16));
        fStream.PutUWord(static_cast<unsigned short>(value & 0xFFFF));
    }
    // 14 bits in two 7-bit bytes, high first.
    void Word14(unsigned short value) { fStream.Put14BitWord(value); }
    // Two bytes, the low 7 bits first; read unmasked.
    template <class T, class TDecode> void LowSevenFirst(const T& value, TDecode)
    {
        const unsigned number = FieldValues::NumberOf(value);
        fStream.PutUByte(static_cast<unsigned char>(number & 0x7F));
        fStream.PutUByte(static_cast<unsigned char>(number >> 7));
    }
    // At most `max` characters, a zero byte after a shorter text.
    void String(const std::string& value, unsigned short max) { fStream.PutString(value, max); }
    // `count` bytes of the vector (reading makes a vector of `count` bytes).
    void Bytes(const std::vector<unsigned char>& value, std::size_t count)
    {
        const std::size_t n = std::min(count, value.size());
        for (std::size_t i = 0; i < n; ++i)
            fStream.PutUByte(value[i]);
    }
    // `bits` zero bits; reading skips them.
    void Pad(unsigned char bits) { fStream.ZeroPad(bits); }
    // Reading checks that the next `bits` bits lie in the message.
    void Verify(unsigned char) {}
    // A field that is not on the wire; reading resets it to T{}.
    template <class T> void Absent(const T&) {}

    // The context as a byte; reading clamps it (see MessageFields).
    void Context(NSFile_V7::EContext value) { MessageFields::PutContext(fStream, value); }
    // The context in 2 bits; reading clamps it.
    void ContextBits(NSFile_V7::EContext value)
    {
        fStream.PutUBits(2, static_cast<unsigned char>(value));
    }
    // The device assign type in 2 bits; reading clamps it to the LED type
    // and counts the clamp in CLimit::gLimitCnt.
    void AssignType(NSFile_V11::EDeviceAssignType value)
    {
        fStream.PutUBits(2, static_cast<unsigned char>(value));
    }
    // The magnitude byte, then a sign byte (1 negative).
    void MagnitudeAndSign(std::int8_t value)
    {
        const int amount = value;
        fStream.PutUByte(static_cast<unsigned char>(amount < 0 ? -amount : amount));
        fStream.PutUByte(amount < 0 ? 1 : 0);
    }
    // A zero bit and the low 7 bits.
    void SevenBits(unsigned char value) { MessageFields::PutSevenBits(fStream, value); }
    // A byte as it stands; reading drops its top bit.
    void ByteReadAsSevenBits(unsigned char value) { fStream.PutUByte(value); }
    // A flag sent as a zero byte; reading takes any non-zero byte as set.
    void FlagSentAsZero(bool) { fStream.PutUByte(0); }
    // One byte of slot flags; slots at or beyond `slots` go out as 0.
    void SlotFlags(const CSlotSelectionInfo& value, std::size_t slots)
    {
        MessageFields::PutSlotFlags(fStream, value, slots);
    }
    // A none bit, then the slot in 2 bits (zero bits for none).
    template <class TSlotOrNone> void SlotOrNoneBits(const TSlotOrNone& value)
    {
        const bool none = value.fValue == TSlotOrNone::kNone;
        fStream.PutBit(none);
        fStream.PutUBits(2, none ? 0 : value.fValue);
    }
    // The module id byte, then the connector number plus 0x40 for an output.
    void Connector(const NSFile_V7::CConnector& value)
    {
        fStream.PutUByte(value.fModuleId);
        fStream.PutUByte(
            static_cast<unsigned char>(value.fConnector + (value.fIsOutput ? kOutputFlag : 0)));
    }

    // The flash kinds, one byte each (see FlashFields).
    void FileType(EFlashFileType value) { FlashFields::PutFileType(fStream, value); }
    void Entry(const CFlashEntry& value) { FlashFields::PutEntry(fStream, value); }
    void Origin(EFlashCommandOrigin value) { FlashFields::PutOrigin(fStream, value); }

private:
    static constexpr unsigned char kOutputFlag = 0x40;

    CMIDIOutStream& fStream;
};
