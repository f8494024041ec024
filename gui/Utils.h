#pragma once

#include <string>

namespace NSVostrane
{
class CFileSpec;
class CLocalPoint;
class CLocalRect;
} // namespace NSVostrane

// The editor's small shared helpers: resource strings, names made from file
// names and back, context help of modules, number texts. Texts are the
// editor's Mac Roman bytes. Main thread only (the resource strings).
namespace Utils
{

// The characters a file name made from a patch or performance name keeps.
inline constexpr char kFileChars[] =
    " !#$%&'()+,-.0123456789;=@ABCDEFGHIJKLMNOPQRSTUVWXYZ[]^_`abcdefghijklmnopqrstuvwxyz{}";

// The longest name the instrument keeps for a patch or a performance.
inline constexpr std::size_t kMaxNameLength = 16;

// The string resource with that text id, cut to 100 characters; the string
// manager's failures pass through.
std::string GetResourceString(long id);
void GetResourceString(long id, std::string& text);

// Each replaces every character outside its set by a blank and answers true
// when it replaced any. The instrument's set is the blank, the letters, the
// digits and -!"#$%&'()*+,./:;<=>?@[\]^_`{|}.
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
// with the characters the instrument cannot show replaced by blanks.
std::string MakePatchNameFromFileName(NSVostrane::CFileSpec const& file);
std::string MakePerformanceNameFromFileName(NSVostrane::CFileSpec const& file);

// The help page of a module type: "zvq5_ref_-_" + the type's name in the
// catalogue (CModuleFactory::gFactory) + ".htm"; "error.htm" for type 0 and
// for a type the catalogue does not hold (or without a catalogue).
std::string GetHelpURLForModule(unsigned char type);

// Context help ids of a module type: type × 100 + 1000; a parameter shares
// its module's id.
long GetContextHelpIDForModule(unsigned char type);
long GetContextHelpIDForParameter(unsigned char type, unsigned char parameter);

// ((left + right) / 2, (top + bottom) / 2), each rounded toward zero.
NSVostrane::CLocalPoint GetRectCenter(NSVostrane::CLocalRect const& rect);

std::string IntToStr(long number);
// Fixed notation with that many decimals.
std::string FloatToStr(double number, unsigned char decimals);

} // namespace Utils
