/*
 * Builds byte and text documents field by field as input and expected output for tests. The binary
 * builders push values through a CFieldWriter, whose byte buffer and bit position carry over from
 * one call to the next, so the order of the calls is the layout. The V1 writers share one writer
 * passed by reference and run in the order V1BodyBytes gives. Each V7 chunk function uses a writer
 * of its own and returns whole bytes, which Concat joins. The text formats are put together from
 * CR LF lines, and Format31Document closes lines and body with a byte sum.
 */
#include "tests/portable/File/older/OlderFixtures.h"

namespace OlderFixtures
{
// Takes the low width bits of value, highest first, and drops any bits above them without a check.
// Width may be at most the bits of an unsigned. From an aligned position, 1 bit of 1 and then 7
// bits of 2 give the single byte 0x82. A width of 0 records the name and writes nothing.
CFieldWriter& CFieldWriter::Bits(const char* field, unsigned width, unsigned value)
{
    fFields.emplace_back(field);
    for (unsigned i = width; i-- > 0;)
    {
        // A byte is added only when its first bit is due, so a stream that ends on a byte boundary
        // gets no extra zero byte.
        if (fBit == 0)
        {
            fBytes.push_back(0);
        }
        if ((value >> i) & 1u)
        {
            // Position 0 is the top bit: fBit 3 sets 0x10. Zero bits need no write because the
            // byte was pushed as 0.
            fBytes.back() |= static_cast<unsigned char>(0x80u >> fBit);
        }
        fBit = (fBit + 1) % 8;
    }
    return *this;
}

CFieldWriter& CFieldWriter::Pad()
{
    // The unused bits are already zero in the last byte, so resetting the position is enough. On
    // an aligned writer this changes nothing, and repeated calls add no bytes.
    fBit = 0;
    return *this;
}

CFieldWriter& CFieldWriter::Byte(const char* field, unsigned value)
{
    return Pad().Bits(field, 8, value & 0xFF);
}

CFieldWriter& CFieldWriter::SignedByte(const char* field, int value)
{
    // Stores the value in two's complement: -1 becomes 0xFF and 31 becomes 0x1F.
    return Byte(field, static_cast<unsigned char>(static_cast<signed char>(value)));
}

CFieldWriter& CFieldWriter::Word14(const char* field, unsigned value)
{
    // 300 is written as 2 and 44, since 2 * 128 + 44 = 300. Bits above the 14th are lost, and the
    // field name is recorded twice.
    Byte(field, (value >> 7) & 0x7F);
    return Byte(field, value & 0x7F);
}

CFieldWriter& CFieldWriter::FixedText(const char* field, const std::string& text, unsigned n)
{
    for (unsigned i = 0; i < n; ++i)
    {
        // Text longer than n is cut and then has no zero byte after it. The name is recorded once
        // for each of the n bytes.
        Byte(field, i < text.size() ? static_cast<unsigned char>(text[i]) : 0);
    }
    return *this;
}

CFieldWriter& CFieldWriter::Append(const TBytes& bytes)
{
    // Without the reset, the next Bits call would set bits inside the last appended byte. Appended
    // bytes leave no entry in the field names.
    Pad();
    fBytes.insert(fBytes.end(), bytes.begin(), bytes.end());
    return *this;
}

std::array<unsigned, 19> SV1Module::Empty19()
{
    std::array<unsigned, 19> params;
    // This is the default of SV1Module::params, so a parameter that a fixture leaves alone is
    // written as 255, not 0.
    params.fill(255);
    return params;
}

// Always 28 bytes: 16 for the name, 7 single values, one byte for each of the two flag groups, and
// 3 more values.
void WriteV1Header(CFieldWriter& w, const SV1Header& h)
{
    w.FixedText("name", h.name, 16)
        .Byte("keyboard range low", h.keyboardLow)
        .Byte("keyboard range high", h.keyboardHigh)
        .Byte("velocity range low", h.velocityLow)
        .Byte("velocity range high", h.velocityHigh)
        .Byte("portamento mode", h.portamentoMode)
        .Byte("portamento time", h.portamentoTime)
        .Byte("requested voices", h.requestedVoices);
    for (const unsigned flag : h.cableVisible)
    {
        w.Bits("cable visible", 1, flag);
    }
    // Gives the morph flags a byte of their own. {1, 0, 1, 0} and {0, 1, 0, 1} become 0xA0 and
    // 0x50; without the padding they would share one byte, 0xA5.
    w.Pad();
    for (const unsigned flag : h.morphVisible)
    {
        w.Bits("morph visible", 1, flag);
    }
    w.Pad()
        .Byte("pedal mode", h.pedalMode)
        .SignedByte("octave shift", h.octaveShift)
        .Byte("retrigger", h.retrigger);
}

// Every module takes 62 bytes whatever it holds: type 1, name 16, row and column 2, parameters 19,
// on/off bits 4, inputs 20.
void WriteV1Module(CFieldWriter& w, const SV1Module& m)
{
    w.Byte("type", m.type)
        .FixedText("name", m.name, 16)
        .Byte("row", m.row)
        .Byte("column", m.column);
    for (const unsigned value : m.params)
    {
        w.Byte("parameter value", value);
    }
    for (const unsigned bit : m.bits)
    {
        // Any nonzero value counts as on. Passed directly, a 2 would write 0, because only the
        // lowest bit is taken.
        w.Bits("on/off parameter", 1, bit != 0 ? 1 : 0);
    }
    w.Pad();
    for (const SV1Input& input : m.inputs)
    {
        w.Byte("input module", input.module).Byte("input connector", input.connector);
    }
}

void WriteV1ModuleMap(CFieldWriter& w, const std::array<SV1Module, 45>& modules)
{
    // Neither a count nor a place number is written, so a module's place is its index and the
    // unused places must be written too.
    for (const SV1Module& m : modules)
    {
        WriteV1Module(w, m);
    }
}

void WriteV1MorphMap(CFieldWriter& w, const std::array<SV1Morph, 25>& morphs)
{
    for (const SV1Morph& m : morphs)
    {
        w.Byte("module", m.module)
            .Byte("parameter", m.param)
            .Byte("group", m.group)
            .SignedByte("amount", m.amount);
    }
}

// A knob's number is its index alone; all 18 entries are written, 2 bytes each.
void WriteV1KnobMap(CFieldWriter& w, const std::array<SV1Spec, 18>& knobs)
{
    for (const SV1Spec& k : knobs)
    {
        w.Byte("module", k.module).Byte("parameter", k.param);
    }
}

void WriteV1CtrlMap(CFieldWriter& w, const std::array<SV1Spec, 128>& ctrls)
{
    for (const SV1Spec& c : ctrls)
    {
        w.Byte("module", c.module).Byte("parameter", c.param);
    }
}

void WriteV1VoiceMap(CFieldWriter& w, const std::array<SV1Voice, 18>& voices)
{
    for (const SV1Voice& v : voices)
    {
        w.Byte("note", v.note)
            .Byte("first velocity", v.velocity1)
            .Byte("second velocity", v.velocity2);
    }
}

void WriteV1NotePad(CFieldWriter& w, unsigned tag, const std::string& text,
                    std::optional<unsigned> length)
{
    // A given length replaces only the stored number; the text that follows is still written in
    // full, which is how the two can disagree.
    w.Byte("tag", tag).Word14("length", length.value_or(static_cast<unsigned>(text.size())));
    for (const char c : text)
    {
        w.Byte("character", static_cast<unsigned char>(c));
    }
}

// The records before the note pad always take 3264 bytes, so a note pad of n characters gives 3267
// + n. Controllers go before knobs, although their writers are defined the other way round.
TBytes V1BodyBytes(const SV1Body& body)
{
    CFieldWriter w;
    WriteV1Header(w, body.header);
    WriteV1ModuleMap(w, body.modules);
    WriteV1MorphMap(w, body.morphs);
    WriteV1CtrlMap(w, body.ctrls);
    WriteV1KnobMap(w, body.knobs);
    WriteV1VoiceMap(w, body.voices);
    WriteV1NotePad(w, body.notePadTag, body.notePad);
    return w.Bytes();
}

// The version changes only the patch name, as in "Fixture v3"; everything else is the same for
// each version.
SV1Body V1Fixture(int version)
{
    SV1Body body;
    SV1Header& h = body.header;
    h.name = "Fixture v" + std::to_string(version);
    h.keyboardLow = 10;
    h.keyboardHigh = 100;
    h.velocityLow = 5;
    h.velocityHigh = 120;
    h.portamentoMode = 1;
    h.portamentoTime = 30;
    h.requestedVoices = 4;
    h.cableVisible = {1, 0, 1, 0};
    h.morphVisible = {0, 1, 0, 1};
    h.pedalMode = 1;
    h.octaveShift = -1;
    h.retrigger = 1;

    // Place 1: an oscillator of type 10 fed by place 2's output 1.
    SV1Module& osc = body.modules[1];
    osc.type = 10;
    osc.name = "Osc";
    osc.row = 2;
    osc.column = 3;
    osc.params[0] = 10;
    osc.params[1] = 20;
    osc.params[2] = 30;
    osc.params[3] = 96;
    osc.bits[0] = 1;
    // Module 2, connector 65 is the output 1 named above: outputs are numbered from 64 up, while
    // an input, as in {1, 2} below, keeps its plain number.
    osc.inputs[0] = {2, 65};
    // Place 2: type 27 with its input 2 on place 1's input 2.
    SV1Module& mod = body.modules[2];
    mod.type = 27;
    mod.name = "Mod";
    mod.row = 5;
    mod.column = 7;
    mod.params[0] = 20;
    mod.inputs[2] = {1, 2};
    // Place 3: the morph module with the morph values of groups 0 to 3.
    SV1Module& morph = body.modules[3];
    morph.type = 6;
    morph.name = "Morph";
    morph.params[0] = 11;
    morph.params[1] = 22;
    morph.params[2] = 33;
    morph.params[3] = 44;
    // Place 4: type 15 with one parameter.
    body.modules[4].type = 15;
    body.modules[4].params[0] = 5;

    // Module 1, parameter 3, group 1, amount 31. Knob 0 points at the same parameter, so that one
    // is both morphed and assigned.
    body.morphs[0] = {1, 3, 1, 31};
    body.knobs[0] = {1, 3};
    body.knobs[5] = {3, 2};
    // The index is the controller number. Entries 126 and 127 fill the end of the table.
    body.ctrls[7] = {2, 0};
    body.ctrls[32] = {1, 0};
    body.ctrls[126] = {1, 1};
    body.ctrls[127] = {1, 2};
    body.voices[0] = {60, 100, 90};
    body.voices[1] = {64, 80, 0};
    body.notePad = "Line one\rLine two\r";
    return body;
}

// After the tag the fields run on without padding, 81 bits in all. The chunk is therefore 12
// bytes, with the last 7 bits zero.
TBytes V7HeaderChunk(const SV7Header& h)
{
    CFieldWriter w;
    w.Byte("tag", 0x21)
        .Bits("keyboard range low", 7, h.keyboardLow)
        .Bits("keyboard range high", 7, h.keyboardHigh)
        .Bits("velocity range low", 7, h.velocityLow)
        .Bits("velocity range high", 7, h.velocityHigh)
        .Bits("bend range", 5, h.bendRange)
        .Bits("portamento time", 7, h.portamentoTime)
        .Bits("portamento mode", 1, h.portamentoModeBit)
        .Bits("pedal mode", 1, h.pedalModeBit)
        .Bits("voice count minus 1", 5, h.voiceCountMinus1)
        .Bits("splitter position", 14, h.splitterPosition)
        .Bits("octave shift plus 2", 3, h.octaveShiftPlus2);
    for (const unsigned flag : h.cableColors)
    {
        w.Bits("cable-colour flag", 1, flag);
    }
    w.Bits("mono voice retrigger", 1, h.monoRetrigger)
        .Bits("poly voice retrigger", 1, h.polyRetrigger);
    for (const unsigned flag : h.morphGroups)
    {
        w.Bits("morph-group flag", 1, flag);
    }
    return w.Bytes();
}

// The area bit and the count share one byte: area 1 with two modules gives 0x82. Each module adds
// 28 bits, so an odd number of them leaves 4 zero bits at the end. The count holds at most 127.
TBytes V7ModuleChunk(unsigned areaBit, const std::vector<SV7Module>& modules)
{
    CFieldWriter w;
    w.Byte("tag", 0x4A)
        .Bits("context", 1, areaBit)
        .Bits("module count", 7, unsigned(modules.size()));
    for (const SV7Module& m : modules)
    {
        w.Bits("type", 7, m.type)
            .Bits("module id", 7, m.id)
            .Bits("column", 7, m.column)
            .Bits("row", 7, m.row);
    }
    return w.Bytes();
}

TBytes V7NotesChunk(const SV7Voice& mono, const std::vector<SV7Voice>& poly)
{
    CFieldWriter w;
    // The poly count is stored less one in 5 bits, so poly must hold 1 to 32 voices; two voices
    // write 1.
    w.Byte("tag", 0x69)
        .Bits("note", 7, mono.note)
        .Bits("first velocity", 7, mono.velocity1)
        .Bits("second velocity", 7, mono.velocity2)
        .Bits("poly voice count minus 1", 5, unsigned(poly.size()) - 1);
    for (const SV7Voice& v : poly)
    {
        w.Bits("note", 7, v.note).Bits("velocity", 7, v.velocity1).Bits("velocity", 7, v.velocity2);
    }
    return w.Bytes();
}

TBytes V7CableChunk(unsigned areaBit, const std::vector<SV7Cable>& cables)
{
    CFieldWriter w;
    // Byte aligns first, so here the area bit takes a whole byte, unlike in the module chunk. Area
    // 1 with one cable starts 0x52, 0x80, 0x01, and the 30 bits of the cable follow.
    w.Byte("tag", 0x52).Bits("context", 1, areaBit).Byte("cable count", unsigned(cables.size()));
    for (const SV7Cable& c : cables)
    {
        w.Bits("colour", 3, c.color)
            .Bits("first module", 7, c.first.module)
            .Bits("first connector", 6, c.first.connector)
            .Bits("first is output", 1, c.firstIsOutput ? 1 : 0)
            .Bits("second module", 7, c.second.module)
            .Bits("second connector", 6, c.second.connector);
    }
    return w.Bytes();
}

TBytes V7ParamChunk(unsigned areaBit, const std::vector<SV7Params>& modules)
{
    CFieldWriter w;
    w.Byte("tag", 0x4D)
        .Bits("context", 1, areaBit)
        .Bits("count of modules that hold values", 7, unsigned(modules.size()));
    for (const SV7Params& m : modules)
    {
        w.Bits("module id", 7, m.id).Bits("type", 7, m.type);
        for (const SV7Value& v : m.values)
        {
            // The width itself is not written, nor is the number of values, so a reader has to
            // know both from the module type. A wrong width shifts everything after it.
            w.Bits("value", v.width, v.value);
        }
    }
    return w.Bytes();
}

// The values and assignments fill exactly 9 bytes after the tag. The count has 5 bits, so at most
// 31 morphs fit, each 25 bits long.
TBytes V7MorphChunk(const std::array<unsigned, 8>& values, const std::array<unsigned, 8>& assigns,
                    const std::vector<SV7Morph>& morphs)
{
    CFieldWriter w;
    w.Byte("tag", 0x65);
    for (const unsigned v : values)
    {
        w.Bits("morph value", 7, v);
    }
    for (const unsigned a : assigns)
    {
        w.Bits("keyboard assignment", 2, a);
    }
    w.Bits("morph count", 5, unsigned(morphs.size()));
    for (const SV7Morph& m : morphs)
    {
        w.Bits("context", 1, m.area)
            .Bits("module id", 7, m.module)
            .Bits("parameter", 7, m.param)
            .Bits("morph group", 2, m.group)
            .Bits("amount", 8, static_cast<unsigned char>(static_cast<signed char>(m.amount)));
    }
    return w.Bytes();
}

TBytes V7KnobChunk(const std::array<std::optional<SV7Target>, 23>& knobs)
{
    CFieldWriter w;
    w.Byte("tag", 0x62);
    for (const auto& knob : knobs)
    {
        // There is no count: each knob writes this bit, and an assigned one 16 bits more. With one
        // knob assigned the 39 bits take 5 bytes after the tag.
        w.Bits("assigned", 1, knob ? 1 : 0);
        if (knob)
        {
            w.Bits("context", 2, knob->context)
                .Bits("module id", 7, knob->module)
                .Bits("parameter", 7, knob->param);
        }
    }
    return w.Bytes();
}

TBytes V7CtrlChunk(const std::vector<SV7Ctrl>& ctrls)
{
    CFieldWriter w;
    // Unlike the knobs, only assigned controllers are listed, so each entry carries its own
    // controller number.
    w.Byte("tag", 0x60).Bits("assignment count", 7, unsigned(ctrls.size()));
    for (const SV7Ctrl& c : ctrls)
    {
        w.Bits("controller", 7, c.controller)
            .Bits("context", 2, c.target.context)
            .Bits("module id", 7, c.target.module)
            .Bits("parameter", 7, c.target.param);
    }
    return w.Bytes();
}

TBytes V7CustomChunk(unsigned areaBit, const std::vector<SV7Custom>& modules)
{
    CFieldWriter w;
    w.Byte("tag", 0x5B)
        .Bits("context", 1, areaBit)
        .Bits("module count", 7, unsigned(modules.size()));
    for (const SV7Custom& m : modules)
    {
        w.Bits("module id", 7, m.id).Bits("byte count", 8, unsigned(m.bytes.size()));
        for (const unsigned char b : m.bytes)
        {
            // Bits is needed here, not Byte: the 7-bit module id leaves the position unaligned,
            // and Byte would insert padding before the data.
            w.Bits("byte", 8, b);
        }
    }
    return w.Bytes();
}

TBytes V7NameChunk(unsigned areaBit, const std::vector<SV7Name>& names)
{
    CFieldWriter w;
    w.Byte("tag", 0x5A).Bits("context", 1, areaBit).Bits("name count", 7, unsigned(names.size()));
    for (const SV7Name& n : names)
    {
        w.Byte("module id", n.id);
        for (std::size_t i = 0; i < n.name.size() && i < 16; ++i)
        {
            w.Byte("name", static_cast<unsigned char>(n.name[i]));
        }
        // Only a name shorter than 16 characters is ended by a zero. "Filter" takes 7 bytes, while
        // 16 characters or more take exactly 16 with no terminator.
        if (n.name.size() < 16)
        {
            w.Byte("terminator", 0);
        }
    }
    return w.Bytes();
}

TBytes V7FixtureBody()
{
    SV7Header header;
    header.keyboardLow = 12;
    header.bendRange = 7;
    header.voiceCountMinus1 = 5;
    header.splitterPosition = 4000;
    header.octaveShiftPlus2 = 3;
    header.morphGroups = {1, 0, 1, 0, 0, 1, 0, 1};
    std::array<std::optional<SV7Target>, 23> knobs{};
    knobs[4] = SV7Target{1, 1, 2};
    // Where a chunk exists for both areas, area 1 comes first. An empty area still gets its chunk:
    // the cable chunk of area 0 is 0x52, 0x00, 0x00.
    return Concat({
        V7HeaderChunk(header),
        V7ModuleChunk(1, {{87, 1, 0, 2}, {4, 2, 1, 4}}),
        V7ModuleChunk(0, {{68, 1, 3, 0}}),
        V7NotesChunk({64, 0, 0}, {{60, 100, 90}, {67, 80, 0}}),
        V7CableChunk(1, {{2, {1, 0}, true, {2, 1}}}),
        V7CableChunk(0, {}),
        // Type 87: maxima 127, 127, 4, 1; type 4: 2, 1, 3; type 68: 127, 1.
        V7ParamChunk(
            1, {{1, 87, {{7, 100}, {7, 5}, {3, 4}, {1, 1}}}, {2, 4, {{2, 2}, {1, 1}, {2, 3}}}}),
        V7ParamChunk(0, {{1, 68, {{7, 90}, {1, 1}}}}),
        V7MorphChunk({10, 20, 30, 40, 50, 60, 70, 80}, {1, 2, 0, 0, 0, 0, 2, 1},
                     {{1, 1, 0, 2, -20}}),
        V7KnobChunk(knobs),
        V7CtrlChunk({{7, {1, 2, 1}}}),
        V7CustomChunk(1, {{2, {0x01, 0x02, 0x03}}}),
        V7CustomChunk(0, {}),
        V7NameChunk(1, {{1, "Filter"}, {2, "Out"}}),
        V7NameChunk(0, {{1, "Delay"}}),
    });
}

// Adds nothing between the parts. Each chunk is made of whole bytes, so the next one starts on a
// byte boundary.
TBytes Concat(std::initializer_list<TBytes> parts)
{
    TBytes bytes;
    for (const TBytes& part : parts)
    {
        bytes.insert(bytes.end(), part.begin(), part.end());
    }
    return bytes;
}
std::string Lines(std::initializer_list<std::string> lines)
{
    std::string text;
    for (const std::string& line : lines)
    {
        // The last line gets its CR LF too, and an empty list gives an empty text.
        text += line + "\r\n";
    }
    return text;
}

TBytes BytesOf(const std::string& text)
{
    return TBytes(text.begin(), text.end());
}

// Writes 12 numbers on the second line and 15 flags on the third. Poly retrigger precedes mono,
// and morph groups precede cable colours, the reverse of V7HeaderChunk.
std::string Format30Head(const S30Header& h)
{
    std::string numbers;
    // Every number is followed by a space, the last one included, so both lines end in a space
    // before CR LF.
    const auto add = [&numbers](long value) { numbers += std::to_string(value) + " "; };
    // The list needs a single element type, so the int fields are widened to long.
    for (const long value :
         {long{h.keyboardLow}, long{h.keyboardHigh}, long{h.velocityLow}, long{h.velocityHigh},
          long{h.bendRange}, h.portamentoTime, long{h.portamentoMode}, long{h.voiceCount},
          h.splitterPosition, long{h.octaveShift}, long{h.polyRetrigger}, long{h.monoRetrigger}})
    {
        add(value);
    }
    std::string flags;
    for (const int flag : h.morphGroups)
    {
        flags += std::to_string(flag) + " ";
    }
    for (const int flag : h.cableColors)
    {
        flags += std::to_string(flag) + " ";
    }
    return Lines({"Version=Zarn Velorix patch 3.0", numbers, flags});
}

std::string Format30Section(const std::string& name, std::initializer_list<std::string> lines)
{
    return "[" + name + "]\r\n" + Lines(lines) + "[/" + name + "]\r\n";
}

std::string Format30CustomDumps()
{
    return Format30Section("CustomDump", {"1"}) + Format30Section("CustomDump", {"0"});
}

std::uint16_t ByteSum(const TBytes& bytes)
{
    unsigned sum = 0;
    for (const unsigned char b : bytes)
    {
        sum += b;
    }
    // Keeps the sum modulo 65536.
    return static_cast<std::uint16_t>(sum);
}

TBytes Format31Document(const std::string& formatLine, const std::string& versionLine,
                        const TBytes& body)
{
    TBytes bytes = BytesOf(Lines({formatLine, versionLine, "Info=BUILD 320"}));
    bytes.insert(bytes.end(), body.begin(), body.end());
    // Taken before the two sum bytes are appended, so it covers the text lines with their CR LF
    // and the body, but not itself. A sum of 0x1234 is stored as 0x12, 0x34.
    const std::uint16_t sum = ByteSum(bytes);
    bytes.push_back(static_cast<unsigned char>(sum >> 8));
    bytes.push_back(static_cast<unsigned char>(sum));
    return bytes;
}

// The head is 39 bytes plus the variant bytes, so the closing byte moves with the length of the
// variant.
TBytes SyxHead(const std::array<unsigned char, 4>& kept, const TBytes& variant,
               const std::string& name, unsigned char closing)
{
    CFieldWriter w;
    w.Byte("sysex start", 0xF0).Byte("maker", 0x33);
    for (const unsigned char b : kept)
    {
        w.Byte("kept", b);
    }
    for (const unsigned char b : variant)
    {
        w.Byte("variant", b);
    }
    w.FixedText("name", name, 16).FixedText("skipped", "", 16).Byte("closing", closing);
    return w.Bytes();
}
} // namespace OlderFixtures
