// Control+Tab between the patch windows, as the desktop's Ctrl+Tab arrives.
#include "tests/gui/app/editorapp/EditorAppFixture.h"

#include "gui/PatchWindow/CPatchView.h"
#include "platform/window/SInputEvent.h"
#include "portable/Patch/managers/CPatchManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace NSEditorAppTest
{
namespace
{

class EditorAppKeysTest : public EditorAppFixture
{
protected:
    // Ctrl+Tab, with Shift when asked: pressed and released on the Tab key
    // (usage 43), then the passes that handle them.
    void ControlTab(bool shift)
    {
        NSPlatform::SInputEvent key;
        key.type = NSPlatform::SInputEvent::EType::kKey;
        key.key = 43;
        key.modifiers = NSPlatform::kInputCtrl | (shift ? NSPlatform::kInputShift : 0);
        key.pressed = true;
        fSystem->Script(key, fClock.Ticks());
        key.pressed = false;
        fSystem->Script(key, fClock.Ticks() + 1);
        for (int i = 0; i < 4; ++i)
            IdlePass();
    }

    // The name of the patch whose window is in front (of the document
    // windows: the virtual keyboard, open from the start, floats above
    // them); empty for none.
    static std::string Front()
    {
        for (NSVostrane::u16 i = 0; i < NSVostrane::CABCWindow::CountWindows(); ++i)
            if (auto* view = dynamic_cast<CPatchView*>(NSVostrane::CABCWindow::GetEnumWindow(i));
                view != nullptr && view == NSVostrane::CABCWindow::GetNonFloatingSelected())
                return view->GetPatch()->GetFlashName();
        return {};
    }
};

TEST_F(EditorAppKeysTest, ControlTabBringsTheNextPatchWindowForwardShiftThePrevious)
{
    MakeApp().StartRunning();
    // Without a patch window the key changes nothing.
    ControlTab(false);
    EXPECT_EQ(Front(), "");
    for (const char* name : {"A", "B", "C"})
    {
        // A new local patch opens in its own window, in front.
        CPatchManager::gManager->CreateEmptyLocalPatch()->SetFlashName(name);
        IdlePass();
    }
    ASSERT_EQ(Front(), "C");

    struct SStep
    {
        bool shift;
        const char* front;
    };
    // The windows stand C, B, A from the front. Next sends the front one to
    // the back; previous brings the rearmost forward.
    const SStep steps[] = {{false, "B"}, {false, "A"}, {true, "B"}, {true, "C"}};
    for (SStep const& step : steps)
    {
        ControlTab(step.shift);
        EXPECT_EQ(Front(), step.front) << (step.shift ? "Ctrl+Shift+Tab" : "Ctrl+Tab");
        EXPECT_EQ(CPatchManager::gManager->GetTopPatch()->GetFlashName(), step.front);
    }
}

} // namespace
} // namespace NSEditorAppTest
