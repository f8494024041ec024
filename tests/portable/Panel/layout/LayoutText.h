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

// The module block of a panel `units` high, then the blocks.
inline CFileObject Panel(int units, std::vector<std::vector<std::string>> const& blocks)
{
    std::vector<std::string> lines = {"<#Module:", "Height:" + std::to_string(units), "#>"};
    for (auto const& block : blocks)
        lines.insert(lines.end(), block.begin(), block.end());
    return Layout(lines);
}

// A block of the kind with its id, place and more properties.
inline std::vector<std::string> Block(std::string const& kind, int id, int x, int y,
                                      std::vector<std::string> const& more = {})
{
    std::vector<std::string> lines = {"<#" + kind + ":", "ID:" + std::to_string(id),
                                      "XPos:" + std::to_string(x), "YPos:" + std::to_string(y)};
    lines.insert(lines.end(), more.begin(), more.end());
    lines.push_back("#>");
    return lines;
}
