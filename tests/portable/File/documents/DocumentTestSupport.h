#pragma once

#include "portable/File/CFileByteStream.h"
#include "portable/File/CPatchFile.h"

#include <cstdint>
#include <memory>
#include <vector>

using TBytes = std::vector<unsigned char>;

// The bytes written into a fresh stream by write(stream).
template <class TWrite> TBytes BytesOf(TWrite write)
{
    auto stream = std::make_unique<CFileByteStream>();
    write(*stream);
    const std::uint32_t used = stream->GetUsedBytes();
    stream->ResetIndex();
    TBytes bytes;
    for (std::uint32_t i = 0; i < used; ++i)
    {
        bytes.push_back(stream->GetUByte());
    }
    return bytes;
}

// The bytes a data object writes (file header, body, CRC word).
template <class TData> TBytes WrittenBytes(const TData& data)
{
    return BytesOf([&](CFileByteStream& stream) { data.Write(stream); });
}

// A stream holding the bytes, positioned at the start, ending after them.
inline std::unique_ptr<CFileByteStream> StreamOf(const TBytes& bytes)
{
    auto stream = std::make_unique<CFileByteStream>();
    for (const unsigned char b : bytes)
    {
        stream->PutUByte(b);
    }
    stream->SetWritePosAsSize();
    stream->ResetIndex();
    return stream;
}

// Reads the bytes into a fresh object of the class.
template <class TData> std::unique_ptr<TData> ReadAs(const TBytes& bytes)
{
    auto data = std::make_unique<TData>();
    auto stream = StreamOf(bytes);
    data->Read(*stream);
    return data;
}

// A patch with something in every record: a module of type 7 (id 1) in
// each area, values in settings 0 and 1, a morph, a knob, a controller, a
// cable, custom data (at the second place: FX area in versions 11 and 12,
// voice area from 13 on), names and a text.
void FillPatch(CPatchFile_11& patch);
void FillPatch(CPatchFile_13& patch);
