#pragma once

// A CListView on a headless window of an editor test application, with
// hooks that record what the list asks of a derived list, and a scripted
// mouse and keyboard: clicks with the modifier word held, double clicks,
// context clicks and navigation keys.

#include "Vostrane/Core/app/CKeySpec.h"
#include "Vostrane/Core/app/CModifierKeyStatus.h"
#include "Vostrane/Core/views/CSolidColorGroupView.h"
#include "Vostrane/Core/windows/CDocumentWindow.h"
#include "platform/window/SInputEvent.h"
#include "portable/Dialogs/Browser/CABCLVItem.h"
#include "portable/Dialogs/Browser/CLVItemView.h"
#include "portable/Dialogs/Browser/CListView.h"
#include "tests/support/CEditorDesktopTest.h"
#include "tests/support/OpenTestWindow.h"
#include "tests/support/ScriptedMouse.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace NSListViewTest
{

using namespace NSVostrane;

// A list whose rows with the captions in fSingles are selected alone, and
// which records every hook call as "click X", "second X", "menu X" or
// "background".
class CRecordingList : public CListView
{
public:
    CRecordingList(CGroupView* parent, bool multipleSelection)
        : CListView(parent, multipleSelection)
    {
    }

    std::set<std::string> fSingles;
    std::vector<std::string> fCalls;

protected:
    bool IsSingleSelectionItem(const CABCLVItem& item) const override
    {
        return fSingles.contains(item.GetCaption());
    }
    void ItemClickedAction(CABCLVItem* item) override { Record("click", item); }
    void ItemSecondClickedAction(CABCLVItem* item) override { Record("second", item); }
    void ItemDoContextMenuAction(CABCLVItem* item, const CLocalPoint&) override
    {
        Record("menu", item);
    }
    void BkgDoContextMenuAction(const CLocalPoint&) override { fCalls.push_back("background"); }

private:
    void Record(const char* what, const CABCLVItem* item)
    {
        fCalls.push_back(std::string(what) + " " + (item ? item->GetCaption() : "?"));
    }
};

class CListWindow : public CDocumentWindow
{
public:
    CListWindow() : CDocumentWindow(CDocumentWindow::kGrowZoomDocumentStyle, "List") {}
};

class ListViewFixture : public NSTestSupport::CEditorDesktopTest
{
protected:
    static constexpr int kWidth = 240;
    static constexpr int kHeight = 200;
    // The list shows ten rows.
    static constexpr s16 kListHeight = 10 * CListView::kRowHeight;

    void SetUp() override
    {
        StartEditor();
        fWindow = NSTestSupport::OpenTestWindow(std::make_unique<CListWindow>(), 100, 100, kWidth,
                                                kHeight);
        fBackdrop = NSTestSupport::MakeWhiteBackdrop(*fWindow, kWidth, kHeight);
        Pump(2);
    }

    void TearDown() override
    {
        fList.reset();
        fBackdrop.reset();
        StopEditor();
    }

    // A list of rows with these captions, laid out and shown.
    CRecordingList& MakeList(std::vector<std::string> const& captions, bool multipleSelection,
                             std::set<std::string> singles = {})
    {
        fList = std::make_unique<CRecordingList>(fBackdrop.get(), multipleSelection);
        fList->fSingles = std::move(singles);
        const CLocalRect r(0, 0, 200, kListHeight);
        fList->Position(&r);
        for (std::string const& caption : captions)
            fList->Insert(std::make_unique<CABCLVItem>(caption), CResourceIcon());
        fList->PositionItems();
        Pump();
        return *fList;
    }

    CLVItemView& Row(std::size_t index) { return *fList->GetItem(index)->GetView(); }

    // The captions of the selected rows, in the order they were selected.
    std::vector<std::string> Selection() const
    {
        std::vector<std::string> captions;
        for (CLVItemView const* view : fList->GetSelection())
            captions.push_back(view->GetCaption());
        return captions;
    }
    std::string Anchor() const
    {
        return fList->GetAnchor() ? fList->GetAnchor()->GetCaption() : "-";
    }

    // The modifier keys held from now on (NSPlatform::kInput... bits).
    void HoldModifiers(std::uint8_t modifiers)
    {
        NSPlatform::SInputEvent in;
        in.type = NSPlatform::SInputEvent::EType::kModifiers;
        in.modifiers = modifiers;
        fModifiers = modifiers;
        fSystem->Script(in);
        Pump();
    }

    NSPlatform::SInputEvent ButtonAt(CLVItemView const& row, bool pressed, std::uint8_t button)
    {
        const CLocalRect r = row.GetRect();
        NSPlatform::SInputEvent in = NSTestSupport::LeftButtonEventAt(
            *fWindow, pressed, static_cast<s16>(r.fLeft + 40),
            static_cast<s16>((r.fTop + r.fBottom) / 2), fModifiers);
        in.button = button;
        return in;
    }

    // A single click on the row: well after the click before, so that no
    // two clicks make a double click.
    void ClickRow(std::size_t index, std::uint8_t modifiers = 0)
    {
        HoldModifiers(modifiers);
        fClock.AdvanceTicks(60);
        fSystem->Script(ButtonAt(Row(index), true, NSPlatform::kInputLeftButton));
        Pump();
        fSystem->Script(ButtonAt(Row(index), false, NSPlatform::kInputLeftButton));
        Pump();
        HoldModifiers(0);
    }
    void DoubleClickRow(std::size_t index)
    {
        ClickRow(index);
        fSystem->Script(ButtonAt(Row(index), true, NSPlatform::kInputLeftButton));
        Pump();
        fSystem->Script(ButtonAt(Row(index), false, NSPlatform::kInputLeftButton));
        Pump();
    }
    // The desktop's context click (the right button) on the row.
    void ContextClickRow(std::size_t index, std::uint8_t modifiers = 0)
    {
        HoldModifiers(modifiers);
        fClock.AdvanceTicks(60);
        fSystem->Script(ButtonAt(Row(index), true, NSPlatform::kInputRightButton));
        Pump();
        fSystem->Script(ButtonAt(Row(index), false, NSPlatform::kInputRightButton));
        Pump();
        HoldModifiers(0);
    }

    void Key(CKeySpec::EVirtualKey key, CKeySpec::EState state = CKeySpec::kDown)
    {
        CKeySpec spec;
        spec.fVirtualKey = key;
        spec.fState = state;
        fList->HandleNavigationKey(&spec);
        Update();
    }

    // The setup pass and the graphics update of the application's cycle
    // (which moves the rows of a scrolled list), then the window drawn.
    void Update()
    {
        fApp->ForceInvalidate();
        fWindow->ForcePaint();
    }

    std::uint8_t fModifiers = 0;
    CListWindow* fWindow = nullptr;
    std::unique_ptr<CSolidColorGroupView> fBackdrop;
    std::unique_ptr<CRecordingList> fList;
};

} // namespace NSListViewTest
