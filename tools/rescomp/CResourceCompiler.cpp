/*
 * Turns text descriptions of resources into the bytes of a resource file. Each source is split
 * into tokens by a lexer, and the header of each resource (type, id, optional name, opening brace)
 * is read before a body parser, chosen by the type, encodes everything up to the closing brace.
 * The finished resources gather in one list, which is handed to the file writer when the bytes are
 * asked for, so sources must be added before that. The list is also what finds duplicates across
 * sources, and what lets a string list be continued by a later source. Errors in a source are
 * thrown as exceptions carrying the file and line, and end the compilation of that source at once.
 */
#include "tools/rescomp/CResourceCompiler.h"

#include "platform/resources/CResourceFileImage.h"
#include "platform/resources/CResourceFileWriter.h"

#include <fstream>
#include <iterator>
#include <map>

namespace NSRescomp
{

namespace
{

using Bytes = std::vector<std::uint8_t>;

// Counted on the decoded text, before carriage returns are written as two characters, so the
// encoded entry can be longer than this.
constexpr std::size_t kMaxStringEntryLength = 3000;
// 64 MiB for one included file; the size is compared after the file has been read.
constexpr std::size_t kMaxIncludedFileSize = 64u * 1024 * 1024;

// One lexical unit of a source. Words and strings fill fText, numbers fill fNumber, and the braces
// and the end carry nothing but their kind and line.
struct SToken
{
    enum class EKind
    {
        kWord,
        kNumber,
        kString,
        kOpen,
        kClose,
        kEnd
    };
    // A fresh token already means the end of the source, so the lexer can return it untouched when
    // no characters are left.
    EKind fKind = EKind::kEnd;
    std::string fText;
    // Wide enough for the whole range the lexer accepts, -4294967295 to 4294967295; narrower
    // limits are applied by whoever asks for the number.
    long long fNumber = 0;
    int fLine = 1;
};

// Splits one source text into tokens on demand, counting lines as it goes. It keeps a reference to
// the text, not a copy, so the text must outlive the lexer.
class CLexer
{
public:
    CLexer(const std::string& file, const std::string& text) : fFile(file), fText(text) {}

    // Decides the token's kind from its first character alone. At the end of the text it returns
    // an end token, and does so again on further calls.
    SToken Next()
    {
        SkipBlanks();
        SToken token;
        // Taken after the blanks are skipped, so it is the line the token itself stands on and not
        // that of the token before it.
        token.fLine = fLine;
        if (fPos >= fText.size())
            return token;
        const char c = fText[fPos];
        if (c == '{' || c == '}')
        {
            ++fPos;
            token.fKind = c == '{' ? SToken::EKind::kOpen : SToken::EKind::kClose;
            return token;
        }
        if (c == '"')
            return ReadString(token);
        if (c == '-' || IsDigit(c))
            return ReadNumber(token);
        if (IsLetter(c))
        {
            // A word starts with a letter or underscore and may go on with digits, so "be16" is
            // one word while "16be" is refused as a malformed number.
            token.fKind = SToken::EKind::kWord;
            while (fPos < fText.size() && (IsLetter(fText[fPos]) || IsDigit(fText[fPos])))
                token.fText.push_back(fText[fPos++]);
            return token;
        }
        // Fail does not return, which is why no token has to be returned on this path.
        Fail("unexpected character '" + Printable(c) + "'");
    }

    // Reports the line the lexer has reached; used for errors inside the token being read.
    [[noreturn]] void Fail(const std::string& message) const
    {
        throw CCompileError(fFile, fLine, message);
    }
    // For errors found after a token was read, when the line to report may lie before the lexer's
    // position, such as an entry number whose text follows on a later line.
    [[noreturn]] void FailAt(int line, const std::string& message) const
    {
        throw CCompileError(fFile, line, message);
    }

private:
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
    static bool IsLetter(char c)
    {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
    }
    static std::string Printable(char c)
    {
        // Made unsigned first: a plain char may be negative for bytes from 128 up, and would then
        // index outside the digit table below.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 32 && byte < 127)
            return std::string(1, c);
        static const char* digits = "0123456789ABCDEF";
        return std::string("\\x") + digits[byte >> 4] + digits[byte & 15];
    }

    void SkipBlanks()
    {
        // A '#' comment stops in front of its line feed, so the next turn of the loop counts that
        // line. Carriage returns are blanks, which lets sources with CR LF line ends through.
        while (fPos < fText.size())
        {
            const char c = fText[fPos];
            if (c == '\n')
                ++fLine, ++fPos;
            else if (c == ' ' || c == '\t' || c == '\r')
                ++fPos;
            else if (c == '#')
                while (fPos < fText.size() && fText[fPos] != '\n')
                    ++fPos;
            else
                return;
        }
    }

    // Reads an optional minus sign, then decimal digits or 0x and hexadecimal digits. "-0x10"
    // gives -16; "-", "0x" and "12ab" are malformed.
    SToken ReadNumber(SToken& token)
    {
        token.fKind = SToken::EKind::kNumber;
        bool negative = false;
        if (fText[fPos] == '-')
            negative = true, ++fPos;
        int base = 10;
        // Requires a character after the 0, so a lone 0 at the very end of the text stays decimal.
        if (fPos + 1 < fText.size() && fText[fPos] == '0' &&
            (fText[fPos + 1] == 'x' || fText[fPos + 1] == 'X'))
            base = 16, fPos += 2;
        long long value = 0;
        int digits = 0;
        while (fPos < fText.size())
        {
            const char c = fText[fPos];
            int digit = -1;
            if (IsDigit(c))
                digit = c - '0';
            else if (base == 16 && c >= 'a' && c <= 'f')
                digit = c - 'a' + 10;
            else if (base == 16 && c >= 'A' && c <= 'F')
                digit = c - 'A' + 10;
            else if (IsLetter(c))
                Fail("malformed number");
            // The first character that can't belong to a number ends it and is left for the next
            // token.
            if (digit < 0)
                break;
            value = value * base + digit;
            // Checked after each digit, so the value never grows far enough to overflow the 64-bit
            // variable, however many digits are written. The sign is applied afterwards, so the
            // limit holds for the magnitude.
            if (value > 0xFFFFFFFFLL)
                Fail("number out of range");
            ++digits, ++fPos;
        }
        // Catches a sign or a 0x prefix with nothing usable behind it.
        if (digits == 0)
            Fail("malformed number");
        token.fNumber = negative ? -value : value;
        return token;
    }

    // Decodes a quoted text into the bytes it stands for. A text can't run over a line end, so a
    // forgotten quote is reported on its own line instead of swallowing the rest of the source.
    SToken ReadString(SToken& token)
    {
        token.fKind = SToken::EKind::kString;
        ++fPos;
        while (true)
        {
            if (fPos >= fText.size() || fText[fPos] == '\n')
                Fail("text not closed on its line");
            const char c = fText[fPos++];
            // Refused so that the result does not depend on the encoding the source was saved in.
            if (static_cast<unsigned char>(c) >= 128)
                Fail("non-ASCII byte in a text: write Mac Roman characters as \\xHH");
            if (c == '"')
                return token;
            if (c != '\\')
            {
                token.fText.push_back(c);
                continue;
            }
            if (fPos >= fText.size())
                Fail("text not closed on its line");
            const char e = fText[fPos++];
            switch (e)
            {
            case '"':
            case '\\':
                token.fText.push_back(e);
                break;
            case 'r':
                token.fText.push_back('\r');
                break;
            case 'n':
                token.fText.push_back('\n');
                break;
            case 't':
                token.fText.push_back('\t');
                break;
            case 'x':
            {
                // Exactly two digits are taken, so "\x41B" is the byte 0x41 followed by the letter
                // B.
                int value = 0;
                for (int i = 0; i < 2; ++i)
                {
                    // Past the end of the text the digit becomes 0, which is no hexadecimal digit
                    // and so leads to the error below.
                    const char h = fPos < fText.size() ? fText[fPos++] : 0;
                    const int digit = IsDigit(h)               ? h - '0'
                                      : (h >= 'a' && h <= 'f') ? h - 'a' + 10
                                      : (h >= 'A' && h <= 'F') ? h - 'A' + 10
                                                               : -1;
                    if (digit < 0)
                        Fail("\\x needs two hexadecimal digits");
                    value = value * 16 + digit;
                }
                token.fText.push_back(static_cast<char>(value));
                break;
            }
            default:
                Fail(std::string("unknown escape \\") + Printable(e));
            }
        }
    }

    std::string fFile;
    // A reference, so the lexer adds no copy of a source's text.
    const std::string& fText;
    std::size_t fPos = 0;
    int fLine = 1;
};

// Appends the low bytes of the value, least significant first: 0x1234 in 2 bytes gives 34 12. The
// conversion to unsigned gives negative values their two's complement form, so -2 gives FE FF.
// Higher bytes are dropped silently; callers check the range first.
void PutLittle(Bytes& out, long long value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(
            static_cast<std::uint8_t>((static_cast<unsigned long long>(value) >> (8 * i)) & 0xFF));
}

// The same with the most significant byte first: 0x1234 in 2 bytes gives 12 34.
void PutBig(Bytes& out, long long value, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i)
        out.push_back(
            static_cast<std::uint8_t>((static_cast<unsigned long long>(value) >> (8 * i)) & 0xFF));
}

// The types whose body is a list of numbered text entries.
bool IsStringList(const std::string& type)
{
    return type == "VSTR" || type == "VALR" || type == "VMNU";
}

// Reads one resource's body and encodes it; one object per resource.
class CBodyParser
{
public:
    // entries: where each entry of a string list was defined, the entries of
    // the same list in earlier sources included; a list's new entries join it.
    CBodyParser(CLexer& lexer, const std::string& file, std::map<long long, std::string>& entries)
        : fLexer(lexer), fFile(file), fEntries(entries)
    {
    }

    // Called once the opening brace has been read; returns with the closing brace consumed. A type
    // without a grammar of its own falls through to the raw data keys, so any four-character type
    // can be written.
    Bytes Parse(const std::string& type)
    {
        if (IsStringList(type))
            return StringList();
        if (type == "vers")
            return Version();
        if (type == "DLOG")
            return DialogTemplate();
        if (type == "DITL")
            return ItemList();
        if (type == "ALRT")
            return AlertTemplate();
        return RawData();
    }

private:
    // The next token; a token handed back with fUnread comes again.
    SToken Next()
    {
        // fToken still holds the token handed back, because nothing is read between setting the
        // flag and this call.
        if (fUnread)
        {
            fUnread = false;
            return fToken;
        }
        return fToken = fLexer.Next();
    }
    // The loop condition of the body readers: looks at the current token without reading on. The
    // end of the source has to be an error here, since the lexer would go on returning end tokens
    // and the loop would never finish.
    bool AtClose()
    {
        if (fToken.fKind == SToken::EKind::kEnd)
            fLexer.FailAt(fToken.fLine, "resource not closed with '}'");
        return fToken.fKind == SToken::EKind::kClose;
    }
    // Reads the next token as a number within low..high, both included. These limits are what
    // makes the later narrowing casts and byte writes lossless.
    long long Number(long long low, long long high, const std::string& what)
    {
        const SToken token = Next();
        if (token.fKind != SToken::EKind::kNumber)
            fLexer.FailAt(token.fLine, "expected " + what);
        if (token.fNumber < low || token.fNumber > high)
            fLexer.FailAt(token.fLine, what + " must lie in " + std::to_string(low) + ".." +
                                           std::to_string(high));
        return token.fNumber;
    }
    // Reads the next token as a quoted text of at most maxLength decoded bytes. Callers that store
    // a length in one byte pass 255.
    std::string Text(const std::string& what, std::size_t maxLength)
    {
        const SToken token = Next();
        if (token.fKind != SToken::EKind::kString)
            fLexer.FailAt(token.fLine, "expected " + what + " in quotes");
        if (token.fText.size() > maxLength)
            fLexer.FailAt(token.fLine,
                          what + " longer than " + std::to_string(maxLength) + " characters");
        return token.fText;
    }
    bool YesNo()
    {
        const SToken token = Next();
        if (token.fKind == SToken::EKind::kWord && (token.fText == "yes" || token.fText == "no"))
            return token.fText == "yes";
        fLexer.FailAt(token.fLine, "expected yes or no");
    }
    // Checks the current token, which the caller's loop has already fetched, and does not advance;
    // the key's values come from the calls that follow.
    std::string Keyword()
    {
        if (fToken.fKind != SToken::EKind::kWord)
            fLexer.FailAt(fToken.fLine, "expected a keyword or '}'");
        return fToken.fText;
    }

    // Entries N{text}, each text written so that the string reader gives it
    // back exactly: the reader keeps the first character as it is, drops raw
    // CR, LF and tab later on, and reads "\r" as a CR.
    Bytes StringList()
    {
        // For example, entry 7 with the text "Hi" becomes the bytes 7{Hi} and a CR. Numbers are
        // written anew from their value, so 007 and 0x7 both come out as 7.
        Bytes out;
        for (Next(); !AtClose(); Next())
        {
            if (fToken.fKind != SToken::EKind::kNumber || fToken.fNumber < 0 ||
                fToken.fNumber > 999)
                fLexer.FailAt(fToken.fLine, "expected an entry number 0..999");
            // Kept because reading the text replaces the current token; messages about the entry
            // then still name the line of its number.
            const int line = fToken.fLine;
            // emplace leaves an existing record alone and returns it, so one lookup both registers
            // a new number and finds where a used one was first defined.
            const auto [at, added] =
                fEntries.emplace(fToken.fNumber, fFile + ":" + std::to_string(line));
            if (!added)
                fLexer.FailAt(line, "entry " + std::to_string(fToken.fNumber) +
                                        " defined twice (first at " + at->second + ")");
            // Made before the text is read, since Text overwrites fToken and with it the entry's
            // number.
            const std::string number = std::to_string(fToken.fNumber);
            const std::string text = Text("the entry's text", kMaxStringEntryLength);
            if (text.empty())
                fLexer.FailAt(line, "an entry cannot be empty");
            if (text.front() == '{')
                fLexer.FailAt(line, "an entry cannot begin with '{'");
            out.insert(out.end(), number.begin(), number.end());
            out.push_back('{');
            // The first character goes out without the checks and escapes applied to the later
            // ones; only '{' has been ruled out for it.
            out.push_back(static_cast<std::uint8_t>(text.front()));
            for (std::size_t i = 1; i < text.size(); ++i)
            {
                const char c = text[i];
                // Written as a backslash and the letter r, because a raw CR would be dropped when
                // the entry is read back.
                if (c == '\r')
                {
                    out.push_back('\\');
                    out.push_back('r');
                }
                else if (c == '}' || c == '\\' || c == '\n' || c == '\t')
                    fLexer.FailAt(line, "an entry cannot hold '}', '\\', a line feed or a tab "
                                        "after its first character");
                else
                    out.push_back(static_cast<std::uint8_t>(c));
            }
            out.push_back('}');
            out.push_back('\r');
        }
        return out;
    }

    // Keys may come in any order, and a repeated key replaces the earlier value. Only major and
    // minor are required; the stage is release unless given.
    Bytes Version()
    {
        // -1 lies outside the accepted ranges, so it marks major and minor as not given while 0
        // remains a valid number.
        long long major = -1, minor = -1, revision = 0, internal = 0, region = 0;
        std::uint8_t stage = 0x80;
        std::string shortText, longText;
        for (Next(); !AtClose(); Next())
        {
            const std::string key = Keyword();
            if (key == "major")
                major = Number(0, 99, "major");
            else if (key == "minor")
                minor = Number(0, 15, "minor");
            else if (key == "revision")
                revision = Number(0, 15, "revision");
            else if (key == "internal")
                internal = Number(0, 255, "internal");
            else if (key == "region")
                region = Number(0, 65535, "region");
            else if (key == "short")
                shortText = Text("short", 255);
            else if (key == "long")
                longText = Text("long", 255);
            else if (key == "stage")
            {
                const SToken token = Next();
                const std::map<std::string, std::uint8_t> stages = {
                    {"development", 0x20}, {"alpha", 0x40}, {"beta", 0x60}, {"release", 0x80}};
                // The token's kind is tested as well as its text, so a quoted "beta" is refused.
                const auto found = stages.find(token.fText);
                if (token.fKind != SToken::EKind::kWord || found == stages.end())
                    fLexer.FailAt(token.fLine, "stage is development, alpha, beta or release");
                stage = found->second;
            }
            else
                fLexer.FailAt(fToken.fLine, "unknown version key " + key);
        }
        if (major < 0 || minor < 0)
            fLexer.FailAt(fToken.fLine, "a version needs major and minor");
        Bytes out;
        // The major number is packed as two decimal digits, one per half byte, and minor and
        // revision share the next byte: version 12.3.4 gives 0x12 0x34. The limits of 99 and 15
        // keep each part inside its bits.
        out.push_back(static_cast<std::uint8_t>(((major / 10) << 4) | (major % 10)));
        out.push_back(static_cast<std::uint8_t>((minor << 4) | revision));
        out.push_back(stage);
        out.push_back(static_cast<std::uint8_t>(internal));
        // Big-endian, unlike the fields of the dialog, alert and item templates.
        PutBig(out, region, 2);
        // Both texts are written as a length byte and the characters; an omitted one becomes a
        // single zero byte.
        out.push_back(static_cast<std::uint8_t>(shortText.size()));
        out.insert(out.end(), shortText.begin(), shortText.end());
        out.push_back(static_cast<std::uint8_t>(longText.size()));
        out.insert(out.end(), longText.begin(), longText.end());
        return out;
    }

    // Appends 8 bytes: four signed 16-bit edges, little-endian, in the order top, left, bottom,
    // right. The source must give them in that order too.
    void Rect(Bytes& out)
    {
        for (const char* edge : {"top", "left", "bottom", "right"})
            PutLittle(out, Number(-32768, 32767, std::string("the ") + edge + " edge"), 2);
    }

    // Little-endian fields, as the dialog reader takes them.
    Bytes DialogTemplate()
    {
        // Stays empty until a rect key is seen, which is how a missing rectangle is noticed at the
        // end.
        Bytes rect;
        long long procId = 0, refCon = 0, items = -1;
        bool visible = true, goAway = false;
        std::string title;
        for (Next(); !AtClose(); Next())
        {
            const std::string key = Keyword();
            if (key == "rect")
            {
                // Without this a second rect key would append to the first and shift every field
                // behind it.
                rect.clear();
                Rect(rect);
            }
            else if (key == "procid")
                procId = Number(0, 65535, "procid");
            else if (key == "visible")
                visible = YesNo();
            else if (key == "goaway")
                goAway = YesNo();
            else if (key == "refcon")
                refCon = Number(-2147483648LL, 4294967295LL, "refcon");
            else if (key == "items")
                items = Number(-32768, 32767, "the item list id");
            else if (key == "title")
                title = Text("title", 255);
            else
                fLexer.FailAt(fToken.fLine, "unknown dialog key " + key);
        }
        if (rect.empty() || items == -1)
            fLexer.FailAt(fToken.fLine, "a dialog needs rect and items");
        // The fields go out in a fixed order whatever the order of the keys: rectangle, procid,
        // the two flags, refcon, item list id and title.
        Bytes out = rect;
        PutLittle(out, procId, 2);
        // Each flag takes two bytes, the value and then a zero.
        out.push_back(visible ? 1 : 0);
        out.push_back(0);
        out.push_back(goAway ? 1 : 0);
        out.push_back(0);
        // The accepted range covers both signed and unsigned 32-bit values, so -1 and 4294967295
        // give the same four bytes.
        PutLittle(out, refCon, 4);
        PutLittle(out, items, 2);
        out.push_back(static_cast<std::uint8_t>(title.size()));
        out.insert(out.end(), title.begin(), title.end());
        return out;
    }

    // Little-endian fields, as the alert reader takes them: the rectangle,
    // the item list id and the stages word.
    Bytes AlertTemplate()
    {
        Bytes rect;
        // The stages word has a default and may be left out; the rectangle and the item list id
        // may not.
        long long items = -1, stages = 0x5555;
        for (Next(); !AtClose(); Next())
        {
            const std::string key = Keyword();
            if (key == "rect")
            {
                rect.clear();
                Rect(rect);
            }
            else if (key == "items")
                items = Number(-32768, 32767, "the item list id");
            else if (key == "stages")
                stages = Number(0, 65535, "stages");
            else
                fLexer.FailAt(fToken.fLine, "unknown alert key " + key);
        }
        if (rect.empty() || items == -1)
            fLexer.FailAt(fToken.fLine, "an alert needs rect and items");
        Bytes out = rect;
        PutLittle(out, items, 2);
        PutLittle(out, stages, 2);
        return out;
    }

    // One item: 4 reserved bytes, the rectangle, the type byte (bit 7 set
    // for a disabled item), the data length and the data, padded to an even
    // length; the list begins with the item count minus 1.
    Bytes ItemList()
    {
        // The item kinds fall into three groups by what follows the rectangle: a text, a resource
        // id, or nothing for "user". The numbers are the type bytes written for them.
        const std::map<std::string, std::uint8_t> textKinds = {
            {"button", 4}, {"checkbox", 5}, {"radio", 6}, {"static", 8}, {"edit", 16}};
        const std::map<std::string, std::uint8_t> idKinds = {{"icon", 32}, {"picture", 64}};
        // Items are collected apart from the result because their count, known only at the end,
        // has to stand in front of them.
        Bytes items;
        long long count = 0;
        for (Next(); !AtClose(); Next())
        {
            const std::string kind = Keyword();
            const bool isText = textKinds.count(kind) != 0;
            const bool isId = idKinds.count(kind) != 0;
            if (!isText && !isId && kind != "user")
                fLexer.FailAt(fToken.fLine, "unknown item kind " + kind);
            PutLittle(items, 0, 4);
            Rect(items);
            std::uint8_t type = isText ? textKinds.at(kind) : isId ? idKinds.at(kind) : 0;
            // Either the word "disabled" or already the item's data; for a user item it may even
            // be the start of the next item or the closing brace.
            SToken token = Next();
            if (token.fKind == SToken::EKind::kWord && token.fText == "disabled")
            {
                type |= 0x80;
                token = Next();
            }
            Bytes data;
            if (isText)
            {
                if (token.fKind != SToken::EKind::kString || token.fText.size() > 255)
                    fLexer.FailAt(token.fLine,
                                  "expected the item's text in quotes (at most 255 characters)");
                data.assign(token.fText.begin(), token.fText.end());
            }
            else if (isId)
            {
                if (token.fKind != SToken::EKind::kNumber || token.fNumber < -32768 ||
                    token.fNumber > 32767)
                    fLexer.FailAt(token.fLine, "expected the item's resource id");
                PutLittle(data, token.fNumber, 2);
            }
            else
                fUnread = true; // a user item has no data: the token is the next item's
            // A user item has set fUnread by now, so the loop's own Next returns the same token
            // once more and neither the following item nor the closing brace is lost.
            items.push_back(type);
            // The length excludes the padding: a button "Yes" ends in 4, 3, the three letters and
            // a zero byte.
            items.push_back(static_cast<std::uint8_t>(data.size()));
            items.insert(items.end(), data.begin(), data.end());
            // The fixed part of an item is 14 bytes, so padding the data to an even length keeps
            // each item at an even offset.
            if (data.size() % 2 != 0)
                items.push_back(0);
            // The count is stored minus 1 in 16 bits, so 65536 items, stored as 65535, are the
            // most it can express.
            if (++count > 65536)
                fLexer.FailAt(fToken.fLine, "too many items");
        }
        // Zero items would make the stored count -1, so an empty list is refused.
        if (count == 0)
            fLexer.FailAt(fToken.fLine, "an item list needs at least one item");
        Bytes out;
        PutLittle(out, count - 1, 2);
        out.insert(out.end(), items.begin(), items.end());
        return out;
    }

    // Appends the data of each key in the order written, with no alignment or padding between
    // them. An empty body gives a resource of no bytes.
    Bytes RawData()
    {
        Bytes out;
        for (Next(); !AtClose(); Next())
        {
            const std::string key = Keyword();
            if (key == "u8")
                out.push_back(static_cast<std::uint8_t>(Number(-128, 255, "u8")));
            else if (key == "be16" || key == "le16")
            {
                // The range joins the signed and unsigned ones, so -1 and 65535 both give FF FF.
                const long long value = Number(-32768, 65535, key);
                key == "be16" ? PutBig(out, value, 2) : PutLittle(out, value, 2);
            }
            else if (key == "be32" || key == "le32")
            {
                const long long value = Number(-2147483648LL, 4294967295LL, key);
                key == "be32" ? PutBig(out, value, 4) : PutLittle(out, value, 4);
            }
            else if (key == "text")
            {
                const std::string text = Text("text", 1u << 20);
                out.insert(out.end(), text.begin(), text.end());
            }
            else if (key == "pstring")
            {
                // A length byte comes first, hence the limit of 255, where "text" writes the
                // characters alone.
                const std::string text = Text("pstring", 255);
                out.push_back(static_cast<std::uint8_t>(text.size()));
                out.insert(out.end(), text.begin(), text.end());
            }
            else if (key == "bytes")
                HexBytes(out);
            else if (key == "file")
                IncludeFile(out);
            else
                fLexer.FailAt(fToken.fLine, "unknown data key " + key);
        }
        return out;
    }

    // Pairs of hexadecimal digits; blanks between pairs are allowed.
    void HexBytes(Bytes& out)
    {
        const std::string text = Text("hexadecimal bytes", 1u << 20);
        // Holds the first digit of a pair until its partner arrives; -1 means no pair is open. "0A
        // 1b" gives 0A 1B, while "0 A" is refused because a blank splits the pair.
        int high = -1;
        for (char c : text)
        {
            if (c == ' ')
            {
                if (high >= 0)
                    fLexer.FailAt(fToken.fLine, "odd number of hexadecimal digits");
                continue;
            }
            const int digit = (c >= '0' && c <= '9')   ? c - '0'
                              : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                              : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                                       : -1;
            if (digit < 0)
                fLexer.FailAt(fToken.fLine, "not a hexadecimal digit in bytes");
            if (high < 0)
                high = digit;
            else
            {
                out.push_back(static_cast<std::uint8_t>(high * 16 + digit));
                high = -1;
            }
        }
        // A digit still waiting at the end has no partner.
        if (high >= 0)
            fLexer.FailAt(fToken.fLine, "odd number of hexadecimal digits");
    }

    // Appends a file's bytes unchanged. A relative name is taken from the directory of the source
    // and not from the working directory: "panl/5.panl" in "res/panels.rdef" reads
    // "res/panl/5.panl".
    void IncludeFile(Bytes& out)
    {
        const std::string name = Text("file name", 4096);
        std::string path = name;
        if (path.empty() || path.front() != '/')
        {
            const auto slash = fFile.rfind('/');
            // A source named without a directory looks in the current one.
            path = (slash == std::string::npos ? std::string(".") : fFile.substr(0, slash)) + "/" +
                   name;
        }
        std::ifstream in(path, std::ios::binary);
        if (!in)
            fLexer.FailAt(fToken.fLine, "cannot read " + path);
        const Bytes data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (data.size() > kMaxIncludedFileSize)
            fLexer.FailAt(fToken.fLine, path + " is too large");
        out.insert(out.end(), data.begin(), data.end());
    }

    CLexer& fLexer;
    std::string fFile;
    // Belongs to the resource being built or continued, so entry numbers stay known after this
    // parser is gone.
    std::map<long long, std::string>& fEntries;
    // The token read last. Next replaces it, so whatever is needed from it later has to be copied
    // first.
    SToken fToken;
    bool fUnread = false;
};

} // namespace

CCompileError::CCompileError(const std::string& file, int line, const std::string& message)
    : std::runtime_error(file + ":" + std::to_string(line) + ": " + message)
{
}

// Reads resources until the source ends. A new resource joins the list only after its whole body
// has been parsed, so a failing one is not added, while those before it stay.
void CResourceCompiler::AddSource(const std::string& file, const std::string& text)
{
    CLexer lexer(file, text);
    for (SToken token = lexer.Next(); token.fKind != SToken::EKind::kEnd; token = lexer.Next())
    {
        const int line = token.fLine;
        // Types that are no plain word have to be quoted: one with a blank, or one with '#', which
        // would otherwise begin a comment.
        if ((token.fKind != SToken::EKind::kWord && token.fKind != SToken::EKind::kString) ||
            token.fText.size() != 4)
            lexer.FailAt(line, "expected a resource type of four characters");
        const std::string type = token.fText;
        const SToken id = lexer.Next();
        if (id.fKind != SToken::EKind::kNumber || id.fNumber < -32768 || id.fNumber > 32767)
            lexer.FailAt(id.fLine, "expected a resource id -32768..32767");
        SToken next = lexer.Next();
        std::string name;
        if (next.fKind == SToken::EKind::kString)
        {
            if (next.fText.size() > 255)
                lexer.FailAt(next.fLine, "a resource name has at most 255 characters");
            name = next.fText;
            next = lexer.Next();
        }
        if (next.fKind != SToken::EKind::kOpen)
            lexer.FailAt(next.fLine, "expected '{'");
        // Resources are compared by this code and their id; the name plays no part in telling them
        // apart.
        const std::uint32_t code = NSPlatform::ResourceTypeFromText(type);
        // Points into fResources, which is sound because nothing is added to the list while the
        // body is parsed.
        SResource* joined = nullptr;
        for (SResource& other : fResources)
            if (other.fType == code && other.fId == id.fNumber)
            {
                if (!IsStringList(type))
                    lexer.FailAt(line, type + " " + std::to_string(id.fNumber) +
                                           " already defined at " + other.fFile + ":" +
                                           std::to_string(other.fLine));
                joined = &other;
            }
        if (joined != nullptr)
        {
            // A list spread over several sources: the entries join the first
            // part, whose name the resource keeps.
            CBodyParser body(lexer, file, joined->fEntries);
            // The type is spelled out because inside this class the name Bytes means the member
            // function, not the alias above.
            const std::vector<std::uint8_t> data = body.Parse(type);
            joined->fData.insert(joined->fData.end(), data.begin(), data.end());
            continue;
        }
        // The id was checked to fit 16 bits. The file and line are kept for later messages about a
        // duplicate or a file that grows too large.
        SResource resource{code, static_cast<std::int16_t>(id.fNumber), name, {}, file, line, {}};
        CBodyParser body(lexer, file, resource.fEntries);
        resource.fData = body.Parse(type);
        fResources.push_back(std::move(resource));
    }
}

// The path becomes the source's name, so it appears in messages and is the base for relative file
// names inside the source.
void CResourceCompiler::AddSourceFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw CCompileError(path, 0, "cannot read the source");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    AddSource(path, text);
}

// Writes the resources in the order they were first defined. A resource the writer refuses is
// reported at the place where its source defined it.
std::vector<std::uint8_t> CResourceCompiler::Bytes() const
{
    NSPlatform::CResourceFileWriter writer;
    for (const SResource& resource : fResources)
        if (!writer.Add(resource.fType, resource.fId, resource.fName, resource.fData))
            throw CCompileError(resource.fFile, resource.fLine,
                                "the resource file would be too large");
    return writer.Bytes();
}

} // namespace NSRescomp
