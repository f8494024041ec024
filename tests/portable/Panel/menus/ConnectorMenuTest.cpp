// The connector menu: a right click on a connector of a panel of the patch
// on the test canvas opens it with its items enabled by the connector's
// place in the area's cable trees, and each choice is one undoable cable
// edit of the area.
//
// The cables (control coloured, 1, as the LFO's output is): the LFO's
// output feeds the mixer's input 1, which goes on to input 2; inputs 3 and 4
// are joined by a chain that no output feeds (colour 6); input 5 is free.
// A segment reads "module.connector" of its two ends (i input, o output)
// and its colour.

#include "tests/portable/Panel/menus/MenusFixture.h"

#include "portable/Panel/menus/CConnectorMenu.h"
#include "portable/Patch/content/CPatchDataCableIterators.h"

#include <set>
#include <sstream>

namespace NSMenusTest
{
namespace
{

using CMenuIds = CPnlHole::CConnectorMenu;
using NSFile_V11::CConnectorSpec;

constexpr u8 kLfoId = 1;
constexpr u8 kMixerId = 2;

const CConnectorSpec kLfoOut(kLfoId, 0, true, NSFile_V11::kCableColor0);
CConnectorSpec MixerIn(u8 n)
{
    return CConnectorSpec(kMixerId, n, false, NSFile_V11::kCableColor0);
}

class ConnectorMenuTest : public MenusFixture
{
protected:
    void SetUp() override
    {
        MenusFixture::SetUp();
        Add(26, kLfoId, 20, 20);
        Add(40, kMixerId, 300, 20);
        Connect();
    }

    // The cables of the header comment, three undoable edits.
    void Cable()
    {
        for (auto [a, b] : {std::pair{kLfoOut, MixerIn(0)}, std::pair{MixerIn(0), MixerIn(1)},
                            std::pair{MixerIn(2), MixerIn(3)}})
            fPatch->InternalCableConnect(NSFile_V7::kVoiceArea,
                                         NSFile_V11::CCableSegmentSpec(a.fConnector, b.fConnector,
                                                                       NSFile_V11::kCableColor0));
    }

    // The area's cable segments, each with its colour, in tree order.
    std::string Cables()
    {
        std::ostringstream out;
        for (CPatchData::CCableSegmentIterator it(fPatch->GetPatchData(NSFile_V7::kVoiceArea));
             !it.IsAtEnd(); ++it)
        {
            const NSFile_V11::CCableSegmentSpec s = *it;
            out << int(s.fEndA.fModuleId) << "." << int(s.fEndA.fConnector)
                << (s.fEndA.fIsOutput ? "o" : "i") << "-" << int(s.fEndB.fModuleId) << "."
                << int(s.fEndB.fConnector) << (s.fEndB.fIsOutput ? "o" : "i") << ":"
                << int(s.fColor) << " ";
        }
        return out.str();
    }

    CLocalPoint At(CConnectorSpec const& spec)
    {
        CPanel* panel = PanelOf(spec.fConnector.fModuleId);
        return CentreOf(*panel->GetHole(spec));
    }

    // The path to the item with the id: in the connector menu, or in the
    // colour list its item 1025 opens.
    static std::vector<u16> PathTo(unsigned long id)
    {
        const u16 colors = ItemIndex(CMenuIds::kScriptID, CMenuIds::kColors);
        if (id >= CMenuIds::kFirstColor && id < CMenuIds::kFirstColor + CMenuIds::kColorCount)
            return {colors, ItemIndex(CMenuIds::kColorScriptID, id)};
        return {ItemIndex(CMenuIds::kScriptID, id)};
    }
};

TEST_F(ConnectorMenuTest, ItemsAreEnabledByTheConnectorsPlaceInTheCables)
{
    Cable();
    const std::set<unsigned long> colours = {1030, 1031, 1032, 1033, 1034, 1035};
    struct SCase
    {
        char const* name;
        CConnectorSpec connector;
        std::set<unsigned long> enabled;
        bool coloursToo;
    };
    const SCase cases[] = {
        {"the feeding output", kLfoOut, {1021, 1022, 1024, 1025, 1026}, true},
        {"an input with two cables", MixerIn(0), {1021, 1022, 1024, 1025, 1026}, true},
        {"a fed leaf cannot be broken", MixerIn(1), {1021, 1024, 1025, 1026}, true},
        {"an unfed leaf: no colours", MixerIn(2), {1021, 1024, 1025, 1026}, false},
        {"the unfed chain's base", MixerIn(3), {1021, 1022, 1024, 1025, 1026}, false},
        {"no cables: only the unused cables", MixerIn(4), {1026}, false},
    };
    const std::string cables = Cables();
    for (SCase const& t : cases)
    {
        SCOPED_TRACE(t.name);
        const auto picker = Choose(At(t.connector), "Connector", {});
        ASSERT_TRUE(picker->WasShown());
        SShownMenu const& shown = *picker->Shown();
        for (unsigned long id : {1021ul, 1022ul, 1024ul, 1025ul, 1026ul})
            EXPECT_EQ(shown.IsEnabled(id), t.enabled.count(id) == 1) << id;
        SShownMenu::SItem const* list = shown.Command(CMenuIds::kColors);
        ASSERT_NE(list, nullptr);
        ASSERT_NE(list->fSubMenu, nullptr);
        for (unsigned long id : colours)
            EXPECT_EQ(list->fSubMenu->IsEnabled(id), t.coloursToo) << id;
        EXPECT_EQ(Cables(), cables);
    }
    EXPECT_EQ(UndoAll(), 3);
}

TEST_F(ConnectorMenuTest, EachChoiceIsOneUndoableCableEdit)
{
    struct SCase
    {
        char const* name;
        CConnectorSpec connector;
        unsigned long id;
        std::string after; // the cables of the area
    };
    const SCase cases[] = {
        {"disconnect the input with two cables: its neighbours are joined", MixerIn(0),
         CMenuIds::kDisconnect, "2.2i-2.3i:6 2.1i-1.0o:1 "},
        {"break the chain at it: the rest is unfed", MixerIn(0), CMenuIds::kBreak,
         "2.2i-2.3i:6 2.1i-2.0i:6 "},
        {"delete the chain", MixerIn(1), CMenuIds::kDelete, "2.2i-2.3i:6 "},
        {"delete the unused cables", MixerIn(4), CMenuIds::kDeleteUnused,
         "2.0i-1.0o:1 2.1i-2.0i:1 "},
        {"recolour the fed chain: audio", MixerIn(1), CMenuIds::kFirstColor,
         "2.0i-1.0o:0 2.1i-2.0i:0 2.2i-2.3i:6 "},
        {"recolour the fed chain: user 2", kLfoOut, CMenuIds::kFirstColor + 5,
         "2.0i-1.0o:5 2.1i-2.0i:5 2.2i-2.3i:6 "},
    };
    for (SCase const& t : cases)
    {
        SCOPED_TRACE(t.name);
        Cable();
        const std::string before = Cables();
        const auto picker = Choose(At(t.connector), "Connector", PathTo(t.id));
        ASSERT_TRUE(picker->WasShown());
        EXPECT_EQ(Cables(), t.after);
        // The three cables made, then the menu's edit.
        EXPECT_EQ(UndoAll(), 4);
        EXPECT_EQ(Cables(), "");
        for (int i = 0; i < 3; ++i)
            fPatch->Redo();
        EXPECT_EQ(Cables(), before);
        EXPECT_EQ(UndoAll(), 3);
    }
}

// A connector menu that carries ids no action belongs to.
class ConnectorMenuScriptTest : public ConnectorMenuTest
{
protected:
    std::string ResourceFilePath() const override
    {
        static const NSTestSupport::CSavedResourceFile file(
            WithMenus("VMNU 128 {\n"
                      " 21 \"Connector;Disconnect=1021;Idle=1023;Colours=1025;"
                      "Idle=1027;Idle=1028;Idle=1029;Unused=1026\"\n"
                      " 22 \"Colours;Audio=1030\"\n"
                      "}\n"));
        return file.Path();
    }
};

TEST_F(ConnectorMenuScriptTest, ItemsWithoutAnActionDoNothing)
{
    Cable();
    const std::string before = Cables();
    for (unsigned long id : {1023ul, 1027ul, 1028ul, 1029ul})
    {
        SCOPED_TRACE(id);
        const auto picker = Choose(At(MixerIn(0)), "Connector", PathTo(id));
        ASSERT_TRUE(picker->WasShown());
        // Shown as the script has it, never enabled: a click on it chooses
        // nothing, changes nothing and files nothing.
        EXPECT_FALSE(picker->Shown()->IsEnabled(id));
        EXPECT_TRUE(picker->Shown()->IsEnabled(CMenuIds::kDisconnect));
        EXPECT_EQ(Cables(), before);
        EXPECT_EQ(UndoAll(), 3);
        for (int i = 0; i < 3; ++i)
            fPatch->Redo();
    }
}

} // namespace
} // namespace NSMenusTest
