#pragma once

// The module tabs and the module colour button in a stand-in of the main
// toolbar window, beside the two patches of the clipboard's fixture (the
// left one is the top patch): a frameless window that never becomes active,
// under the patch windows, its face the toolbar's, holding both at their
// toolbar places, the tabs filled from the catalogue as the toolbar fills
// them. Its change-request pass does what the toolbar's does with a pressed
// module button: it starts the clipboard's drag of a new module of that
// type.

#include "Vostrane/Core/app/CKeySpec.h"
#include "Vostrane/Core/app/CModifierKeyStatus.h"
#include "Vostrane/Core/views/CSolidColorGroupView.h"
#include "gui/Color.h"
#include "gui/toolbar/CColorButton.h"
#include "gui/toolbar/CPaletteView.h"
#include "gui/toolbar/CTBTabsView.h"
#include "gui/toolbar/CTabBarView.h"
#include "gui/toolbar/CTabButton.h"
#include "gui/toolbar/CTabButtonBar.h"
#include "gui/toolbar/CTabScrollView.h"
#include "gui/toolbar/CTabView.h"
#include "portable/Panel/popups/CPopupWindow.h"
#include "tests/gui/clipboard/ClipboardFixture.h"
#include "tests/support/OpenTestWindow.h"

#include <memory>
#include <string>
#include <vector>

namespace NSTestSupport
{

class CTabsHostWindow : public CPopupWindow
{
public:
    static constexpr NSVostrane::s16 kWidth = 590;
    static constexpr NSVostrane::s16 kHeight = 96;
    // The tabs' place in the toolbar.
    static constexpr NSVostrane::s16 kTabsLeft = 37;
    static constexpr NSVostrane::s16 kTabsTop = 32;
    // The colour button's place in the toolbar.
    static constexpr NSVostrane::s16 kColorLeft = 541;
    static constexpr NSVostrane::s16 kColorTop = 74;

    CTabsHostWindow()
    {
        fBack = std::make_unique<NSVostrane::CSolidColorGroupView>(GetRootView());
        fBack->SetBackgroundColor(Color::kToolbarFace);
        const NSVostrane::CLocalRect all(0, 0, kWidth, kHeight);
        fBack->Position(&all);
        fTabs = std::make_unique<CTBTabsView>(fBack.get());
        fTabs->PositionXY(kTabsLeft, kTabsTop);
        fColor = std::make_unique<CColorButton>(fBack.get());
        fColor->PositionXY(kColorLeft, kColorTop);
        CModuleFactory const& factory = *CModuleFactory::gFactory;
        for (NSVostrane::u8 c = 0; c < factory.GetNumberOfCategorys(); ++c)
        {
            fTabs->CreateTab(factory.GetCategoryName(c), factory.GetCategoryColor(c));
            for (NSVostrane::u8 i = 0; i < factory.GetCategoryItemCount(c); ++i)
            {
                NSVostrane::u8 type = 0;
                std::string hint;
                if (factory.GetModuleByIndex(c, i, type, hint))
                    fTabs->CreateButtonOnFocusedTab(type, hint);
                else
                    fTabs->CreateSpacingOnFocusedTab();
            }
        }
    }
    ~CTabsHostWindow() override
    {
        fColor.reset();
        fTabs.reset();
        fBack.reset();
    }

    void HandleChangeRequests() override
    {
        CPopupWindow::HandleChangeRequests();
        ++fPasses;
        CTabButton* button = nullptr;
        if (fTabs->GetRequestedChange(button) && button != nullptr)
        {
            fStarted.push_back(button->GetID());
            CClipboard::gClipboard->BeginToolbarPasteOperation(button, button->GetID());
        }
    }

    CTBTabsView& Tabs() const { return *fTabs; }
    CColorButton& ColorButton() const { return *fColor; }
    // Change-request passes run so far.
    int Passes() const { return fPasses; }
    // The types of the drags started, in order.
    std::vector<NSVostrane::u8> const& Started() const { return fStarted; }

private:
    std::unique_ptr<NSVostrane::CSolidColorGroupView> fBack;
    std::unique_ptr<CTBTabsView> fTabs;
    std::unique_ptr<CColorButton> fColor;
    int fPasses = 0;
    std::vector<NSVostrane::u8> fStarted;
};

class TabsFixture : public ClipboardFixture
{
protected:
    // The host's content on the screen, under the patch windows.
    static constexpr int kHostLeft = 10;
    static constexpr int kHostTop = 666;

    void SetUp() override
    {
        ClipboardFixture::SetUp();
        if (HasFatalFailure())
            return;
        fWindow = OpenTestWindow(std::make_unique<CTabsHostWindow>(), kHostLeft, kHostTop,
                                 CTabsHostWindow::kWidth, CTabsHostWindow::kHeight);
        Passes(2);
        fApp->ForceInvalidate();
        fWindow->ForcePaint();
    }

    CTBTabsView& Tabs() const { return fWindow->Tabs(); }
    CTabBarView& TabBar() const { return fWindow->Tabs().GetTabBar(); }
    CTabScrollView& Pages() const { return fWindow->Tabs().GetScrollView(); }
    CTabButtonBar& Bar(std::size_t page) const { return *Pages().GetBar(page); }
    // The page's button of the type; fails the test without one.
    CTabButton& ButtonOf(std::size_t page, NSVostrane::u8 type) const
    {
        CTabButtonBar& bar = Bar(page);
        for (std::size_t i = 0; i < bar.CountButtons(); ++i)
            if (bar.GetButton(i)->GetID() == type)
                return *bar.GetButton(i);
        ADD_FAILURE() << "no button of type " << int(type) << " on page " << page;
        return *bar.GetButton(0);
    }
    // The category page a type's button is on.
    static std::size_t PageOf(NSVostrane::u8 type)
    {
        CModuleFactory const& factory = *CModuleFactory::gFactory;
        for (NSVostrane::u8 c = 0; c < factory.GetNumberOfCategorys(); ++c)
            for (NSVostrane::u8 i = 0; i < factory.GetCategoryItemCount(c); ++i)
            {
                NSVostrane::u8 found = 0;
                std::string hint;
                if (factory.GetModuleByIndex(c, i, found, hint) && found == type)
                    return c;
            }
        ADD_FAILURE() << "type " << int(type) << " is on no tab";
        return 0;
    }

    // The one module of `after` whose id `before` lacks.
    static SModuleState Added(Snapshot const& before, Snapshot const& after)
    {
        for (SModuleState const& m : after)
            if (!HasId(before, m.fId))
                return m;
        ADD_FAILURE() << "no module added";
        return {};
    }

    // A key as the patch window hands it on: down unless told otherwise,
    // with the modifier bits of the platform's word.
    static NSVostrane::CKeySpec
    Key(NSVostrane::CKeySpec::EVirtualKey key, char typed = 0, NSVostrane::u16 modifiers = 0,
        NSVostrane::CKeySpec::EState state = NSVostrane::CKeySpec::kDown)
    {
        NSVostrane::CKeySpec spec;
        spec.fVirtualKey = key;
        spec.fASCII = static_cast<NSVostrane::u8>(typed);
        spec.fState = state;
        spec.fMacModifiers = modifiers;
        spec.fModifiers = NSVostrane::CModifierKeyStatus(static_cast<NSVostrane::s16>(modifiers));
        return spec;
    }
    bool Route(NSVostrane::CKeySpec const& key)
    {
        const bool used = Tabs().RouteKeySpec(&key);
        Passes(1);
        return used;
    }
    // Selects the tab as a click on it does, and lets the page follow.
    void ChooseTab(std::size_t tab)
    {
        TabBar().GetTab(tab)->Click(ClickAt(0, 0));
        Passes(1);
    }
    static NSVostrane::CClickSpec ClickAt(NSVostrane::s16 x, NSVostrane::s16 y, bool twice = false)
    {
        return NSVostrane::CClickSpec(twice ? NSVostrane::CClickSpec::kDoubleClick
                                            : NSVostrane::CClickSpec::kClick,
                                      x, y, 0, NSVostrane::CModifierKeyStatus());
    }

    CTabsHostWindow* fWindow = nullptr;
};

} // namespace NSTestSupport
