/*
 * Reads a string resource from the application's own file and parses its bytes into a table
 * indexed by entry number. Parse is a state machine that takes one byte at a time, and GetString
 * copies from the finished table. The constructor does the loading, so an object that exists has
 * been parsed.
 */
#include "Vostrane/Core/resources/CStringResource.h"

#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/files/CMemoryMedia.h"
#include "Vostrane/Core/resources/COpenResourceFile.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <strings.h>

namespace NSVostrane
{

namespace
{

constexpr std::size_t kMaxNumberDigits = 10;

enum class EParseState
{
    kOutside,
    kNumber,
    kAfterBrace,
    kText,
    kComment
};

bool IsDigit(u8 c)
{
    return c >= '0' && c <= '9';
}

} // namespace

CStringResource::CStringResource(const char* type, s16 id) : fId(id)
{
    std::strncpy(fType, type, 4);
    LoadAndParse();
}

CStringResource::~CStringResource()
{
    Dispose();
}

void CStringResource::LoadAndParse()
{
    const CFileSpec own = CApplication::GetFileSpecForCurrentApplication();
    COpenResourceFile file(&own);
    // A failure up to here leaves the table as it was; only a failure while parsing empties it.
    // Loading again without Dispose keeps the old texts, since Parse does not replace a defined
    // entry.
    const std::unique_ptr<CMemoryMedia> bytes = file.Read(fType, fId);
    try
    {
        Parse(bytes->GetBufferPtr(), bytes->GetSize());
    }
    catch (...)
    {
        // Parsing may fail after some entries are stored, for instance when memory runs out; none
        // of them may remain as a half-filled table.
        Dispose();
        throw;
    }
}

void CStringResource::Parse(const u8* bytes, s32 size)
{
    EParseState state = EParseState::kOutside;
    std::string number;
    bool numberSeen = false;
    std::string text;

    const auto endEntry = [&]()
    {
        // Entry numbers have at most 10 digits: 64 bits hold any of them.
        const u64 entry = std::stoull(number);
        // The range is tested before the table is indexed, so 1000{x} is skipped without failing.
        // With 12{A} 12{B} the second text is dropped and entry 12 stays A.
        if (entry < static_cast<u64>(kMaxEntries) && !fEntries[entry])
        {
            auto copy = std::make_unique<char[]>(text.size() + 1);
            std::memcpy(copy.get(), text.data(), text.size());
            copy[text.size()] = 0;
            fEntries[entry] = std::move(copy);
        }
        state = EParseState::kOutside;
    };

    for (s32 i = 0; i < size; ++i)
    {
        const u8 c = bytes[i];
        switch (state)
        {
        case EParseState::kOutside:
            if (c == '{')
                state = EParseState::kAfterBrace;
            else if (IsDigit(c))
            {
                // The digits are kept when the state returns to kOutside, so 12 {Text} with a
                // space still defines entry 12.
                number.assign(1, static_cast<char>(c));
                numberSeen = true;
                state = EParseState::kNumber;
            }
            break;
        case EParseState::kNumber:
            if (IsDigit(c))
            {
                // An eleventh digit is not stored and ends the number, which keeps std::stoull
                // within range.
                if (number.size() < kMaxNumberDigits)
                    number.push_back(static_cast<char>(c));
                else
                    state = EParseState::kOutside;
            }
            else if (c == '{')
                state = EParseState::kAfterBrace;
            else
                state = EParseState::kOutside;
            break;
        case EParseState::kAfterBrace:
            // Two opening braces in a row, or a brace before any number was seen, start a comment
            // that is skipped up to a closing brace.
            if (c == '{' || !numberSeen)
                state = EParseState::kComment;
            else
            {
                text.assign(1, static_cast<char>(c));
                state = EParseState::kText;
            }
            break;
        case EParseState::kText:
            // At 3000 characters the entry ends as if it were closed, and the character in hand is
            // dropped. A text still open when the bytes run out is not stored, because only this
            // line ends an entry.
            if (c == '}' || text.size() >= static_cast<std::size_t>(kMaxTextLength))
                endEntry();
            else if (c == '\r' || c == '\n' || c == '\t')
                break;
            else if (c == '\\')
            {
                // The character after a backslash is consumed with it: r adds a carriage return,
                // another character adds nothing, so an escaped closing brace does not end the
                // entry. The bound is tested first because the backslash may be the last byte.
                if (i + 1 < size && bytes[++i] == 'r')
                    text.push_back('\r');
            }
            else
                text.push_back(static_cast<char>(c));
            break;
        case EParseState::kComment:
            if (c == '}')
                state = EParseState::kOutside;
            break;
        }
    }
}

void CStringResource::GetString(u16 entry, char* buffer, s32 size) const
{
    buffer[0] = 0;
    // A size of zero or less must return here, as a negative one would become a huge length in the
    // cast below. The buffer needs one byte even then, for the terminator already written.
    if (entry >= kMaxEntries || !fEntries[entry] || size <= 0)
        return;
    const std::size_t length =
        std::min({std::strlen(fEntries[entry].get()), static_cast<std::size_t>(size),
                  static_cast<std::size_t>(kMaxTextLength)});
    std::memcpy(buffer, fEntries[entry].get(), length);
    buffer[length] = 0;
}

bool CStringResource::Identify(const char* type, s16 id) const
{
    return id == fId && ::strncasecmp(type, fType, 4) == 0;
}

void CStringResource::Dispose()
{
    for (auto& entry : fEntries)
        entry.reset();
}

} // namespace NSVostrane
