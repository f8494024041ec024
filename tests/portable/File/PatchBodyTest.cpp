/*
 * Writes eighteen records one behind the other into a single buffer and reads them back through
 * one stream, which shows that a chunk ends exactly where the next one begins. SPatchBody holds
 * the records, and its Each method hands them to a visitor in file order, so the writing and the
 * reading pass share that order. Some records get content, mostly in the voice area; the others go
 * out in their default state, so chunks without content are covered too.
 */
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
#include "portable/File/NSFile_V11/CTextpadData_11.h"

#include "tests/portable/File/ChunkTestSupport.h"

using namespace NSFile_V11;

namespace
{
// The records of one patch body, in the order a document lays them out.
struct SPatchBody
{
    CPatchHeaderData_11 header;
    // The area is fixed at construction, so the body that is read has its areas in the same places
    // as the body that was written.
    CModuleData_11 fxModules{NSFile_V7::kFXArea}, voiceModules{NSFile_V7::kVoiceArea};
    CCurrentVoiceData_11 notes;
    CCableData_11 fxCables{NSFile_V7::kFXArea}, voiceCables{NSFile_V7::kVoiceArea};
    CModuleParamData_11 fxParams{NSFile_V7::kFXArea}, voiceParams{NSFile_V7::kVoiceArea},
        settingsParams{NSFile_V7::kPatchSettings};
    CMorphMapData_11 morphs;
    CKnobMapData_11 knobs{CKnobMapData_11::kPatchKnobMap};
    CCtrlMapData_11 ctrls;
    CModuleCustomData_11 fxCustom{NSFile_V7::kFXArea}, voiceCustom{NSFile_V7::kVoiceArea},
        settingsCustom{NSFile_V7::kPatchSettings};
    CModuleNameData_11 fxNames{NSFile_V7::kFXArea}, voiceNames{NSFile_V7::kVoiceArea};
    CTextpadData_11 textpad;

    // The records have different types, hence the template: the visitor is a generic lambda that
    // is instantiated per record type. Adding or moving a line here changes the byte order of the
    // body, and an added record also changes the count the test expects.
    template <class TVisit> void Each(TVisit visit)
    {
        visit(header);
        visit(fxModules);
        visit(voiceModules);
        visit(notes);
        visit(fxCables);
        visit(voiceCables);
        visit(fxParams);
        visit(voiceParams);
        visit(settingsParams);
        visit(morphs);
        visit(knobs);
        visit(ctrls);
        visit(fxCustom);
        visit(voiceCustom);
        visit(settingsCustom);
        visit(fxNames);
        visit(voiceNames);
        visit(textpad);
    }
};
} // namespace

TEST(PatchBodyTest, EighteenChunksFollowEachOtherAndReadBack)
{
    SPatchBody body;
    body.header.SetVoiceCount(5);
    body.voiceModules.PushBack(CModuleData_11::CModuleDumpItem(
        7, 1, 0, 2, kModuleColor0, kControlRate, std::vector<std::uint8_t>{1, 2}));
    body.voiceCables.PushBack(CCableSegmentSpec(NSFile_V7::CConnector(1, 0, true),
                                                NSFile_V7::CConnector(1, 1, false), kCableColor0));
    body.voiceParams.AddParamSetting(0);
    body.voiceParams.AddModule(1, 3);
    body.voiceParams.SetParamValue(1, 0, 1, 99);
    // Setting 0 has to exist first. AddMorph refuses a morph for a missing setting, and its result
    // is not looked at here.
    body.morphs.AddParamSetting(0);
    body.morphs.AddMorph(0, NSFile_V7::CParamSpec(NSFile_V7::kVoiceArea, 1, 1),
                         CMorphMapData_11::TMorphGroup(2), 12);
    body.knobs.AddKnob(CBarbTargetSpec(NSFile_V7::CParamSpec(NSFile_V7::kVoiceArea, 1, 1)),
                       TKnob(3));
    body.ctrls.AddCtrl(NSFile_V7::CParamSpec(NSFile_V7::kVoiceArea, 1, 2), 7);
    auto data = std::make_unique<NSFile_V7::CCustomData>();
    data->WriteCustomUBYTE(4);
    // The move hands the custom data to the record, so data must not be used afterwards.
    body.voiceCustom.AddCustomData(1, std::move(data));
    body.voiceNames.AddName(1, "Osc A");
    body.textpad.SetText("Notes");

    TBytes buffer(4096, 0);
    CBitStream writer(4096, buffer.data());
    body.Each([&](const auto& record) { record.WriteStream(writer); });
    // Cuts the buffer to the bytes used, so that the position check below compares with the true
    // end of the last chunk and not with the 4096 bytes set aside.
    buffer.resize(writer.GetUsedBytes());

    int tags = 0;
    SPatchBody read;
    CReadStream reader(buffer);
    read.Each(
        [&](auto& record)
        {
            // PeekUByte does not consume the byte, so ReadStream still finds its tag. Writing the
            // record while it is still in its default state gives the expected tag as byte 0. A
            // reader that stopped too early or too late would show up here at the next record.
            EXPECT_EQ(reader->PeekUByte(), WriteRecord(record)[0]);
            record.ReadStream(*reader);
            ++tags;
        });
    EXPECT_EQ(tags, 18);
    // The position is in bits, the buffer size in bytes.
    EXPECT_EQ(reader->GetPos(), buffer.size() * 8);
    EXPECT_EQ(read.header.GetVoiceCount(), 5);
    EXPECT_EQ(read.voiceModules.GetNumberOfModules(), 1u);
    EXPECT_EQ(read.voiceCables.GetNumberOfCables(), 1u);
    EXPECT_EQ(read.voiceParams.GetParamValue(1, 0, 1), 99);
    EXPECT_EQ(read.morphs.GetMorphDelta(0, NSFile_V7::CParamSpec(NSFile_V7::kVoiceArea, 1, 1),
                                        CMorphMapData_11::TMorphGroup(2)),
              12);
    EXPECT_TRUE(read.knobs.IsKnobUsed(TKnob(3)));
    EXPECT_TRUE(read.ctrls.IsCtrlUsed(7));
    EXPECT_EQ(CModuleNameData_11::CIterator(read.voiceNames).GetModuleName(), "Osc A");
    EXPECT_EQ(CModuleCustomData_11::CIterator(read.voiceCustom).GetCustomDataSize(), 1);
    EXPECT_EQ(read.textpad.GetText(), "Notes");
}
