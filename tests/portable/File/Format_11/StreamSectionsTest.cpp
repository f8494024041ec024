/*
 * Checks the streaming section writers and parsers against each other and against the record chunk
 * classes. A test writes a section through a W_ class into a scratch stream, then parses the bytes
 * with a recorder whose callbacks append one text line each to a log, so a comparison of logs
 * covers both the values and the callback order. The writers are driven in a fixed order: WrBegin,
 * then WrContext where the section has one, then the items, then WrEnd. Other tests read fixed bit
 * positions, feed damaged sections to the parsers, or expect XMStreamOverflow from writers given
 * too much. Sections start with a tag byte and a two-byte big-endian length, which is why body
 * offsets start at byte 3, or bit 24.
 */
#include "portable/File/Format_11/W_CableData.h"
#include "portable/File/Format_11/W_CtrlMapData.h"
#include "portable/File/Format_11/W_CustomData.h"
#include "portable/File/Format_11/W_GlobalKnobMapData.h"
#include "portable/File/Format_11/W_KnobMapData.h"
#include "portable/File/Format_11/W_ModuleData.h"
#include "portable/File/Format_11/W_ModuleNameData.h"
#include "portable/File/Format_11/W_MorphMapData.h"
#include "portable/File/Format_11/W_ParamData.h"
#include "portable/File/Format_11/W_PatchHeaderData.h"
#include "portable/File/Format_11/W_PerformanceData.h"
#include "portable/File/Format_11/W_PlayedNotesData.h"
#include "portable/File/Format_11/W_TextpadData.h"
#include "portable/Utility/XMStreamOverflow.h"

#include "tests/portable/File/ChunkTestSupport.h"
#include "tests/portable/File/Format_11/Format11TestSupport.h"
#include "tests/portable/File/Format_11/SectionRecorders.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace Format_11;

namespace
{
// The bytes `write` puts into a fresh output stream.
TBytes Written(const std::function<void(CBitStreamO&)>& write)
{
    // The buffer has to exceed the largest section, 3 header bytes plus a 65,535-byte body, so
    // that an oversized body fails on its length and not on the end of this buffer. The 0xEE fill
    // makes a byte the writer forgot to set show up as nonzero.
    TBytes buffer(70000, 0xEE);
    CBitStreamO stream(buffer);
    write(stream);
    // GetPos counts bits, so a partly used last byte is rounded up: 17 bits give (17 + 7) / 8 = 3
    // bytes.
    buffer.resize((stream.GetPos() + 7) / 8);
    return buffer;
}

// What a recorder reads from the bytes, and whether Parse succeeded.
template <class TRecorder> std::pair<bool, TLog> ReadBack(const TBytes& bytes)
{
    // The stream reads from the caller's bytes, which therefore have to stay alive until Parse
    // returns. The log is returned on failure as well, because several tests check how far a
    // failed parse got.
    CBitStreamI stream(bytes);
    TRecorder recorder;
    const bool ok = recorder.Parse(stream);
    return {ok, recorder.fLog};
}

// Sets four members and leaves the others at their defaults, which the recorder logs as the three
// trailing zeros of "module 7 1 3 4 0 0 0".
R_ModuleData::SModule Module(std::uint32_t type, std::uint32_t id)
{
    R_ModuleData::SModule module;
    module.fType = type;
    module.fModuleId = id;
    module.fColumn = 3;
    module.fRow = 4;
    return module;
}

// Reference section with one module in the voice area. SectionsMatchTheRecordChunks rebuilds the
// same content with the record class, so a change to a value here has to be repeated there and in
// the logs that quote it.
TBytes ModuleSection()
{
    return Written(
        [](CBitStreamO& out)
        {
            W_ModuleData w(out);
            w.WrBegin();
            w.WrContext(NSFile_V7::kVoiceArea);
            w.WrModule(Module(7, 1));
            const std::uint8_t selectors[] = {1, 40};
            // The two selectors belong to the module written just before them. The length of the
            // array is passed along with it, and the recorder logs them as "selectors 1 40".
            w.WrSelectorValue(selectors);
            w.WrEnd();
        });
}

// Reference section with one cable in the FX area, also rebuilt by SectionsMatchTheRecordChunks.
// Its tag differs from that of ModuleSection, which lets it serve as the foreign section in the
// first test.
TBytes CableSection()
{
    return Written(
        [](CBitStreamO& out)
        {
            W_CableData w(out);
            w.WrBegin();
            w.WrContext(NSFile_V7::kFXArea);
            // Each end is a module, a connector and a flag. The record version of this cable
            // passes true for the first flag and false for the second, and its colour is
            // kCableColor2.
            w.WrCable({1, 0, 1}, {2, 3, 0}, 2);
            w.WrEnd();
        });
}
} // namespace

// A parser that meets another section's tag has to fail without consuming anything or calling a
// callback, so that the caller can try a different parser or skip the section. Here the module
// parser is offered a cable section first, then reads its own section after the skip.
TEST(StreamSectionsTest, AForeignTagLeavesThePositionAndSkipPassesIt)
{
    const TBytes bytes = Concat(CableSection(), ModuleSection());
    CBitStreamI stream(bytes);
    CModuleRecorder modules;
    EXPECT_FALSE(modules.Parse(stream));
    EXPECT_EQ(stream.GetPos(), 0u);
    // An empty log shows that even the begin callback waits until the tag has matched.
    EXPECT_TRUE(modules.fLog.empty());
    R_Base::Skip(stream);
    // Skip moves by the stored length and needs no knowledge of the content. Positions are in
    // bits, hence the factor of 8.
    EXPECT_EQ(stream.GetPos(), CableSection().size() * 8);
    EXPECT_TRUE(modules.Parse(stream));
    EXPECT_EQ(stream.GetPos(), bytes.size() * 8);
}

// The items are delivered as they are read, and the mismatch between the length and the content is
// found only after the last one. A consumer must therefore not treat the callbacks as final until
// the end callback arrives, which is absent from this log.
TEST(StreamSectionsTest, ALengthOneByteTooLongRunsTheCallbacksThenFails)
{
    TBytes bytes = ModuleSection();
    // Byte 2 is the low byte of the length. The zero appended below supplies the extra byte the
    // length now promises, so the failure comes from the unused body byte and not from a stream
    // that ends early.
    ++bytes[2];
    bytes.push_back(0);
    const auto [ok, log] = ReadBack<CModuleRecorder>(bytes);
    EXPECT_FALSE(ok);
    EXPECT_EQ(log, (TLog{"begin", "context 1", "module 7 1 3 4 0 0 0", "selectors 1 40"}));
}

// A name of 16 characters fills its field and is stored without a terminator, while a shorter one
// ends with a zero byte. A reader must stop at whichever comes first, or it would run from the
// first name into the next module's id.
TEST(StreamSectionsTest, NamesOfSixteenAndThreeCharacters)
{
    const TBytes bytes = Written(
        [](CBitStreamO& out)
        {
            W_ModuleNameData w(out);
            w.WrBegin();
            w.WrContext(NSFile_V7::kVoiceArea);
            w.WrName(1, "SixteenCharsName");
            w.WrName(2, "abc");
            w.WrEnd();
        });
    // Context and count, 1 + 16 bytes without a terminator, 1 + 3 + 1.
    EXPECT_EQ(bytes.size(), 3u + 2 + 17 + 5);
    // 3 header bytes, 2 for context and count and 17 for the first entry put the second module id
    // at byte 22. Had a terminator followed the 16 characters, a zero would be found here.
    EXPECT_EQ(bytes[3 + 2 + 17], 2);
    EXPECT_EQ(bytes.back(), 0);
    const auto [ok, log] = ReadBack<CNameRecorder>(bytes);
    EXPECT_TRUE(ok);
    EXPECT_EQ(log, (TLog{"begin", "context 1", "name 1 SixteenCharsName", "name 2 abc", "end"}));
}

// The poly count is stored less one in five bits, so it covers 1 to 32 notes. That is why
// WritersRefuseWhatDoesNotFitItsField expects both no note and 33 notes to be refused.
TEST(StreamSectionsTest, OnePolyNoteIsStoredAsCountZero)
{
    const TBytes bytes = Written(
        [](CBitStreamO& out)
        {
            W_PlayedNotesData w(out);
            w.WrBegin();
            w.WrMono({60, 100, 0});
            w.WrPoly({64, 90, 10});
            w.WrEnd();
        });
    CBitStreamI stream(bytes);
    // The count follows the 24 header bits and the 21 bits of the mono note. One poly note gives 1
    // - 1 = 0.
    EXPECT_EQ(stream.RdAtPos_U(24 + 21, 5), 0u);
    const auto [ok, log] = ReadBack<CNotesRecorder>(bytes);
    EXPECT_TRUE(ok);
    EXPECT_EQ(log, (TLog{"begin", "mono 60 100 0", "poly 64 90 10", "end"}));
}

TEST(StreamSectionsTest, TheKnobCountIsTheNumberOfKnobsWritten)
{
    // 120 is the full set of knobs and 3 a short one. WrBegin is not told how many will follow, so
    // the count in front of the knobs has to come from the calls made before WrEnd.
    for (const unsigned knobs : {120u, 3u})
    {
        const TBytes bytes = Written(
            [knobs](CBitStreamO& out)
            {
                W_KnobMapData w(out);
                w.WrBegin();
                for (unsigned k = 0; k < knobs; ++k)
                {
                    if (k == 1)
                    {
                        w.WrBarb({NSFile_V7::kFXArea, 5, 6, 1});
                    }
                    else
                    {
                        w.WrNoBarb();
                    }
                }
                w.WrEnd();
            });
        CBitStreamI stream(bytes);
        EXPECT_EQ(stream.RdAtPos_U(24, 16), knobs);
        const auto [ok, log] = ReadBack<CKnobRecorder>(bytes);
        EXPECT_TRUE(ok);
        // The log holds one line per knob plus "begin" and "end". The assertion stops the test on
        // a short log, which keeps the index below in range; entry 2 is knob 1, the one knob with
        // a target.
        ASSERT_EQ(log.size(), knobs + 2);
        EXPECT_EQ(log[2], "knob 0 5 6 1");
    }
}

// Pins the bit offsets, which a round trip alone would not catch if writer and parser were wrong
// in the same way. The fields checked are contiguous: 32 + 27 = 59, + 7 = 66, + 14 = 80, + 3 = 83,
// and the seven colour bits end at bit 90 of the 120 in the body.
TEST(StreamSectionsTest, ThePatchHeaderHoldsItsFieldsInFifteenBytes)
{
    R_PatchHeaderData::SPatchHeader header;
    header.fVoiceCount = 2;
    header.fSplitterPos = 600;
    header.fOctaveShift = 0;
    header.fCableColors.fill(1);
    const TBytes bytes = Written(
        [&](CBitStreamO& out)
        {
            W_PatchHeaderData w(out);
            w.WrBegin();
            w.WrPatchHeader(header);
            w.WrEnd();
        });
    ASSERT_EQ(bytes.size(), 18u);
    EXPECT_EQ(bytes[1], 0);
    EXPECT_EQ(bytes[2], 15);
    CBitStreamI stream(bytes);
    EXPECT_EQ(stream.RdAtPos_U(24, 32), 0u);
    EXPECT_EQ(stream.RdAtPos_U(24 + 32, 27), 0u);
    // The stored numbers are not the plain field values. With a voice count of 2 these seven bits
    // read 1, and with an octave shift of 0 the three bits at offset 80 read 2.
    EXPECT_EQ(stream.RdAtPos_U(24 + 59, 7), 1u);
    EXPECT_EQ(stream.RdAtPos_U(24 + 66, 14), 600u);
    EXPECT_EQ(stream.RdAtPos_U(24 + 80, 3), 2u);
    // Seven one bits, one for each cable colour set to 1 by the fill above.
    EXPECT_EQ(stream.RdAtPos_U(24 + 83, 7), 0x7Fu);
    const auto [ok, log] = ReadBack<CHeaderRecorder>(bytes);
    EXPECT_TRUE(ok);
    EXPECT_EQ(log, (TLog{"begin", "header 2 600 0 0 0 0", "colours 1 1 1 1 1 1 1", "end"}));
}

// The text callback receives the declared length, 5, together with the text up to the zero, "ab".
// The parse then fails, so "end" is not logged. The second section shows that text needs no
// terminator, since its length alone marks the end.
TEST(StreamSectionsTest, ATextpadWithAnInnerZeroHandsTheTextBeforeItAndFails)
{
    const TBytes bytes{0x6F, 0x00, 0x05, 'a', 'b', 0, 'c', 'd'};
    const auto [ok, log] = ReadBack<CTextpadRecorder>(bytes);
    EXPECT_FALSE(ok);
    EXPECT_EQ(log, (TLog{"begin", "text 5 ab"}));
    const auto [whole, wholeLog] = ReadBack<CTextpadRecorder>(TBytes{0x6F, 0x00, 0x02, 'h', 'i'});
    EXPECT_TRUE(whole);
    EXPECT_EQ(wholeLog, (TLog{"begin", "text 2 hi", "end"}));
}

// Each section kind written by its writer reads back as written.
TEST(StreamSectionsTest, EverySectionReadsBackAsWritten)
{
    // One round trip: the writer calls, the recorder to read with, and the log expected from it.
    // The name appears only in failure messages.
    struct SCase
    {
        const char* fName;
        std::function<void(CBitStreamO&)> fWrite;
        std::function<std::pair<bool, TLog>(const TBytes&)> fRead;
        TLog fExpected;
    };
    const std::uint8_t values[] = {0, 127, 64};
    const std::uint8_t custom[] = {1, 2, 255};
    // Settings shared by all four slots of the performance case. Members not set here keep their
    // defaults and appear as the zeros in "slot 0 1 0 0 31 127 0 127 16 Patch".
    R_PerformanceData::SPatchSettings slot;
    slot.fName = {'P', 'a', 't', 'c', 'h'};
    slot.fEnabled = true;
    slot.fBank = 31;
    slot.fProgram = 127;
    slot.fKbdRangeUpper = 127;
    slot.fMidiChannel = 16;
    const SCase cases[] = {
        {"cables",
         [](CBitStreamO& o)
         {
             W_CableData w(o);
             w.WrBegin();
             w.WrContext(NSFile_V7::kFXArea);
             w.WrCable({1, 63, 1}, {2, 3, 0}, 6);
             w.WrCable({4, 0, 0}, {5, 1, 0}, 0);
             w.WrEnd();
         },
         ReadBack<CCableRecorder>,
         {"begin", "context 0", "cable 6 1 63 1 2 3 0", "cable 0 4 0 0 5 1 0", "end"}},
        {"parameters",
         [&](CBitStreamO& o)
         {
             W_ParamData w(o);
             w.WrBegin();
             w.WrContext(NSFile_V7::kPatchSettings);
             // The second argument is the number of values per setting, so the WrParam calls below
             // pass three each. The loop covers all nine settings, 0 to 8.
             w.WrModule(1, 3);
             for (std::uint8_t s = 0; s < 9; ++s)
             {
                 w.WrParam(s, values);
             }
             w.WrEnd();
         },
         ReadBack<CParamRecorder>,
         {"begin", "context 2", "module 1 3", "setting 0 0 127 64", "setting 1 0 127 64",
          "setting 2 0 127 64", "setting 3 0 127 64", "setting 4 0 127 64", "setting 5 0 127 64",
          "setting 6 0 127 64", "setting 7 0 127 64", "setting 8 0 127 64", "end"}},
        {"custom data",
         [&](CBitStreamO& o)
         {
             W_CustomData w(o);
             w.WrBegin();
             w.WrContext(NSFile_V7::kVoiceArea);
             w.WrCustom(9, custom);
             // An entry without bytes is kept, not dropped, and reads back as the bare "custom
             // 10".
             w.WrCustom(10, {});
             w.WrEnd();
         },
         ReadBack<CCustomRecorder>,
         {"begin", "context 1", "custom 9 1 2 255", "custom 10", "end"}},
        {"global knobs",
         [](CBitStreamO& o)
         {
             W_GlobalKnobMapData w(o);
             w.WrBegin();
             w.WrBarb({3, NSFile_V7::kVoiceArea, 2, 1, 0});
             w.WrNoBarb();
             w.WrEnd();
         },
         ReadBack<CGlobalKnobRecorder>,
         {"begin", "knob 3 1 2 1 0", "none", "end"}},
        {"morphs",
         [](CBitStreamO& o)
         {
             W_MorphMapData w(o);
             w.WrBegin();
             w.WrVariation(0);
             // The last member is signed; -128 and 127 are the two ends of an 8-bit range and show
             // that the sign survives.
             w.WrMorph({NSFile_V7::kVoiceArea, 1, 2, 3, -128});
             w.WrMorph({NSFile_V7::kFXArea, 4, 5, 8, 127});
             // Setting 7 gets no morphs and still has to be reported. Its number is stored, as the
             // settings between 0 and 7 are left out.
             w.WrVariation(7);
             w.WrEnd();
         },
         ReadBack<CMorphRecorder>,
         {"begin", "setting 0", "morph 1 1 2 3 -128", "morph 0 4 5 8 127", "setting 7", "end"}},
        {"controllers",
         [](CBitStreamO& o)
         {
             W_CtrlMapData w(o);
             w.WrBegin();
             // The recorder logs the last member first, so 119 leads the expected line "ctrl 119 2
             // 1 3".
             w.WrCtrl({NSFile_V7::kPatchSettings, 1, 3, 119});
             w.WrEnd();
         },
         ReadBack<CCtrlRecorder>,
         {"begin", "ctrl 119 2 1 3", "end"}},
        {"performance",
         [&](CBitStreamO& o)
         {
             W_PerformanceData w(o);
             w.WrBegin();
             w.WrGlobal({15, 3, true, true, 240, true, 1});
             for (std::uint8_t s = 0; s < 4; ++s)
             {
                 w.WrSlot(s, slot);
             }
             w.WrEnd();
         },
         ReadBack<CPerformanceRecorder>,
         {"begin", "global 15 3 1 1 240 1 1", "slot 0 1 0 0 31 127 0 127 16 Patch",
          "slot 1 1 0 0 31 127 0 127 16 Patch", "slot 2 1 0 0 31 127 0 127 16 Patch",
          "slot 3 1 0 0 31 127 0 127 16 Patch", "end"}},
    };
    for (const SCase& c : cases)
    {
        const auto [ok, log] = c.fRead(Written(c.fWrite));
        EXPECT_TRUE(ok) << c.fName;
        EXPECT_EQ(log, c.fExpected) << c.fName;
    }
    const auto [ok, log] = ReadBack<CModuleRecorder>(ModuleSection());
    EXPECT_TRUE(ok);
    EXPECT_EQ(log, (TLog{"begin", "context 1", "module 7 1 3 4 0 0 0", "selectors 1 40", "end"}));
}

// The sections and the record chunks agree byte for byte for the same
// content.
TEST(StreamSectionsTest, SectionsMatchTheRecordChunks)
{
    using namespace NSFile_V11;
    // Each pair below builds the same content twice, once with the record class and once with the
    // section writer. A layout change made to just one of the two breaks the comparison, even
    // where both still read back their own output.
    NSFile_V11::CCableData_11 cables(NSFile_V7::kFXArea);
    cables.PushBack(CCableSegmentSpec(NSFile_V7::CConnector(1, 0, true),
                                      NSFile_V7::CConnector(2, 3, false), kCableColor2));
    EXPECT_EQ(WriteRecord(cables), CableSection());

    CModuleData_11 modules(NSFile_V7::kVoiceArea);
    modules.PushBack(
        CModuleData_11::CModuleDumpItem(7, 1, 3, 4, kModuleColor0, kControlRate, {1, 40}));
    EXPECT_EQ(WriteRecord(modules), ModuleSection());

    CModuleNameData_11 names(NSFile_V7::kFXArea);
    names.AddName(4, "Reverb");
    EXPECT_EQ(WriteRecord(names), Written(
                                      [](CBitStreamO& out)
                                      {
                                          W_ModuleNameData w(out);
                                          w.WrBegin();
                                          w.WrContext(NSFile_V7::kFXArea);
                                          w.WrName(4, "Reverb");
                                          w.WrEnd();
                                      }));

    CTextpadData_11 text("Some notes");
    EXPECT_EQ(WriteRecord(text), Written(
                                     [](CBitStreamO& out)
                                     {
                                         W_TextpadData w(out);
                                         w.WrBegin();
                                         w.WrTextpad("Some notes");
                                         w.WrEnd();
                                     }));

    // Only the voice count is set on the record. The remaining values assigned to the fields are
    // those needed to match the record's defaults: splitter at 600, every cable colour 1 and voice
    // mode 1.
    CPatchHeaderData_11 header;
    header.SetVoiceCount(2);
    R_PatchHeaderData::SPatchHeader fields;
    fields.fVoiceCount = 2;
    fields.fSplitterPos = 600;
    fields.fCableColors.fill(1);
    fields.fVoiceMode = 1;
    EXPECT_EQ(WriteRecord(header), Written(
                                       [&](CBitStreamO& out)
                                       {
                                           W_PatchHeaderData w(out);
                                           w.WrBegin();
                                           w.WrPatchHeader(fields);
                                           w.WrEnd();
                                       }));
}

// A patch and a performance written by the records copy through the parser
// without tasks byte for byte: every section kind agrees with its chunk.
TEST(StreamSectionsTest, RecordWrittenBodiesCopyByteForByte)
{
    const TBytes patch = RecordBody(MakeFixturePatch());
    CTestFilter filter;
    const SCopy patchCopy = CopyPatch(patch, filter);
    EXPECT_TRUE(patchCopy.fOk);
    EXPECT_EQ(patchCopy.fOutput, patch);
    // The filter's setup is called once for a patch and four times for the performance below, so a
    // consumer has to expect repeated setup calls within one copy.
    EXPECT_EQ(filter.fSetupCalls, 1);

    const TBytes performance = RecordBody(*MakeFixturePerformance());
    CTestFilter performanceFilter;
    const SCopy performanceCopy = CopyPerformance(performance, performanceFilter);
    EXPECT_TRUE(performanceCopy.fOk);
    EXPECT_EQ(performanceCopy.fOutput, performance);
    EXPECT_EQ(performanceFilter.fSetupCalls, 4);
}

// A value or count too large for its field must throw instead of being cut to fit, which would
// yield a section that parses as something else. Cases that stop before WrEnd show that an item
// call itself throws; the ones that reach WrEnd involve a limit on the finished section.
TEST(StreamSectionsTest, WritersRefuseWhatDoesNotFitItsField)
{
    struct SCase
    {
        const char* fName;
        std::function<void(CBitStreamO&)> fWrite;
    };
    const SCase cases[] = {
        {"a tenth morph setting",
         [](CBitStreamO& o)
         {
             W_MorphMapData w(o);
             w.WrBegin();
             for (std::uint8_t s = 0; s < 10; ++s)
             {
                 w.WrVariation(s);
             }
         }},
        {"no poly note",
         [](CBitStreamO& o)
         {
             W_PlayedNotesData w(o);
             w.WrBegin();
             w.WrMono({});
             // WrEnd is needed here, because only at the end is it known that no poly note came. A
             // count of zero has no stored form, since the field holds the count less one.
             w.WrEnd();
         }},
        {"33 poly notes",
         [](CBitStreamO& o)
         {
             W_PlayedNotesData w(o);
             w.WrBegin();
             w.WrMono({});
             for (int i = 0; i < 33; ++i)
             {
                 w.WrPoly({});
             }
         }},
        {"256 modules",
         [](CBitStreamO& o)
         {
             W_ModuleData w(o);
             w.WrBegin();
             w.WrContext(NSFile_V7::kVoiceArea);
             for (int i = 0; i < 256; ++i)
             {
                 w.WrModule(Module(1, 1));
                 w.WrSelectorValue({});
             }
         }},
        {"128 controllers",
         [](CBitStreamO& o)
         {
             W_CtrlMapData w(o);
             w.WrBegin();
             for (int i = 0; i < 128; ++i)
             {
                 w.WrCtrl({});
             }
         }},
        {"a textpad of 1025 characters",
         [](CBitStreamO& o)
         {
             W_TextpadData w(o);
             w.WrBegin();
             w.WrTextpad(std::string(1025, 'x'));
         }},
        {"a type of 256",
         [](CBitStreamO& o)
         {
             W_ModuleData w(o);
             w.WrBegin();
             w.WrContext(NSFile_V7::kVoiceArea);
             w.WrModule(Module(256, 1));
         }},
        {"16 part selectors",
         [](CBitStreamO& o)
         {
             W_ModuleData w(o);
             w.WrBegin();
             w.WrContext(NSFile_V7::kVoiceArea);
             w.WrModule(Module(1, 1));
             const std::vector<std::uint8_t> selectors(16, 0);
             w.WrSelectorValue(selectors);
         }},
        {"a voice count of 0",
         [](CBitStreamO& o)
         {
             W_PatchHeaderData w(o);
             w.WrBegin();
             R_PatchHeaderData::SPatchHeader header;
             header.fVoiceCount = 0;
             w.WrPatchHeader(header);
         }},
        {"a body over 65,535 bytes",
         [](CBitStreamO& o)
         {
             W_CustomData w(o);
             w.WrBegin();
             w.WrContext(NSFile_V7::kVoiceArea);
             // The payloads alone are 255 × 255 = 65,025 bytes, which would still fit the 16-bit
             // length. The ids and lengths stored around them push the body over 65,535.
             const std::vector<std::uint8_t> bytes(255, 7);
             for (int i = 0; i < 255; ++i)
             {
                 w.WrCustom(1, bytes);
             }
             w.WrEnd();
         }},
        {"an output too small",
         [](CBitStreamO&)
         {
             // Ignores the stream it is given and writes to one of 4 bytes. The section header
             // takes 3 of them, so the cable context and count no longer fit.
             TBytes small(4);
             CBitStreamO tiny(small);
             W_CableData w(tiny);
             w.WrBegin();
             w.WrContext(NSFile_V7::kVoiceArea);
         }},
    };
    for (const SCase& c : cases)
    {
        EXPECT_THROW(Written(c.fWrite), XMStreamOverflow) << c.fName;
    }
}

// A declared count is compared with what the section can hold before the first item is read.
// Without that, a small section could start a long run of item callbacks built from bytes outside
// its body.
TEST(StreamSectionsTest, CountsAreBoundedByTheSectionLengthBeforeItemsAreRead)
{
    // A morph map of 10 body bytes: one setting declaring 255 morphs.
    TBytes body = PackBits({{8, 1}, {4, 0}, {8, 0}, {8, 255}});
    // The packed fields take 28 bits, so 4 bytes, and zeros fill the rest. The setting is
    // announced, but no morph callback follows because 255 morphs cannot fit in 10 bytes.
    body.resize(10, 0);
    const auto [ok, log] = ReadBack<CMorphRecorder>(Chunk(0x65, body));
    EXPECT_FALSE(ok);
    EXPECT_EQ(log, (TLog{"begin", "setting 0"}));

    // A cable list claiming 1000 cables in 4 bytes, and a truncated stream.
    const auto [cablesOk, cablesLog] =
        ReadBack<CCableRecorder>(Chunk(0x52, TBytes{0x40, 0x03, 0xE8, 0x00}));
    EXPECT_FALSE(cablesOk);
    EXPECT_EQ(cablesLog, (TLog{"begin", "context 1"}));
    TBytes truncated = ModuleSection();
    // The length field keeps its old value, so it now points 2 bytes past the end of the stream.
    truncated.resize(truncated.size() - 2);
    EXPECT_FALSE(ReadBack<CModuleRecorder>(truncated).first);
}
