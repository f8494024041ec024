#pragma once

#include "platform/controls/ControlTypes.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>

namespace NSPlatform
{

// Reading and writing the simple shapes of control data, for the kinds.
namespace ControlData
{

// A one-byte flag: copies it out when the buffer has room; size 1.
inline EControlStatus GetFlag(bool flag, std::span<std::uint8_t> buffer, std::size_t& size)
{
    size = 1;
    if (!buffer.empty())
        buffer[0] = flag ? 1 : 0;
    return EControlStatus::kOk;
}

// A one-byte flag: exactly one byte; any non-zero byte is true.
inline EControlStatus SetFlag(bool& flag, std::span<const std::uint8_t> data)
{
    if (data.size() != 1)
        return EControlStatus::kDataSizeWrong;
    flag = data[0] != 0;
    return EControlStatus::kOk;
}

// Text: as much as the buffer holds (no terminating zero); size is the
// whole text's length.
inline EControlStatus GetText(const std::string& text, std::span<std::uint8_t> buffer,
                              std::size_t& size)
{
    size = text.size();
    const std::size_t n = std::min(buffer.size(), text.size());
    if (n > 0)
        std::memcpy(buffer.data(), text.data(), n);
    return EControlStatus::kOk;
}

// Text: the bytes given, cut to `limit` characters.
inline void SetText(std::string& text, std::span<const std::uint8_t> data, std::size_t limit)
{
    const std::size_t n = std::min(data.size(), limit);
    text.assign(reinterpret_cast<const char*>(data.data()), n);
}

} // namespace ControlData

} // namespace NSPlatform
