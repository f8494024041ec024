// The panel menu's mutator lock: chosen on a panel it gives every selected
// module the opposite of the clicked module's lock, as one undoable edit in
// which only the modules whose lock changes take part; the instrument
// receives it as the module mutation lock, undo takes it back, and the
// panels' lock marks follow.

#include "tests/portable/Panel/menus/MenusFixture.h"

#include "portable/Panel/menus/CPanelMenu.h"
#include "portable/Patch/content/CUndoRedo.h"

#include <vector>

namespace NSMenusTest
{
namespace
{

using CPanelMenu = CPanel::CPanelMenu;

constexpr u8 kMixer = 40;
constexpr u8 kLfo = 26;
constexpr u8 kKeyboard = 1;
constexpr u8 kMutaLock = 0x90;

class LockSelectionTest : public MenusFixture
{
protected:
    void SetUp() override
    {
        MenusFixture::SetUp();
        fPanels = {Add(kMixer, 1, 20, 20)->GetPanel(), Add(kLfo, 2, 300, 20)->GetPanel(),
                   Add(kKeyboard, 3, 300, 150)->GetPanel()};
    }

    // Binds the patch to slot A; the canvas then shows the lock marks.
    void ConnectShowingMarks()
    {
        Connect();
        fCanvas->SetMutaLockVisible(true);
    }

    // The bytes of each edit slot A received since the last Forget.
    std::vector<std::vector<std::uint8_t>> SentData() const
    {
        std::vector<std::vector<std::uint8_t>> sent;
        for (auto const& frame : fSlotRig->Edits(kSlotA))
            sent.push_back(frame.fFrame.fData);
        return sent;
    }

    // The module mutation lock of voice area modules 1 to 3 whose lock
    // differs between from and to, to the state of to, in the given order.
    static std::vector<std::uint8_t> LockBytes(std::vector<bool> const& from,
                                               std::vector<bool> const& to, bool backwards)
    {
        std::vector<std::uint8_t> bytes;
        for (int n = 0; n < 3; ++n)
        {
            const int i = backwards ? 2 - n : n;
            if (from[i] != to[i])
                bytes.insert(bytes.end(), {kMutaLock, 0x01, static_cast<std::uint8_t>(i + 1),
                                           static_cast<std::uint8_t>(to[i] ? 1 : 0)});
        }
        return bytes;
    }

    std::vector<bool> Locks() const
    {
        std::vector<bool> locks;
        for (CPanel* panel : fPanels)
            locks.push_back(panel->GetModule()->IsLocked());
        return locks;
    }

    // Whether each panel shows the lock mark (its top left corner in the
    // mark's light colour) once painted.
    std::vector<bool> Marks()
    {
        Paint();
        const NSPlatform::SColor light = NSPlatform::SColor::FromBytes(0xFF, 0x80, 0x40);
        std::vector<bool> marks;
        for (CPanel* panel : fPanels)
            marks.push_back(Pixel(panel->GetRect().fLeft, panel->GetRect().fTop) == light);
        return marks;
    }

    std::vector<CPanel*> fPanels;
};

TEST_F(LockSelectionTest, TheItemGivesTheSelectionTheOppositeOfTheClickedModulesLock)
{
    struct SCase
    {
        char const* name;
        std::vector<bool> before;
        int clicked;
        std::vector<bool> after;
        // Molecules of the one edit.
        int changed;
    };
    const SCase cases[] = {
        {"an unlocked panel locks the unlocked ones",
         {false, true, false},
         0,
         {true, true, true},
         2},
        {"a locked panel unlocks the locked ones",
         {true, false, true},
         2,
         {false, false, false},
         2},
        {"one module of three changes", {false, false, true}, 2, {false, false, false}, 1},
    };
    ConnectShowingMarks();
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.name);
        UndoAll();
        fPatch->ClearSelection();
        for (std::size_t i = 0; i < fPanels.size(); ++i)
            fPanels[i]->GetModule()->Lock(c.before[i]);
        EXPECT_EQ(Marks(), c.before);
        for (CPanel* panel : fPanels)
            fPatch->AddToSelection(panel);
        Forget();

        const auto picker = Choose(EmptyPlace(*fPanels[c.clicked]), "Module",
                                   {ItemIndex(CPanelMenu::kScriptID, CPanelMenu::kMutatorLock)});
        ASSERT_TRUE(picker->WasShown());
        EXPECT_EQ(Locks(), c.after);
        ASSERT_NE(fPatch->GetUndoRedo().PeekUndo(), nullptr);
        EXPECT_EQ(fPatch->GetUndoRedo().PeekUndo()->GetRedoSize(), c.changed);
        EXPECT_EQ(fPatch->GetUndoRedo().PeekUndo()->GetUndoSize(), c.changed);
        EXPECT_EQ(SentData(),
                  (std::vector<std::vector<std::uint8_t>>{LockBytes(c.before, c.after, false)}));
        fPatch->ClearSelection();
        EXPECT_EQ(Marks(), c.after);

        Forget();
        EXPECT_EQ(UndoAll(), 1);
        EXPECT_EQ(Locks(), c.before);
        EXPECT_EQ(Marks(), c.before);
        EXPECT_EQ(SentData(),
                  (std::vector<std::vector<std::uint8_t>>{LockBytes(c.after, c.before, true)}));
    }
}

TEST_F(LockSelectionTest, ASelectionThatHasTheLockAlreadyRecordsNothing)
{
    struct SCase
    {
        char const* name;
        bool lock;
        std::vector<bool> before;
    };
    const SCase cases[] = {
        {"locking locked modules", true, {true, true, true}},
        {"unlocking unlocked modules", false, {false, false, false}},
    };
    ConnectShowingMarks();
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.name);
        fPatch->ClearSelection();
        for (std::size_t i = 0; i < fPanels.size(); ++i)
        {
            fPanels[i]->GetModule()->Lock(c.before[i]);
            fPatch->AddToSelection(fPanels[i]);
        }
        Forget();
        fPatch->InternalLockSelection(c.lock);
        EXPECT_FALSE(fPatch->AnyUndo());
        EXPECT_EQ(Locks(), c.before);
        EXPECT_TRUE(SentData().empty());
    }
    // Nothing for an empty selection, though the modules would change.
    fPatch->ClearSelection();
    fPatch->InternalLockSelection(true);
    EXPECT_FALSE(fPatch->AnyUndo());
    EXPECT_EQ(Locks(), (std::vector<bool>{false, false, false}));
}

} // namespace
} // namespace NSMenusTest
