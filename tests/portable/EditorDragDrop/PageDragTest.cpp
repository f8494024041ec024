// The page drag's instance: a knob page (a record, not a view) dragged onto
// module panels, with no owner and no registered panels.

#include "gui/clipboard/CPageTarget.h"
#include "portable/Panel/CPanel.h"
#include "tests/portable/EditorDragDrop/DragDropFixture.h"

namespace NSDragDropTest
{
namespace
{

using TPageDrag = CDragDrop<CPanel const*, CPageTarget const*, CGroupView*>;

// Logs one entry per Drop call and gives a null panel its own text, so an empty log proves that
// Drop was not called at all, rather than called without a panel.
class CRecordingPageDrag : public TPageDrag
{
public:
    explicit CRecordingPageDrag(TLog& log) : TPageDrag(136, nullptr), fLog(log) {}
    void Drop(CPanel const* panel) override
    {
        fLog.push_back(panel != nullptr ? "drop panel" : "drop none");
    }
    bool IsActive() const { return fActive; }

private:
    TLog& fLog;
};

class PageDragTest : public DragDropFixture
{
};

TEST_F(PageDragTest, ReleasedOutsideEveryPanelTheDragEndsWithoutADropWhateverTheEcho)
{
    const CPageTarget page;
    CRecordingPageDrag drag(fLog);
    // The same drag object runs twice, so the second pass also shows that the first one left no
    // state behind that would stop a new BeginDrag.
    for (TPageDrag::EEcho echo : {TPageDrag::kNoEcho, TPageDrag::kEcho})
    {
        MoveTo(*fWindow, 30, 30);
        ASSERT_TRUE(drag.BeginDrag(&page, TPageDrag::kNoDelay, echo));
        EXPECT_TRUE(drag.IsActive());
        EXPECT_EQ(drag.GetSuperView(), fWindow->GetRootView());
        EXPECT_EQ(CView::GetMouseCaptureOwner(), &drag);
        EXPECT_EQ(CView::GetKeyboardCaptureOwner(), &drag);
        MoveTo(*fWindow, 250, 150);
        ReleaseButton();
        EXPECT_TRUE(fLog.empty());
        EXPECT_FALSE(drag.IsActive());
        EXPECT_EQ(drag.GetSuperView(), nullptr);
        EXPECT_EQ(CView::GetMouseCaptureOwner(), nullptr);
        EXPECT_EQ(CView::GetKeyboardCaptureOwner(), nullptr);
    }
}

TEST_F(PageDragTest, WithoutAPatchWindowTheDragFailsAndNothingElseHappens)
{
    const CPageTarget page;
    CRecordingPageDrag drag(fLog);
    CPatchManager windowless;
    windowless.CreateEmptyPatch(false);
    // From here the global points at a local object, so it is set back to the fixture's manager
    // right after BeginDrag, before the local goes out of scope.
    CPatchManager::gManager = &windowless;
    const std::size_t children = fWindow->GetRootView()->CountSubViews();
    EXPECT_FALSE(drag.BeginDrag(&page, TPageDrag::kNoDelay, TPageDrag::kEcho));
    CPatchManager::gManager = fManager.get();
    EXPECT_FALSE(drag.IsActive());
    EXPECT_EQ(drag.GetSuperView(), nullptr);
    EXPECT_EQ(fWindow->GetRootView()->CountSubViews(), children);
    EXPECT_EQ(CView::GetMouseCaptureOwner(), nullptr);
    EXPECT_EQ(CView::GetKeyboardCaptureOwner(), nullptr);
    // With no mouse capture taken, this release must not reach the drag; a Drop caused by it would
    // show up in the log.
    ReleaseButton();
    EXPECT_TRUE(fLog.empty());
}

} // namespace
} // namespace NSDragDropTest
