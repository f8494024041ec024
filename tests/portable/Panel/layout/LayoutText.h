#pragma once

#include "Vostrane/Core/files/CMemoryMedia.h"
#include "portable/Panel/builders/CFileObject.h"

#include <string>
#include <vector>

// A layout description read from resource bytes, as the panel builder reads it.
inline CFileObject LayoutFromBytes(std::string const& bytes)
{
    std::vector<NSVostrane::u8> copy(bytes.begin(), bytes.end());
    NSVostrane::CMemoryMedia media(static_cast<NSVostrane::TMediaPos>(copy.size()), copy.data());
    return CFileObject(media);
}

// Lines joined with carriage returns.
inline CFileObject Layout(std::vector<std::string> const& lines)
{
    std::string bytes;
    for (std::string const& line : lines)
        bytes += line + "\r";
    return LayoutFromBytes(bytes);
}
