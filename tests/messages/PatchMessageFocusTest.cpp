/*
 * Checks the messages about the focused parameter and about parameter settings, first as they are
 * written and then as they are read. Writing uses a table of built messages and expected bytes;
 * reading uses bytes made by hand, with top bits and a flag set that the built messages never
 * contain. The last test joins the two directions and shows that a focus dump does not always
 * write back the bytes it was read from.
 */
#include "messages/patch/CMParamFocusDump.h"
#include "messages/patch/CMParamFocusRequest.h"
#include "messages/patch/CMParamSettingCopy.h"
#include "messages/patch/CMParamSettingFocus.h"
#include "tests/messages/MessageTestSupport.h"

#include <gtest/gtest.h>

using namespace MessageTest;

TEST(PatchMessageFocus, WireForms)
{
    using std::make_unique;
    constexpr auto kMSBZero = CMolecule::kMSBZero;
    ExpectWireCases({
        {"focus dump: context 1, module 3, parameter 5",
         [] { return make_unique<CMParamFocusDump>(NSFile_V7::kVoiceArea, 3, 5); },
         {0x2F, 0x00, 0x01, 0x03, 0x05},
         CMolecule::kRealTime,
         kMSBZero},
        {"focus dump from a parameter spec",
         []
         { return make_unique<CMParamFocusDump>(NSFile_V7::CParamSpec(NSFile_V7::kFXArea, 9, 2)); },
         {0x2F, 0x00, 0x00, 0x09, 0x02},
         CMolecule::kRealTime,
         kMSBZero},
        {"focus request",
         [] { return make_unique<CMParamFocusRequest>(); },
         {0x2E},
         CMolecule::kRequest,
         kMSBZero},
        {"setting focus",
         [] { return make_unique<CMParamSettingFocus>(5); },
         {0x6A, 0x05},
         CMolecule::kOrdinary,
         kMSBZero},
        {"setting copy",
         [] { return make_unique<CMParamSettingCopy>(1, 2); },
         {0x44, 0x01, 0x02},
         CMolecule::kOrdinary,
         kMSBZero},
    });
}

TEST(PatchMessageFocus, ReadBack)
{
    struct SCase
    {
        std::string name;
        TBytes bytes;
        // How many values the reader is expected to force into range. Dropping a top bit does not
        // count, so it is 0 even for the case with 0x83 and 0x85.
        std::uint32_t clamps;
        std::function<void(const std::unique_ptr<CMolecule>&)> check;
    };
    const std::vector<SCase> cases = {
        {"focus dump: the top bits of module and parameter are skipped",
         {0x2F, 0x01, 0x01, 0x83, 0x85},
         0,
         [](const auto& m)
         {
             const auto& focus = As<CMParamFocusDump>(m);
             EXPECT_TRUE(focus.GetFlag());
             EXPECT_EQ(focus.GetContext(), NSFile_V7::kVoiceArea);
             // 0x83 without its top bit is 3, and in the same way 0x85 gives parameter 5.
             EXPECT_EQ(focus.GetModuleId(), 3);
             EXPECT_EQ(focus.GetParam(), 5);
         }},
        {"focus dump in the patch settings",
         {0x2F, 0x00, 0x02, 0x03, 0x05},
         0,
         [](const auto& m)
         {
             const auto& focus = As<CMParamFocusDump>(m);
             EXPECT_FALSE(focus.GetFlag());
             EXPECT_EQ(focus.GetContext(), NSFile_V7::kPatchSettings);
         }},
        {"setting focus byte 0x85 is setting 5",
         {0x6A, 0x85},
         0,
         [](const auto& m) { EXPECT_EQ(As<CMParamSettingFocus>(m).GetParamSetting(), 5); }},
        {"setting copy bytes are not masked",
         {0x44, 0x81, 0x02},
         0,
         [](const auto& m)
         {
             // All eight bits count here: 0x81 is 129, whereas the setting focus above turns 0x85
             // into 5.
             EXPECT_EQ(As<CMParamSettingCopy>(m).GetSource(), 129);
             EXPECT_EQ(As<CMParamSettingCopy>(m).GetTarget(), 2);
         }},
    };
    for (const SCase& c : cases)
    {
        std::unique_ptr<CMolecule> molecule;
        // The read runs inside the lambda so that its clamps are counted; the molecule is kept
        // outside for the checks that follow.
        EXPECT_EQ(ClampsCounted([&] { molecule = ReadWhole(c.bytes); }), c.clamps) << c.name;
        ASSERT_NE(molecule, nullptr) << c.name;
        c.check(molecule);
        ExpectRefusedAtEveryCut(c.name, c.bytes);
    }
}

TEST(PatchMessageFocus, AFocusDumpWritesTheFlagAsZero)
{
    // The flag byte is 1 on reading and 0 on writing, while context, module and parameter come
    // back unchanged. Code that compares the bytes before and after must allow for this one.
    const std::unique_ptr<CMolecule> read = ReadWhole({0x2F, 0x01, 0x00, 0x04, 0x06});
    ASSERT_TRUE(As<CMParamFocusDump>(read).GetFlag());
    EXPECT_EQ(Write(*read).bytes, (TBytes{0x2F, 0x00, 0x00, 0x04, 0x06}));
}
