#pragma once

#include "messages/stream/CBitStream.h"
#include "portable/File/CLimit.h"
#include "portable/File/XFileBase.h"
#include "portable/Utility/XMStreamOverflow.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

using TBytes = std::vector<unsigned char>;

// Packs fields of (width, value) most significant bit first, zero-padded to
// a byte: an independent way of spelling out chunk bytes in tests. Widths up
// to 64 bits.
inline TBytes PackBits(std::initializer_list<std::pair<unsigned, std::uint64_t>> fields)
{
    TBytes bytes;
    unsigned bit = 0;
    for (const auto& [width, value] : fields)
    {
        for (unsigned i = width; i-- > 0;)
        {
            if (bit % 8 == 0)
            {
                bytes.push_back(0);
            }
            if ((value >> i) & 1u)
            {
                bytes.back() |= static_cast<unsigned char>(0x80u >> (bit % 8));
            }
            ++bit;
        }
    }
    return bytes;
}

// A chunk: the tag, the length word of the body, the body.
inline TBytes Chunk(unsigned char tag, const TBytes& body)
{
    TBytes bytes{tag, static_cast<unsigned char>(body.size() >> 8),
                 static_cast<unsigned char>(body.size())};
    bytes.reserve(bytes.size() + body.size());
    bytes.insert(bytes.end(), body.begin(), body.end());
    return bytes;
}

inline TBytes Concat(TBytes a, const TBytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The bytes a record writes into a fresh stream.
template <class TRecord> TBytes WriteRecord(const TRecord& record)
{
    TBytes buffer(70000, 0xEE);
    CBitStream stream(static_cast<std::uint32_t>(buffer.size()), buffer.data());
    record.WriteStream(stream);
    buffer.resize(stream.GetUsedBytes());
    return buffer;
}

// A stream reading exactly the given bytes (which must outlive it).
class CReadStream
{
public:
    explicit CReadStream(TBytes bytes)
        : fBytes(std::move(bytes)),
          fStream(static_cast<std::uint32_t>(fBytes.size()), fBytes.data())
    {
    }
    CBitStream& operator*() { return fStream; }
    CBitStream* operator->() { return &fStream; }

private:
    TBytes fBytes;
    CBitStream fStream;
};

// Reads the bytes into the record and checks they were consumed exactly.
template <class TRecord> void ReadRecord(TRecord& record, const TBytes& bytes)
{
    CReadStream stream(bytes);
    record.ReadStream(*stream);
    EXPECT_EQ(stream->GetPos(), bytes.size() * 8u);
}

// Counts the clamps made while the fixture's test runs.
class ChunkTest : public ::testing::Test
{
protected:
    std::uint32_t Clamps() const { return CLimit::gLimitCnt - fStartCount; }

private:
    std::uint32_t fStartCount = CLimit::gLimitCnt;
};

// Reading the bytes throws "File corrupt." (kind 2) after consuming
// `consumedBytes` bytes.
template <class TRecord>
void ExpectCorrupt(TRecord& record, const TBytes& bytes, std::uint64_t consumedBytes)
{
    CReadStream stream(bytes);
    try
    {
        record.ReadStream(*stream);
        ADD_FAILURE() << "no exception";
    }
    catch (const XFileBase& e)
    {
        EXPECT_EQ(e.fKind, XFileBase::kCorrupt);
        EXPECT_EQ(e.fMessage, "File corrupt.");
        if (consumedBytes != ~std::uint64_t(0))
        {
            EXPECT_EQ(stream->GetPos(), consumedBytes * 8);
        }
    }
}

inline constexpr std::uint64_t kAnyPosition = ~std::uint64_t(0);
