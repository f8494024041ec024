#pragma once

#include "messages/CBitStream.h"
#include "portable/File/CLimit.h"
#include "portable/File/XFileBase.h"
#include "tests/portable/File/older/OlderFixtures.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

// The bytes a record writes into a fresh stream.
template <class TRecord> OlderFixtures::TBytes Written(const TRecord& record)
{
    OlderFixtures::TBytes buffer(70000, 0xEE);
    CBitStream stream(static_cast<std::uint32_t>(buffer.size()), buffer.data());
    record.WriteStream(stream);
    buffer.resize(stream.GetUsedBytes());
    return buffer;
}

// Reads the record from exactly the bytes and checks that they were all
// consumed (up to the padding of the last byte).
template <class TRecord> void ReadFrom(TRecord& record, OlderFixtures::TBytes bytes)
{
    CBitStream stream(static_cast<std::uint32_t>(bytes.size()), bytes.data());
    record.ReadStream(stream);
    EXPECT_EQ(stream.GetUsedBytes(), bytes.size());
}

// Runs the call and expects XFileBase kind 2 "File corrupt.".
template <class TCall> void ExpectFileCorrupt(TCall call)
{
    try
    {
        call();
        ADD_FAILURE() << "no exception";
    }
    catch (const XFileBase& error)
    {
        EXPECT_EQ(error.fKind, XFileBase::kCorrupt);
        EXPECT_EQ(error.fMessage, "File corrupt.");
    }
}

// Counts the clamps made while the fixture's test runs.
class CClampCount
{
public:
    std::uint32_t Clamps() const { return CLimit::gLimitCnt - fStart; }

private:
    std::uint32_t fStart = CLimit::gLimitCnt;
};
