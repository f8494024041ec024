/*
 * Decodes a directory message into named entries and passes it to the synth. The reader is a small
 * state machine: item codes move a running location, and each name found is stored at the place it
 * has reached.
 */
#include "messages/flash/CMFlashDataDump.h"

#include "messages/flash/FlashFields.h"
#include "messages/stream/CMIDIInStream.h"
#include "portable/File/CLimit.h"
#include "portable/Port/CSynth.h"

namespace
{
// The item codes of a directory message.
constexpr unsigned char kSetLocation = 1;
constexpr unsigned char kSkipLocation = 2;
constexpr unsigned char kSetBankAndLocation = 3;
constexpr unsigned char kEndComplete = 4;
constexpr unsigned char kEnd = 5;
} // namespace

void CMFlashDataDump::ReadStream(CMIDIInStream& stream)
{
    stream.CheckId(kCommand);
    // Only code 4 sets this again, so code 5 leaves the list marked as partial.
    fComplete = false;
    fEntries.clear();
    fRequested = stream.GetUByte() != 0;
    fFileType = FlashFields::GetFileType(stream);
    CFlashEntry running;
    // For example, the items 3 0 5, name A, 2, name B, 4 put A at 0/5 and B at 0/7, and the list
    // is complete.
    for (;;)
    {
        const unsigned char code = stream.GetUByte();
        switch (code)
        {
        case kSetLocation:
            running.fLocation = CFlashEntry::TLocation(stream.GetUByte());
            break;
        case kSkipLocation:
            running.fLocation++;
            break;
        case kSetBankAndLocation:
            running = FlashFields::GetEntry(stream);
            break;
        case kEndComplete:
            fComplete = true;
            return;
        case kEnd:
            return;
        default:
        {
            // The byte begins the entry's name.
            stream.UnreadBits(8);
            // The first character was already taken as the item code, so it is put back before the
            // name is read.
            std::string name = stream.GetString(kMaxNameLength);
            const unsigned char category =
                CLimit::Clamp(stream.GetUByte(), NSFile_V11::kLastCategory);
            fEntries.emplace_back(running, std::move(name),
                                  static_cast<NSFile_V11::ECategory>(category));
            running.fLocation++;
            break;
        }
        }
    }
}

void CMFlashDataDump::UseOnSynth(CSynth& synth) const
{
    synth.HandleFlashDataDump(*this);
}
