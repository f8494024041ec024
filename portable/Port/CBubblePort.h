#pragma once

#include "messages/CBubble.h"

#include <cstdint>
#include <list>
#include <memory>

class CInputMessage;
class COutputMessage;
class CSynthPort;
struct TOutputMessageHeader;

// The message side of one synth object, which owns it. Outgoing, it writes
// bubbles of molecules into messages and queues them in three lists:
// real-time messages go out at once; user messages (the editor's edits and
// requests) and cleaner messages (the synth object's own requests that bring
// the editor's copy up to date) follow a stop-and-wait protocol with one
// message outstanding per port, cleaner messages before user messages.
// Incoming, it parses the data of a received message into a bubble of
// molecules through the molecule factory: the answers to the outstanding
// messages, or a message the instrument sent on its own.
//
// A message holds at most kMaxMessageDataLength data bytes, what one USB
// frame carries: a bubble whose molecules do not fit raises
// XMStreamOverflow while it is written, and nothing of it is queued.
//
// Main thread only: the scratch buffer in which molecules are written is
// shared by every bubble port.
class CBubblePort
{
public:
    // The received molecules dropped because they held a value their fields
    // cannot take (XMMalformedMolecule); only counted, never reset or read
    // back in the program (tests do).
    static std::uint32_t gMalformedCnt;

    // The size of the streams through which molecules are read.
    static constexpr std::uint32_t kCommandStreamLength = 65535;
    // The largest molecule data of one outgoing message: a frame adds 7
    // bytes and its length field holds 16 bits.
    static constexpr std::uint32_t kMaxMessageDataLength = 65528;

    // Empty bubbles and lists, no saved message, nothing outstanding,
    // unlocked. The port must outlive the bubble port.
    explicit CBubblePort(CSynthPort& port);
    CBubblePort(const CBubblePort&) = delete;
    CBubblePort& operator=(const CBubblePort&) = delete;
    // Deletes the molecules of both result bubbles and every queued and the
    // saved message.
    ~CBubblePort();

    // Empties the request result, queues the bubble's message as a user
    // message, sends what may go (SendPendingMessages) and locks the user
    // interface until the answer to the last queued user message has come.
    // XMStreamOverflow when the bubble does not fit a message: nothing is
    // queued, sent or locked. Send errors pass on: the message stays queued,
    // and the lock is not set.
    void SendUserBubble(const CBubble& bubble);
    // Queues the bubble's message as a cleaner message, empties the request
    // result and sends what may go. Failures as for SendUserBubble (without
    // the lock).
    void SendCleanerBubble(const CBubble& bubble);
    // Queues one real-time message per molecule, editor-only ones included,
    // and sends what may go: the real-time messages at once. XMStreamOverflow
    // when one molecule does not fit a message: none of the bubble is queued.
    void SendRealTimeBubble(const CBubble& bubble);
    // Sends every queued real-time message; then, unless the port awaits an
    // answer, the front cleaner message (kept for a resend) or else the
    // front user message. Send errors pass on; the message being sent stays
    // at the front of its list.
    void SendPendingMessages();
    // Sends the saved cleaner message again when a cleaner message is
    // outstanding: whether it went. Send errors pass on.
    bool ReSendMessages();

    // Takes the answer to the outstanding message into the request result;
    // true when the answers to every queued message of its list have come and
    // the result can be routed (the last user answer also unlocks). An answer
    // that nobody awaits is not parsed and gives false. Either way the next
    // queued message may go then. The parser's failures (XMHostMidi for the
    // instrument's exception message, XMUnregisteredMolecule, stream errors)
    // and send errors pass on.
    bool HandleRequestedData(const CInputMessage& message);
    CBubble& GetRequestDataResult() { return fRequestResult; }
    void ClearRequestResultBubble();

    // The molecules of one message the instrument sent on its own, in a
    // bubble emptied first; it stays the port's. Fails as the parser of
    // HandleRequestedData.
    CBubble& BuildBubbleFromSynthInitiatedData(const CInputMessage& message);
    void ClearSynthInitiatedResultBubble();

    // The user lock: set or cleared, and the application redraws every
    // window.
    void LockUser();
    void UnLockUser();
    bool IsLocked() const { return fUserLock; }

private:
    using TMessageList = std::list<std::unique_ptr<COutputMessage>>;

    enum class ERequestState : std::uint32_t
    {
        kNone = 0,    // nothing outstanding
        kUser = 1,    // a user message is outstanding
        kCleaner = 2, // a cleaner message is outstanding
    };

    // The stop-and-wait sender behind SendPendingMessages.
    void SendMessages();

    static void AddMessageToList(const TOutputMessageHeader& header, const unsigned char* data,
                                 TMessageList& list);
    static void DeleteFrontMessage(TMessageList& list);
    // The front message becomes the saved message; the one saved before goes.
    void RemoveAndSaveFrontMessage(TMessageList& list);
    void DeleteSavedMessage();
    // Deletes every message of the list and the saved message.
    void ClearMessages(TMessageList& list);
    static void ClearResultBubble(CBubble& bubble);

    // The bubble as one message appended to the list (the molecules that are
    // not editor-only, in order), or nothing when it throws.
    static void GenerateMessages(const CBubble& bubble, TMessageList& list);
    // One real-time message per molecule appended to the list, or nothing
    // when it throws.
    static void GenerateRealtimeMessages(const CBubble& bubble, TMessageList& list);
    // The parse loop: the message's molecules appended to the bubble, whose
    // slot and session become the message's; the first molecule of an empty
    // bubble sets its destination. A malformed molecule is dropped and
    // counted in gMalformedCnt, and the walk goes on. On a failure the
    // molecules appended so far stay.
    static void AddToResultBubble(const CInputMessage& message, CBubble& bubble);

    CSynthPort& fPort;
    CBubble fRequestResult;
    CBubble fSynthInitiatedResult;
    TMessageList fUserMessages;
    TMessageList fCleanerMessages;
    TMessageList fRealTimeMessages;
    // The cleaner message last sent, for a resend; none once a user message
    // has been sent.
    std::unique_ptr<COutputMessage> fSavedMessage;
    ERequestState fRequestState = ERequestState::kNone;
    bool fUserLock = false;
};
