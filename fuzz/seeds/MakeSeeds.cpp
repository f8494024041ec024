// Writes the seed inputs of every fuzz target, each made by the project's own
// writer: documents by the document writer, record chunks by the records,
// resource files and sources by the resource compiler, layouts by the layout
// writer, BMPs by the BMP writer, JPEGs by libjpeg's compressor, images by the
// image builder, streams by the bit stream, synth frames by the simulated
// instrument, system-exclusive messages by the MIDI port's codec, 3.1 documents by the 3.1 writer, version-11 bodies by the
// records, preferences by the preferences, desktop text by the UTF-8
// conversion. The formats the editor only reads (ini and 3.0 texts, dumps)
// come from the tests' hand-built fixtures.
//
//   fuzz_make_seeds SOURCE_DIR OUT_DIR
//
// writes OUT_DIR/<target>/<name>; fuzz/corpus/ holds what it wrote.

#include "Vostrane/Core/files/CDirSpec.h"
#include "Vostrane/Core/files/CFileSpec.h"
#include "Vostrane/Core/files/CMemoryMedia.h"
#include "Vostrane/Core/images/CBMPUtils.h"
#include "Vostrane/Core/images/CBitmap32.h"
#include "messages/flash/CMFlashDumpRawData.h"
#include "messages/patch/CMCableDump.h"
#include "messages/patch/CMCtrlAssign.h"
#include "messages/patch/CMKnobAssign.h"
#include "messages/patch/CMModuleDump.h"
#include "messages/patch/CMMorphChange.h"
#include "messages/patch/CMParamChange.h"
#include "messages/patch/CMParamFocusDump.h"
#include "messages/patch/CMParamSettingCopy.h"
#include "messages/patch/CMPatchNameDump.h"
#include "messages/performance/CMKeyboardFocusDump.h"
#include "messages/stream/CBitStream.h"
#include "messages/stream/CMIDIOutStream.h"
#include "messages/stream/CRC.h"
#include "messages/synth/CMSlotFocusDump.h"
#include "messages/synth/CMSlotSelectionDump.h"
#include "messages/synth/CMSynthDataDump.h"
#include "platform/draw/CMacRoman.h"
#include "platform/files/SFileSpec.h"
#include "portable/File/CFileByteStream.h"
#include "portable/File/CFileConverter.h"
#include "portable/File/CFileReader_31.h"
#include "portable/File/CFileReader_Q5_1.h"
#include "portable/File/CFileUnknown.h"
#include "portable/File/CPatchFile.h"
#include "portable/File/CPerformanceFile.h"
#include "portable/File/CPrefManager.h"
#include "portable/File/NSFile_V11/CCableData_11.h"
#include "portable/File/NSFile_V11/CCtrlMapData_11.h"
#include "portable/File/NSFile_V11/CCurrentVoiceData_11.h"
#include "portable/File/NSFile_V11/CKnobMapData_11.h"
#include "portable/File/NSFile_V11/CModuleCustomData_11.h"
#include "portable/File/NSFile_V11/CModuleData_11.h"
#include "portable/File/NSFile_V11/CModuleNameData_11.h"
#include "portable/File/NSFile_V11/CModuleParamData_11.h"
#include "portable/File/NSFile_V11/CMorphMapData_11.h"
#include "portable/File/NSFile_V11/CPatchHeaderData_11.h"
#include "portable/File/NSFile_V11/CPerformanceHeader_11.h"
#include "portable/File/NSFile_V11/CTextpadData_11.h"
#include "portable/File/SysexRoutines.h"
#include "portable/Modules/ModuleCatalogue.h"
#include "portable/Port/CLedBlinkData.h"
#include "portable/Port/COutputMessage.h"
#include "portable/Port/CSynthMap.h"
#include "portable/Port/SysexCodec.h"
#include "portable/Port/TInputMessageHeader.h"
#include "tests/portable/File/Format_11/Format11TestSupport.h"
#include "tests/portable/File/documents/DocumentTestSupport.h"
#include "tests/portable/File/older/OlderFixtures.h"
#include "tests/sim/SimFrames.h"
#include "tests/support/EncodeJpeg.h"
#include "tools/osimage/COSImageBuilder.h"
#include "tools/panl-gen/CLayoutWriter.h"
#include "tools/rescomp/CResourceCompiler.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using TBytes = std::vector<std::uint8_t>;
using namespace NSFile_V11;
using OlderFixtures::Lines;

namespace
{

// Root of the output tree. main sets it from OUT_DIR before the first generator runs; until then
// it is empty, and paths built from it would be relative to the current directory.
std::filesystem::path gOut;

// Writes one seed as gOut/target/name. A file of the same name is overwritten, but nothing clears
// the folder, so a seed that is renamed or dropped here leaves its old file behind in OUT_DIR.
void Save(const std::string& target, const std::string& name, const TBytes& bytes)
{
    const std::filesystem::path folder = gOut / target;
    // Having the folder already is no error, so each call can ask for it and a new target needs no
    // setup elsewhere.
    std::filesystem::create_directories(folder);
    // Binary mode keeps the bytes as they are. The stream is a temporary, so the file is flushed
    // and closed by the end of the statement and can be read back at once.
    std::ofstream(folder / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

// Copies the characters one for one into bytes, with no terminator and no change of line ends or
// encoding, then uses the byte overload.
void Save(const std::string& target, const std::string& name, const std::string& text)
{
    Save(target, name, TBytes(text.begin(), text.end()));
}

// Reads the whole file unformatted. A path that can't be opened gives an empty vector, not an
// error, so the seed made from it would be an empty file.
TBytes ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return TBytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// --- documents ---

void SaveDocument(const std::string& name, const CFileData& data)
{
    // Goes round Save because the document writer opens its file itself, from a file spec. The
    // folder therefore has to be made here, before the writer is called.
    const std::filesystem::path path = gOut / "documents" / name;
    std::filesystem::create_directories(path.parent_path());
    const NSPlatform::SFileSpec spec = NSPlatform::FileSpecFromPath(path.string());
    CFileReader_Q5_1::WriteDataFile(NSVostrane::CFileSpec(&spec), data);
}

void Documents()
{
    // The same filled patch is saved twice, first in its own version and then converted to the
    // current one, so the two seeds carry the same content in two formats. The empty documents are
    // default-constructed ones.
    CPatchFile_13 filled;
    FillPatch(filled);
    SaveDocument("patch-13-filled", filled);
    // The converter takes a unique_ptr to the base class and is given this very pointer, so it
    // works on a heap copy and filled itself stays as it was saved.
    std::unique_ptr<CFileData> current = std::make_unique<CPatchFile_13>(filled);
    CFileConverter converter(current, CFileData::kVersionCurrent);
    SaveDocument("patch-23-filled", *converter.GetConvertedFile());
    SaveDocument("patch-12-empty", CPatchFile_12());
    SaveDocument("performance-17-empty", CPerformanceFile_17());
    SaveDocument("performance-23-empty", CPerformanceFile_23());
}

// --- record chunks: the selector byte of the target, then the chunk ---

template <class TRecord>
void SaveRecord(std::uint8_t selector, const char* name, const TRecord& record)
{
    // The buffer is made far larger than the small records below need, and is cut to the bytes
    // used once the record is written. A record that needs more than 70000 bytes calls for a
    // larger buffer here.
    TBytes buffer(70000);
    CBitStream stream(static_cast<std::uint32_t>(buffer.size()), buffer.data());
    record.WriteStream(stream);
    buffer.resize(stream.GetUsedBytes());
    // The selector goes in only after the record is written and the buffer trimmed. The stream
    // holds a pointer to the start of the buffer, so the chunk must begin at offset 0 while it is
    // in use, and the insert may move the memory.
    buffer.insert(buffer.begin(), selector);
    Save("records", name, buffer);
}

// Gives each record type a selector, 0 to 12. These numbers are the first byte of the seed and
// choose the record in the target, so they have to agree with its own numbering; the names only
// become file names.
void Records()
{
    SaveRecord(0, "patch-header", CPatchHeaderData_11());
    CModuleData_11 modules;
    modules.PushBack(CModuleData_11::CModuleDumpItem(1, 2, 3, 4, kModuleColor0, kAudioRate,
                                                     std::vector<std::uint8_t>{5, 6}));
    SaveRecord(1, "modules", modules);
    CCableData_11 cables;
    cables.PushBack(CCableSegmentSpec(NSFile_V7::CConnector(1, 0, true),
                                      NSFile_V7::CConnector(2, 0, false), kCableColor1));
    SaveRecord(2, "cables", cables);
    CModuleParamData_11 params;
    params.AddParamSetting(0);
    params.AddModule(1, 4);
    params.SetParamValue(1, 0, 2, 99);
    SaveRecord(3, "parameters", params);
    CMorphMapData_11 morphs;
    morphs.AddParamSetting(0);
    morphs.AddMorph(0, NSFile_V7::CParamSpec(), CMorphMapData_11::TMorphGroup(1), 3);
    SaveRecord(4, "morphs", morphs);
    // Patch and global knob maps are one class told apart by the constructor argument. Each kind
    // has its own selector, 5 or 6, so that the target can build the map of the same kind before
    // reading.
    CKnobMapData_11 patchKnobs(CKnobMapData_11::kPatchKnobMap);
    patchKnobs.AddKnob(CBarbTargetSpec(NSFile_V7::CParamSpec(NSFile_V7::kVoiceArea, 1, 2)),
                       TKnob(9));
    SaveRecord(5, "patch-knobs", patchKnobs);
    CKnobMapData_11 globalKnobs(CKnobMapData_11::kGlobalKnobMap);
    globalKnobs.AddKnob(CBarbTargetSpec(NSFile_V7::CParamSpec(NSFile_V7::kFXArea, 3, 1)),
                        TKnob(119));
    SaveRecord(6, "global-knobs", globalKnobs);
    CCtrlMapData_11 ctrls;
    ctrls.AddCtrl(NSFile_V7::CParamSpec(NSFile_V7::kFXArea, 3, 1), 64);
    SaveRecord(7, "controllers", ctrls);
    CModuleNameData_11 names;
    names.AddName(1, "Name");
    SaveRecord(8, "names", names);
    CModuleCustomData_11 custom;
    auto data = std::make_unique<NSFile_V7::CCustomData>();
    data->WriteCustomUWORD(0x1234);
    // The record takes ownership of the custom data, so data is null after the move and everything
    // must be written into it before this line.
    custom.AddCustomData(1, std::move(data));
    SaveRecord(9, "custom-data", custom);
    SaveRecord(10, "current-notes", CCurrentVoiceData_11());
    SaveRecord(11, "textpad", CTextpadData_11("Text"));
    CPerformanceHeader_11 performance;
    performance.SetPatchName(CPerformanceHeader_11::TSlot(1), "Slot");
    SaveRecord(12, "performance-header", performance);
}

// --- resource sources and files ---

// A source with one resource of every type the framework reads from bytes.
const char kEveryTypeSource[] = R"(# One resource of each type the framework reads.
VSTR 128 "Texts" {
    1 "Open"
    15 "About\xC9"
}
VALR 128 "Alerts" {
    1 "[WARN][Convert File]^0 will be converted.[Cancel][OK]"
}
VMNU 128 "Menus" {
    1 "File;Open=101#O;-;Quit=199?12#Q"
    2 "Edit~E;Undo=1#Z;Cut=2#X"
}
vers 1 "Version" {
    major 1  minor 2  revision 3  stage beta  internal 4  region 0
    short "1.2.3 build 45"  long "Fuzz 1.2.3"
}
"STR#" 128 "List" {
    be16 2  pstring "first"  pstring "second"
}
DLOG 200 "Dialog" {
    rect 10 20 110 220  procid 5  visible yes  goaway no  refcon 7  items 200  title "Title"
}
DITL 200 "Dialog items" {
    button 60 100 80 180 "OK"
    checkbox 10 10 30 180 disabled "Check"
    edit 35 10 55 180 "Text"
    icon 10 190 42 222 12
    user 0 0 5 5
}
ALRT 201 "Alert" {
    rect 0 0 100 300  items 200  stages 0x5555
}
)";

// Feeds two targets from each source: the compiled bytes become a seed for the resource reader,
// and the unchanged text becomes one for the compiler. The paths are relative to SOURCE_DIR, which
// no other generator uses.
void Resources(const std::filesystem::path& source)
{
    const std::vector<std::pair<std::string, std::filesystem::path>> sources = {
        {"framework", source / "resources/framework/framework.rdef"},
        {"updater-texts", source / "resources/updater/texts.rdef"},
        {"updater-window", source / "resources/updater/window.rdef"},
        {"updater-version", source / "resources/updater/application.rdef"},
    };
    for (const auto& [name, path] : sources)
    {
        // A fresh compiler for each source keeps its output to that source's resources. One
        // compiler shared by the loop would gather those of the earlier files as well.
        NSRescomp::CResourceCompiler compiler;
        compiler.AddSourceFile(path.string());
        Save("resources", name + ".rsrc", compiler.Bytes());
        Save("rescomp", name + ".rdef", ReadFile(path));
    }
    // The built-in source is compiled from memory; the name passed with it stands where a path
    // would. Its text and its compiled form are saved as a pair, like those of the files above.
    NSRescomp::CResourceCompiler compiler;
    compiler.AddSource("every-type.rdef", kEveryTypeSource);
    Save("resources", "every-type.rsrc", compiler.Bytes());
    Save("rescomp", "every-type.rdef", std::string(kEveryTypeSource));
}

// --- panel layouts: the smallest layout, and the smallest with LEDs, with
// part selectors and with many parameters ---

void Panels()
{
    // Each kind is a file name and a test on the module's info. The tests capture nothing, which
    // lets the lambdas convert to the plain function pointers the table holds.
    const std::vector<std::pair<const char*, bool (*)(const SModuleInfo&)>> kinds = {
        {"smallest", [](const SModuleInfo&) { return true; }},
        {"leds", [](const SModuleInfo& info) { return info.ledCount > 0; }},
        {"part-selectors", [](const SModuleInfo& info) { return info.partSelectorCount > 0; }},
        {"parameters", [](const SModuleInfo& info) { return info.paramCount >= 8; }},
    };
    for (const auto& [name, wanted] : kinds)
    {
        std::string best;
        for (const SModuleTypeEntry& entry : ModuleCatalogue::Types())
        {
            // The order of these tests matters: wanted gets a reference to the info, so the null
            // check has to come before the call. Entries with a negative layout id are passed over
            // before a layout writer is made for them.
            if (entry.layoutId < 0 || entry.info == nullptr || !wanted(*entry.info))
                continue;
            const std::string text = CLayoutWriter(entry).GetText();
            // An empty best means that nothing has been found yet. Only a strictly shorter text
            // replaces it, so of two equally short layouts the earlier in the catalogue wins and
            // the choice is the same from run to run. With no match at all, an empty file is
            // saved.
            if (best.empty() || text.size() < best.size())
                best = text;
        }
        Save("panel", std::string(name) + ".panl", best);
    }
}

// --- images ---

void Bmps()
{
    // A BMP row is padded to a multiple of 4 bytes, and the widths give different paddings at 3
    // bytes a pixel: width 1 has 3 bytes and 1 of padding, width 3 has 9 and 3, width 7 has 21 and
    // 3, width 16 has 48 and none.
    const std::pair<int, int> sizes[] = {{1, 1}, {3, 2}, {7, 5}, {16, 4}};
    for (const auto& [width, height] : sizes)
    {
        NSVostrane::CBitmap32 bitmap(width, height);
        NSVostrane::u8* p = bitmap.OpenEdit();
        // Fills whole rows, all channels included, with a fixed pattern, so every run gives the
        // same pixels. The values wrap at 256: bytes 0, 1 and 2 are 11, 48 and 85, and byte 7 is
        // 270 - 256 = 14. As 37 is odd, the pattern repeats only after 256 bytes.
        for (int i = 0; i < height * bitmap.GetRowBytes(); ++i)
            p[i] = static_cast<NSVostrane::u8>(i * 37 + 11);
        // Ends the edit opened above before the packer reads the bitmap. p must not be used
        // afterwards.
        bitmap.CloseEdit(&p);
        // 4096 bytes are ample: the largest bitmap, 16x4, has 16 * 3 * 4 = 192 bytes of pixels
        // besides the headers. A larger size in the table may need more.
        NSVostrane::CMemoryMedia media(4096);
        NSVostrane::CBMPUtils::PackTo24BitBMP(&media, &bitmap);
        const NSVostrane::u8* written = media.GetBufferPtr();
        // The media's buffer may be longer than the file, so only the bytes up to the write
        // position are taken. They are copied out while media, which holds them, still exists.
        Save("bmp", std::to_string(width) + "x" + std::to_string(height) + ".bmp",
             TBytes(written, written + media.GetPos()));
    }
}

// Makes a picture from a formula and compresses it. The samples lie row by row without padding,
// with the components of a pixel side by side, so a row has width * components bytes. The values
// wrap at 256: row 2, byte 6 is 6 * 29 + 2 * 53 = 280, stored as 24.
TBytes Jpeg(int width, int height, int components, int quality, bool progressive)
{
    TBytes samples(static_cast<std::size_t>(width * components * height));
    const std::size_t rowBytes = static_cast<std::size_t>(width * components);
    for (std::size_t y = 0; y < static_cast<std::size_t>(height); ++y)
        for (std::size_t i = 0; i < rowBytes; ++i)
            samples[y * rowBytes + i] = static_cast<std::uint8_t>(i * 29 + y * 53);
    return NSTestSupport::EncodeJpeg(width, height, samples, components, quality, progressive);
}

// The sizes are chosen against JPEG's blocks of 8x8 samples: 13x7 leaves partly filled blocks at
// the right and bottom edges, 8x8 in grey is exactly one block, and 1x1 is the smallest picture.
// The 16x16 one is progressive, so its coefficients come in several scans.
void Jpegs()
{
    Save("jpeg", "rgb-13x7", Jpeg(13, 7, 3, 75, false));
    Save("jpeg", "grey-8x8", Jpeg(8, 8, 1, 90, false));
    Save("jpeg", "rgb-16x16-progressive", Jpeg(16, 16, 3, 50, true));
    Save("jpeg", "rgb-1x1", Jpeg(1, 1, 3, 100, false));
}

void OsImages()
{
    Save("os_image", "worked-1024", COSImageBuilder::Worked1024());
    Save("os_image", "one-section-800", COSImageBuilder::OfLength(800));
    // One description serves two seeds. Make is called on a const builder, first plainly and then
    // with a corruption, so the last seed starts from the same three sections as the good image.
    const COSImageBuilder three = COSImageBuilder()
                                      .Version(131)
                                      .Build(42)
                                      .Section("BOOT", 100, 0x100)
                                      .CompressedSection("CODE", 5000, 0x00020000, 1500)
                                      .Section("DATA", 33, 0x300);
    Save("os_image", "three-sections", three.Make());
    Save("os_image", "section-outside-image",
         three.Make(COSImageBuilder::ECorruption::kSectionOutsideImage));
}

// --- streams ---

// The script length, the script, then the data the writer made.
TBytes Scripted(const TBytes& script, const TBytes& data)
{
    // The length is a single byte, so a script may have at most 255 bytes; a longer one would be
    // cut to its low byte and the target would split the input in the wrong place. An empty script
    // gives a leading 0: Scripted({}, {0x40}) is 0x00, 0x40.
    TBytes bytes{static_cast<std::uint8_t>(script.size())};
    bytes.insert(bytes.end(), script.begin(), script.end());
    bytes.insert(bytes.end(), data.begin(), data.end());
    return bytes;
}

// Runs a writer on a zeroed buffer and returns the bytes it used. The parameter is a plain
// function pointer, so the lambdas passed in can't capture and must build what they write
// themselves. The buffer sets the limit of 256 bytes for all fields together.
TBytes Written(void (*write)(CBitStream&))
{
    TBytes buffer(256);
    CBitStream stream(static_cast<std::uint32_t>(buffer.size()), buffer.data());
    write(stream);
    buffer.resize(stream.GetUsedBytes());
    return buffer;
}

void Streams()
{
    // Operation bytes: remainder by 24 the operation, quotient the width.
    const TBytes fields = Written(
        [](CBitStream& s)
        {
            s.PutUBits(3, 5);
            s.PutBit(true);
            s.PutUByte(0x42);
            s.PutUWord(0x1234);
            s.Put14BitWord(0x2345);
            s.PutString("name", 16);
        });
    // 1 + 24 * 2 is 49, which the target splits into operation 1 and quotient 2; 9 + 24 * 3 is 81,
    // operation 9 and quotient 3. As an operation must fit a byte, the quotient can't go above 10.
    // The bytes follow the order of the writes above.
    const TBytes readFields = {1 + 24 * 2, 0, 5, 12, 7, 9 + 24 * 3};
    Save("bitstream", "fields", Scripted(readFields, fields));
    const TBytes strings = Written(
        [](CBitStream& s)
        {
            s.PutStringFixLength("fixed", 6);
            s.PutUByteWithMSBZero(0x7F);
            s.PutSByte(-3);
        });
    // The greatest operation, 23, stands last with quotient 9: 23 + 24 * 9 = 239, which still fits
    // a byte.
    Save("bitstream", "strings", Scripted({10 + 24 * 2, 6, 6, 4 + 24, 14, 23 + 24 * 9}, strings));
    // The parentheses matter: TBytes(12) is twelve zero bytes for the script to work on, while
    // braces would make one byte of value 12.
    Save("bitstream", "writes",
         Scripted({17 + 24 * 4, 18 + 24, 19, 20 + 24 * 6, 22, 5}, TBytes(12)));

    // A message: the command byte, then its fields.
    const TBytes message = Written(
        [](CBitStream& s)
        {
            s.PutUByte(0x16);
            s.PutUByte(0x01);
            s.PutUBits(3, 2);
            s.PutUWord(0x0102);
        });
    // The whole seed starts 3, 5, 49, 12 and then 0x16, 0x01: the script's length, its three
    // operations, and the message from its command byte on.
    Save("midi_in", "message", Scripted({5, 1 + 24 * 2, 12}, message));
    Save("midi_in", "command-only", Scripted({}, TBytes{0x40}));
    Save("midi_in", "sysex-like",
         Scripted({7, 7, 8}, Written(
                                 [](CBitStream& s)
                                 {
                                     s.PutUByte(0x19);
                                     // 0x3FFF is the greatest value 14 bits can hold. The next
                                     // word, 0x0080, is the smallest one that doesn't fit in 7
                                     // bits.
                                     s.Put14BitWord(0x3FFF);
                                     s.Put14BitWord(0x0080);
                                 })));
}

// --- received patch messages, each written by its own message class (the
// two that the editor never sends by the bit stream), with an empty script ---

TBytes Message(const CMolecule& molecule)
{
    // Like Written, but for a molecule, which writes itself through WriteStream, and on a MIDI out
    // stream, the kind of stream a message is sent by. A message may take up to 1024 bytes here.
    TBytes buffer(1024);
    CMIDIOutStream stream(static_cast<std::uint32_t>(buffer.size()), buffer.data());
    molecule.WriteStream(stream);
    buffer.resize(stream.GetUsedBytes());
    return buffer;
}

void PatchMessages()
{
    // Puts a single 0, the length of an empty script, before the message. The same helper is
    // repeated in the other generators that feed midi_in.
    const auto save = [](const char* name, const TBytes& message)
    { Save("midi_in", name, Scripted({}, message)); };
    save("param-change", Message(CMParamChange(NSFile_V7::kVoiceArea, 3, 5, 100, 127)));
    // The -5 gives the signed field a negative value; the seeds with only positive numbers would
    // not show its sign bit.
    save("morph-change", Message(CMMorphChange(2, NSFile_V7::kFXArea, 4, 6,
                                               CMMorphChange::TMorphGroup(3), -5, true)));
    save("knob-assign", Message(CMKnobAssign(NSFile_V7::kVoiceArea, 9, kAssignLED, 4, TKnob(100))));
    save("ctrl-assign", Message(CMCtrlAssign(NSFile_V7::kVoiceArea, 3, 4, 119)));
    save("focus-dump", Message(CMParamFocusDump(NSFile_V7::kVoiceArea, 3, 5)));
    save("setting-copy", Message(CMParamSettingCopy(1, 2)));
    save("patch-name", Message(CMPatchNameDump("Name")));
    CMModuleDump modules(NSFile_V7::kFXArea);
    modules.PushBack(CModuleData_11::CModuleDumpItem(38, 1, 2, 3, kModuleColor0, kAudioRate,
                                                     std::vector<std::uint8_t>{1}));
    save("module-dump", Message(modules));
    CMCableDump cables(NSFile_V7::kVoiceArea);
    cables.PushBack(CCableSegmentSpec(NSFile_V7::CConnector(1, 0, true),
                                      NSFile_V7::CConnector(2, 0, false), kCableColor1));
    save("cable-dump", Message(cables));
    save("module-new", Written(
                           [](CBitStream& s)
                           {
                               for (std::uint8_t b : {0x30, 38, 1, 5, 2, 3, 0, 0, 1, 2})
                                   s.PutUByte(b);
                               s.PutString("Pulse", 16);
                           }));
    save("patch-load", Written(
                           [](CBitStream& s)
                           {
                               // Bytes, 14-bit words and 16-bit words alternate here, so the
                               // sequence of calls is the format: a value put with another width
                               // shifts all that follow. Some of the 14-bit values, such as 300 =
                               // 2 * 128 + 44 and 900 = 7 * 128 + 4, need more than 7 bits.
                               s.PutUByte(0x72);
                               s.PutUByte(1);
                               s.Put14BitWord(300);
                               s.Put14BitWord(12);
                               s.PutUByte(7);
                               s.Put14BitWord(1);
                               for (unsigned short w : {10, 11, 12, 13, 14, 15, 900})
                                   s.Put14BitWord(w);
                               s.PutUWord(1);
                               s.PutUWord(2);
                               s.Put14BitWord(128);
                           }));
}

// --- the USB receive path: operation bytes (remainder by 9), then their
// arguments ---

TBytes Block(const TInputMessageHeader& header, const TBytes& data)
{
    // The span has a fixed extent, which requires the size passed to it to equal kHeaderSize. The
    // block is therefore made exactly that long for the header, and the data is appended only
    // afterwards.
    TBytes block(TInputMessageHeader::kHeaderSize);
    header.Write(
        std::span<unsigned char, TInputMessageHeader::kHeaderSize>(block.data(), block.size()));
    block.insert(block.end(), data.begin(), data.end());
    return block;
}

// In the scripts below, operation 1 takes a two-byte count, high byte first, and five more bytes:
// 1, 0, 12, 1, 7, 0, 0, 9 is the block of 12 words. In the ring seed, 5 and 6 also take a two-byte
// count, while 7 and 8 take none: 0x7FFF are filled, 0x4000 drained, 0x4000 filled again across
// the end, then 0x7FFF more to overrun, and 7 flushes.
void UsbInput()
{
    TInputMessageHeader header;
    // The size counts the header together with the data, so the 4 has to match the four bytes
    // passed to Block below.
    header.fSize = TInputMessageHeader::kHeaderSize + 4;
    header.fSlot = 2;
    header.fSession = 0x41;
    header.fResponse = 1;
    header.fKind = TInputMessageHeader::kKindBlink;
    const TBytes block = Block(header, {1, 2, 3, 4});
    // Operation 0 carries a ready-made block after a one-byte length, which limits header and data
    // together to 255 bytes.
    TBytes raw{0, static_cast<std::uint8_t>(block.size())};
    raw.insert(raw.end(), block.begin(), block.end());
    raw.insert(raw.end(), {4, 2, 4, 2});
    Save("usb_input", "raw-block", raw);
    // Two made blocks (12 and 1 data words of five bytes), taken out in order.
    Save("usb_input", "made-blocks",
         TBytes{1, 0, 12, 1, 7, 0, 0, 9, 1, 0, 1, 0, 0x40, 1, 2, 3, 4, 2, 2, 2, 4});
    // An overrun of the message ring, then a flush and a fresh message.
    Save("usb_input", "overrun",
         TBytes{1, 0xFF, 0xFF, 0, 0, 0, 0, 0, 4, 2, 3, 1, 0, 1, 0, 0, 0, 0, 0, 4, 2});
    // The bare ring: fill, drain part, wrap, overrun, flush.
    Save("usb_input", "ring", TBytes{5,    0x7F, 0xFF, 8, 6, 0x40, 0, 8, 5, 0x40, 0, 8, 5,
                                     0x7F, 0xFF, 8,    7, 8, 5,    0, 1, 6, 0,    1, 8});
}

// --- the instrument's flash messages (the directory, its changes, the
// results and markers of commands, raw data), with an empty script ---

void FlashMessages()
{
    const auto save = [](const char* name, const TBytes& message)
    { Save("midi_in", name, Scripted({}, message)); };
    // Bytes as PutUByteWithMSBZero writes them: unchanged.
    const auto bytes = [](std::initializer_list<std::uint8_t> list) { return TBytes(list); };
    save("flash-directory",
         Written(
             [](CBitStream& s)
             {
                 for (const std::uint8_t b : {0x16, 0x01, 0x00, 0x03, 0x02, 0x10})
                     s.PutUByteWithMSBZero(b);
                 s.PutString("Bass", 16);
                 s.PutUByteWithMSBZero(5);
                 s.PutUByteWithMSBZero(2);
                 s.PutUByteWithMSBZero(1);
                 s.PutUByteWithMSBZero(0x40);
                 // This name has exactly 16 characters, the full width passed to PutString, while
                 // the first entry's "Bass" leaves most of its field unused. The pair covers both
                 // a full and a partly filled name.
                 s.PutString("Sixteen chars 16", 16);
                 s.PutUByteWithMSBZero(20);
                 s.PutUByteWithMSBZero(4);
             }));
    // These messages are listed as plain bytes, which equals what the stream would write only
    // while each value stays below 0x80. A larger value needs another way of writing.
    save("flash-result", bytes({0x0D, 0x01, 0x02, 0x03, 0x01, 0x09}));
    save("flash-range-delete", bytes({0x12, 0x00, 0x02, 0x64, 0x04, 0x05}));
    save("flash-usage", bytes({0x13, 0x68, 0x07}));
    save("flash-delete", bytes({0x15, 0x01, 0x1F, 0x7F}));
    save("flash-marker", Written(
                             [](CBitStream& s)
                             {
                                 for (const std::uint8_t b : {0x18, 0x02, 0x00, 0x01, 0x0A})
                                     s.PutUByteWithMSBZero(b);
                                 s.PutString("Lead", 16);
                             }));
    // 0x80 and 0xFF have the top bit set and 0x00 is empty of bits, so the file's content is not
    // limited to what a 7-bit byte could carry. The length 3 passed below must follow the size of
    // this array.
    const std::uint8_t data[] = {0x00, 0x80, 0xFF};
    const CFileUnknown file(CFileData::kFileTypePatch, CFileData::kVersion23, data, 3);
    save("flash-raw-data",
         Message(CMFlashDumpRawData(file, EFlashFileType::kPatch,
                                    CFlashEntry(CFlashEntry::TBank(1), CFlashEntry::TLocation(2)),
                                    "Init")));
}

// --- the performance's slot messages, and the instrument's state outside the
// factory: a blink body (selector 0) or a settings record (selector 1) ---

void SynthState()
{
    const auto save = [](const char* name, const TBytes& message)
    { Save("midi_in", name, Scripted({}, message)); };
    // Slots 0 and 2 of the four are switched on, so the set has a gap. The same object then goes
    // into two messages, the selection and the keyboard focus, which differ in their message class
    // alone.
    CSlotSelectionInfo slots(4);
    slots.SetStatus(CSlotSelectionInfo::TSlot(0), true);
    slots.SetStatus(CSlotSelectionInfo::TSlot(2), true);
    save("slot-selection", Message(CMSlotSelectionDump(slots)));
    save("keyboard-focus", Message(CMKeyboardFocusDump(slots)));
    save("slot-focus", Message(CMSlotFocusDump(CMSlotFocusDump::TSlotOrNone(2))));

    Save("synth_state", "blink-dual", TBytes{0, CLedBlinkData::kBlinkDualCommand, 30, 0x1B, 0xE4});
    Save("synth_state", "blink-multi",
         TBytes{0, CLedBlinkData::kBlinkMultiCommand, 38, 0x34, 0x12, 0xFF});
    // The selector 1 is put first and the map's own bytes follow. This is the bare record, without
    // the message class that SessionMessages puts round its settings.
    TBytes record{1};
    const TBytes body = Written(
        [](CBitStream& s)
        {
            CSynthMap map;
            map.SetName("Q5 Demo");
            map.SetChannel(CSynthMap::TSlot(1), 4);
            map.SetMidiEnabled(CSynthMap::TSlot(1), true);
            // A negative tune, so the signed value's sign is written too.
            map.SetMasterTune(-3);
            map.WriteStream(s);
        });
    record.insert(record.end(), body.begin(), body.end());
    Save("synth_state", "settings", record);
}

// --- the instrument's session and synth-level messages: the settings by their
// own message class, the ones the editor never sends by the bit stream; with
// an empty script ---

void SessionMessages()
{
    const auto save = [](const char* name, const TBytes& message)
    { Save("midi_in", name, Scripted({}, message)); };
    // Slot 3 and performance mode are set here, where SynthState sets slot 1 and the tune, so the
    // two seeds of the same record differ in more than their wrapping.
    CSynthMap settings;
    settings.SetName("Q5 Demo");
    settings.SetPerfMode(true);
    settings.SetChannel(CSynthMap::TSlot(3), 2);
    settings.SetMidiEnabled(CSynthMap::TSlot(3), true);
    save("synth-settings", Message(CMSynthDataDump(settings)));
    save("session-number", Written(
                               [](CBitStream& s)
                               {
                                   for (const std::uint8_t b : {0x36, 0x02, 0x41})
                                       s.PutUByte(b);
                               }));
    save("patch-release", Written(
                              [](CBitStream& s)
                              {
                                  for (const std::uint8_t b : {0x38, 0x01, 0x42})
                                      s.PutUByte(b);
                              }));
    save("voice-counts", Written(
                             [](CBitStream& s)
                             {
                                 for (const std::uint8_t b : {0x05, 0x01, 0x04, 0x10, 0x20})
                                     s.PutUByte(b);
                             }));
    save("clock-info", Written(
                           [](CBitStream& s)
                           {
                               s.PutUByte(0x5D);
                               s.PutUByte(0x01);
                               s.PutUWord(120);
                           }));
    save("midi-learn", Written(
                           [](CBitStream& s)
                           {
                               for (const std::uint8_t b : {0x80, 0x02, 0x07})
                                   s.PutUByte(b);
                           }));
}

// --- synth frames: messages and packets as the simulated instrument sends them ---

void AddPacket(TBytes& script, const NSSim::TPacket& packet)
{
    // Operation 0 and the packet's bytes. No length is written, unlike for a message, so the
    // target has to know how long a packet is.
    script.push_back(0);
    script.insert(script.end(), packet.begin(), packet.end());
}

// A type-1 packet and, before it on the bulk-in pipe, the message.
void AddBulkPacket(TBytes& script, const TBytes& message)
{
    // The packet comes first in the script and tells the size of the message; the length and the
    // message itself follow it. Both sizes come from the same vector, so they agree. The length
    // takes two bytes, high byte first, which allows up to 65535 bytes.
    AddPacket(script, NSSim::PacketBulk(static_cast<std::uint16_t>(message.size())));
    script.push_back(static_cast<std::uint8_t>(message.size() >> 8));
    script.push_back(static_cast<std::uint8_t>(message.size()));
    script.insert(script.end(), message.begin(), message.end());
}

// Operation 1 hands over a message without any packet: the two-byte length, high byte first, then
// the bytes. A message of 300 bytes has the length bytes 1 and 44.
void AddMessage(TBytes& script, const TBytes& message)
{
    script.push_back(1);
    script.push_back(static_cast<std::uint8_t>(message.size() >> 8));
    script.push_back(static_cast<std::uint8_t>(message.size()));
    script.insert(script.end(), message.begin(), message.end());
}

void SynthFrames()
{
    const TBytes data = {0x42, 0x01, 0x02};
    TBytes packets;
    // The four packets take the different ways a message can arrive: a message without data and
    // one with three bytes inside their packets, an empty packet, and 300 bytes of data that go
    // over the bulk pipe.
    AddPacket(packets, NSSim::PacketInline2(NSSim::MakeMessage(0x01, 0x00, 0x05, {})));
    AddPacket(packets, NSSim::PacketInline0(NSSim::MakeMessage(0x01, 0x0A, 0x41, data)));
    AddPacket(packets, NSSim::PacketEmpty());
    AddBulkPacket(packets, NSSim::MakeMessage(0x01, 0x02, 0x09, TBytes(300, 0x5A)));
    // Operation 2 has no arguments and closes each of the three scripts, after all packets and
    // messages have been put in.
    packets.push_back(2);
    Save("synth_frames", "packets", packets);

    NSSim::SVersionRecord record;
    TBytes version;
    // The same version record arrives once by the bulk pipe and twice as a direct message; the
    // direct ones differ only in the second argument.
    AddBulkPacket(version, NSSim::MakeVersionMessage(record));
    AddMessage(version, NSSim::MakeVersionMessage(record, 9));
    AddMessage(version, NSSim::MakeVersionMessage(record, 1));
    version.push_back(2);
    Save("synth_frames", "version", version);

    TBytes checks;
    TBytes badCrc = NSSim::MakeMessage(0x01, 0x00, 0x05, data);
    // Inverts all bits of the last byte. The length and the head stay good, so the message gets as
    // far as the CRC comparison and fails there.
    badCrc.back() ^= 0xFF;
    AddMessage(checks, badCrc);
    // Two bytes are too few for a message made by MakeMessage, so this one ends before its head is
    // complete.
    AddMessage(checks, {0x01, 0x00});
    AddMessage(checks, NSSim::MakeMessage(0x01, 0x01, 0x05, TBytes{0x39, 0x00, 0xFF}));
    AddMessage(checks, NSSim::MakeMessage(0x01, 0x03, 0x05, TBytes{0x38}));
    NSSim::TPacket overLong = NSSim::PacketInline0(NSSim::MakeMessage(0x01, 0x00, 0x05, data));
    // Changes one byte of an otherwise good packet: byte 2 becomes 14, while the message inside is
    // still the one with three data bytes.
    overLong[2] = 14;
    AddPacket(checks, overLong);
    // A bulk packet that announces no bytes at all. It is added by AddPacket, so no message is put
    // in for the bulk pipe.
    AddPacket(checks, NSSim::PacketBulk(0));
    checks.push_back(2);
    Save("synth_frames", "checks", checks);
}

// --- system-exclusive messages: whole ones converted, fragments joined,
// outgoing ones packed and read back; each written by the codec ---

void AddWord(TBytes& script, std::size_t word)
{
    // Two bytes, high byte first: 300 becomes 1, 44. Anything above 0xFFFF loses its upper bits,
    // so data handed to the helpers below must stay within 65535 bytes.
    script.push_back(static_cast<std::uint8_t>(word >> 8));
    script.push_back(static_cast<std::uint8_t>(word));
}

// Operation 0: the room for the converted message, the length, then the bytes. The default room is
// the greatest a word can hold, so it only matters where a caller passes a smaller one.
void AddSysexWhole(TBytes& script, const TBytes& sysex, std::size_t room = 0xFFFF)
{
    script.push_back(0);
    AddWord(script, room);
    AddWord(script, sysex.size());
    script.insert(script.end(), sysex.begin(), sysex.end());
}

// Operation 1: one piece of the incoming byte stream. A piece may start or end anywhere, also in
// the middle of a message.
void AddSysexFragment(TBytes& script, const TBytes& fragment)
{
    script.push_back(1);
    AddWord(script, fragment.size());
    script.insert(script.end(), fragment.begin(), fragment.end());
}

// Operation 3 carries raw data, not a system-exclusive message: the target packs it with these
// flags and this session and then reads it back. Empty data is allowed and gives a length of 0.
void AddSysexRoundTrip(TBytes& script, std::uint8_t flags, std::uint8_t session, const TBytes& data)
{
    script.push_back(3);
    script.push_back(flags);
    script.push_back(session);
    AddWord(script, data.size());
    script.insert(script.end(), data.begin(), data.end());
}

TBytes Sysex(std::uint8_t slot, std::uint8_t session, std::uint8_t flags, std::uint8_t kind,
             bool packed, const TBytes& data)
{
    TOutputMessageHeader header;
    // The size counts 12 bytes of header as well as the data, so three data bytes give 15. The
    // room check in SysexMessages uses the same 12.
    header.fSize = static_cast<std::uint32_t>(12 + data.size());
    header.fSlot = slot;
    header.fSession = session;
    header.fFlags = flags;
    header.fKind = kind;
    header.f8to7 = packed ? 1 : 0;
    const COutputMessage message(header, data.empty() ? nullptr : data.data());
    TBytes sysex(SysexCodec::GetSysexLength(message));
    // PackSysex fills the vector and returns how many bytes it wrote; the argument is evaluated
    // first, so the resize then cuts the vector to the real message.
    sysex.resize(SysexCodec::PackSysex(message, 1, 23, sysex));
    return sysex;
}

// The instrument's version reply, which the codec reads but never writes:
// its head, 11 or 12 bytes of record and the end byte.
TBytes SysexVersionReply(std::size_t length)
{
    // Family 10, variant 0, mode 0, OS version 1.05, protocol 18.
    const TBytes record = {0x00, 0x0A, 0x00, 0x00, 0x00, 0x00, 0x01, 0x05, 0x00, 0x12, 0x00, 0x01};
    TBytes reply = {SysexCodec::kMidiSysex, SysexCodec::kMidiDrovak, 0x00,
                    SysexCodec::kMidiVelorixId, SysexCodec::kMesVersionInfo};
    reply.insert(reply.end(), record.begin(),
                 record.begin() + static_cast<std::ptrdiff_t>(std::min(length, record.size())));
    // The head has 5 bytes, so the reply is 5 + length + 1 bytes long: 17 for a length of 11 and
    // 18 for 12. Up to 12 the resize changes nothing; a greater length would be filled with zeros,
    // since the copy above stops at the end of the record.
    reply.resize(5 + length);
    reply.push_back(SysexCodec::kMidiEofSysex);
    return reply;
}

void SysexMessages()
{
    using H = TOutputMessageHeader;
    const TBytes data = {0x42, 0x01, 0x02};
    // Data bytes within a system-exclusive message must be below 0x80. This data is, so it can go
    // unpacked; the next message has 0xFF and 0x80 and has to be packed from 8 to 7 bits.
    const TBytes answer = Sysex(2, 5, H::kBubbleEndFlag, H::kKindOrdinary, false, data);
    const TBytes packed =
        Sysex(1, 0x43, H::kBubbleBeginFlag, H::kKindRequest, true, {0xFF, 0x00, 0x80, 0x7F});
    const TBytes blink = Sysex(3, 7, 0, H::kKindRealtime, false, {0x39, 0x01, 0x02});

    TBytes whole;
    AddSysexWhole(whole, answer);
    AddSysexWhole(whole, packed);
    AddSysexWhole(whole, blink);
    AddSysexWhole(whole, SysexVersionReply(11));
    AddSysexWhole(whole, SysexVersionReply(12));
    AddSysexWhole(whole, Sysex(0, 1, 0, H::kKindOrdinary, false, TBytes(300, 0x5A)));
    Save("sysex", "whole", whole);

    TBytes fragments;
    // The first three bytes of answer come alone, and the rest opens the next fragment, so the
    // message is complete only when both are joined.
    AddSysexFragment(fragments, TBytes(answer.begin(), answer.begin() + 3));
    TBytes joined(answer.begin() + 3, answer.end());
    // Bytes that belong to no message: they follow the end of answer without a start byte and
    // finish with an end byte of their own. A whole message comes next, so the joiner has to find
    // its place again.
    joined.insert(joined.end(), {0x01, 0x7F, SysexCodec::kMidiEofSysex});
    joined.insert(joined.end(), packed.begin(), packed.end());
    // The fragment ends after four bytes of blink, and the next one brings the others. One
    // fragment thus holds the end of a message, stray bytes, a whole message and the start of a
    // third.
    joined.insert(joined.end(), blink.begin(), blink.begin() + 4);
    AddSysexFragment(fragments, joined);
    AddSysexFragment(fragments, TBytes(blink.begin() + 4, blink.end()));
    AddSysexFragment(fragments, SysexVersionReply(12));
    fragments.push_back(2);
    Save("sysex", "fragments", fragments);

    TBytes checks;
    TBytes badCheckSum = answer;
    // The checksum stands just before the end byte, hence size - 2. Flipping bit 0 alone leaves
    // the top bit clear, so the byte is still a legal data byte and only the checksum is wrong.
    badCheckSum[badCheckSum.size() - 2] ^= 0x01;
    AddSysexWhole(checks, badCheckSum);
    // Cut after five bytes, with no end byte. The message after it has the same five bytes and an
    // end byte, but neither body nor checksum.
    AddSysexWhole(checks, TBytes(answer.begin(), answer.begin() + 5));
    TBytes noCheckSum(answer.begin(), answer.begin() + 5);
    noCheckSum.push_back(SysexCodec::kMidiEofSysex);
    AddSysexWhole(checks, noCheckSum);
    // The message is good, but the room is one byte short: it needs 12 + 3 = 15 and gets 14.
    AddSysexWhole(checks, answer, 12 + data.size() - 1);
    // One byte less than the shorter of the two record lengths used above, 11.
    AddSysexWhole(checks, SysexVersionReply(10));
    // The wrong checksum goes by the fragment path as well, since the message before took only the
    // path for whole ones.
    AddSysexFragment(checks, badCheckSum);
    checks.push_back(2);
    Save("sysex", "checks", checks);

    TBytes roundTrips;
    // The data lengths are 3, 8, 1 and 0, so an empty message is among them, and the second and
    // third have bytes with the top bit set.
    AddSysexRoundTrip(roundTrips, 0x0A, 5, data);
    AddSysexRoundTrip(roundTrips, 0x61, 0x40, {0xFF, 0x00, 0x80, 0x7F, 0x01, 0x02, 0x03, 0x04});
    AddSysexRoundTrip(roundTrips, 0x23, 0x3F, {0x90});
    AddSysexRoundTrip(roundTrips, 0x07, 0x41, {});
    Save("sysex", "round-trips", roundTrips);
}

// --- the older generation's documents ---

void OlderDocuments()
{
    Save("ini", "v1-minimal", Lines({"[Header]", "Version=Zarn Velorix Patch 1"}));
    Save("ini", "v5-header-module", Lines({"[Header]",      "Version=Zarn Velorix patch 2.00",
                                           "Name=Bass",     "OctShift=3",
                                           "VelRangeMin=3", "VelRangeMax=100",
                                           "KbRangeMin=12", "KbRangeMax=90",
                                           "BendRange=5",   "PMMode=1",
                                           "PMTime=44",     "Voices=9",
                                           "Cable2=1",      "Morph3=1",
                                           "Retrig=1",      "Info=An info text",
                                           "[Module 4]",    "Type=12",
                                           "Col=1",         "Row=5",
                                           "P3=64",         "BP2=1",
                                           "Name=Osc",      "Im1=3",
                                           "Ih1=2",         "Ic1=4"}));
    // The V3 value holds three bytes in one number, the lowest first: 64 + 65 * 256 + 66 * 65536 =
    // 4342080.
    Save("ini", "v1-maps-notes",
         Lines({"[Header]", "Version=Zarn Velorix Patch 1", "[Voices]",
                "V3=" + std::to_string(64 + 65 * 256 + 66 * 65536), "[Knobs]", "P3=5", "M3=2",
                "[Controllers]", "P7=2", "M7=1", "[Notes]", "Count=2", "L1=first", "L2=second"}));
    Save("ini", "v6-morph",
         Lines({"[Header]", "Version=Zarn Velorix patch 2.10", "[Module 1]", "Type=10", "P3=96",
                "[Morphs]", "M0=1", "P0=3", "G0=1", "D0=31", "[Extra]", "x=1"}));

    using OlderFixtures::Format30Head;
    using OlderFixtures::Format30Section;
    Save("fmt30", "minimal", Format30Head() + OlderFixtures::Format30CustomDumps());
    // Most dump kinds come twice, with "1" or "0" as the first line of the section. The sections
    // refer to each other: the parameter lines starting "3 12", "4 7" and "1 68" repeat the first
    // two numbers of the module lines, so a change in one place needs the same change in the
    // other.
    Save("fmt30", "every-section",
         Format30Head() + Format30Section("ModuleDump", {"1", "3 12 0 5", "4 7 1 2"}) +
             Format30Section("ModuleDump", {"0", "1 68 2 0"}) +
             Format30Section("CurrentNoteDump", {"60 100 90", "62 80 0"}) +
             Format30Section("CableDump", {"1", "9 3 0 1 4 2 0"}) +
             Format30Section("CableDump", {"0", "2 1 0 1 1 1 0"}) +
             Format30Section("ParameterDump", {"1", "3 12 3 10 20 30", "4 7 2"}) +
             Format30Section("ParameterDump", {"0", "1 68 2 90 1"}) +
             Format30Section("MorphMapDump", {"1 2 3 4 5 6 7 100", "1 3 2 7 -20"}) +
             Format30Section("KeyboardAssignment", {"0 1 2 3 0 0 0 1"}) +
             Format30Section("KnobMapDump", {"1 3 2 19", "5 4 1 0"}) +
             Format30Section("CtrlMapDump", {"1 3 0 7"}) +
             Format30Section("CustomDump", {"0", "1 2 25 7"}) +
             Format30Section("CustomDump", {"1", "3 3 1 2 3", "4 0"}) +
             Format30Section("NameDump", {"1", "3 Osc A", "4  Two blanks"}) +
             Format30Section("NameDump", {"0", "1 Delay"}) +
             Format30Section("Notes", {"First line", "", "Last"}));

    // 3.1 documents by the 3.1 writer, of patches read from hand-built bodies.
    const char kPatchLine[] = "Format=Zarn Velorix patch 3.1";
    // The 3.1 writer opens its files itself, so these seeds don't pass through Save and their
    // folder is made here.
    const std::filesystem::path folder = gOut / "fmt31";
    std::filesystem::create_directories(folder);
    const auto write31 = [&folder](const std::string& name, const CFileData& data)
    {
        const NSPlatform::SFileSpec spec = NSPlatform::FileSpecFromPath((folder / name).string());
        CFileReader_31::WriteDataFile(NSVostrane::CFileSpec(&spec), data);
    };
    for (const int version : {1, 2, 5, 6})
    {
        // The hand-built document is read and then written out again, so what is saved is the
        // writer's own form of it, not the fixture's bytes.
        const auto patch = CFileReader_31::CreateDataFromBytes(OlderFixtures::Format31Document(
            kPatchLine, "Version=" + std::to_string(version),
            OlderFixtures::V1BodyBytes(OlderFixtures::V1Fixture(version))));
        write31("v" + std::to_string(version) + "-fixture", *patch);
    }
    std::unique_ptr<CFileData> v7 = CFileReader_31::CreateDataFromBytes(
        OlderFixtures::Format31Document(kPatchLine, "Version=7", OlderFixtures::V7FixtureBody()));
    // Saved before the conversion, because the converter below gets v7 itself and not a copy of
    // it.
    write31("v7-fixture", *v7);
    CFileConverter converter(v7, CFileData::kVersion11);
    write31("v11-converted", *converter.GetConvertedFile());
    auto stream = std::make_unique<CFileByteStream>();
    const CPerformanceFile_11 performance;
    performance.WriteMolecules(*stream);
    // The length is taken while the stream's index still stands behind the last byte written. Only
    // then is the index set back, so that the loop can read the same bytes from the start.
    TBytes body(stream->GetUsedBytes());
    stream->ResetIndex();
    for (std::uint8_t& b : body)
        b = stream->GetUByte();
    // This body gets its head from the fixture helper, not from the 3.1 writer, so the format and
    // version lines are the texts given here.
    Save(
        "fmt31", "performance-11",
        OlderFixtures::Format31Document("Format=Zarn Velorix Performance 1.0", "Version=11", body));
}

// --- dumps and texts: the selector byte of the target, then the input ---

void SysexText()
{
    // Puts the selector before the input. The numbers 0 to 5 choose one of the target's readers,
    // and the layout of what follows depends on that choice.
    const auto save = [](const char* name, std::uint8_t selector, const TBytes& bytes)
    {
        TBytes input{selector};
        input.insert(input.end(), bytes.begin(), bytes.end());
        Save("sysex_text", name, input);
    };
    save("syx-two-variants", 0, OlderFixtures::SyxHead({1, 2, 0x21, 4}, {5, 6}, "Lead", 0xF7));
    save("syx-one-variant", 0, OlderFixtures::SyxHead({0, 0, 0x20, 0}, {9, 0}, "Bass", 0xF7));
    // Only the four characters that open a MIDI file's header chunk, with nothing behind them.
    save("mid", 1, OlderFixtures::BytesOf("MThd"));
    save("packing", 2, {0, 20, 0x7F, 0, 0x41, 0x7F, 1, 2, 3, 0x40, 0x55, 0x2A});
    TPatchDumpHeader header;
    BuildPatchDumpHeader(header, "Init Patch", 1, 2, 3);
    // The input isn't in the header's order: bytes 1 and 2 come first, then byte 0, then the 16
    // bytes from 3 to 18, 19 in all. The target has to take them apart in this same order.
    TBytes headerInput{header[1], header[2], header[0]};
    headerInput.insert(headerInput.end(), header.begin() + 3, header.begin() + 19);
    save("dump-header", 3, headerInput);
    // The leading 12 is the number of script bytes that follow it and must be changed with them,
    // as the text starts right behind. 6 + 9 * 3 is 33, which gives remainder 6 and quotient 3
    // when divided by 9.
    TBytes textInput{12, 0, 1, 3, 6 + 9 * 3, 4, 1, 5, 8, 7, 2, 6, 0};
    const TBytes text = OlderFixtures::BytesOf(
        Lines({"[Header]", "Version=Zarn Velorix Patch 1", "one two\tthree", "four"}));
    textInput.insert(textInput.end(), text.begin(), text.end());
    save("text-stream", 4, textInput);
    // Collects the odd lines an ini parser may meet: a key before the first section, a line
    // without a key, one without a value, and a section that appears twice with different values
    // for the same key. The text ends with a reversed line break and a last line that has no break
    // after it.
    save("ini-parser", 5,
         OlderFixtures::BytesOf(
             Lines({"junk=1", "[Header]", "Version=Zarn Velorix Patch 1", "[Module 4]", "Type=12",
                    "P3=64", "=no key", "no value=", "[Module 4]", "Type=13"}) +
             "\n\rLast=line"));
}

// --- version-11 bodies by the records: the flags byte, the task script's
// length, the script, the body ---

void V11Streams()
{
    const auto save =
        [](const char* name, std::uint8_t flags, const TBytes& script, const TBytes& body)
    {
        // The script's length is one byte, so a script may have at most 255 bytes. It also tells
        // the target where the body begins.
        TBytes input{flags, static_cast<std::uint8_t>(script.size())};
        input.insert(input.end(), script.begin(), script.end());
        input.insert(input.end(), body.begin(), body.end());
        Save("v11stream", name, input);
    };
    // Each body is made once and used twice, with an empty script and with tasks, so the paired
    // seeds differ only in the script.
    const TBytes patch = RecordBody(MakeFixturePatch());
    const TBytes performance = RecordBody(*MakeFixturePerformance());
    // The shift binds tighter than the or: the flags are 12 here and 1 | 14 = 15 for the
    // performance. Bit 0 marks a performance, and the number 6 or 7 sits in the bits above it.
    save("patch-plain", 6 << 1, {}, patch);
    save("performance-plain", 1 | 7 << 1, {}, performance);
    // Type 7 loses parameter 1 and its morphs, type 9 has its first two
    // inputs swapped and parameter 0 halved, type 12 is removed.
    save("patch-tasks", 6 << 1, {1, 7, 3, 0, 2, 3, 5, 9, 2, 1, 0, 3, 9, 0, 64, 0, 12, 9, 2}, patch);
    save("performance-tasks", 1 | 7 << 1, {7, 7, 1, 8, 9, 2, 10, 30, 5}, performance);
}

// --- the preferences: a new manager's file, and one with every field set ---

void Preferences()
{
    // mkdtemp writes the folder's real name over the X characters, so this has to be a writable
    // array and not a pointer to a literal. If it fails, no preference seeds are made and the run
    // goes on.
    char pattern[] = "/tmp/q5seeds-XXXXXX";
    if (::mkdtemp(pattern) == nullptr)
        return;
    ::setenv("XDG_CONFIG_HOME", pattern, 1);
    // Asked for only after XDG_CONFIG_HOME points to the temporary folder. In the other order the
    // path could lead to the user's own preferences, which SaveFile would then overwrite.
    const std::string file = CPrefManager::GetPrefDir()->GetPath() + "/" + CPrefManager::kFileName;
    {
        CPrefManager prefs;
        prefs.SaveFile();
        // Read back at once, because the second manager saves to the same file. The block ends the
        // first manager's life before the second is made.
        Save("prefs", "defaults", ReadFile(file));
    }
    {
        CPrefManager prefs;
        prefs.SetCableStyle(2ul);
        prefs.SetKnobMode(2ul);
        prefs.SetColorMode(1ul);
        prefs.SetKeyboardFloaterData(100ul, 2ul);
        prefs.fData.fSpareNumber = 7;
        prefs.fData.fMaximizePatchWindows = false;
        prefs.fData.fNotesDialog = {NSVostrane::CGlobalRect(1, 2, 300, 400), true};
        // Negative coordinates, as a window has that lies partly beyond the left and top of the
        // main screen.
        prefs.fData.fGlobalModifiersDialog = {NSVostrane::CGlobalRect(-29, -30, 29, 32), true};
        prefs.fData.fBrowser = {NSVostrane::CGlobalRect(40, 41, 42, 43), true};
        // The blank at the front belongs to the value, so the seed has a text that begins with
        // white space.
        prefs.fData.fBrowserFolder = " /home/me/Patches";
        for (const char* name : {"/home/me/Lead one.vxp", "/home/me/Pad.vxf",
                                 "/home/me/a folder with a long name/and another/Strings.vxp"})
            prefs.AddRecentFileName(name, 0, 0);
        prefs.SaveFile();
        Save("prefs", "every-field", ReadFile(file));
    }
    // The overload with an error code doesn't throw, so a folder that can't be removed doesn't
    // stop the generators that follow.
    std::error_code ignored;
    std::filesystem::remove_all(pattern, ignored);
}

// --- desktop text: the flags, two selection offsets, the field's text
// (its length first), then the desktop's UTF-8 made from Mac Roman ---

void ClipboardTexts()
{
    // Only the desktop text is converted to UTF-8; the field's text goes in as it is. Its length
    // is one byte, so it may have at most 255 characters.
    const auto save = [](const char* name, std::uint8_t flags, std::uint8_t anchor,
                         std::uint8_t caret, const std::string& field, const std::string& macRoman)
    {
        std::string input{static_cast<char>(flags), static_cast<char>(anchor),
                          static_cast<char>(caret), static_cast<char>(field.size())};
        Save("clipboard_text", name, input + field + NSPlatform::CMacRoman::ToUtf8(macRoman));
    };
    // Offsets 2 and 5 select "c A" and put the caret at the end of the field. 0x8E is an e with
    // acute accent in Mac Roman and takes two bytes in UTF-8. A hex escape takes in every hex
    // digit that follows, so the next character must not be one; here it is an r.
    save("single-line-name", 0, 2, 5, "Osc A", "Filt\x8Er\rsecond line");
    save("multi-line-notes", 1 | 40, 0, 0, "Notes\rline two", "Caf\x8E \xA5 \xDB\rnext");
}

// --- command lines: one byte per argument, an index into the target's table
// of documents, links, folders and paths through "." and ".." ---

void CommandLines()
{
    // The numbers mean nothing without the target's table, so reordering that table changes what
    // these seeds test although they stay valid.
    Save("cmdline", "documents", TBytes{0, 1, 2, 17});
    Save("cmdline", "links-and-dot-paths", TBytes{7, 8, 19, 3, 4, 5, 6});
    Save("cmdline", "folders-and-other-files", TBytes{9, 0, 10, 15, 2});
    Save("cmdline", "empty-argument", TBytes{18, 0});
}

// --- instrument messages to a synchronised synth: a head byte (the slot),
// a session byte (0: the slot's current one), the data's length and the
// data, each molecule written by its own message class ---

void SynthIn()
{
    // The session byte is 0, so the message counts as part of whatever session the slot is in. The
    // length is one byte, which limits a message to 255 bytes, well below what Message can return.
    const auto message = [](std::uint8_t slot, const TBytes& data)
    {
        TBytes bytes{slot, 0, static_cast<std::uint8_t>(data.size())};
        bytes.insert(bytes.end(), data.begin(), data.end());
        return bytes;
    };
    Save("synth_in", "param-change",
         message(0, Message(CMParamChange(NSFile_V7::kVoiceArea, 1, 0, 100, 127))));
    Save("synth_in", "morph-change",
         message(1, Message(CMMorphChange(2, NSFile_V7::kVoiceArea, 1, 0,
                                          CMMorphChange::TMorphGroup(3), -5, true))));
    TBytes assignments =
        message(2, Message(CMKnobAssign(NSFile_V7::kVoiceArea, 1, kAssignLED, 0, TKnob(10))));
    const TBytes ctrl = message(2, Message(CMCtrlAssign(NSFile_V7::kVoiceArea, 1, 0, 7)));
    // Two whole messages, each with its own head, one after the other. Both go to slot 2, so the
    // second one meets the patch as the knob assignment left it.
    assignments.insert(assignments.end(), ctrl.begin(), ctrl.end());
    Save("synth_in", "assignments", assignments);
    CMCableDump cables(NSFile_V7::kVoiceArea);
    cables.PushBack(CCableSegmentSpec(NSFile_V7::CConnector(1, 0, true),
                                      NSFile_V7::CConnector(2, 0, false), kCableColor1));
    Save("synth_in", "cable-dump", message(3, Message(cables)));
    Save("synth_in", "patch-name", message(0, Message(CMPatchNameDump("Fuzzed"))));
    Save("synth_in", "focus", message(1, Message(CMParamFocusDump(NSFile_V7::kVoiceArea, 2, 1))));
}

} // namespace

// Takes the source tree and the output folder, makes all seeds in one run and returns 2 after a
// usage line if the argument count is wrong.
int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: %s SOURCE_DIR OUT_DIR\n", argv[0]);
        return 2;
    }
    // Prepares the CRC code before any writer runs, so it must stay ahead of the generators:
    // messages such as those in SynthFrames carry a CRC.
    CRC_Init();
    const std::filesystem::path source = argv[1];
    gOut = argv[2];
    Documents();
    Records();
    Resources(source);
    Panels();
    Bmps();
    Jpegs();
    OsImages();
    Streams();
    PatchMessages();
    UsbInput();
    SynthState();
    FlashMessages();
    SessionMessages();
    SynthFrames();
    SysexMessages();
    OlderDocuments();
    SysexText();
    V11Streams();
    Preferences();
    ClipboardTexts();
    CommandLines();
    SynthIn();
    return 0;
}
