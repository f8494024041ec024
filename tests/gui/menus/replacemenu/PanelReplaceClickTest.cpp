// A module panel on the test canvas of a real patch: a scripted click on its
// replace button opens the replace menu under the button, and a choice of
// an enabled type replaces the module as one undoable edit; a dismissed
// menu or a disabled type changes nothing and files nothing.

#include "tests/gui/menus/replacemenu/ReplaceMenuFixture.h"

#include "Vostrane/Core/geometry/CLocalRect.h"
#include "portable/Panel/items/CReplaceView.h"
#include "portable/Patch/content/CPatchData.h"

namespace NSReplaceMenuTest
{
namespace
{

constexpr u8 kId = 3;
constexpr u8 kMixer = 40;

class PanelReplaceClickTest : public ReplaceMenuFixture
{
protected:
    void SetUp() override
    {
        ReplaceMenuFixture::SetUp();
        AddModule(*fFactory->GetModuleBuilder(kMixer), kId, 20, 20);
        Connect();
    }

    // The types of the voice area's modules, in order.
    std::vector<u8> AreaTypes() const
    {
        std::vector<u8> types;
        for (CModule const* module : fPatch->GetPatchData(NSFile_V7::kVoiceArea))
            types.push_back(module->GetType());
        return types;
    }

    // The pairs filed: each undone; the module is then the mixer again.
    int UndoAll()
    {
        int pairs = 0;
        for (; fPatch->AnyUndo(); ++pairs)
            fPatch->Undo();
        return pairs;
    }
};

TEST_F(PanelReplaceClickTest, AChoiceInTheReplaceButtonsMenuReplacesTheModuleAsOneEdit)
{
    struct SCase
    {
        char const* name;
        std::optional<u16> pick; // position in the menu of the mixer's group
        u8 type;                 // of the area's one module afterwards
        int pairs;
    };
    const SCase cases[] = {
        {"a mixer of four inputs", 5, 19, 1},
        {"dismissed", std::nullopt, kMixer, 0},
        {"its own type", 9, kMixer, 0},
        {"a fader", 10, 161, 1},
    };
    for (SCase const& t : cases)
    {
        SCOPED_TRACE(t.name);
        CPanel* panel = fPatch->GetPatchData(NSFile_V7::kVoiceArea).GetModule(kId)->GetPanel();
        ASSERT_EQ(panel->GetBkg(), fCanvas.get());
        const CLocalRect button = panel->GetReplaceView()->GetRect();
        const s16 x = static_cast<s16>((button.fLeft + button.fRight) / 2);
        const s16 y = static_cast<s16>((button.fTop + button.fBottom) / 2);
        // The menu opens with its second item's top-left at the button's
        // bottom-left corner; a menu like it gives the item's place.
        NSPlatform::SPoint at = kFarAway;
        if (t.pick)
        {
            const CModuleReplaceMenu like(kMixer, NSFile_V7::kVoiceArea);
            at = ItemCentre(like.GetMenu(), button.fLeft, button.fBottom, *t.pick);
        }
        ScriptButton(true, x, y);
        // The release opens the menu, which takes the clicks queued behind it.
        fSystem->Script(NSTestSupport::LeftButtonEventAt(*fWindow, false, x, y));
        ScriptClicks({at});
        Pump();
        Drain();
        EXPECT_EQ(AreaTypes(), std::vector<u8>{t.type});
        EXPECT_EQ(UndoAll(), t.pairs);
        ASSERT_NE(fPatch->GetPatchData(NSFile_V7::kVoiceArea).GetModule(kId), nullptr);
        EXPECT_EQ(AreaTypes(), std::vector<u8>{kMixer});
        // The module made by the undo lies on no canvas: the next case puts
        // its panel where the first one was.
        CPanel* restored = fPatch->GetPatchData(NSFile_V7::kVoiceArea).GetModule(kId)->GetPanel();
        Place(restored, 20, 20);
        fCanvas->PrfAddModule(restored);
    }
}

} // namespace
} // namespace NSReplaceMenuTest
