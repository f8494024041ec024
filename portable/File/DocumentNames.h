#pragma once

#include <cstddef>
#include <string>

namespace NSVostrane
{
class CFileSpec;
}

// Names of patches and performances and the file names of their documents,
// made from each other. Texts are the editor's Mac Roman bytes.
namespace Utils
{

// The characters a file name made from a patch or performance name keeps.
inline constexpr char kFileChars[] =
    " !#$%&'()+,-.0123456789;=@ABCDEFGHIJKLMNOPQRSTUVWXYZ[]^_`abcdefghijklmnopqrstuvwxyz{}";

// The longest name the instrument keeps for a patch or a performance.
inline constexpr std::size_t kMaxNameLength = 16;

// Each replaces every character outside its set by a blank and answers true
// when it replaced any. The instrument's set is NameUtils::kVelorixChars.
bool RemoveNonVelorixChars(std::string& text);
bool RemoveNonFileChars(std::string& text);

// The name, or "_" for an empty one, with the characters a file name may not
// hold replaced by blanks.
std::string MakeFileNameFromPatchName(std::string const& name);
std::string MakeFileNameFromPerformanceName(std::string const& name);

// Remove ".vxp" or ".vxf" only where it ends the name.
void RemovePatchFileExtension(std::string& name);
void RemovePerformanceFileExtension(std::string& name);

// The file's leaf name less its extension, cut to kMaxNameLength characters,
// with the characters the instrument cannot show replaced by blanks (those
// of any script, and bytes that are no character, alike).
std::string MakePatchNameFromFileName(NSVostrane::CFileSpec const& file);
std::string MakePerformanceNameFromFileName(NSVostrane::CFileSpec const& file);

} // namespace Utils
