/*
 * Drives the headless window system through its program-facing calls and checks the resulting
 * window order, bounds, event records and presented pixels. Input is queued with Script and comes
 * back as records from DrainInput; tests that care about updates or presenting call WaitNextEvent
 * themselves. Drawing goes to a window's surface, MarkDrawn names the changed area, and the next
 * WaitNextEvent carries it to the presented copy. SRect lists top, left, bottom, right and SPoint
 * the vertical before the horizontal, while SPixelRect, Button and Motion put the horizontal
 * first.
 */
#include "HeadlessFixture.h"

#include "platform/window/headless/CHeadlessWindow.h"

#include <algorithm>
#include <utility>

using namespace NSPlatform;

class Windows : public HeadlessFixture
{
protected:
    // The cast is unchecked, so w must be a CHeadlessWindow. It opens up the presented copy, the
    // present count and the size limits.
    static CHeadlessWindow& Headless(CNativeWindow& w) { return static_cast<CHeadlessWindow&>(w); }
};

TEST_F(Windows, NewWindowIsHiddenWithASurfaceOfItsContentSize)
{
    SWindowSpec spec;
    // Top, left, bottom, right: the width is 340 - 40 = 300 and the height 250 - 50 = 200.
    spec.bounds = SRect{50, 40, 250, 340};
    spec.title = "Patch \xA5"; // Mac Roman bullet
    // NewWindow leaves the window hidden; Show is a separate step.
    auto w = fSystem.NewWindow(spec);
    EXPECT_FALSE(w->IsShown());
    EXPECT_EQ(w->Surface().Width(), 300);
    EXPECT_EQ(w->Surface().Height(), 200);
    EXPECT_EQ(w->Surface().Depth(), 32);
    EXPECT_EQ(w->Title(), "Patch \xA5");
    // The frame adds 22 above the content and 1 on each other side: 50 - 22 = 28, 40 - 1 = 39, 250
    // + 1 = 251, 340 + 1 = 341.
    EXPECT_EQ(w->FrameBounds(), (SRect{28, 39, 251, 341}));
    EXPECT_EQ(fSystem.FrontWindow(), nullptr) << "hidden windows are not in front";
}

TEST_F(Windows, OrderKeepsFloatingWindowsAboveDocuments)
{
    auto doc1 = Window(SRect{0, 0, 50, 50});
    auto palette = Window(SRect{0, 0, 50, 50}, EWindowKind::kFloating);
    auto doc2 = Window(SRect{0, 0, 50, 50});
    // doc2 was shown last, yet the palette stays in front, because the layer counts before the
    // order of showing.
    EXPECT_EQ(fSystem.FrontWindow(), palette.get());
    EXPECT_EQ(fSystem.FrontNonFloatingWindow(), doc2.get());
    // Selecting brings doc1 to the front of the documents' layer, still beneath the palette.
    fSystem.SelectWindow(doc1.get());
    EXPECT_EQ(fSystem.FrontWindow(), palette.get());
    EXPECT_EQ(fSystem.FrontNonFloatingWindow(), doc1.get());
    fSystem.SendBehind(doc1.get(), doc2.get());
    EXPECT_EQ(fSystem.FrontNonFloatingWindow(), doc2.get());
    // The call asks for a place under a document; the layer rule wins and the palette stays first
    // in the list, which runs from front to back.
    fSystem.SendBehind(palette.get(), doc2.get());
    EXPECT_EQ(fSystem.Windows().front(), palette.get()) << "no window leaves its layer";
    // Hiding keeps the palette in existence, but FrontWindow passes over hidden windows and so
    // reaches doc2.
    palette->Hide();
    EXPECT_EQ(fSystem.FrontWindow(), doc2.get());
}

TEST_F(Windows, WindowAtFindsTheFrontMostContentUnderThePoint)
{
    auto back = Window(SRect{0, 0, 100, 100});
    auto front = Window(SRect{50, 50, 150, 150});
    // The windows overlap from 50 to 100 both ways, so this point lies in both and the one in
    // front is taken.
    EXPECT_EQ(fSystem.WindowAt(SPoint{60, 60}), front.get());
    EXPECT_EQ(fSystem.WindowAt(SPoint{10, 10}), back.get());
    // The vertical 150 equals the front window's bottom, which no longer belongs to it, while the
    // horizontal 149 would still be inside.
    EXPECT_EQ(fSystem.WindowAt(SPoint{150, 149}), nullptr) << "right and bottom edges are outside";
    front->Hide();
    EXPECT_EQ(fSystem.WindowAt(SPoint{60, 60}), back.get());
}

TEST_F(Windows, BoundsAreHeldToTheSizeLimits)
{
    auto w = Window(SRect{0, 0, 100, 100});
    // The arguments are least width, least height, greatest width, greatest height.
    w->SetSizeLimits(60, 60, 200, 150);
    // Asks for 20 wide and 30 high. Both are raised to 60 while the top left corner stays, giving
    // bottom 10 + 60 = 70 and right 20 + 60 = 80.
    w->SetClientBounds(SRect{10, 20, 40, 40});
    EXPECT_EQ(w->ClientBounds(), (SRect{10, 20, 70, 80}));
    // Both sides are cut: the height to 150 and the width to 200. The surface follows the limited
    // size, not the one asked for.
    w->SetClientBounds(SRect{0, 0, 1000, 1000});
    EXPECT_EQ(w->ClientBounds(), (SRect{0, 0, 150, 200}));
    EXPECT_EQ(w->Surface().Width(), 200);
    EXPECT_EQ(Headless(*w).MinWidth(), 60);
    EXPECT_EQ(Headless(*w).MaxWidth(), 200);
}

TEST_F(Windows, ResizeKeepsPixelsAndInvalidatesWhatItUncovers)
{
    auto w = Window(SRect{0, 0, 10, 10});
    // A new window is wholly invalid. Beginning the update empties its region, so what is found
    // there later comes from the resize alone.
    w->BeginUpdate();
    w->Surface().SetPixel(3, 4, SColor::FromBytes(255, 0, 0));
    w->SetClientBounds(SRect{0, 0, 10, 20});
    EXPECT_EQ(w->Surface().GetPixel(3, 4), SColor::FromBytes(255, 0, 0));
    // Growing from 10 to 20 wide uncovers the columns 10 to 19 over all ten rows; the old pixels
    // remain valid.
    EXPECT_EQ(w->UpdateRegion(), CBandRegion(SPixelRect{10, 0, 20, 10}));
}

TEST_F(Windows, ContentStartsWhiteAndSoDoesTheAreaAResizeAdds)
{
    const SColor white = SColor::FromBytes(255, 255, 255);
    auto w = Window(SRect{0, 0, 10, 10});
    for (const auto& [x, y] : {std::pair{0, 0}, {9, 9}, {5, 3}})
        EXPECT_EQ(w->Surface().GetPixel(x, y), white) << x << "," << y;
    w->SetClientBounds(SRect{0, 0, 12, 20});
    // The content is now 20 wide and 12 high: the points lie in the new right strip, the new
    // corner and the new bottom strip.
    for (const auto& [x, y] : {std::pair{10, 0}, {19, 11}, {0, 11}})
        EXPECT_EQ(w->Surface().GetPixel(x, y), white) << x << "," << y;
}

TEST_F(Windows, WindowManagerMovesResizesAndClosesArriveAsEvents)
{
    auto w = Window(SRect{0, 0, 100, 100});
    w->SetSizeLimits(60, 60, 300, 300);
    // Empties the update region first, so that the check at the end proves the resize invalidated
    // something.
    w->BeginUpdate();
    SInputEvent moved = Of(SInputEvent::EType::kMoved, w.get());
    moved.position = SPoint{30, 40};
    SInputEvent resized = Of(SInputEvent::EType::kResized, w.get());
    resized.size = SPoint{20, 500}; // asked: 500 wide, 20 high
    fSystem.Script(moved);
    fSystem.Script(resized);
    fSystem.Script(Of(SInputEvent::EType::kCloseBox, w.get()));
    const auto r = DrainInput();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].windowChange, EWindowChange::kMoved);
    EXPECT_EQ(r[1].windowChange, EWindowChange::kResized);
    EXPECT_EQ(r[2].windowChange, EWindowChange::kCloseBox);
    for (const auto& e : r)
    {
        EXPECT_EQ(e.what, EEventKind::kWindowChanged);
        EXPECT_EQ(e.window, w.get());
    }
    // The move sets the top left to 30, 40. The height of 20 is raised to 60, so bottom is 90, and
    // the width of 500 is cut to 300, so right is 340.
    EXPECT_EQ(w->ClientBounds(), (SRect{30, 40, 90, 340})) << "held to 60 high, 300 wide";
    EXPECT_EQ(w->Surface().Width(), 300);
    EXPECT_FALSE(w->UpdateRegion().IsEmpty());
}

TEST_F(Windows, WindowManagerEchoOfOurOwnMoveIsNoEvent)
{
    auto w = Window(SRect{0, 0, 100, 100});
    // The program's own call has already set these bounds. The report that follows changes nothing
    // and yields no record; otherwise a program answering moves would answer its own.
    w->SetClientBounds(SRect{10, 10, 110, 110});
    SInputEvent moved = Of(SInputEvent::EType::kMoved, w.get());
    moved.position = SPoint{10, 10};
    fSystem.Script(moved);
    EXPECT_TRUE(DrainInput().empty());
}

TEST_F(Windows, CloseButtonOfAWindowWithoutCloseBoxIsReportedForTheProgramToAnswer)
{
    // The desktop's frame offers a close button on a dialog too; the program
    // answers it as the dialog answers Escape.
    SWindowSpec spec;
    spec.kind = EWindowKind::kModal;
    spec.closeBox = false;
    auto w = fSystem.NewWindow(spec);
    w->Show();
    // Takes away the records that showing the window caused, so that the close box is the one
    // record counted below.
    DrainInput();
    fSystem.Script(Of(SInputEvent::EType::kCloseBox, w.get()));
    const auto r = DrainInput();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].what, EEventKind::kWindowChanged);
    EXPECT_EQ(r[0].windowChange, EWindowChange::kCloseBox);
    EXPECT_EQ(r[0].window, w.get());
}

TEST_F(Windows, UpdateEventsUntilTheUpdateBegins)
{
    // The last argument leaves this window hidden; its area is never updated, yet it must bring no
    // update record.
    auto hidden = Window(SRect{0, 0, 10, 10}, EWindowKind::kDocument, false);
    auto w = Window(SRect{0, 0, 10, 10});
    SEventRecord r;
    // An update record follows from a region that is not empty, so taking the record does not end
    // it: the same one comes back until BeginUpdate empties the region.
    ASSERT_TRUE(fSystem.WaitNextEvent(kEveryEventMask, 0, r));
    EXPECT_EQ(r.what, EEventKind::kUpdate);
    EXPECT_EQ(r.window, w.get());
    ASSERT_TRUE(fSystem.WaitNextEvent(kEveryEventMask, 0, r)) << "again while not updated";
    const CBandRegion area = w->BeginUpdate();
    EXPECT_EQ(area, CBandRegion(SPixelRect{0, 0, 10, 10}));
    EXPECT_FALSE(fSystem.WaitNextEvent(kEveryEventMask, 0, r)) << "hidden windows get none";
    w->Invalidate(SRect{2, 2, 4, 4});
    // Takes the column at 2 out of the invalid square from 2 to 4, which leaves the column at 3,
    // rows 2 and 3.
    w->Validate(SRect{2, 2, 4, 3});
    EXPECT_EQ(w->UpdateRegion(), CBandRegion(SPixelRect{3, 2, 4, 4}));
    ASSERT_TRUE(fSystem.WaitNextEvent(EventMaskBit(EEventKind::kUpdate), 0, r));
    EXPECT_FALSE(fSystem.WaitNextEvent(EventMaskBit(EEventKind::kKeyDown), 0, r)) << "masked out";
}

TEST_F(Windows, DrawnAreaReachesTheScreenAtTheNextLookForEvents)
{
    auto w = Window(SRect{0, 0, 20, 20});
    auto& h = Headless(*w);
    SEventRecord r;
    // With mask 0 no record is taken, but drawn areas are still presented. This first call flushes
    // what showing the window left, so the count below is a fixed starting point.
    fSystem.WaitNextEvent(0, 0, r);
    const int shown = h.PresentCount();
    // One pixel lies inside the area marked next and one outside it; both are changed in the
    // surface.
    w->Surface().SetPixel(5, 5, SColor::FromBytes(0, 0, 255));
    w->Surface().SetPixel(15, 15, SColor::FromBytes(0, 255, 0));
    w->MarkDrawn(SRect{0, 0, 10, 10});
    EXPECT_NE(h.Presented().GetPixel(5, 5), SColor::FromBytes(0, 0, 255));
    fSystem.WaitNextEvent(0, 0, r);
    EXPECT_EQ(h.PresentCount(), shown + 1);
    EXPECT_EQ(h.Presented().GetPixel(5, 5), SColor::FromBytes(0, 0, 255));
    EXPECT_NE(h.Presented().GetPixel(15, 15), SColor::FromBytes(0, 255, 0))
        << "only the drawn area";
    fSystem.WaitNextEvent(0, 0, r);
    EXPECT_EQ(h.PresentCount(), shown + 1) << "nothing new drawn, nothing presented";
}

TEST_F(Windows, PresentedCopyOfANewWindowShowsNothingOfAClosedOneWhoseMemoryItTakes)
{
    // Large enough for the presented copies to go through the cache.
    const SRect bounds{0, 0, 500, 600};
    SEventRecord r;
    {
        // The inner scope closes the first window before the second is made, so that its memory is
        // free to be taken over.
        auto first = Window(bounds);
        CSurface& s = first->Surface();
        for (int y = 0; y < s.Height(); ++y)
            for (int x = 0; x < s.Width(); ++x)
            {
                // New content is white, so clearing bytes 2 and 3 of each four-byte pixel leaves
                // pure red, a colour that would show up at once in the second window.
                s.Row(y)[4 * x + 2] = 0;
                s.Row(y)[4 * x + 3] = 0;
            }
        first->MarkDrawn(CBandRegion(s.Bounds()));
        fSystem.WaitNextEvent(0, 0, r);
        ASSERT_EQ(Headless(*first).Presented().GetPixel(599, 499), SColor::FromBytes(255, 0, 0));
    }
    ASSERT_EQ(fSystem.PresentedBlocks().HeldBlocks(), 1u) << "the closed window's copy is kept";
    auto second = Window(bounds);
    EXPECT_EQ(fSystem.PresentedBlocks().HeldBlocks(), 0u) << "and the new window's copy takes it";
    // The first pixel, one in the middle and the last one of the 600 by 500 content.
    const std::pair<int, int> points[] = {{0, 0}, {300, 250}, {599, 499}};
    // Black is neither the old window's red nor the new content's white, so it shows that the
    // reused block was cleared before anything was presented.
    for (const auto& [x, y] : points)
        EXPECT_EQ(Headless(*second).Presented().GetPixel(x, y), SColor::FromBytes(0, 0, 0))
            << "nothing presented yet, at " << x << ", " << y;
    fSystem.WaitNextEvent(0, 0, r);
    for (const auto& [x, y] : points)
        EXPECT_EQ(Headless(*second).Presented().GetPixel(x, y), SColor::FromBytes(255, 255, 255))
            << "its own content, at " << x << ", " << y;
}

TEST_F(Windows, TitleIsKeptInMacRoman)
{
    auto w = Window(SRect{0, 0, 10, 10});
    w->SetTitle("Caf\x8E\r2"); // Café, CR
    // The title comes back byte for byte, the CR included.
    EXPECT_EQ(w->Title(), "Caf\x8E\r2");
}

TEST_F(Windows, CursorWarpAndRelativeMotion)
{
    auto w = Window(SRect{0, 0, 200, 200});
    fSystem.SetStandardCursor(EStandardCursor::kWatch);
    EXPECT_EQ(fSystem.StandardCursor(), EStandardCursor::kWatch);
    CCursorImages::SCursorImage image = CCursorImages::Get(CCursorImages::ECursor::kIBeam);
    // An image replaces the standard cursor: of the two getters just the one for the cursor set
    // last holds a value.
    fSystem.SetCursorImage(image);
    EXPECT_FALSE(fSystem.StandardCursor().has_value());
    ASSERT_TRUE(fSystem.CursorImage().has_value());
    EXPECT_EQ(fSystem.CursorImage()->hotX, image.hotX);

    fSystem.HideCursor();
    fSystem.HideCursor();
    // Two hides need two shows; after the first show one hide is still open.
    fSystem.ShowCursor();
    EXPECT_FALSE(fSystem.IsPointerShown()) << "hides nest";
    fSystem.ShowCursor();
    EXPECT_TRUE(fSystem.IsPointerShown());

    // A warp moves the pointer without a drag record.
    fSystem.Script(Button(kInputLeftButton, true, 50, 50));
    DrainInput();
    fSystem.WarpMouse(SPoint{100, 100});
    EXPECT_EQ(fSystem.LastWarp(), (SPoint{100, 100}));
    // Movement is measured from the warped place, so a report of that same place is no movement
    // and gives no record. Measured from the press at 50, 50 it would have been a jump of 50 each
    // way.
    fSystem.Script(Motion(100, 100));
    EXPECT_TRUE(DrainInput().empty());
    fSystem.Script(Motion(102, 100));
    auto r = DrainInput();
    ASSERT_EQ(r.size(), 1u);
    // From 100 to 102 across and none down, written with the vertical first.
    EXPECT_EQ(r[0].motion, (SPoint{0, 2}));

    // Relative motion: raw movement, even without a button, pointer still.
    fSystem.Script(Button(kInputLeftButton, false, 102, 100));
    DrainInput();
    fSystem.SetRelativeMotion(true);
    EXPECT_FALSE(fSystem.IsPointerShown());
    EXPECT_EQ(fSystem.FocusedWindow(), w.get()) << "the focus first";
    // The first two numbers are the position and the last two the raw movement, -7 across and 3
    // down. The position is ignored while motion is relative.
    fSystem.Script(Motion(0, 0, -7, 3));
    r = DrainInput();
    ASSERT_EQ(r.size(), 2u) << "activation, then the movement";
    EXPECT_EQ(r[1].what, EEventKind::kMouseDrag);
    EXPECT_EQ(r[1].motion, (SPoint{3, -7}));
    // Still the place of the last ordinary motion, 102 across and 100 down.
    EXPECT_EQ(fSystem.MousePosition(), (SPoint{100, 102}));
    fSystem.SetRelativeMotion(false);
    EXPECT_TRUE(fSystem.IsPointerShown());
}

// A knob drag holds the pointer: the press and the release that the device
// reports where it went leave it at the held place, so that it is put back
// there when the drag ends.
TEST_F(Windows, ButtonsWhileThePointerIsHeldLeaveItAtTheHeldPlace)
{
    auto w = Window(SRect{0, 0, 200, 200});
    fSystem.Script(Button(kInputLeftButton, true, 50, 60));
    DrainInput();
    fSystem.SetRelativeMotion(true);
    fSystem.Script(Motion(0, 0, 0, -40));
    // The device reports the release 40 higher, at 20 down, but the record must carry the held
    // place, 60 down and 50 across.
    fSystem.Script(Button(kInputLeftButton, false, 50, 20));
    const auto r = DrainInput();
    ASSERT_FALSE(r.empty());
    EXPECT_EQ(r.back().what, EEventKind::kMouseUp);
    EXPECT_EQ(r.back().where, (SPoint{60, 50}));
    EXPECT_EQ(fSystem.MousePosition(), (SPoint{60, 50}));
    fSystem.SetRelativeMotion(false);
    EXPECT_EQ(fSystem.MousePosition(), (SPoint{60, 50}));
}

// The program's own order stacks its windows as the desktop does, and a
// click the desktop names no window for goes to the front one under the
// pointer in that order: over a floating window, a modal dialog shown first
// and a menu take the click; a floating window takes it over a document and
// a pop-up.
TEST_F(Windows, ClickGoesToTheWindowStackedOnTopWhicheverWasShownLast)
{
    // In each case the window expected on top is shown first, so an order by showing alone would
    // give the wrong answer.
    struct SCase
    {
        const char* what;
        EWindowKind top;    // shown first
        EWindowKind beneath; // shown after, at the same place
    };
    const SCase cases[] = {
        {"modal dialog over a floating window", EWindowKind::kModal, EWindowKind::kFloating},
        {"modal dialog over a document", EWindowKind::kModal, EWindowKind::kDocument},
        {"modal dialog over a pop-up", EWindowKind::kModal, EWindowKind::kPopup},
        {"menu over a modal dialog", EWindowKind::kMenu, EWindowKind::kModal},
        {"menu over a floating window", EWindowKind::kMenu, EWindowKind::kFloating},
        {"floating window over a document", EWindowKind::kFloating, EWindowKind::kDocument},
        {"floating window over a pop-up", EWindowKind::kFloating, EWindowKind::kPopup},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto top = Window(SRect{0, 0, 100, 100}, c.top);
        // Shifted by 20: the point 50, 50 lies in both windows, while 110, 110 lies in this one
        // alone, which proves that it is there and takes points.
        auto beneath = Window(SRect{20, 20, 120, 120}, c.beneath);
        // A modal dialog here waits for its answer, blocking the others.
        for (CNativeWindow* w : {static_cast<CNativeWindow*>(top.get()),
                                 static_cast<CNativeWindow*>(beneath.get())})
            if (w->Kind() == EWindowKind::kModal)
                w->SetBlocking(true);
        // Focus moving to the window beneath (the desktop's answer to its
        // showing or to a click) leaves it in its layer.
        fSystem.Script(Of(SInputEvent::EType::kFocusGained, beneath.get()));
        DrainInput();
        EXPECT_EQ(fSystem.WindowAt(SPoint{50, 50}), top.get());
        fSystem.Script(Button(kInputLeftButton, true, 50, 50));
        fSystem.Script(Button(kInputLeftButton, false, 50, 50));
        const auto r = DrainInput();
        // Other records, such as activation, may come before the press, so it is searched for and
        // not expected at a fixed index.
        const auto down = std::find_if(r.begin(), r.end(), [](const SEventRecord& e)
                                       { return e.what == EEventKind::kMouseDown; });
        ASSERT_NE(down, r.end());
        EXPECT_EQ(down->window, top.get());
        EXPECT_EQ(fSystem.WindowAt(SPoint{110, 110}), beneath.get());
        EXPECT_EQ(fSystem.FrontWindow(), top.get());
        // Sending it behind the other is no way out of its layer.
        fSystem.SendBehind(top.get(), beneath.get());
        EXPECT_EQ(fSystem.WindowAt(SPoint{50, 50}), top.get());
    }
}

// A dialog of the modal kind shown beside the documents, not blocking them,
// stays among them: a document brought out after it stands in front of it,
// until the dialog blocks.
TEST_F(Windows, ADialogBesideTheDocumentsStaysAmongThemUntilItBlocks)
{
    auto dialog = Window(SRect{0, 0, 100, 100}, EWindowKind::kModal);
    auto document = Window(SRect{20, 20, 120, 120}, EWindowKind::kDocument);
    // While it does not block, the dialog shares the documents' layer and the window shown later
    // is in front.
    EXPECT_EQ(fSystem.WindowAt(SPoint{50, 50}), document.get());
    EXPECT_EQ(fSystem.FrontWindow(), document.get());
    // Blocking lifts the dialog over the document without any call that reorders windows.
    dialog->SetBlocking(true);
    EXPECT_EQ(fSystem.WindowAt(SPoint{50, 50}), dialog.get());
    EXPECT_EQ(fSystem.FrontWindow(), dialog.get());
    dialog->SetBlocking(false);
    // No longer blocking, the dialog is back in the documents' layer, so this call can move it
    // behind one, which it could not do while blocking.
    fSystem.SendBehind(dialog.get(), document.get());
    EXPECT_EQ(fSystem.FrontWindow(), document.get());
}
