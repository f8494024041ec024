#pragma once

#include "messages/CMolecule.h"
#include "messages/FieldValues.h"
#include "messages/MessageFields.h"
#include "messages/NSFile_V11/EDeviceAssignType.h"
#include "messages/NSFile_V7/CConnector.h"
#include "messages/NSFile_V7/EContext.h"
#include "messages/flash/FlashFields.h"
#include "messages/stream/CMIDIInStream.h"
#include "portable/File/CLimit.h"
#include "portable/Port/CSlotSelectionInfo.h"
#include "portable/Utility/XMMalformedMolecule.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Reads a molecule's fields from an input stream in the order of the
// molecule's one field list, `Fields(self, visitor)`, which CFieldWriter
// walks to write the same message; the kinds and their wire forms are told
// there. Each field is stored as soon as it is read: a message cut short
// throws XMStreamOverflow and leaves the fields before the cut read. A field
// whose value the molecule cannot take (a context that names no area) is
// read past and left as it was; Finish, called once the list is walked,
// then refuses the whole molecule.
class CFieldReader
{
public:
    static constexpr bool kReading = true;

    explicit CFieldReader(CMIDIInStream& stream) : fStream(stream) {}

    // XMMalformedMolecule when a field read was refused; the stream stands
    // after the molecule all the same.
    void Finish() const
    {
        if (fMalformed)
            throw XMMalformedMolecule();
    }

    // Moves past the command byte, which chose the class already. The kind
    // and byte usage only matter to writing; a class that is only received
    // names none.
    void Start(unsigned char command, CMolecule::EMessageType, CMolecule::EMSBUsage)
    {
        Start(command);
    }
    void Start(unsigned char command) { fStream.CheckId(command); }
    void StartOrContinue(unsigned char command, CMolecule::EMessageType, CMolecule::EMSBUsage)
    {
        Start(command);
    }

    template <class T> void Byte(T& value)
    {
        value = FieldValues::FromNumber<T>(fStream.GetUByte());
    }
    // The decoding function makes the field from the byte read.
    template <class T, class TDecode> void Byte(T& value, TDecode decode)
    {
        value = decode(fStream.GetUByte());
    }
    template <class T> void Bits(unsigned char n, T& value)
    {
        value = FieldValues::FromNumber<T>(fStream.GetUBits(n));
    }
    template <class T, class TDecode> void Bits(unsigned char n, T& value, TDecode decode)
    {
        value = decode(fStream.GetUBits(n));
    }
    void Bit(bool& value) { value = fStream.GetBit(); }
    template <class T> void Word(T& value)
    {
        value = FieldValues::FromNumber<T>(fStream.GetUWord());
    }
    template <class T> void Word32(T& value)
    {
        const unsigned high = fStream.GetUWord();
        value = FieldValues::FromNumber<T>((high << 16) | fStream.GetUWord());
    }
    template <class T> void Word14(T& value)
    {
        value = FieldValues::FromNumber<T>(fStream.Get14BitWord());
    }
    template <class T, class TDecode> void LowSevenFirst(T& value, TDecode decode)
    {
        const unsigned low = fStream.GetUByte();
        const unsigned high = fStream.GetUByte();
        value = decode(low | (high << 7));
    }
    void String(std::string& value, unsigned short max) { value = fStream.GetString(max); }
    // The old bytes are freed before the new ones are read.
    void Bytes(std::vector<unsigned char>& value, std::size_t count)
    {
        value = std::vector<unsigned char>();
        std::vector<unsigned char> bytes(count);
        for (unsigned char& byte : bytes)
            byte = fStream.GetUByte();
        value = std::move(bytes);
    }
    void Pad(unsigned char bits) { fStream.SkipBits(bits); }
    void Verify(unsigned char bits) { fStream.VerifyIndex(bits); }
    template <class T> void Absent(T& value) { value = T{}; }

    void Context(NSFile_V7::EContext& value) { Store(value, MessageFields::GetContext(fStream)); }
    void ContextBits(NSFile_V7::EContext& value)
    {
        Store(value, MessageFields::GetContextBits(fStream));
    }
    void AssignType(NSFile_V11::EDeviceAssignType& value)
    {
        value = static_cast<NSFile_V11::EDeviceAssignType>(
            CLimit::Clamp(fStream.GetUBits(2), NSFile_V11::kAssignLED));
    }
    void MagnitudeAndSign(std::int8_t& value)
    {
        const int magnitude = fStream.GetUByte();
        const bool negative = fStream.GetUByte() != 0;
        value = static_cast<std::int8_t>(negative ? -magnitude : magnitude);
    }
    void SevenBits(unsigned char& value) { value = MessageFields::GetSevenBits(fStream); }
    void ByteReadAsSevenBits(unsigned char& value) { value = MessageFields::GetSevenBits(fStream); }
    void FlagSentAsZero(bool& value) { value = fStream.GetByteFlag(); }
    void SlotFlags(CSlotSelectionInfo& value, std::size_t)
    {
        MessageFields::GetSlotFlags(fStream, value);
    }
    // Set none bit with slot bits 0 is none; slot bits other than 0 are that
    // slot, whatever the none bit says.
    template <class TSlotOrNone> void SlotOrNoneBits(TSlotOrNone& value)
    {
        const bool none = fStream.GetBit();
        const unsigned char slot = fStream.GetUBits(2);
        value = TSlotOrNone(none && slot == 0 ? TSlotOrNone::kNone : slot);
    }
    void Connector(NSFile_V7::CConnector& value)
    {
        const unsigned char moduleId = fStream.GetUByte();
        const unsigned char connector = fStream.GetUByte();
        value = NSFile_V7::CConnector(moduleId, connector & ~kOutputFlag,
                                      (connector & kOutputFlag) != 0);
    }

    void FileType(EFlashFileType& value) { value = FlashFields::GetFileType(fStream); }
    void Entry(CFlashEntry& value) { value = FlashFields::GetEntry(fStream); }
    void Origin(EFlashCommandOrigin& value) { value = FlashFields::GetOrigin(fStream); }

private:
    static constexpr unsigned char kOutputFlag = 0x40;

    template <class T> void Store(T& value, const std::optional<T>& read)
    {
        if (read)
            value = *read;
        else
            fMalformed = true;
    }

    CMIDIInStream& fStream;
    bool fMalformed = false;
};
