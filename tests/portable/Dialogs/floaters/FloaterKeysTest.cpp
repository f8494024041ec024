// Keys the floaters do not take go to the top patch's window: the window's
// variation key selects the top patch's variation; the notes field keeps
// the keys while it has the keyboard focus.

#include "tests/portable/Dialogs/floaters/FloaterFixture.h"

#include "Vostrane/Core/app/CKeySpec.h"
#include "Vostrane/Core/controls/CCheckBoxView.h"
#include "gui/widgets/CEditTextView.h"
#include "gui/widgets/CSingleLineNumberEditView.h"
#include "portable/Dialogs/CDialogNotes.h"
#include "portable/Dialogs/CDialogPerformance.h"

namespace NSFloaterTest
{
namespace
{

class FloaterKeysTest : public FloaterFixture
{
protected:
    template <class TFloater> TFloater& Open()
    {
        TFloater* floater = NSVostrane::CABCWindow::Adopt(std::make_unique<TFloater>());
        floater->Prime();
        Pump(2);
        return *floater;
    }

    // The patch window's key for variation 3, pressed.
    static NSVostrane::CKeySpec VariationKey()
    {
        NSVostrane::CKeySpec key;
        key.fVirtualKey = NSVostrane::CKeySpec::k3;
        key.fState = NSVostrane::CKeySpec::kDown;
        key.fASCII = '3';
        key.fMacMessage = '3';
        return key;
    }
};

TEST_F(FloaterKeysTest, KeysTheFloatersDoNotTakeGoToTheTopPatchsWindow)
{
    enum class EFloater
    {
        kPerformance,
        kNotes,
        kNotesTyping
    };
    struct SCase
    {
        const char* name;
        EFloater floater;
        bool toPatch;
    };
    const SCase cases[] = {{"the performance settings", EFloater::kPerformance, true},
                           {"the notes, its field without focus", EFloater::kNotes, true},
                           {"the notes, its field with focus", EFloater::kNotesTyping, false}};
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.name);
        CPatch& patch = OpenPatch();
        const u8 before = patch.GetFocusedParamSetting();
        const NSVostrane::CKeySpec key = VariationKey();
        switch (c.floater)
        {
        case EFloater::kPerformance:
            Open<CDialogPerformance>().HandleKeyDownUp(&key);
            break;
        case EFloater::kNotes:
        {
            CDialogNotes& notes = Open<CDialogNotes>();
            notes.SetNoFocus();
            notes.HandleKeyDownUp(&key);
            break;
        }
        case EFloater::kNotesTyping:
        {
            CDialogNotes& notes = Open<CDialogNotes>();
            notes.Editor().SetFocus();
            notes.HandleKeyDownUp(&key);
            break;
        }
        }
        EXPECT_EQ(patch.GetFocusedParamSetting(), c.toPatch ? 2 : before);
        ASSERT_NE(before, 2);
        // The next case starts afresh.
        TearDown();
        SetUp();
    }
}

TEST_F(FloaterKeysTest, WhileAPerformanceFieldHasTheFocusTheKeysStayInTheFloater)
{
    CPatch& patch = OpenPatch();
    CDialogPerformance& floater = Open<CDialogPerformance>();
    floater.RateEdit().SetFocus();
    ASSERT_EQ(floater.GetFocusView(), &floater.RateEdit());
    const u8 before = patch.GetFocusedParamSetting();

    // Tab, which the field passes up, moves along the floater's tab order
    // (the rate stepper and the run group take no focus: the first slot's
    // box is next); Escape goes no further than the floater.
    NSVostrane::CKeySpec key;
    key.fState = NSVostrane::CKeySpec::kDown;
    key.fVirtualKey = NSVostrane::CKeySpec::kTab;
    floater.GetFocusView()->HandleKeyDownUp(&key);
    EXPECT_EQ(floater.GetFocusView(), &floater.SlotBox(0));
    key.fVirtualKey = NSVostrane::CKeySpec::kEscape;
    floater.GetFocusView()->HandleKeyDownUp(&key);
    const NSVostrane::CKeySpec variation = VariationKey();
    floater.GetFocusView()->HandleKeyDownUp(&variation);
    EXPECT_EQ(patch.GetFocusedParamSetting(), before);
    ASSERT_NE(before, 2);
}

} // namespace
} // namespace NSFloaterTest
