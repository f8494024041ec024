// Reassembly of system-exclusive messages from the fragments a MIDI input
// delivers: the messages that reach the receive queue, whole and in order.

#include "messages/stream/CRC.h"
#include "portable/Port/CMessageInput.h"
#include "portable/Port/CSysexFragmentCollector.h"
#include "tests/portable/Port/midi/SysexTestBytes.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

using namespace NSSysexTest;

namespace
{
// A queued message as the port's idle takes it out.
struct SQueued
{
    std::uint8_t fSlot;
    std::uint8_t fSession;
    TBytes fData;
    bool operator==(const SQueued&) const = default;
};

// Googletest finds this overload by argument type and uses it in failure output. Only the data's
// size is shown, so two messages that differ just in their bytes print alike.
void PrintTo(const SQueued& m, std::ostream* os)
{
    *os << "slot " << int(m.fSlot) << " session " << int(m.fSession) << " data " << m.fData.size()
        << " bytes";
}

using TFragments = std::vector<TBytes>;

TBytes Join(std::initializer_list<TBytes> parts)
{
    TBytes joined;
    for (const TBytes& part : parts)
        joined.insert(joined.end(), part.begin(), part.end());
    return joined;
}

// Feeds every fragment to one fresh collector before taking anything out, so the result shows what
// the whole sequence left in the queue and in which order.
std::vector<SQueued> Collect(const TFragments& fragments)
{
    CMessageInput queue;
    CSysexFragmentCollector collector(queue);
    for (const TBytes& fragment : fragments)
        collector.InterruptAddMessageFragment(fragment);
    std::vector<SQueued> queued;
    // A null pointer ends the draining. Each message is destroyed at the end of its pass, so its
    // data is copied, and a message without data becomes an empty byte string.
    while (const std::unique_ptr<CInputMessage> message = queue.PopNextCompleteMessage())
    {
        const std::uint8_t* data = message->GetData();
        queued.push_back({message->GetSlot().fValue, message->GetSessionNumber(),
                          data != nullptr ? TBytes(data, data + message->GetSize()) : TBytes{}});
    }
    return queued;
}
} // namespace

TEST(SysexFragmentTest, FragmentSplitsGiveTheQueuedMessages)
{
    CRC_Init();
    const TBytes a = Ended({0xF0, kId, 0x41, 0x06, 0x01, 0x05});
    // The checksum covers the bytes from 0xF0 through 0x08. Its low 14 bits follow as two
    // seven-bit bytes, then 0xF7, which makes ten bytes in all.
    const TBytes b = WithCheckSum({0xF0, kId, 0x52, 0x06, 0x02, 0x07, 0x08});
    const TBytes foreign = Ended({0xF0, 0x41, 0x41, 0x06, 0x01, 0x05});
    // Framing, header and checksum are not data: the seven bytes of a leave one data byte, the ten
    // of b leave two.
    const SQueued qa{1, 1, {0x05}};
    const SQueued qb{2, 2, {0x07, 0x08}};
    // The longest message the collector holds, 0xF0 and 0xF7 included, and
    // one byte more.
    const std::size_t longest = CSysexFragmentCollector::kCollectBufferSize;
    // Five head bytes, longest - 6 data bytes and the end byte add up to exactly longest; one more
    // data byte makes tooLong.
    const TBytes fits = Ended(Join({{0xF0, kId, 0x43, 0x06, 0x03}, TBytes(longest - 6, 0x11)}));
    const TBytes tooLong = Ended(Join({{0xF0, kId, 0x43, 0x06, 0x03}, TBytes(longest - 5, 0x11)}));
    ASSERT_EQ(fits.size(), longest);

    struct SCase
    {
        std::string name;
        TFragments fragments;
        std::vector<SQueued> queued;
    };
    // The second entry has no fragments yet. They are filled in below through index 1, so it must
    // keep its place in the list.
    std::vector<SCase> cases = {
        {"a message whole", {a}, {qa}},
        {"a message byte by byte", {}, {qa}},
        {"two messages in one fragment", {Join({a, b})}, {qa, qb}},
        {"two messages across three fragments",
         {TBytes(a.begin(), a.begin() + 3), Join({TBytes(a.begin() + 3, a.end()), {0xF0, kId}}),
          TBytes(b.begin() + 2, b.end())},
         {qa, qb}},
        {"noise before the start", {Join({{0x01, 0x7F, 0x05}, a})}, {qa}},
        {"an end without a start", {{0x05, 0xF7}, a, {0xF7}}, {qa}},
        {"a start inside an unfinished message begins a new one",
         {Join({{0xF0, kId, 0x41, 0x06}, b})},
         {qb}},
        {"a foreign message between two", {Join({a, foreign, b})}, {qa, qb}},
        {"an empty fragment", {{}, a, {}}, {qa}},
        {"the longest message", {fits}, {{3, 3, TBytes(longest - 6, 0x11)}}},
        {"an over-long message is dropped whole, the next one is taken",
         {TBytes(tooLong.begin(), tooLong.begin() + 1000),
          Join({TBytes(tooLong.begin() + 1000, tooLong.end()), b})},
         {qb}},
    };
    for (const std::uint8_t byte : a)
        cases[1].fragments.push_back({byte});
    // With ten bytes in b the cuts run from 1 to 9, so neither half is empty. The cut at 8 falls
    // between the two checksum bytes.
    for (std::size_t at = 1; at < b.size(); ++at)
        cases.push_back({"split at byte " + std::to_string(at),
                         {TBytes(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(at)),
                          TBytes(b.begin() + static_cast<std::ptrdiff_t>(at), b.end())},
                         {qb}});
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Collect(c.fragments), c.queued);
    }
}

TEST(SysexFragmentTest, CollectingStateFollowsStartAndEnd)
{
    CRC_Init();
    CMessageInput queue;
    CSysexFragmentCollector collector(queue);
    // The steps share one collector, so each starts from the state the previous one left and their
    // order matters. In the last step the 0xF0 already held plus a full buffer's worth of bytes is
    // one too many, and collecting stops without an end byte.
    const struct
    {
        TBytes fragment;
        bool collecting;
    } steps[] = {
        {{0x01, 0x02}, false},
        {{0xF0, kId}, true},
        {{0x01, 0x06, 0x01}, true},
        {{0xF7, 0x03}, false},
        {{0xF0}, true},
        {TBytes(CSysexFragmentCollector::kCollectBufferSize, 0x11), false},
    };
    for (const auto& step : steps)
    {
        collector.InterruptAddMessageFragment(step.fragment);
        EXPECT_EQ(collector.IsCollecting(), step.collecting);
    }
    // Neither the short message ended by 0xF7 nor the one that outgrew the buffer may reach the
    // queue.
    EXPECT_FALSE(queue.IsMessageAvailable());
}
