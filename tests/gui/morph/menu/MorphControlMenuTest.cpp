// The menu of a morph group's amount knob on the morph strip, opened by a
// scripted right click on the knob or on the group's name, for the strip's
// real patch: "Clear Group" removes the morphs of the knob's group in the
// focused variation, "Copy To" gives them to another group beside what that
// group holds; each is one user edit, and one that finds nothing to do
// records nothing. The patch is bound to slot A of the real synth of the
// simulated instrument, which receives the edits.

#include "gui/morph/CMorphContainer.h"
#include "gui/morph/CMorphControlMenu.h"
#include "gui/morph/CPnlMorphName.h"
#include "messages/CBubble.h"
#include "messages/patch/CMMorphChange.h"
#include "portable/Modules/CModule.h"
#include "portable/Modules/CModuleFactory.h"
#include "portable/Modules/ModuleCatalogue.h"
#include "portable/Panel/builders/CBModuleToolbar.h"
#include "portable/Panel/items/CPnlMorphKnob.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/maps/CMorphMap.h"
#include "portable/Patch/performance/CPerformance.h"
#include "tests/support/CPanelWindowFixture.h"
#include "tests/support/CSynthSlotRig.h"
#include "tests/support/PopUpMenuPath.h"
#include "tests/support/ScriptedMouse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

namespace
{

using NSFile_V7::CParamSpec;
using NSTestSupport::SMenuStep;
using NSVostrane::s16;
using NSVostrane::u8;
using TGroup = CPatch::TMorphGroup;

// The strip of the test's top patch.
class CStripOfPatch : public CMorphContainer
{
public:
    using CMorphContainer::CMorphContainer;
    CPatch* GetPatch() const override { return fPatch; }
    CPatch* fPatch = nullptr;
};

// One morph: variation, parameter, group, amount.
struct SMorph
{
    u8 variation;
    CParamSpec spec;
    u8 group;
    int amount;
    friend bool operator==(SMorph const&, SMorph const&) = default;
};

std::ostream& operator<<(std::ostream& out, SMorph const& m)
{
    return out << "v" << int(m.variation) << " module " << int(m.spec.fModuleId) << " param "
               << int(m.spec.fParamNumber) << " group " << int(m.group) << " by " << m.amount;
}

class MorphControlMenuTest : public NSTestSupport::CPanelWindowFixture
{
protected:
    static constexpr int kLeft = 10, kTop = 20;
    static constexpr u8 kReverb = 12;
    static constexpr u8 kGroup = 2;
    static constexpr CPatch::TSlot kSlotA{0};

    void SetUp() override
    {
        OpenWindow(340, 100);
        fFactory = std::make_unique<CModuleFactory>();
        CModuleFactory::gFactory = fFactory.get();
        fPatch = std::make_unique<CPatch>(false, nullptr);
        fPatch->ClearAllDirtyFlags();
        for (u8 id = 1; id <= 13; ++id)
        {
            std::unique_ptr<CModule> module = fFactory->GetModuleBuilder(kReverb)->BuildNewModule();
            module->SetModuleID(id);
            module->SetContext(NSFile_V7::kVoiceArea);
            module->CleanAllDirtyFlags();
            fPatch->GetPatchData(NSFile_V7::kVoiceArea).push_back(std::move(module));
        }
        // The instrument takes the patch, modules and all, into slot A.
        fSlotRig = std::make_unique<NSTestSupport::CSynthSlotRig>(fClock);
        fSlotRig->Bind(fPerformance, *fPatch, kSlotA);
        ASSERT_FALSE(fPatch->IsLocked());
        auto strip = std::make_unique<CStripOfPatch>(fBackdrop.get(), fBuilder);
        strip->fPatch = fPatch.get();
        const NSVostrane::CLocalRect r(kLeft, kTop, kLeft + CMorphContainer::kWidth,
                                       kTop + CMorphContainer::kHeight);
        strip->Position(&r);
        fStrip = std::move(strip);
        Update();
        fSlotRig->Forget();
    }
    void TearDown() override
    {
        if (NSVostrane::CView* owner = NSVostrane::CView::GetMouseCaptureOwner())
            owner->EndMouseCapture();
        fStrip.reset();
        fPatch.reset();
        fSlotRig.reset();
        CModuleFactory::gFactory = nullptr;
        fFactory.reset();
        CloseWindow();
    }

    static CParamSpec Spec(u8 id, u8 param) { return CParamSpec(NSFile_V7::kVoiceArea, id, param); }

    // A morph as the synth's own change makes it: applied, neither sent nor
    // filed.
    void MorphIn(u8 variation, CParamSpec const& spec, u8 group, int amount)
    {
        CBubble bubble;
        bubble.fMolecules.push_back(std::make_unique<CMMorphChange>(
            variation, spec, TGroup(group), static_cast<char>(amount), true));
        fPatch->BubbleInput(bubble, EForceSetupPreference::kNoForceSetup);
    }
    void MorphIn(std::vector<SMorph> const& morphs)
    {
        for (SMorph const& m : morphs)
            MorphIn(m.variation, m.spec, m.group, m.amount);
    }

    // Every morph of variations 0 and 1, in the map's order.
    std::vector<SMorph> Morphs() const
    {
        std::vector<SMorph> all;
        CMorphMap const& map = std::as_const(*fPatch).GetMorphMap();
        for (u8 v = 0; v < 2; ++v)
            for (NSFile_V11::CMorphMapData_11::CMorphSpecIterator it(map, v); !it.IsAtEnd(); ++it)
                all.push_back({v, CParamSpec(it.GetContext(), it.GetModuleID(), it.GetParamNo()),
                               it.GetMorphGroup().fValue, it.GetMorphDelta()});
        return all;
    }

    // The pairs the history holds: each is undone, then all are redone,
    // the instrument taking each step before the next.
    std::size_t FiledPairs()
    {
        std::size_t pairs = 0;
        for (; fPatch->AnyUndo(); ++pairs)
        {
            fPatch->Undo();
            fSlotRig->Settle();
        }
        for (std::size_t i = 0; i < pairs; ++i)
        {
            fPatch->Redo();
            fSlotRig->Settle();
        }
        return pairs;
    }

    // The command bytes of each frame slot A's patch sent since the last
    // Forget, once settled: the real-time ones, or the edits.
    std::vector<std::vector<std::uint8_t>> Sent(bool realTime) const
    {
        std::vector<std::vector<std::uint8_t>> sent;
        for (auto const& frame : realTime ? fSlotRig->RealTime(kSlotA) : fSlotRig->Edits(kSlotA))
            sent.push_back(NSTestSupport::CSynthSlotRig::Commands(frame));
        return sent;
    }

    // A right click on the item (window-local point inside it), then the
    // walk through the menu that opens there; `path` is made on a menu like
    // it, which gives the items' places.
    template <class TPath>
    void RightClickAndChoose(NSVostrane::CView const& item, TPath const& path)
    {
        const NSVostrane::CLocalRect r = item.GetRect();
        const s16 x = static_cast<s16>((r.fLeft + r.fRight) / 2);
        const s16 y = static_cast<s16>((r.fTop + r.fBottom) / 2);
        s16 h = 0, v = 0;
        fWindow->MacLocalToGlobal(x, y, &h, &v);
        const NSPlatform::SPoint at{v, h};
        NSPlatform::SInputEvent move;
        move.type = NSPlatform::SInputEvent::EType::kMouseMotion;
        move.position = at;
        fSystem->Script(move);
        Pump(2);
        ASSERT_EQ(NSVostrane::CView::GetMouseView(), &item);
        NSPlatform::SInputEvent right = NSTestSupport::LeftButtonEvent(true, at);
        right.button = NSPlatform::kInputRightButton;
        std::uint32_t tick = fClock.Ticks();
        fSystem->Script(right, tick += 5);
        right.pressed = false;
        fSystem->Script(right, tick += 5);
        const CMorphControlMenu like(fPatch.get(), fStrip->GetKnob(kGroup), kGroup);
        NSTestSupport::ScriptMenuPath(*fSystem, tick, at, path(like));
        while (fSystem->HasScriptedInput())
            Pump();
    }

    static std::vector<SMenuStep> ClearGroup(CMorphControlMenu const& menu)
    {
        return {{&menu.GetMenu(), 0}};
    }
    static auto CopyTo(u8 target)
    {
        return [target](CMorphControlMenu const& menu) {
            return std::vector<SMenuStep>{{&menu.GetMenu(), 1}, {&menu.GetCopyToMenu(), target}};
        };
    }

    const CBModuleToolbar fBuilder{*ModuleCatalogue::FindModuleInfo(6), "Morph"};
    std::unique_ptr<CModuleFactory> fFactory;
    // Declared before the patch, which it outlives.
    CPerformance fPerformance;
    std::unique_ptr<CPatch> fPatch;
    std::unique_ptr<CStripOfPatch> fStrip;
    // Goes after the patch, which leaves its slot first.
    std::unique_ptr<NSTestSupport::CSynthSlotRig> fSlotRig;
};

TEST_F(MorphControlMenuTest, TheMenuHasTheGroupItemsFirstAndNoMorphItem)
{
    const CMorphControlMenu menu(fPatch.get(), fStrip->GetKnob(kGroup), kGroup);
    CContextMenu const& shown = menu.GetMenu();
    NSVostrane::CMenuItemInfo info;
    shown.GetItemInfo(0, &info);
    EXPECT_STREQ(info.fName, "Clear Group");
    EXPECT_EQ(info.fCommandID, CControlMenu::kCmdMorph);
    EXPECT_FALSE(info.fDisabledFlag);
    shown.GetItemInfo(1, &info);
    EXPECT_STREQ(info.fName, "Copy To");
    EXPECT_FALSE(info.fDisabledFlag);
    EXPECT_EQ(info.fSubMenu, &menu.GetCopyToMenu());
    for (NSVostrane::u16 i = 2; i < shown.CountItems(); ++i)
        EXPECT_NE(shown.GetCommandID(i), CControlMenu::kCmdMorph) << i;
    // The knob's own group cannot be the target.
    ASSERT_EQ(menu.GetCopyToMenu().CountItems(), 8);
    for (u8 g = 0; g < 8; ++g)
    {
        menu.GetCopyToMenu().GetItemInfo(g, &info);
        EXPECT_EQ(std::string(info.fName), "Group " + std::to_string(g + 1));
        EXPECT_EQ(info.fDisabledFlag, g == kGroup) << int(g);
    }
}

TEST_F(MorphControlMenuTest, ClearGroupRemovesOnlyTheKnobsGroupInTheFocusedVariation)
{
    // Variation 1 is focused.
    const std::vector<SMorph> before = {
        {0, Spec(1, 0), kGroup, 20}, {0, Spec(2, 1), kGroup, -30}, {1, Spec(1, 0), kGroup, 25},
        {1, Spec(1, 0), 3, 40},      {1, Spec(2, 1), kGroup, -35}, {1, Spec(3, 2), 5, 10},
    };
    const std::vector<SMorph> after = {
        {0, Spec(1, 0), kGroup, 20},
        {0, Spec(2, 1), kGroup, -30},
        {1, Spec(1, 0), 3, 40},
        {1, Spec(3, 2), 5, 10},
    };
    MorphIn(before);
    fPatch->UpdateParamSettingFocus(1);
    ASSERT_EQ(Morphs().size(), before.size());
    // The knob's menu, from the knob and from the group's name.
    for (NSVostrane::CView const* item :
         std::vector<NSVostrane::CView const*>{fStrip->GetKnob(kGroup), fStrip->GetName(kGroup)})
    {
        RightClickAndChoose(*item, ClearGroup);
        EXPECT_EQ(Morphs(), after);
        // One user edit, sent as one message.
        EXPECT_EQ(Sent(false), (std::vector<std::vector<std::uint8_t>>{
                                   {CMMorphChange::kCommand, CMMorphChange::kCommand}}));
        EXPECT_TRUE(Sent(true).empty());
        ASSERT_EQ(FiledPairs(), 1u);
        // Undone, every morph is back, and the history empty for the next item.
        fPatch->Undo();
        EXPECT_EQ(Morphs(), before);
        fSlotRig->Forget();
    }
}

TEST_F(MorphControlMenuTest, ClearGroupWithoutMorphsInTheGroupCommitsNothing)
{
    // Morphs of other groups, and of the knob's group in another variation.
    const std::vector<SMorph> morphs = {{0, Spec(1, 0), 3, 40}, {1, Spec(1, 0), kGroup, 40}};
    MorphIn(morphs);
    RightClickAndChoose(*fStrip->GetKnob(kGroup), ClearGroup);
    EXPECT_EQ(Morphs(), morphs);
    EXPECT_TRUE(fSlotRig->Received().empty());
    EXPECT_EQ(FiledPairs(), 0u);
}

TEST_F(MorphControlMenuTest, CopyToKeepsTheTargetsOtherMorphsAndTheLimitOfTwentyFive)
{
    struct SCase
    {
        char const* name;
        u8 target;
        std::vector<SMorph> before; // besides the knob's group below
        std::vector<SMorph> added;
        std::size_t pairs;
    };
    // The knob's group in variation 0: module 1 parameter 0 by 20, module 2
    // parameter 1 by -30.
    const std::vector<SMorph> group = {{0, Spec(1, 0), kGroup, 20}, {0, Spec(2, 1), kGroup, -30}};
    // 23 parameters more, morphed in group 7: the variation holds 25.
    std::vector<SMorph> full;
    for (u8 id = 3; id <= 13; ++id)
        for (u8 p = 0; p < 3 && full.size() < 23; ++p)
            full.push_back({0, Spec(id, p), 7, 5});
    const SCase cases[] = {
        {"to an empty group", 5, {}, {{0, Spec(1, 0), 5, 20}, {0, Spec(2, 1), 5, -30}}, 1},
        // The target's morph of another parameter stays; one of the same
        // parameter keeps its amount.
        {"beside the target's morphs",
         5,
         {{0, Spec(3, 2), 5, 40}, {0, Spec(1, 0), 5, 10}},
         {{0, Spec(2, 1), 5, -30}},
         1},
        // Every copied parameter is morphed already: the variation stays at
        // 25 parameters and takes the copies.
        {"a full variation", 0, full, {{0, Spec(1, 0), 0, 20}, {0, Spec(2, 1), 0, -30}}, 1},
        {"its own group (disabled)", kGroup, {}, {}, 0},
    };
    for (SCase const& t : cases)
    {
        SCOPED_TRACE(t.name);
        MorphIn(group);
        MorphIn(t.before);
        const std::vector<SMorph> before = Morphs();
        const std::size_t params = std::as_const(*fPatch).GetMorphMap().GetNumberOfMorphedParams(0);
        RightClickAndChoose(*fStrip->GetKnob(kGroup), CopyTo(t.target));
        std::vector<SMorph> expected = before;
        expected.insert(expected.end(), t.added.begin(), t.added.end());
        std::vector<SMorph> now = Morphs();
        auto order = [](SMorph const& a, SMorph const& b)
        { return std::tie(a.variation, a.spec, a.group) < std::tie(b.variation, b.spec, b.group); };
        std::sort(expected.begin(), expected.end(), order);
        std::sort(now.begin(), now.end(), order);
        EXPECT_EQ(now, expected);
        EXPECT_EQ(std::as_const(*fPatch).GetMorphMap().GetNumberOfMorphedParams(0), params);
        EXPECT_EQ(Sent(false).size(), t.pairs);
        ASSERT_EQ(FiledPairs(), t.pairs);
        // Undone, the map is as before; then cleared for the next case.
        if (t.pairs != 0)
            fPatch->Undo();
        EXPECT_EQ(Morphs(), before);
        for (SMorph const& m : before)
            MorphIn(m.variation, m.spec, m.group, 0);
        ASSERT_TRUE(Morphs().empty());
        fSlotRig->Forget();
    }
}

} // namespace
