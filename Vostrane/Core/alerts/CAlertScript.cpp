/*
 * Splits an alert script into kind, headline, message and button titles, all in the constructor;
 * the getters then only read the stored copies. Variables are merged first, so the parser sees one
 * finished string. Parsing works inwards from both ends: kind and headline from the front, buttons
 * from the back, and what remains is the message.
 */
#include "Vostrane/Core/alerts/CAlertScript.h"

#include "Vostrane/Core/alerts/CAlertStringVariable.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

namespace NSVostrane
{

namespace
{

constexpr std::size_t kKindLength = 6;

// The text without carriage returns and line feeds at either end.
std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == '\r' || text.front() == '\n'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n'))
        text.remove_suffix(1);
    return text;
}

// Copies at most maxLength characters and terminates (maxLength + 1 bytes).
void CopyBounded(char* out, std::string_view text, std::size_t maxLength)
{
    const std::size_t length = std::min(text.size(), maxLength);
    std::memcpy(out, text.data(), length);
    out[length] = 0;
}

} // namespace

CAlertScript::CAlertScript(const char* script, const CAlertStringVariable* variables, u16 count)
{
    constexpr std::size_t kMaxScript = kWorkSize - 1;
    std::string work;
    // strnlen stops after 511 characters, so a longer script is cut here.
    if (script != nullptr)
        work.assign(script, strnlen(script, kMaxScript));

    const u16 merged = std::min<u16>(count, kMaxVariables);
    for (u16 n = 0; n < merged && variables != nullptr; ++n)
    {
        // A single digit is enough, as n stays below 4.
        const char marker[3] = {'^', static_cast<char>('0' + n), 0};
        const std::size_t at = work.find(marker);
        if (at == std::string::npos)
            continue;
        // Only the first occurrence is replaced. Assign has turned any "^" in the variable into
        // "~", so inserted text cannot supply a marker for a later variable.
        work.replace(at, 2, variables[n].GetText());
        if (work.size() > kMaxScript)
            work.resize(kMaxScript);
    }

    const std::string_view text(work);
    const std::string_view kind = text.substr(0, kKindLength);
    if (kind == "[STOP]")
        fKind = kStop;
    else if (kind == "[NOTE]")
        fKind = kNote;
    else if (kind == "[WARN]")
        fKind = kCaution;

    // The headline: from the seventh character "[" to the first "]".
    std::size_t bodyStart = std::min(text.size(), kKindLength);
    bool hasHeadline = false;
    std::string_view headline;
    if (text.size() > kKindLength && text[kKindLength] == '[')
    {
        hasHeadline = true;
        const std::size_t close = text.find(']', kKindLength + 1);
        // Without a closing "]" the headline takes the rest of the script, leaving no message or
        // buttons.
        const std::size_t headEnd = close == std::string_view::npos ? text.size() : close;
        headline = text.substr(kKindLength + 1, headEnd - kKindLength - 1);
        bodyStart = close == std::string_view::npos ? text.size() : close + 1;
    }

    // The buttons: "[title]" groups at the very end, taken from the last.
    std::size_t messageEnd = text.size();
    // For "[Cancel][OK]" the first pass steps back from the final "]" to the "[" before "OK" and
    // stores title 0; the second stores "Cancel" as title 1. At least two characters must remain,
    // enough for an empty "[]".
    while (fButtonCount < kMaxButtons && messageEnd > bodyStart + 1 && text[messageEnd - 1] == ']')
    {
        std::size_t open = messageEnd - 1;
        while (open > bodyStart && text[open - 1] != '[' && text[open - 1] != ']')
            --open;
        // A "]" without its own "[" is no button, so it and everything before it stay in the
        // message.
        if (open == bodyStart || text[open - 1] != '[')
            break;
        --open;
        const std::string_view title = text.substr(open + 1, messageEnd - open - 2);
        CopyBounded(fButtonTitle[fButtonCount], title, kMaxTitleLength);
        ++fButtonCount;
        messageEnd = open;
    }

    const std::string_view message = Trimmed(text.substr(bodyStart, messageEnd - bodyStart));
    if (hasHeadline)
    {
        CopyBounded(fFirstText, Trimmed(headline), kMaxTextLength);
        CopyBounded(fSecondText, message, kMaxTextLength);
    }
    else
        CopyBounded(fFirstText, message, kMaxTextLength);
}

const char* CAlertScript::GetButtonTitle(u16 index) const
{
    return index < kMaxButtons ? fButtonTitle[index] : "";
}

} // namespace NSVostrane
