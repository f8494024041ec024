#pragma once

// The flash bank lists against the editor as it runs: the real synth of the
// simulated instrument behind the real port manager (the end-to-end
// fixture), its flash memory holding a few banks, and one page of each
// type in a window of the headless desktop. Rows are read as short lines.

#include "tests/portable/Port/endtoend/SynthEndToEndFixture.h"

#include "Vostrane/Core/menus/CMenu.h"
#include "Vostrane/Core/menus/CMenuItemInfo.h"
#include "Vostrane/Core/views/CSolidColorGroupView.h"
#include "Vostrane/Core/windows/CDocumentWindow.h"
#include "gui/menus/CContextMenu.h"
#include "portable/Dialogs/Browser/CFLViewItem.h"
#include "portable/Dialogs/Browser/CFlashListView.h"
#include "portable/Dialogs/Browser/CLVItemView.h"
#include "portable/Dialogs/Browser/CScrollFlashListView.h"
#include "portable/Modules/ParamTextLevels.h"
#include "portable/Port/CFlashData.h"
#include "tests/support/OpenTestWindow.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace NSFlashListTest
{

using namespace NSVostrane;
using NSFile_V11::ECategory;

constexpr EFlashFileType kPatch = EFlashFileType::kPatch;
constexpr EFlashFileType kPerformance = EFlashFileType::kPerformance;

inline CFlashEntry At(int bank, int location)
{
    return CFlashEntry(CFlashEntry::TBank(static_cast<unsigned char>(bank)),
                       CFlashEntry::TLocation(static_cast<unsigned char>(location)));
}
inline ECategory Category(int c)
{
    return static_cast<ECategory>(c);
}

// An item as a line: its name, " >" when it opens a submenu, " (off)" when
// disabled, and "#command" when it carries one; "-" for a divider.
inline std::string Line(CMenu const& menu, u16 index)
{
    CMenuItemInfo info;
    menu.GetItemInfo(index, &info);
    if (info.fItemType == CMenuItemInfo::kTypeDivider)
        return "-";
    std::string line = info.fName;
    if (info.fItemType == CMenuItemInfo::kTypeSubMenu)
        line += " >";
    if (info.fDisabledFlag)
        line += " (off)";
    if (info.fCommandID != 0)
        line += " #" + std::to_string(info.fCommandID);
    return line;
}
inline std::vector<std::string> Lines(CMenu const& menu)
{
    std::vector<std::string> lines;
    for (u16 i = 0; i < menu.CountItems(); ++i)
        lines.push_back(Line(menu, i));
    return lines;
}
inline std::vector<u32> UserValues(CMenu const& menu)
{
    std::vector<u32> values;
    for (u16 i = 0; i < menu.CountItems(); ++i)
    {
        CMenuItemInfo info;
        menu.GetItemInfo(i, &info);
        values.push_back(info.fUserData);
    }
    return values;
}

class CFlashWindow : public CDocumentWindow
{
public:
    CFlashWindow() : CDocumentWindow(CDocumentWindow::kGrowZoomDocumentStyle, "Flash") {}
};

class FlashListFixture : public NSSynthEndToEnd::SynthEndToEndFixture
{
protected:
    static constexpr int kWidth = 260;
    // Ten rows of the list are shown (the page is as high as its list).
    static constexpr int kPageHeight = 170;

    void SetUp() override
    {
        SynthEndToEndFixture::SetUp();
        fRig->Protocol().fSettings.EnableFileProtect(false);
        fWindow = NSTestSupport::OpenTestWindow(std::make_unique<CFlashWindow>(), 100, 100, kWidth,
                                                2 * kPageHeight + 20);
        fBackdrop = NSTestSupport::MakeWhiteBackdrop(*fWindow, kWidth, 2 * kPageHeight + 20);
    }

    void TearDown() override
    {
        fPages[0].reset();
        fPages[1].reset();
        fBackdrop.reset();
        SynthEndToEndFixture::TearDown();
    }

    // The instrument's flash holds these before it is connected: patches
    // in banks 0 (three, out of name order), 2 (one) and 5 (two);
    // performances in bank 1.
    void FillFlash()
    {
        CSimFlashMemory& flash = fRig->Protocol().fFlash;
        flash.Put(kPatch, At(0, 0), "Strings", Category(3));
        flash.Put(kPatch, At(0, 4), "Bass", Category(1));
        flash.Put(kPatch, At(0, 9), "Lead", Category(3));
        flash.Put(kPatch, At(2, 16), "Strings", Category(3));
        flash.Put(kPatch, At(5, 0), "Pad", Category(7));
        flash.Put(kPatch, At(5, 127), "Organ", Category(1));
        flash.Put(kPerformance, At(1, 3), "Live", Category(0));
        flash.Put(kPerformance, At(1, 7), "Show", Category(0));
    }

    // Connects and passes until both directories are read whole.
    void ConnectWithFlash()
    {
        FillFlash();
        Connect();
        ASSERT_EQ(Synth()->GetSynthDataSystemInfo().IsFileProtected(), fProtected);
        ASSERT_TRUE(fRig->IdleUntil(
            [this]
            { return !Flash(kPatch).IsIncomplete() && !Flash(kPerformance).IsIncomplete(); }));
        Settle();
    }

    CFlashData& Flash(EFlashFileType type) const
    {
        return *fRig->Manager().GetFlashData(CSimSynthRig::kPort, type);
    }

    // The page of the type, made once, at the top (patches) or below.
    CScrollFlashListView& Page(EFlashFileType type)
    {
        const int i = type == kPatch ? 0 : 1;
        if (!fPages[i])
        {
            fPages[i] = std::make_unique<CScrollFlashListView>(fBackdrop.get(), type);
            const s16 top = static_cast<s16>(i * (kPageHeight + 10));
            const CLocalRect r(0, top, kWidth, static_cast<s16>(top + kPageHeight));
            fPages[i]->Position(&r);
            Settle();
        }
        return *fPages[i];
    }
    CFlashListView& List(EFlashFileType type) { return Page(type).GetList(); }

    // The application's setup pass, the graphics update and the drawing;
    // then idle passes until the synth is unlocked.
    void Settle()
    {
        fApp->ForceSetup();
        fApp->ForceInvalidate();
        fWindow->ForcePaint();
        fRig->IdleUntil([this] { return Synth() == nullptr || !Synth()->IsSynthLocked(); });
    }

    // Each row as "caption [icon]", a selected one with " *", a header with
    // its bank in braces: "Bank 1 {0} [1003] *".
    static std::vector<std::string> Rows(const CListView& list)
    {
        std::vector<std::string> rows;
        for (std::size_t i = 0; i < list.GetNumberOfItems(); ++i)
        {
            auto const* item = dynamic_cast<const CFLViewItem*>(list.GetItem(i));
            std::string row = list.GetItem(i)->GetCaption();
            if (item != nullptr && item->IsHeader())
                row += " {" + std::to_string(item->GetBank()) + "}";
            row +=
                " [" + std::to_string(list.GetItem(i)->GetView()->GetResourceIcon().GetID()) + "]";
            if (list.IsItemSelected(list.GetItem(i)->GetView()))
                row += " *";
            rows.push_back(row);
        }
        return rows;
    }

    // The row whose caption it is.
    static CLVItemView& RowOf(const CListView& list, const std::string& caption)
    {
        for (std::size_t i = 0; i < list.GetNumberOfItems(); ++i)
            if (list.GetItem(i)->GetCaption() == caption)
                return *list.GetItem(i)->GetView();
        ADD_FAILURE() << "no row " << caption;
        return *list.GetItem(0)->GetView();
    }
    static const CFLViewItem& ItemOf(const CListView& list, const std::string& caption)
    {
        return dynamic_cast<const CFLViewItem&>(*list.FindItem(&RowOf(list, caption)));
    }

    // The instrument's memory protection as the synth reads it.
    bool fProtected = false;
    CFlashWindow* fWindow = nullptr;
    std::unique_ptr<CSolidColorGroupView> fBackdrop;
    std::unique_ptr<CScrollFlashListView> fPages[2];
};

} // namespace NSFlashListTest
