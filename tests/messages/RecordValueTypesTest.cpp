/*
 * Checks how small value types compare, order themselves and tell whether they hold anything.
 * Equality of cables and connector specs leaves the colour out, parameter specs and knob targets
 * sort by a fixed sequence of fields, and the older types start out invalid until a field is set.
 * Sorted containers rely on that ordering, so changing the order of the compared fields changes
 * the order in which a set hands out its targets.
 */
#include "messages/NSFile_V1/CBitParam.h"
#include "messages/NSFile_V1/CConnect.h"
#include "messages/NSFile_V1/CMorphSpec.h"
#include "messages/NSFile_V1/CParam.h"
#include "messages/NSFile_V1/CParamSpec_1.h"
#include "messages/NSFile_V1/CVoice.h"
#include "messages/NSFile_V11/CBarbTargetSpec.h"
#include "messages/NSFile_V11/CCableSegmentSpec.h"
#include "messages/NSFile_V11/CConnectorSpec.h"
#include "messages/NSFile_V7/CCableSegmentSpec.h"
#include "messages/NSFile_V7/CConnectorSpec.h"
#include "messages/NSFile_V7/CParamSpec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

using NSFile_V7::CConnector;
using NSFile_V7::CParamSpec;
using NSFile_V7::kFXArea;
using NSFile_V7::kPatchSettings;
using NSFile_V7::kVoiceArea;

TEST(RecordValueTypes, CableSegmentsJoiningTheSameConnectorsAreEqual)
{
    const CConnector out1of3(3, 1, true);
    const CConnector in2of4(4, 2, false);
    const CConnector in3of4(4, 3, false);

    // The two ends may be swapped and the colour may differ, yet the segments stay equal. The
    // third argument of a connector does count: (3, 1, true) and (3, 1, false) are different ends.
    const NSFile_V11::CCableSegmentSpec ab(out1of3, in2of4, NSFile_V11::kCableColor0);
    EXPECT_EQ(ab, NSFile_V11::CCableSegmentSpec(in2of4, out1of3, NSFile_V11::kCableColor5));
    EXPECT_EQ(ab, NSFile_V11::CCableSegmentSpec(out1of3, in2of4, NSFile_V11::kCableColor6));
    EXPECT_NE(ab, NSFile_V11::CCableSegmentSpec(out1of3, in3of4, NSFile_V11::kCableColor0));
    EXPECT_NE(ab, NSFile_V11::CCableSegmentSpec(CConnector(3, 1, false), in2of4,
                                                NSFile_V11::kCableColor0));

    const NSFile_V7::CCableSegmentSpec old(out1of3, in2of4, NSFile_V7::kCableColor1);
    EXPECT_EQ(old, NSFile_V7::CCableSegmentSpec(in2of4, out1of3, NSFile_V7::kCableColor3));
    EXPECT_NE(old, NSFile_V7::CCableSegmentSpec(in3of4, out1of3, NSFile_V7::kCableColor1));

    // A segment made without arguments has colour 6, unlike a connector spec made without a
    // colour, which has 0.
    EXPECT_EQ(NSFile_V11::CCableSegmentSpec().fColor, 6);
    EXPECT_EQ(NSFile_V7::CCableSegmentSpec().fColor, 6);
}

TEST(RecordValueTypes, ConnectorSpecsCompareTheirConnectorsOnly)
{
    const NSFile_V11::CConnectorSpec a(3, 1, true, NSFile_V11::kCableColor2);
    EXPECT_EQ(a, NSFile_V11::CConnectorSpec(CConnector(3, 1, true)));
    EXPECT_EQ(NSFile_V11::CConnectorSpec(CConnector(3, 1, true)).fColor, 0);
    EXPECT_NE(a, NSFile_V11::CConnectorSpec(3, 1, false, NSFile_V11::kCableColor2));
    EXPECT_NE(a, NSFile_V11::CConnectorSpec(3, 2, true, NSFile_V11::kCableColor2));

    const NSFile_V7::CConnectorSpec b(CConnector(5, 0, false), NSFile_V7::kCableColor4);
    // Colour 4 against colour 0, with the same connector: still equal.
    EXPECT_EQ(b, NSFile_V7::CConnectorSpec(5, 0, false, NSFile_V7::kCableColor0));
    EXPECT_NE(b, NSFile_V7::CConnectorSpec());
}

TEST(RecordValueTypes, ParamSpecsOrderByContextModuleParameter)
{
    std::vector<CParamSpec> params = {
        {kVoiceArea, 1, 0},     {kFXArea, 9, 9},    {kVoiceArea, 0, 5},
        {kPatchSettings, 0, 0}, {kVoiceArea, 1, 2}, {kFXArea, 9, 1},
    };
    // The context decides first, in the order FX area, voice area, patch settings, which puts
    // (patch settings, 0, 0) last despite its zeros. Within the voice area, module 0 with
    // parameter 5 comes before module 1 with parameter 0.
    std::sort(params.begin(), params.end());
    const std::vector<CParamSpec> expected = {
        {kFXArea, 9, 1},    {kFXArea, 9, 9},    {kVoiceArea, 0, 5},
        {kVoiceArea, 1, 0}, {kVoiceArea, 1, 2}, {kPatchSettings, 0, 0},
    };
    EXPECT_EQ(params, expected);
}

TEST(RecordValueTypes, KnobTargetsOrderBySlotFirst)
{
    using NSFile_V11::CBarbTargetSpec;
    using TSlot = CBarbTargetSpec::TSlot;

    const CBarbTargetSpec standard;
    EXPECT_EQ(standard.fParamSpec, CParamSpec(kVoiceArea, 0, 0));
    EXPECT_EQ(standard.fAssignType, NSFile_V11::kAssignParameter);
    // Slots A to D are 0 to 3, and 4 means no slot. The constructors that take no slot argument
    // give the same value.
    EXPECT_EQ(standard.fSlot.fValue, 4);
    EXPECT_EQ(CBarbTargetSpec(CParamSpec(kFXArea, 2, 3)).fSlot.fValue, 4);
    EXPECT_EQ(CBarbTargetSpec(kFXArea, 2, 3, NSFile_V11::kAssignLED).fSlot.fValue, 4);

    // Apart from the slot, every field here is larger than its counterpart in noSlotLow, so the
    // slot alone can put this target first. No slot, being 4, sorts after all real slots.
    const CBarbTargetSpec slotAHigh(TSlot(0), kPatchSettings, 99, 99, NSFile_V11::kAssignLED);
    const CBarbTargetSpec noSlotLow(kFXArea, 0, 0, NSFile_V11::kAssignParameter);
    EXPECT_LT(slotAHigh, noSlotLow) << "every target of slot A before any without a slot";

    // These three share slot 1 and differ in one or two of the remaining fields. The parameter
    // spec is compared before the assign type, so parameter 2 as LED still comes before parameter
    // 3 as a plain parameter.
    const CBarbTargetSpec param(TSlot(1), CParamSpec(kVoiceArea, 4, 2));
    const CBarbTargetSpec led(TSlot(1), kVoiceArea, 4, 2, NSFile_V11::kAssignLED);
    const CBarbTargetSpec nextParam(TSlot(1), CParamSpec(kVoiceArea, 4, 3));
    EXPECT_LT(param, led) << "then the assign type";
    EXPECT_LT(led, nextParam) << "the parameter before the assign type";
    EXPECT_NE(param, led);
    EXPECT_EQ(param, CBarbTargetSpec(TSlot(1), kVoiceArea, 4, 2, NSFile_V11::kAssignParameter));

    // The set drops a target that is neither less nor greater than one it holds, so finding all
    // five again also shows that the ordering keeps param and led apart.
    const std::set<CBarbTargetSpec> targets = {noSlotLow, nextParam, slotAHigh, led, param};
    const std::vector<CBarbTargetSpec> ordered(targets.begin(), targets.end());
    EXPECT_EQ(ordered, (std::vector<CBarbTargetSpec>{slotAHigh, param, led, nextParam, noSlotLow}));
}

TEST(RecordValueTypes, VoicesClampTheirValues)
{
    // Arguments above 127 are lowered to 127, so they give a valid voice. The invalid note 255
    // comes from the constructor without arguments.
    const NSFile_V1::CVoice voice(200, 10, 255);
    EXPECT_EQ(voice.fNote, 127);
    EXPECT_EQ(voice.fVelocity1, 10);
    EXPECT_EQ(voice.fVelocity2, 127);
    EXPECT_TRUE(voice.IsValid());

    const NSFile_V1::CVoice none;
    EXPECT_EQ(none.fNote, 255);
    EXPECT_FALSE(none.IsValid());
}

TEST(RecordValueTypes, OlderTypesAreEmptyWhenMade)
{
    NSFile_V1::CParam param;
    EXPECT_EQ(param.fValue, 255);
    EXPECT_EQ(param.fMorphGroup, 4);
    EXPECT_FALSE(param.IsValid());
    // Setting the value is enough: the morph group is still 4 here and does not make the parameter
    // invalid.
    param.fValue = 127;
    EXPECT_TRUE(param.IsValid());

    NSFile_V1::CBitParam bit;
    EXPECT_FALSE(bit.IsValid());
    bit.fValue = 1;
    EXPECT_TRUE(bit.IsValid());
    // Writing to the field is not clamped, so a value other than 0 or 1 stays in place and IsValid
    // has to catch it.
    bit.fValue = 2;
    EXPECT_FALSE(bit.IsValid());

    NSFile_V1::CConnect connect;
    EXPECT_FALSE(connect.IsValid());
    connect.fModule = 1;
    EXPECT_TRUE(connect.IsValid());

    NSFile_V1::CParamSpec_1 moduleParam;
    EXPECT_FALSE(moduleParam.IsValid());
    moduleParam.fModule = 3;
    EXPECT_TRUE(moduleParam.IsValid());

    // Here group 4 does make the object invalid, unlike in CParam, and group 0 is a real group.
    NSFile_V1::CMorphSpec morph;
    EXPECT_EQ(morph.fMorphGroup, 4);
    EXPECT_FALSE(morph.IsValid());
    morph.fMorphGroup = 0;
    EXPECT_TRUE(morph.IsValid());
}
