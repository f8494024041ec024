#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

// Compiles resource text sources into one resource file. The source format:
//
//   # a comment runs to the end of the line
//   TYPE ID ["name"] { body }
//
// TYPE is four characters, bare (VSTR) or quoted ("BMP "); ID is -32768 to
// 32767. Texts are quoted, ASCII only, with the escapes \" \\ \r \n \t and
// \xHH (any byte, for Mac Roman characters). The body depends on the type:
//
//   VSTR, VALR, VMNU   entries: NUMBER "text" (0..999), e.g. 12 "Save?"; one
//                      list may be spread over several resources of the same
//                      type and id, in one source or several: their entries
//                      join (an entry number still only once)
//   vers               major N  minor N  revision N
//                      stage development|alpha|beta|release  internal N
//                      region N  short "text"  long "text"
//   DLOG               rect TOP LEFT BOTTOM RIGHT  items ID  title "text"
//                      procid N  visible yes|no  goaway yes|no  refcon N
//   ALRT               rect TOP LEFT BOTTOM RIGHT  items ID  [stages N]
//   DITL               one item a line: KIND TOP LEFT BOTTOM RIGHT [disabled]
//                      then "title" for button, checkbox, radio, static,
//                      edit; a resource id for icon, picture; nothing for user
//   any other type     raw data: bytes "0A 0B ...", text "...",
//                      pstring "...", u8 N, be16 N, be32 N, le16 N, le32 N,
//                      file "path" (relative to the source's folder)
//
// Each type is encoded in the byte form its reader in the framework expects.
// A malformed source is refused with its file and line.
namespace NSRescomp
{

class CCompileError : public std::runtime_error
{
public:
    CCompileError(const std::string& file, int line, const std::string& message);
};

class CResourceCompiler
{
public:
    // Compiles one source text (file names the source in messages and
    // anchors included files). Throws CCompileError.
    void AddSource(const std::string& file, const std::string& text);
    // Reads and compiles one source file.
    void AddSourceFile(const std::string& path);
    // The resource file of everything added.
    std::vector<std::uint8_t> Bytes() const;

private:
    struct SResource
    {
        std::uint32_t fType;
        std::int16_t fId;
        std::string fName;
        std::vector<std::uint8_t> fData;
        std::string fFile;
        int fLine;
        // A string list's entry numbers and where each was defined.
        std::map<long long, std::string> fEntries;
    };
    std::vector<SResource> fResources;
};

} // namespace NSRescomp
