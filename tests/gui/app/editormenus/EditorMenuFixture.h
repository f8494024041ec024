#pragma once

// The real editor application, started headless on its built resource file
// (tests/gui/editorapp's fixture), with the home folder in the documents
// folder, where the file dialogs open. Tests prepare the menus as the menu
// bar does before it shows one, read the items' states by command id, give
// commands, and answer the file dialogs by scripted keys.

#include "Vostrane/Core/alerts/CAlertBox.h"
#include "Vostrane/Core/filedialogs/CFileDialogWindow.h"
#include "Vostrane/Core/filedialogs/CFileListView.h"
#include "Vostrane/Core/filedialogs/CFileNameFieldView.h"
#include "Vostrane/Core/files/CFileSpec.h"
#include "Vostrane/Core/menus/CMenu.h"
#include "Vostrane/Core/menus/CMenuBar.h"
#include "Vostrane/Core/views/CStaticTextView.h"
#include "platform/files/SFileSpec.h"
#include "platform/window/SInputEvent.h"
#include "portable/File/CPatchFile.h"
#include "portable/File/CPatchFilePort.h"
#include "portable/Patch/content/CPatchParamSetting.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/managers/CPatchManager.h"
#include "tests/gui/app/editorapp/EditorAppFixture.h"
#include "tests/support/CScopedEnv.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace NSEditorMenuTest
{

using NSVostrane::CMenu;
using NSVostrane::CMenuBar;
using NSVostrane::CMenuItemInfo;
using NSVostrane::TMenuCommandID;

// USB HID usages of the keys the user presses.
constexpr std::uint16_t kReturnUsage = 40;
constexpr std::uint16_t kEscapeUsage = 41;
constexpr std::uint16_t kDownUsage = 81;
// Ticks between the user's keys, and the Escape that ends a dialog a broken
// script left open, long after.
constexpr std::uint32_t kKeyStep = 40;
constexpr std::uint32_t kGiveUp = 3000;

class EditorMenuFixture : public NSEditorAppTest::EditorAppFixture
{
protected:
    void SetUp() override
    {
        EditorAppFixture::SetUp();
        MakeApp().StartRunning();
        // Each alert's texts, headline and message, read while it is open.
        fAnswerer->fWhileOpen = [this](int) { fAlertTexts.push_back(OpenAlertTexts()); };
    }

    void TearDown() override
    {
        NSVostrane::CFileDialogWindow::SetUserStandIn({});
        EditorAppFixture::TearDown();
    }

    CMenuBar& Bar() { return *fEditor->GetMenuBar(); }

    // As the menu bar prepares its menus before it shows one.
    void Prepare()
    {
        Bar().ResetAllMenuItems();
        fEditor->SetupMenus(&Bar());
    }

    CMenuItemInfo Item(TMenuCommandID command)
    {
        CMenuItemInfo info;
        CMenu* menu = nullptr;
        NSVostrane::u16 index = 0;
        EXPECT_TRUE(Bar().CommandIDToMenu(command, &menu, &index)) << "no item " << command;
        if (menu != nullptr)
            menu->GetItemInfo(index, &info);
        return info;
    }
    bool Enabled(TMenuCommandID command) { return !Item(command).fDisabledFlag; }
    bool Checked(TMenuCommandID command) { return Item(command).fCheckedFlag; }

    // The recent-files submenu's items: text and command.
    std::vector<std::pair<std::string, TMenuCommandID>> RecentItems()
    {
        std::vector<std::pair<std::string, TMenuCommandID>> items;
        CMenu* file = nullptr;
        NSVostrane::u16 index = 0;
        if (!Bar().CommandIDToMenu(111, &file, &index) || file->GetSubMenu(index) == nullptr)
            return items;
        CMenu* recent = file->GetSubMenu(index);
        for (NSVostrane::u16 i = 0; i < recent->CountItems(); ++i)
        {
            CMenuItemInfo info;
            recent->GetItemInfo(i, &info);
            items.emplace_back(info.fName, info.fCommandID);
        }
        return items;
    }

    void Command(TMenuCommandID command) { fEditor->HandleMenuSelection(&Bar(), command); }

    // A patch document in the documents folder, named by its file system
    // (UTF-8) name; answers its path.
    std::string WriteDocument(std::string const& name)
    {
        CPatchFileCurrent document;
        {
            CPatch patch(false, nullptr);
            CPatchParamSetting variations;
            for (unsigned char v = 0; v < 9; ++v)
                variations.AddParamSetting(v);
            patch.PatchToFile(&document, variations);
        }
        const NSPlatform::SFileSpec file{fDocuments.Path(), name};
        CPatchFilePort().SaveFromEditor(NSVostrane::CFileSpec(&file), document);
        return file.Path();
    }

    // ---- The user at the file dialogs
    // Each open dialog chooses the file of that (UTF-8) name.
    void ChooseInOpenDialogs(std::string const& name)
    {
        NSVostrane::CFileDialogWindow::SetUserStandIn(
            [this, name](NSVostrane::CFileDialogWindow& dialog)
            {
                ++fDialogsShown;
                // Down from no selection to the file's row, then Return.
                const int row = dialog.FindRow(name);
                std::uint32_t delay = kKeyStep;
                for (int i = 0; i <= row; ++i, delay += kKeyStep)
                    ScriptKey(kDownUsage, delay);
                ScriptKey(kReturnUsage, delay);
                ScriptKey(kEscapeUsage, kGiveUp);
            });
    }
    // Each save dialog is confirmed with that name (as the file system takes
    // it).
    void NameInSaveDialogs(std::string const& name)
    {
        NSVostrane::CFileDialogWindow::SetUserStandIn(
            [this, name](NSVostrane::CFileDialogWindow& dialog)
            {
                ++fDialogsShown;
                fProposedNames.push_back(dialog.GetNameField()->GetText());
                dialog.GetNameField()->SetText(name, 0, static_cast<NSVostrane::s32>(name.size()));
                ScriptKey(kReturnUsage, kKeyStep);
                ScriptKey(kEscapeUsage, kGiveUp);
            });
    }

    // The texts of the alert box open now, joined by '|'.
    static std::string OpenAlertTexts()
    {
        using NSVostrane::CABCWindow;
        std::string texts;
        for (NSVostrane::u16 i = 0; i < CABCWindow::CountWindows(); ++i)
        {
            auto* box = dynamic_cast<NSVostrane::CAlertBox*>(CABCWindow::GetEnumWindow(i));
            if (box == nullptr)
                continue;
            for (int t = 0; t < 3; ++t)
            {
                if (box->GetText(t) == nullptr)
                    continue;
                std::vector<char> text(NSVostrane::CStaticTextView::kMaxStringLength + 1);
                box->GetText(t)->GetString(text.data());
                texts += std::string(text.data()) + "|";
            }
        }
        return texts;
    }

    NSTestSupport::CScopedEnv fHome{"HOME", fDocuments.Path()};
    int fDialogsShown = 0;
    std::vector<std::string> fProposedNames;
    std::vector<std::string> fAlertTexts;
};

} // namespace NSEditorMenuTest
