#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

// Hand-built document bodies of the older instrument generation, spelled
// out field by field as the stream tables of the version-1 records and the
// chunk tables of the version-7 records lay them out. Nothing here uses the
// product's writers: the bytes are the tests' own reading of the format.
namespace OlderFixtures
{
using TBytes = std::vector<unsigned char>;

// Writes named fields most significant bit first; a byte field starts on a
// byte boundary, the skipped bits zero. The names are those of the tables
// and are kept, in order, for the reader of a failing test.
class CFieldWriter
{
public:
    CFieldWriter& Bits(const char* field, unsigned width, unsigned value);
    CFieldWriter& Byte(const char* field, unsigned value);
    CFieldWriter& SignedByte(const char* field, int value);
    // Two bytes of 7 bits, the high part first.
    CFieldWriter& Word14(const char* field, unsigned value);
    // Exactly n bytes: the text, then zero bytes.
    CFieldWriter& FixedText(const char* field, const std::string& text, unsigned n);
    CFieldWriter& Pad();
    CFieldWriter& Append(const TBytes& bytes);

    const TBytes& Bytes() const { return fBytes; }
    const std::vector<std::string>& Fields() const { return fFields; }

private:
    TBytes fBytes;
    unsigned fBit = 0; // bits used in the last byte, 0 when aligned
    std::vector<std::string> fFields;
};

// Version 1 (documents of versions 1 to 6).
struct SV1Input
{
    unsigned module = 0;
    unsigned connector = 0;
};

struct SV1Module
{
    unsigned type = 0;
    std::string name;
    unsigned row = 0;
    unsigned column = 0;
    std::array<unsigned, 19> params = Empty19();
    std::array<unsigned, 32> bits{};
    std::array<SV1Input, 10> inputs{};

    static std::array<unsigned, 19> Empty19();
};

struct SV1Header
{
    std::string name;
    unsigned keyboardLow = 0;
    unsigned keyboardHigh = 127;
    unsigned velocityLow = 0;
    unsigned velocityHigh = 127;
    unsigned portamentoMode = 0;
    unsigned portamentoTime = 0;
    unsigned requestedVoices = 1;
    std::array<unsigned, 4> cableVisible{};
    std::array<unsigned, 4> morphVisible{};
    unsigned pedalMode = 0;
    int octaveShift = 0;
    unsigned retrigger = 0;
};

struct SV1Spec
{
    unsigned module = 0;
    unsigned param = 0;
};

struct SV1Morph
{
    unsigned module = 0;
    unsigned param = 0;
    unsigned group = 4;
    int amount = 0;
};

struct SV1Voice
{
    unsigned note = 255;
    unsigned velocity1 = 0;
    unsigned velocity2 = 0;
};

struct SV1Body
{
    SV1Header header;
    std::array<SV1Module, 45> modules{};
    std::array<SV1Morph, 25> morphs{};
    std::array<SV1Spec, 128> ctrls{};
    std::array<SV1Spec, 18> knobs{};
    std::array<SV1Voice, 18> voices{};
    unsigned notePadTag = 0x6F;
    std::string notePad;
};

void WriteV1Header(CFieldWriter& w, const SV1Header& header);
void WriteV1Module(CFieldWriter& w, const SV1Module& module);
void WriteV1ModuleMap(CFieldWriter& w, const std::array<SV1Module, 45>& modules);
void WriteV1MorphMap(CFieldWriter& w, const std::array<SV1Morph, 25>& morphs);
void WriteV1KnobMap(CFieldWriter& w, const std::array<SV1Spec, 18>& knobs);
void WriteV1CtrlMap(CFieldWriter& w, const std::array<SV1Spec, 128>& ctrls);
void WriteV1VoiceMap(CFieldWriter& w, const std::array<SV1Voice, 18>& voices);
// A length other than the text's may be given to build a malformed pad.
void WriteV1NotePad(CFieldWriter& w, unsigned tag, const std::string& text,
                    std::optional<unsigned> length = std::nullopt);
// The records in body order: header, modules, morphs, controllers, knobs,
// voices, note pad.
TBytes V1BodyBytes(const SV1Body& body);

// A body of the given version (1 to 6) with modules (types of the steps of
// that version), inputs, morphs, knobs, controllers, voices and a note pad;
// OlderDocumentsTest lists what it holds.
SV1Body V1Fixture(int version);

// Version 7 chunks.
struct SV7Module
{
    unsigned type = 0;
    unsigned id = 0;
    unsigned column = 0;
    unsigned row = 0;
};

struct SV7End
{
    unsigned module = 0;
    unsigned connector = 0;
};

// A cable as the chunk holds it: the first end, its output bit, the second.
struct SV7Cable
{
    unsigned color = 0;
    SV7End first;
    bool firstIsOutput = false;
    SV7End second;
};

// A value in the width that its parameter's maximum needs.
struct SV7Value
{
    unsigned width = 7;
    unsigned value = 0;
};

struct SV7Params
{
    unsigned id = 0;
    unsigned type = 0;
    std::vector<SV7Value> values;
};

struct SV7Custom
{
    unsigned id = 0;
    TBytes bytes;
};

struct SV7Name
{
    unsigned id = 0;
    std::string name;
};

struct SV7Target
{
    unsigned context = 1;
    unsigned module = 0;
    unsigned param = 0;
};

struct SV7Ctrl
{
    unsigned controller = 0;
    SV7Target target;
};

struct SV7Morph
{
    unsigned area = 1;
    unsigned module = 0;
    unsigned param = 0;
    unsigned group = 0;
    int amount = 0;
};

struct SV7Header
{
    unsigned keyboardLow = 0;
    unsigned keyboardHigh = 127;
    unsigned velocityLow = 0;
    unsigned velocityHigh = 127;
    unsigned bendRange = 2;
    unsigned portamentoTime = 0;
    unsigned portamentoModeBit = 0;
    unsigned pedalModeBit = 1; // 1: pedal mode 0
    unsigned voiceCountMinus1 = 0;
    unsigned splitterPosition = 600;
    unsigned octaveShiftPlus2 = 2;
    std::array<unsigned, 7> cableColors{1, 1, 1, 1, 1, 1, 1};
    unsigned monoRetrigger = 1;
    unsigned polyRetrigger = 1;
    std::array<unsigned, 8> morphGroups{1, 1, 1, 1, 1, 1, 1, 1};
};

struct SV7Voice
{
    unsigned note = 64;
    unsigned velocity1 = 0;
    unsigned velocity2 = 0;
};

TBytes V7HeaderChunk(const SV7Header& header);
TBytes V7ModuleChunk(unsigned areaBit, const std::vector<SV7Module>& modules);
TBytes V7NotesChunk(const SV7Voice& mono, const std::vector<SV7Voice>& poly);
TBytes V7CableChunk(unsigned areaBit, const std::vector<SV7Cable>& cables);
TBytes V7ParamChunk(unsigned areaBit, const std::vector<SV7Params>& modules);
TBytes V7MorphChunk(const std::array<unsigned, 8>& values, const std::array<unsigned, 8>& assigns,
                    const std::vector<SV7Morph>& morphs);
TBytes V7KnobChunk(const std::array<std::optional<SV7Target>, 23>& knobs);
TBytes V7CtrlChunk(const std::vector<SV7Ctrl>& ctrls);
TBytes V7CustomChunk(unsigned areaBit, const std::vector<SV7Custom>& modules);
TBytes V7NameChunk(unsigned areaBit, const std::vector<SV7Name>& names);

// A version-7 body: header; modules, cables, parameters, custom data and
// names of the voice area (types 87 and 4) and the FX area (type 68); the
// current notes; a morph, a knob and a controller. OlderDocumentsTest lists
// what it holds.
TBytes V7FixtureBody();

TBytes Concat(std::initializer_list<TBytes> parts);

// Text documents: every line ended by CR LF.
std::string Lines(std::initializer_list<std::string> lines);
TBytes BytesOf(const std::string& text);

// Format 3.0: a line holding "Version", the 27 numbers of the patch
// settings, and sections between "[name]" and "[/name]".
struct S30Header
{
    int keyboardLow = 10;
    int keyboardHigh = 100;
    int velocityLow = 5;
    int velocityHigh = 120;
    int bendRange = 7;
    long portamentoTime = 33;
    int portamentoMode = 1;
    int voiceCount = 6;
    long splitterPosition = 700;
    int octaveShift = 3; // stored less 2
    int polyRetrigger = 0;
    int monoRetrigger = 1;
    std::array<int, 8> morphGroups{1, 0, 1, 1, 1, 1, 1, 0};
    std::array<int, 7> cableColors{0, 1, 1, 1, 1, 1, 1};
};

std::string Format30Head(const S30Header& header = {});
std::string Format30Section(const std::string& name, std::initializer_list<std::string> lines);
// The two "CustomDump" sections without entries, voice area first.
std::string Format30CustomDumps();

// Format 3.1: the three lines, the body and the 16-bit byte sum of both,
// most significant byte first.
TBytes Format31Document(const std::string& formatLine, const std::string& versionLine,
                        const TBytes& body);
std::uint16_t ByteSum(const TBytes& bytes);

// A system-exclusive dump's head: 2 leading bytes, the 4 kept bytes, the
// variant bytes given (0, 1 or 2), 16 name bytes, 16 skipped, the closing
// byte.
TBytes SyxHead(const std::array<unsigned char, 4>& kept, const TBytes& variant,
               const std::string& name, unsigned char closing);
} // namespace OlderFixtures
