// Every row of a big folder can be reached on the disk page: scrolled to
// with the scroll bar, selected with a click and opened with a double click,
// however far down the list it lies; the arrow keys bring a row into view
// from anywhere. A folder's rows run further than the 16 bits of window
// coordinates hold (1,927 rows of 17 pixels): the rows around the part shown
// must still lie where the offset shows them.

#include "tests/portable/Dialogs/Browser/disk/DiskPageFixture.h"

#include "Vostrane/Core/app/CKeySpec.h"
#include "Vostrane/Core/controls/CScrollBarView2.h"
#include "Vostrane/Core/files/CFileSpec.h"
#include "platform/files/SFileSpec.h"
#include "portable/Patch/managers/CPatchManager.h"
#include "tests/sim/SimDocuments.h"
#include "tests/support/CPatchWindowHost.h"
#include "tests/support/ParamNames.h"
#include "tests/support/TakeQueuedEvents.h"

#include <cstdio>
#include <fstream>
#include <ostream>
#include <set>

namespace NSDiskTest
{
namespace
{

struct SCase
{
    std::size_t fRows;
};

void PrintTo(SCase const& c, std::ostream* os)
{
    *os << c.fRows << " rows";
}

// The first row whose top lies beyond 16-bit coordinates at offset 0.
constexpr std::size_t kFirstFarRow = 32767 / CListView::kRowHeight;

class DiskListScrollTest : public DiskPageFixture, public testing::WithParamInterface<SCase>
{
protected:
    void SetUp() override
    {
        DiskPageFixture::SetUp();
        // The patch manager and the catalogue, for the documents opened.
        fHost = std::make_unique<NSTestSupport::CPatchWindowHost>();
    }

    void TearDown() override
    {
        fPage.reset();
        fBackdrop.reset();
        fHost.reset();
        DiskPageFixture::TearDown();
    }

    // The name of row i: the list's order is the rows' order.
    static std::string Name(std::size_t i)
    {
        char name[16];
        std::snprintf(name, sizeof name, "r%05zu.vxp", i);
        return name;
    }

    // The rows checked: the middle, the first beyond 16-bit coordinates and
    // the last.
    static std::set<std::size_t> Checked(std::size_t rows)
    {
        std::set<std::size_t> checked{rows / 2, rows - 1};
        if (kFirstFarRow < rows)
            checked.insert(kFirstFarRow);
        return checked;
    }

    // The folder: empty documents, but the checked rows, which are patch
    // documents that open.
    void MakeFolder(std::size_t rows)
    {
        const std::string model = fTree.File("model");
        const NSPlatform::SFileSpec file = NSPlatform::FileSpecFromPath(model);
        NSSimDocuments::WritePatchDocument(NSVostrane::CFileSpec(&file), 1, 3);
        const std::string document = CTempFolder::Read(model);
        ASSERT_FALSE(document.empty());
        std::filesystem::remove(model);
        const std::set<std::size_t> checked = Checked(rows);
        for (std::size_t i = 0; i < rows; ++i)
            std::ofstream(fTree.File(Name(i)), std::ios::binary)
                << (checked.contains(i) ? document : std::string());
    }

    CLocalRect ListRect() const { return fPage->GetList().GetRect(); }
    CLocalRect RowRect(std::size_t i) const
    {
        return fPage->GetList().GetItem(i)->GetView()->GetRect();
    }
    bool IsShown(std::size_t i) const
    {
        const CLocalRect list = ListRect();
        const CLocalRect row = RowRect(i);
        return row.fTop >= list.fTop && row.fBottom <= list.fBottom;
    }

    // The scroll bar moved (as its thumb moves it) to show the row in the
    // middle of the list, then the loop's passes.
    void ScrollTo(std::size_t i)
    {
        const s32 middle = static_cast<s32>(i) * CListView::kRowHeight - ListRect().GetHeight() / 2;
        fPage->GetScrollBar().RequestPosition(middle < 0 ? 0 : middle);
        Pump(2);
    }

    // A single click on the row, well after any click before.
    void ClickRow(std::size_t i)
    {
        const CLocalRect r = RowRect(i);
        const s16 x = static_cast<s16>(r.fLeft + 40);
        const s16 y = static_cast<s16>((r.fTop + r.fBottom) / 2);
        fClock.AdvanceTicks(60);
        fSystem->Script(NSTestSupport::LeftButtonEventAt(*fWindow, true, x, y, 0));
        Pump();

        fSystem->Script(NSTestSupport::LeftButtonEventAt(*fWindow, false, x, y, 0));
        Pump();
    }

    void Key(CKeySpec::EVirtualKey key)
    {
        CKeySpec spec;
        spec.fVirtualKey = key;
        spec.fState = CKeySpec::kDown;
        fPage->GetList().HandleNavigationKey(&spec);
        Pump(2);
    }

    std::unique_ptr<NSTestSupport::CPatchWindowHost> fHost;
};

TEST_P(DiskListScrollTest, RowsAnywhereInTheListAreScrolledToSelectedAndOpened)
{
    const std::size_t rows = GetParam().fRows;
    MakeFolder(rows);
    MakePage(fTree.Path());
    List().FinishScan();
    Pump();
    ASSERT_EQ(List().GetNumberOfItems(), rows);
    ASSERT_EQ(List().GetItem(rows - 1)->GetCaption(), Name(rows - 1));

    for (const std::size_t i : Checked(rows))
    {
        SCOPED_TRACE("row " + std::to_string(i));
        ScrollTo(i);
        ASSERT_TRUE(IsShown(i));
        // Its neighbours lie beside it, a row apart.
        if (i > 0)
        {
            EXPECT_EQ(RowRect(i - 1).fBottom, RowRect(i).fTop);
        }
        if (i + 1 < rows)
        {
            EXPECT_EQ(RowRect(i + 1).fTop, RowRect(i).fBottom);
        }

        ClickRow(i);
        EXPECT_EQ(Selection(), std::vector<std::string>{Name(i)});

        const u16 before = fHost->Manager().GetNumberOfPatches();
        DoubleClickRow(i);
        EXPECT_EQ(fHost->Manager().GetNumberOfPatches(), before + 1);
        ASSERT_GT(fPrefs->GetNumberOfRecentFiles(), 0);
        EXPECT_EQ(fPrefs->GetRecentFileName(0, nullptr, nullptr), fTree.File(Name(i)));
        // The disk page's window in front again, for the next clicks, and
        // what the windows' changes queued taken in.
        fWindow->Select();
        NSTestSupport::TakeQueuedEvents();
    }

    // From the last row, the list scrolled to its top: the Up arrow selects
    // the row before it and brings it into view.
    ScrollTo(rows - 1);
    ClickRow(rows - 1);
    fPage->GetScrollBar().RequestPosition(0);
    Pump(2);
    ASSERT_TRUE(IsShown(0));
    Key(CKeySpec::kArrowUp);
    EXPECT_EQ(Selection(), std::vector<std::string>{Name(rows - 2)});
    EXPECT_TRUE(IsShown(rows - 2));
}

INSTANTIATE_TEST_SUITE_P(Folders, DiskListScrollTest,
                         testing::Values(SCase{1900}, SCase{2000}, SCase{10000}, SCase{40000}),
                         NSTestSupport::SPrintedWordsName());

} // namespace
} // namespace NSDiskTest
