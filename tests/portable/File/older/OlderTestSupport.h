#pragma once

#include "Vostrane/Core/files/CFileSpec.h"
#include "messages/stream/CBitStream.h"
#include "portable/File/CFileByteStream.h"
#include "portable/File/CFileData.h"
#include "platform/files/SFileSpec.h"
#include "portable/File/CLimit.h"
#include "portable/File/XFileBase.h"
#include "tests/portable/File/older/OlderFixtures.h"
#include "tests/support/CTempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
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

// A byte stream holding exactly the bytes, read from their start.
inline std::unique_ptr<CFileByteStream> StreamOf(const OlderFixtures::TBytes& bytes)
{
    auto stream = std::make_unique<CFileByteStream>();
    for (const unsigned char b : bytes)
        stream->PutUByte(b);
    stream->SetWritePosAsSize();
    stream->ResetIndex();
    return stream;
}

// The bytes the call writes into a fresh byte stream.
template <class TWrite> OlderFixtures::TBytes StreamBytes(TWrite write)
{
    auto stream = std::make_unique<CFileByteStream>();
    write(*stream);
    const std::uint32_t used = stream->GetUsedBytes();
    stream->ResetIndex();
    OlderFixtures::TBytes bytes;
    for (std::uint32_t i = 0; i < used; ++i)
        bytes.push_back(stream->GetUByte());
    return bytes;
}

// The body a document's data writes.
inline OlderFixtures::TBytes BodyOf(const CFileData& data)
{
    return StreamBytes([&](CFileByteStream& stream) { data.Write(stream); });
}

// The document's data read from exactly the bytes of a body.
template <class TData> std::unique_ptr<TData> ReadBody(const OlderFixtures::TBytes& bytes)
{
    auto data = std::make_unique<TData>();
    auto stream = StreamOf(bytes);
    data->Read(*stream);
    EXPECT_TRUE(stream->IsAtEnd());
    return data;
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

// Runs the call and expects an XFileBase of the kind and text.
template <class TCall>
void ExpectFileError(TCall call, XFileBase::EFileExeption kind, const std::string& text)
{
    try
    {
        call();
        ADD_FAILURE() << "no exception, expected " << text;
    }
    catch (const XFileBase& error)
    {
        EXPECT_EQ(error.fKind, kind);
        EXPECT_EQ(error.fMessage, text);
    }
}

// Documents written into a fresh temporary folder, named by file specs.
class CFixtureFolder
{
public:
    NSVostrane::CFileSpec Spec(const std::string& name) const
    {
        const NSPlatform::SFileSpec spec = NSPlatform::FileSpecFromPath(fFolder.File(name));
        return NSVostrane::CFileSpec(&spec);
    }
    NSVostrane::CFileSpec Write(const std::string& name, const OlderFixtures::TBytes& bytes) const
    {
        CTempFolder::Write(fFolder.File(name), std::string(bytes.begin(), bytes.end()));
        return Spec(name);
    }
    std::string Read(const std::string& name) const
    {
        return CTempFolder::Read(fFolder.File(name));
    }

private:
    CTempFolder fFolder;
};
