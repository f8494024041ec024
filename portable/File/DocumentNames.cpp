/*
 * Turns patch and performance names into file names and back. Towards a file name, characters
 * outside kFileChars become blanks; on the way back the leaf name is converted to Mac Roman, loses
 * its extension, is cut to length and has the characters the instrument lacks blanked. The patch
 * and performance variants share the same helpers and differ at most in the extension they pass.
 */
#include "portable/File/DocumentNames.h"

#include "Vostrane/Core/files/CFileSpec.h"
#include "portable/Utility/NameUtils.h"

#include "platform/draw/CMacRoman.h"
#include "platform/draw/CNameText.h"

#include <cstdint>
#include <string_view>

namespace
{

constexpr std::string_view kPatchExtension = ".vxp";
constexpr std::string_view kPerformanceExtension = ".vxf";

bool IsFileChar(char c)
{
    return c != '\0' && std::string_view(Utils::kFileChars).find(c) != std::string_view::npos;
}

template <typename Keep> bool ReplaceOthersByBlank(std::string& text, Keep keep)
{
    bool replaced = false;
    for (char& c : text)
    {
        if (!keep(c))
        {
            c = ' ';
            replaced = true;
        }
    }
    return replaced;
}

// Case matters and at most one extension goes: "a.vxp.vxp" becomes "a.vxp", while "a.VXP" stays
// whole.
void RemoveTrailing(std::string& name, std::string_view extension)
{
    if (name.ends_with(extension))
        name.erase(name.size() - extension.size());
}

std::string MakeFileName(std::string const& name)
{
    // Emptiness is tested before the replacement, so a name made only of refused characters gives
    // blanks, not "_". "a/b:c" gives "a b c".
    std::string file = name.empty() ? std::string("_") : name;
    Utils::RemoveNonFileChars(file);
    return file;
}

// The file system's leaf name in Mac Roman, a character Mac Roman lacks (or
// a byte that is no character) made a blank: such a letter is one the
// instrument lacks too, and becomes a blank as those do below, not a '?'.
std::string MacRomanLeaf(std::string const& leaf)
{
    std::string name;
    for (std::size_t at = 0; at < leaf.size(); at += NSPlatform::CNameText::CharLength(leaf, at))
    {
        const char32_t c = NSPlatform::CNameText::CharAt(leaf, at);
        const std::uint8_t mac = NSPlatform::CMacRoman::FromUnicode(c);
        // A '?' result means a missing character unless the source character was itself a question
        // mark.
        name += mac != '?' || c == U'?' ? static_cast<char>(mac) : ' ';
    }
    return name;
}

std::string MakeName(NSVostrane::CFileSpec const& file, std::string_view extension)
{
    std::string name = MacRomanLeaf(file.GetSpec().fName);
    // The extension must go before the cut: "ABCDEFGHIJKLMN.vxp" cut to 16 first would end in ".v"
    // and no longer match.
    RemoveTrailing(name, extension);
    if (name.size() > Utils::kMaxNameLength)
        name.resize(Utils::kMaxNameLength);
    Utils::RemoveNonVelorixChars(name);
    return name;
}

} // namespace

namespace Utils
{

bool RemoveNonVelorixChars(std::string& text)
{
    return ReplaceOthersByBlank(text, NameUtils::IsVelorixChar);
}

bool RemoveNonFileChars(std::string& text)
{
    return ReplaceOthersByBlank(text, IsFileChar);
}

std::string MakeFileNameFromPatchName(std::string const& name)
{
    return MakeFileName(name);
}

std::string MakeFileNameFromPerformanceName(std::string const& name)
{
    return MakeFileName(name);
}

void RemovePatchFileExtension(std::string& name)
{
    RemoveTrailing(name, kPatchExtension);
}

void RemovePerformanceFileExtension(std::string& name)
{
    RemoveTrailing(name, kPerformanceExtension);
}

std::string MakePatchNameFromFileName(NSVostrane::CFileSpec const& file)
{
    return MakeName(file, kPatchExtension);
}

std::string MakePerformanceNameFromFileName(NSVostrane::CFileSpec const& file)
{
    return MakeName(file, kPerformanceExtension);
}

} // namespace Utils
