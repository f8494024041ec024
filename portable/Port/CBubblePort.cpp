/*
 * Writes bubbles of molecules into messages for a synth port and parses received data back into
 * molecules. The send methods write into the shared scratch buffer, queue the result in one of
 * three lists and end in SendMessages, which decides what may go. HandleRequestedData matches an
 * answer to the request state that SendMessages left, parses it and calls SendMessages again, so
 * that an answer draws the next queued message out. Answers and messages the instrument sends on
 * its own share one parser but fill separate result bubbles.
 */
#include "portable/Port/CBubblePort.h"

#include "Vostrane/Core/app/CApplication.h"
#include "messages/CMoleculeFactory.h"
#include "messages/stream/CMIDIInStream.h"
#include "messages/stream/CMIDIOutStream.h"
#include "portable/Port/CInputMessage.h"
#include "portable/Port/COutputMessage.h"
#include "portable/Port/CSynthPort.h"
#include "portable/Port/CSynthPortUSB.h"
#include "portable/Port/TOutputMessageHeader.h"
#include "portable/Utility/XMHostMidi.h"
#include "portable/Utility/XMMalformedMolecule.h"
#include "portable/Utility/XMUnregisteredMolecule.h"

#include <algorithm>
#include <array>
#include <vector>

// The limits are written out in the header, which only forward-declares the port; a larger value
// here than in the USB port would let a bubble pass that a frame cannot carry.
static_assert(CBubblePort::kMaxMessageDataLength == CSynthPortUSB::kMaxOutgoingData);
static_assert(CBubblePort::kCommandStreamLength == CSynthPortUSB::kCommandStreamLength);

std::uint32_t CBubblePort::gMalformedCnt = 0;

namespace
{
// Where outgoing molecules are written before they are copied into their
// message; one for every bubble port, used by the main thread alone.
std::array<unsigned char, 65536> gScratch{};

// A bubble is never spread over several messages here, so each message both begins and ends one.
constexpr std::uint8_t kBothFlags =
    TOutputMessageHeader::kBubbleBeginFlag | TOutputMessageHeader::kBubbleEndFlag;

// The user lock shows in the windows' menus, tool bars and clicks, which read
// it at every pass, never in a module's panel: a panel whose own record says
// that nothing it shows changed keeps its face.
void Invalidate()
{
    // Without an application there is nothing to redraw, and the lock still changes.
    if (NSVostrane::CApplication* application = NSVostrane::CApplication::Get())
        application->TrackedInvalidate();
}
} // namespace

CBubblePort::CBubblePort(CSynthPort& port) : fPort(port) {}

CBubblePort::~CBubblePort()
{
    ClearResultBubble(fRequestResult);
    ClearResultBubble(fSynthInitiatedResult);
    ClearMessages(fCleanerMessages);
    ClearMessages(fUserMessages);
    ClearMessages(fRealTimeMessages);
}

// ---- Sending

void CBubblePort::SendUserBubble(const CBubble& bubble)
{
    // The old result goes before the bubble is written, so it is lost even when the bubble
    // overflows. SendCleanerBubble queues first and keeps the result in that case.
    ClearResultBubble(fRequestResult);
    GenerateMessages(bubble, fUserMessages);
    SendMessages();
    // Set even when the message still waits in its list, for instance behind a cleaner message.
    // HandleRequestedData clears the lock once the user list has run empty.
    LockUser();
}

void CBubblePort::SendCleanerBubble(const CBubble& bubble)
{
    GenerateMessages(bubble, fCleanerMessages);
    ClearResultBubble(fRequestResult);
    SendMessages();
}

void CBubblePort::SendRealTimeBubble(const CBubble& bubble)
{
    GenerateRealtimeMessages(bubble, fRealTimeMessages);
    SendMessages();
}

void CBubblePort::SendPendingMessages()
{
    SendMessages();
}

bool CBubblePort::ReSendMessages()
{
    // The saved message outlives its answer, so the pointer alone does not show that a cleaner
    // message is still outstanding; the state check keeps an answered one from going out again.
    if (!fSavedMessage || fRequestState != ERequestState::kCleaner)
        return false;
    fPort.SendMessage(*fSavedMessage);
    return true;
}

// At most one user or cleaner message goes per call. The others stay queued until an answer or a
// later send brings control back here.
void CBubblePort::SendMessages()
{
    // Runs ahead of the IsWaiting test, so real-time messages go out even while an answer is
    // awaited, and they leave fRequestState alone.
    while (!fRealTimeMessages.empty())
    {
        fPort.SendRealTimeMessage(*fRealTimeMessages.front());
        DeleteFrontMessage(fRealTimeMessages);
    }
    if (fPort.IsWaiting())
        return;
    if (!fCleanerMessages.empty())
    {
        fPort.SendMessage(*fCleanerMessages.front());
        // Moved only after the send has returned: if it throws, the list, the saved message and
        // the request state are still as they were.
        RemoveAndSaveFrontMessage(fCleanerMessages);
        fRequestState = ERequestState::kCleaner;
        return;
    }
    if (!fUserMessages.empty())
    {
        fPort.SendMessage(*fUserMessages.front());
        // The saved cleaner message no longer matches what is outstanding. User messages are not
        // saved, so ReSendMessages has nothing to repeat for them.
        DeleteSavedMessage();
        DeleteFrontMessage(fUserMessages);
        fRequestState = ERequestState::kUser;
    }
}

void CBubblePort::GenerateMessages(const CBubble& bubble, TMessageList& list)
{
    TOutputMessageHeader header;
    header.fSlot = bubble.fSlot.fValue;
    header.fSession = bubble.fSessionVoid ? TOutputMessageHeader::kVoidSessionBit : bubble.fSession;
    header.fFlags = kBothFlags;
    header.fKind = TOutputMessageHeader::kKindOrdinary;
    // Offset of the next molecule in the scratch buffer. After molecules of 10 and 6 bytes it is
    // 16; the second one was written at offset 10 with 65518 bytes of room left.
    std::uint32_t used = 0;
    std::uint16_t written = 0;
    for (const std::unique_ptr<CMolecule>& molecule : bubble.fMolecules)
    {
        if (molecule->EditorOnly())
            continue;
        // The stream ends where the message must end: a molecule that does
        // not fit throws before anything is queued.
        CMIDIOutStream stream(kMaxMessageDataLength - used, gScratch.data() + used);
        molecule->WriteStream(stream);
        // The first molecule written decides the kind for the whole message; editor-only ones are
        // skipped before this and do not count. A request further back leaves the kind ordinary.
        if (written == 0 && stream.IsRequest())
            header.fKind = TOutputMessageHeader::kKindRequest;
        // One molecule that needs the conversion marks the whole message.
        if (stream.Need8To7Conversion())
            header.f8to7 = 1;
        used += stream.GetUsedBytes();
        ++written;
    }
    // Every molecule's last byte lies in the one message the bubble makes.
    if (bubble.fSessionVoid)
        header.fMoleculeCount = written;
    // The size covers header and data. A bubble with nothing to write still queues a message, of
    // header size alone.
    header.fSize = TOutputMessageHeader::kHeaderSize + used;
    AddMessageToList(header, gScratch.data(), list);
}

void CBubblePort::GenerateRealtimeMessages(const CBubble& bubble, TMessageList& list)
{
    // Messages gather in a local list first, so that an overflow in a later molecule discards the
    // earlier ones too. The splice at the end moves them over in order without copying.
    TMessageList messages;
    for (const std::unique_ptr<CMolecule>& molecule : bubble.fMolecules)
    {
        // Every molecule starts at the front of the scratch buffer with the full length, since the
        // one before it has already been copied into its own message.
        CMIDIOutStream stream(kMaxMessageDataLength, gScratch.data());
        molecule->WriteStream(stream);
        TOutputMessageHeader header;
        header.fSlot = bubble.fSlot.fValue;
        header.fSession = bubble.fSession;
        header.fFlags = kBothFlags;
        header.fKind = TOutputMessageHeader::kKindRealtime;
        header.fSize = TOutputMessageHeader::kHeaderSize + stream.GetUsedBytes();
        AddMessageToList(header, gScratch.data(), messages);
    }
    list.splice(list.end(), messages);
}

// ---- Receiving

bool CBubblePort::HandleRequestedData(const CInputMessage& message)
{
    // Taken and reset before parsing, so that a parser exception leaves nothing marked as
    // outstanding. SendMessages below is then skipped, and the queues move on with the next call
    // that sends.
    const ERequestState state = fRequestState;
    fRequestState = ERequestState::kNone;
    bool complete = false;
    switch (state)
    {
    case ERequestState::kUser:
        AddToResultBubble(message, fRequestResult);
        // A message leaves its list when it is sent, so an empty list means this was the last
        // answer. With three user messages queued, the first two answers give false and the third
        // gives true, with all three gathered in the result.
        complete = fUserMessages.empty();
        if (complete)
            UnLockUser();
        break;
    case ERequestState::kCleaner:
        AddToResultBubble(message, fRequestResult);
        complete = fCleanerMessages.empty();
        break;
    case ERequestState::kNone:
        break;
    }
    // Must follow the tests for completeness, because sending shortens the lists: with one user
    // message left, a test made after this call would find the list empty and report completion
    // one answer early.
    SendMessages();
    return complete;
}

void CBubblePort::ClearRequestResultBubble()
{
    ClearResultBubble(fRequestResult);
}

CBubble& CBubblePort::BuildBubbleFromSynthInitiatedData(const CInputMessage& message)
{
    ClearResultBubble(fSynthInitiatedResult);
    AddToResultBubble(message, fSynthInitiatedResult);
    return fSynthInitiatedResult;
}

void CBubblePort::ClearSynthInitiatedResultBubble()
{
    ClearResultBubble(fSynthInitiatedResult);
}

void CBubblePort::AddToResultBubble(const CInputMessage& message, CBubble& bubble)
{
    // Slot and session are taken before the size check, so a message without data still sets them.
    bubble.fSlot = message.GetSlot();
    if (message.IsVoidSession())
        bubble.fSessionVoid = true;
    else
        bubble.SetSessionNumber(message.GetSessionNumber());
    if (message.GetData() == nullptr || message.GetSize() <= 0)
        return;
    // The streams read through a buffer of their own.
    std::vector<unsigned char> data(message.GetData(), message.GetData() + message.GetSize());
    std::size_t at = 0;
    // At the top of each pass, at stands on the command byte of the next molecule. If the first
    // molecule reads 5 of 12 bytes, the second pass starts at 5 with 7 remaining.
    while (at < data.size())
    {
        const unsigned char command = data[at];
        if (command == CSynthPort::kMesException)
        {
            // The code follows; an exception byte that ends the data has
            // none, and nothing past the message is read.
            throw XMHostMidi(at + 1 < data.size() ? data[at + 1] : 0);
        }
        // An acknowledge byte in command position ends the walk: what follows is not read, and
        // molecules already appended stay.
        if (command == CSynthPort::kMesAck)
            return;
        // A factory that has not been set up ends in the same exception as a command it does not
        // know.
        const CMoleculeFactory* factory = CMoleculeFactory::gFactory.get();
        std::unique_ptr<CMolecule> molecule =
            factory != nullptr ? factory->CreateMoleculeFromID(command) : nullptr;
        if (!molecule)
            throw XMUnregisteredMolecule();
        const std::size_t remaining = std::min<std::size_t>(data.size() - at, kCommandStreamLength);
        // The stream starts at the command byte itself, not after it, so ReadStream reads that
        // byte again.
        CMIDIInStream stream(static_cast<std::uint32_t>(remaining), data.data() + at);
        bool malformed = false;
        try
        {
            molecule->ReadStream(stream);
        }
        catch (const XMMalformedMolecule&)
        {
            // Read whole, so the walk goes on after it; applying it would
            // put its value where it does not belong.
            malformed = true;
        }
        // A molecule reads at least its command byte; the walk always moves
        // on.
        at += std::clamp<std::size_t>(stream.GetUsedBytes(), 1, remaining);
        if (malformed)
        {
            ++gMalformedCnt;
            continue;
        }
        // Tested before the append, so the first molecule kept decides, and a malformed one
        // dropped ahead of it does not. Later answers added to the same bubble leave the
        // destination alone.
        if (bubble.fMolecules.empty())
            bubble.fDestination = factory->GetDestination(command);
        bubble.fMolecules.push_back(std::move(molecule));
    }
}

// ---- The user lock

void CBubblePort::LockUser()
{
    fUserLock = true;
    Invalidate();
}

void CBubblePort::UnLockUser()
{
    fUserLock = false;
    Invalidate();
}

// ---- Lists

void CBubblePort::AddMessageToList(const TOutputMessageHeader& header, const unsigned char* data,
                                   TMessageList& list)
{
    list.push_back(std::make_unique<COutputMessage>(header, data));
}

void CBubblePort::DeleteFrontMessage(TMessageList& list)
{
    if (!list.empty())
        list.pop_front();
}

void CBubblePort::RemoveAndSaveFrontMessage(TMessageList& list)
{
    if (list.empty())
        return;
    fSavedMessage = std::move(list.front());
    list.pop_front();
}

void CBubblePort::DeleteSavedMessage()
{
    fSavedMessage.reset();
}

void CBubblePort::ClearMessages(TMessageList& list)
{
    list.clear();
    DeleteSavedMessage();
}

void CBubblePort::ClearResultBubble(CBubble& bubble)
{
    // First to last, as the bubble itself deletes them.
    while (!bubble.fMolecules.empty())
        bubble.fMolecules.pop_front();
    bubble.fDestination = CMoleculeBuilder::kNone;
}
