#pragma once

#include "Vostrane/Core/support/IntTypes.h"

#include <array>
#include <memory>

// One string resource of the application's resource file, parsed into up to
// 1000 numbered entries. The resource's bytes are a sequence of entries, a
// decimal entry number followed by the text in braces, as
// 12{Save changes?} 13{First line\rSecond line}; see LoadAndParse for the
// exact rules. Main thread only.
namespace NSVostrane
{

class CStringResource
{
public:
    static constexpr int kMaxEntries = 1000;
    static constexpr int kMaxTextLength = 3000;

    // Stores type and id and parses the resource; failures pass on
    // (XNotFound when the application's resource file lacks it).
    CStringResource(const char* type, s16 id);
    ~CStringResource();
    CStringResource(const CStringResource&) = delete;
    CStringResource& operator=(const CStringResource&) = delete;

    void LoadAndParse();
    // Parses resource bytes into the table (entries already defined keep
    // their first text).
    void Parse(const u8* bytes, s32 size);
    // Copies at most size characters of the entry (never more than 3000)
    // and a terminator; an entry the resource does not define, or a number
    // of 1000 or more, reads as an empty text.
    void GetString(u16 entry, char* buffer, s32 size) const;
    // The type compared without case, and the id.
    bool Identify(const char* type, s16 id) const;
    void Dispose();

private:
    std::array<std::unique_ptr<char[]>, kMaxEntries> fEntries;
    char fType[5] = {};
    s16 fId;
};

} // namespace NSVostrane
