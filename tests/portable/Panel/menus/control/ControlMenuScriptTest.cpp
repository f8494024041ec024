// Menu scripts that lack items the control menu needs: each missing item is
// one failed check (_Verify; the resource file here has no alert for it, so
// the check writes to standard error), and the menu still opens with what
// the scripts hold. The application runs over the built resource file with
// its menu list 128 replaced.

#include "Vostrane/Core/menus/CMenu.h"
#include "Vostrane/Core/menus/CMenuItemInfo.h"
#include "Vostrane/Core/views/CWindowRootGroupView.h"
#include "Vostrane/Core/windows/CABCWindow.h"
#include "Vostrane/Core/windows/CDocumentWindow.h"
#include "platform/resources/CResourceFileImage.h"
#include "platform/resources/CResourceFileWriter.h"
#include "portable/Modules/CBuildModule.h"
#include "portable/Modules/CModule.h"
#include "portable/Modules/CModuleFactory.h"
#include "portable/Panel/CPanel.h"
#include "portable/Panel/items/CPnlControl.h"
#include "portable/Panel/menus/CControlMenu.h"
#include "portable/Patch/document/CPatch.h"
#include "tests/support/BuiltResourceFile.h"
#include "tests/support/CEditorTestApplication.h"
#include "tests/support/CHeadlessDesktopTest.h"
#include "tests/support/CSavedResourceFile.h"
#include "tests/support/CTestResourceFile.h"
#include "tests/support/OpenTestWindow.h"
#include "tests/support/PopUpMenuPath.h"
#include "tools/rescomp/CResourceCompiler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

using namespace NSVostrane;
using NSTestSupport::SMenuStep;

// The menu list: the control menu without morph, rename, global knobs and
// the controller list; the knob page list without its last page and the
// remove item; the controller list without the remove item.
const char* const kScripts = R"(VMNU 128 {
    24 "Knobs;Page A1=2010;Page A2=2011;Page A3=2012;Page B1=2013;Page B2=2014;Page B3=2015;Page C1=2016;Page C2=2017;Page C3=2018;Page D1=2019;Page D2=2020;Page D3=2021;Page E1=2022;Page E2=2023"
    26 "MIDI Controller;Settings=1085"
    30 "Control;Default Value=1037;Assign to Knob=1040"
})";
// One per missing item: 1038, 1039, 1041, 1042, page 2024 and 1069 of each
// of the two knob lists, 1089.
constexpr std::size_t kMissing = 9;

// The built resource file with its menu list replaced and without the
// alert of the failed check.
std::vector<std::uint8_t> ResourcesWithScripts()
{
    NSPlatform::CResourceFileImage const* built = NSTestSupport::BuiltResourceImage();
    if (built == nullptr)
        return {};
    std::string error;
    NSRescomp::CResourceCompiler compiler;
    compiler.AddSource("scripts.rdef", kScripts);
    const auto scripts = NSPlatform::CResourceFileImage::Parse(compiler.Bytes(), error);
    const std::uint32_t menus = NSPlatform::ResourceTypeFromText("VMNU");
    const std::uint32_t alert = NSPlatform::ResourceTypeFromText("ALRT");
    NSPlatform::CResourceFileWriter writer;
    for (NSPlatform::CResourceFileImage::SEntry const& e : built->Entries())
    {
        if ((e.fType == menus && e.fId == 128) || (e.fType == alert && e.fId == 10004))
            continue;
        const auto data = built->Data(e);
        writer.Add(e.fType, e.fId, e.fName, std::vector<std::uint8_t>(data.begin(), data.end()));
    }
    NSPlatform::CResourceFileImage::SEntry const* list = scripts->Find(menus, 128);
    const auto data = scripts->Data(*list);
    writer.Add(menus, 128, "Menus", std::vector<std::uint8_t>(data.begin(), data.end()));
    return writer.Bytes();
}

class CScriptWindow : public CDocumentWindow
{
public:
    CScriptWindow() : CDocumentWindow(CDocumentWindow::kGrowZoomDocumentStyle, "Scripts") {}
};

class ControlMenuScriptTest : public NSTestSupport::CHeadlessDesktopTest
{
protected:
    void SetUp() override
    {
        InstallDesktop(22);
        static const NSTestSupport::CSavedResourceFile resources(ResourcesWithScripts());
        fResources.OpenPath(resources.Path());
        ASSERT_NE(fResources.RefNum(), NSPlatform::CResourceManager::kNoFile)
            << "Q5Edit.rsrc is built before the tests";
        fApp = NSTestSupport::CRunningTestApplication::Start<NSTestSupport::CEditorTestApplication>(
            "Scripts");
        fWindow =
            NSTestSupport::OpenTestWindow(std::make_unique<CScriptWindow>(), 100, 100, 400, 200);
        fFactory = std::make_unique<CModuleFactory>();
        CModuleFactory::gFactory = fFactory.get();
        fPatch = std::make_unique<CPatch>(false, nullptr);
        fPatch->ClearAllDirtyFlags();
        std::unique_ptr<CModule> made = fFactory->GetModuleBuilder(12)->BuildNewModule();
        made->SetModuleID(3);
        made->SetContext(NSFile_V7::kVoiceArea);
        fReverb = &fPatch->GetPatchData(NSFile_V7::kVoiceArea).push_back(std::move(made));
    }
    void TearDown() override
    {
        fPatch.reset();
        CModuleFactory::gFactory = nullptr;
        fFactory.reset();
        CABCWindow::CloseAll();
        fApp.reset();
        fResources.Close();
        UninstallDesktop();
    }

    NSTestSupport::CTestResourceFile fResources;
    std::unique_ptr<NSTestSupport::CEditorTestApplication> fApp;
    CABCWindow* fWindow = nullptr;
    std::unique_ptr<CModuleFactory> fFactory;
    std::unique_ptr<CPatch> fPatch;
    CModule* fReverb = nullptr;
};

std::size_t Count(std::string const& text, std::string const& what)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

TEST_F(ControlMenuScriptTest, EachMissingItemIsAFailedCheckAndTheMenuStillOpens)
{
    CPnlControl const* time = fReverb->GetPanel()->GetControl(0);
    ASSERT_NE(time, nullptr);
    testing::internal::CaptureStderr();
    auto menu = std::make_unique<CControlMenu>(fPatch.get(), time);
    const std::string reported = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Count(reported, "Verify failed: "), kMissing) << reported;
    EXPECT_EQ(Count(reported, "menus/CControlMenu.cpp, line "), kMissing) << reported;

    // What the scripts hold is offered: the knob list with its pages.
    CContextMenu const& shown = menu->GetMenu();
    ASSERT_EQ(shown.CountItems(), 2);
    EXPECT_EQ(shown.GetCommandID(0), CControlMenu::kCmdDefaultValue);
    CMenu const* knobs = shown.GetSubMenu(1);
    ASSERT_NE(knobs, nullptr);
    EXPECT_EQ(knobs->CountItems(), 14);
    EXPECT_NE(knobs->GetSubMenu(13), nullptr);

    // The menu opens, and its reset works.
    fReverb->SetParamValue(0, 0, 100);
    s16 h = 0, v = 0;
    fWindow->MacLocalToGlobal(20, 20, &h, &v);
    NSTestSupport::ScriptMenuPath(*fSystem, fClock.Ticks(), NSPlatform::SPoint{v, h},
                                  {SMenuStep{&shown, 0}});
    menu->DoContextMenu(fWindow->GetRootView(), 20, 20);
    while (fSystem->HasScriptedInput())
        fApp->DriveCompleteEventLoop();
    EXPECT_EQ(fReverb->GetParamValue(0, 0), 64);
}

} // namespace
