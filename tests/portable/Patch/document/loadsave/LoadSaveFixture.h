#pragma once

// A real patch on the editor's module catalogue and molecule factory, the
// patch manager (the performance manager's list is emptied at the end), the
// editor running headless on its resource file as built, a scratch folder
// that is also the home folder (where save dialogs open) and holds the
// preferences folder, and the user answering alerts and save dialogs by
// scripted clicks and keys.

#include "Vostrane/Core/alerts/CAlertBox.h"
#include "Vostrane/Core/controls/CPushButtonView.h"
#include "Vostrane/Core/filedialogs/CFileDialogWindow.h"
#include "Vostrane/Core/filedialogs/CFileNameFieldView.h"
#include "Vostrane/Core/files/CFileSpec.h"
#include "Vostrane/Core/views/CStaticTextView.h"
#include "messages/CMoleculeFactory.h"
#include "messages/stream/CRC.h"
#include "platform/files/SFileSpec.h"
#include "platform/window/SInputEvent.h"
#include "portable/File/CFileReader_Q5_1.h"
#include "portable/File/CPatchFile.h"
#include "portable/File/CPatchFilePort.h"
#include "portable/Modules/CModule.h"
#include "portable/Modules/CModuleFactory.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/managers/CPatchManager.h"
#include "portable/Patch/managers/CPerformanceManager.h"
#include "tests/support/CEditorDesktopTest.h"
#include "tests/support/CFileSizeLimit.h"
#include "tests/support/CScopedEnv.h"
#include "tests/support/CScriptedViewClick.h"
#include "tests/support/CTempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace NSLoadSaveTest
{

constexpr NSVostrane::u8 kOscType = 9;
constexpr NSVostrane::u8 kEnvType = 84;
constexpr NSVostrane::u8 kOut2Type = 4;
constexpr std::uint16_t kReturnUsage = 40;
constexpr std::uint16_t kEscapeUsage = 41;

using NSTestSupport::CScopedEnv;

class LoadSaveFixture : public NSTestSupport::CEditorDesktopTest
{
protected:
    // The buttons of an alert box by item: 0 the script's last (OK), 1 the
    // one before (Cancel).
    static constexpr int kOK = 0;
    static constexpr int kCancel = 1;

    void SetUp() override
    {
        CRC_Init();
        StartEditor();
        fModules = std::make_unique<CModuleFactory>();
        CModuleFactory::gFactory = fModules.get();
        CMoleculeFactory::gFactory = std::make_unique<CMoleculeFactory>();
        fManager = std::make_unique<CPatchManager>();
        CPatchManager::gManager = fManager.get();
        fApp->fOnIdle = [this] { AnswerAlert(); };
        fPatch = NewCleanPatch();
    }

    void TearDown() override
    {
        fPatch.reset();
        // As the application ends: every patch goes first, each leaving its
        // performance, then every performance.
        fManager->DeleteAll();
        CPerformanceManager::DeleteAll();
        fManager.reset();
        NSVostrane::CFileDialogWindow::SetUserStandIn({});
        CMoleculeFactory::gFactory.reset();
        CModuleFactory::gFactory = nullptr;
        fModules.reset();
        StopEditor();
    }

    // A local patch, editable and not edited.
    static std::unique_ptr<CPatch> NewCleanPatch()
    {
        auto patch = std::make_unique<CPatch>(false, nullptr);
        patch->ClearAllDirtyFlags();
        patch->ClearEditedFlag();
        return patch;
    }

    static CModule& AddModule(CPatch& patch, NSFile_V7::EContext context, NSVostrane::u8 type,
                              NSVostrane::u8 id, NSVostrane::u8 column = 0, NSVostrane::u8 row = 0)
    {
        CModule& module =
            patch.InternalNewModule(context, type, id, column, row, NSFile_V11::kModuleColor0,
                                    NSFile_V11::kControlRate, {}, false);
        module.CleanAllDirtyFlags();
        return module;
    }

    NSVostrane::CFileSpec Spec(std::string const& name) const
    {
        NSPlatform::SFileSpec const spec = NSPlatform::FileSpecFromPath(fFolder.File(name));
        return NSVostrane::CFileSpec(&spec);
    }
    std::string Bytes(std::string const& name) const
    {
        return CTempFolder::Read(fFolder.File(name));
    }
    bool Exists(std::string const& name) const
    {
        return std::filesystem::exists(fFolder.File(name));
    }

    // A patch document loaded through the file port into a new patch.
    std::unique_ptr<CPatch> LoadPatch(std::string const& name)
    {
        NSVostrane::CFileSpec const spec = Spec(name);
        std::unique_ptr<CFileData> const data = CPatchFilePort().Load(spec, nullptr);
        auto patch = std::make_unique<CPatch>(false, nullptr);
        patch->LoadFromFile(CPatchFileCurrent(*data), spec);
        return patch;
    }

    // ---- The user
    // The answers to the alerts the next operation shows, in order.
    void AnswerAlerts(std::initializer_list<int> buttons)
    {
        fAlertAnswers.assign(buttons);
        fAnsweredBox = nullptr;
    }

    // Each alert shown is answered by the next button of the queue (none
    // left: the box is closed without a button) and its texts recorded.
    void AnswerAlert()
    {
        for (NSVostrane::u16 i = 0; i < NSVostrane::CABCWindow::CountWindows(); ++i)
        {
            auto* box =
                dynamic_cast<NSVostrane::CAlertBox*>(NSVostrane::CABCWindow::GetEnumWindow(i));
            if (box == nullptr || box == fAnsweredBox)
                continue;
            fAnsweredBox = box;
            std::string shown;
            for (int t = 0; t < 2; ++t)
            {
                if (NSVostrane::CStaticTextView* text = box->GetText(t))
                {
                    char buffer[1024] = {};
                    text->GetString(buffer);
                    shown += buffer;
                    shown += '|';
                }
            }
            fAlerts.push_back(shown);
            if (fAlertAnswers.empty())
            {
                box->TryClosing();
                return;
            }
            int const button = fAlertAnswers.front();
            fAlertAnswers.pop_front();
            NSTestSupport::CScriptedViewClick::Script(*fSystem, fClock, *box->GetButton(button));
            return;
        }
    }

    // Every save dialog shown records its proposed name and is confirmed
    // with the name typed in (or cancelled when there is none).
    void AnswerSaveDialogs(std::optional<std::string> name)
    {
        NSVostrane::CFileDialogWindow::SetUserStandIn(
            [this, name](NSVostrane::CFileDialogWindow& dialog)
            {
                fProposedNames.push_back(dialog.GetNameField()->GetText());
                if (name)
                    dialog.GetNameField()->SetText(*name, 0,
                                                   static_cast<NSVostrane::s32>(name->size()));
                ScriptKey(name ? kReturnUsage : kEscapeUsage, 40);
            });
    }

    // Declared first: the folder outlives everything that writes into it.
    CTempFolder fFolder;
    CScopedEnv fHome{"HOME", fFolder.Path()};
    CScopedEnv fConfig{"XDG_CONFIG_HOME", fFolder.File("config")};
    std::unique_ptr<CModuleFactory> fModules;
    std::unique_ptr<CPatchManager> fManager;
    // A patch of the test's own, outside the manager.
    std::unique_ptr<CPatch> fPatch;
    std::deque<int> fAlertAnswers;
    std::vector<std::string> fAlerts;
    NSVostrane::CAlertBox* fAnsweredBox = nullptr;
    std::vector<std::string> fProposedNames;
};

} // namespace NSLoadSaveTest
