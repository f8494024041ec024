/*
 * Compiles resource source text in memory, writes the result to a temporary file and reads it back
 * through the framework, which checks the compiler and the reader against each other. A scope
 * object makes that file the current one and puts an application over it, and this must be done
 * before a dialog resource is looked up. Two tests stay on one side: one unpacks an alert template
 * given as raw bytes, the other feeds the compiler sources it has to refuse.
 */
#include "Vostrane/Core/alerts/CMacAlertImage.h"
#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/app/CLowLevelApplication.h"
#include "Vostrane/Core/dialogs/CDialogItemInfo.h"
#include "Vostrane/Core/dialogs/CDialogResource.h"
#include "Vostrane/Core/support/Exceptions.h"
#include "platform/resources/CResourceManager.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/CTempFolder.h"
#include "tools/rescomp/CResourceCompiler.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

using namespace NSVostrane;

namespace
{

// The compiled sources as the current resource file, with an application
// object over it, for the life of the scope.
class CCompiledResources
{
public:
    // The order matters: the file is written, opened and made current before the application
    // object is built over it.
    explicit CCompiledResources(NSRescomp::CResourceCompiler& compiler)
    {
        const std::string path = fFolder.File("alerts.rsrc");
        const std::vector<std::uint8_t> bytes = compiler.Bytes();
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before Open reads the file.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        // Taken before Use changes the current file, so the destructor can go back to it.
        fSaved = NSPlatform::CResourceManager::Current();
        fRefNum = NSPlatform::CResourceManager::Open(path);
        NSPlatform::CResourceManager::Use(fRefNum);
        fApplication = std::make_unique<CLowLevelApplication>(
            "Test", CApplication::GetFileSpecForCurrentApplication());
    }
    ~CCompiledResources()
    {
        // The application goes first, while its resource file is still open; left to the member
        // destructors it would go after Close.
        fApplication.reset();
        NSPlatform::CResourceManager::Close(fRefNum);
        // The earlier file may have been closed in the meantime, or there may have been none.
        if (NSPlatform::CResourceManager::IsOpen(fSaved))
            NSPlatform::CResourceManager::Use(fSaved);
    }
    // The constructor does not report a failed Open, so a test asserts this before it reads
    // anything.
    bool IsOpen() const { return fRefNum != NSPlatform::CResourceManager::kNoFile; }

private:
    // Removed after the file in it is closed.
    CTempFolder fFolder;
    std::int16_t fSaved = 0;
    std::int16_t fRefNum = NSPlatform::CResourceManager::kNoFile;
    std::unique_ptr<CLowLevelApplication> fApplication;
};

} // namespace

// Alerts 300 and 302 share item list 301, while 303 names list 399, which the source does not
// define.
TEST(AlertResource, RoundTripsThroughTheCompilerAndTheFramework)
{
    NSRescomp::CResourceCompiler compiler;
    compiler.AddSource("alerts.rdef", R"(
ALRT 300 "Stop" {
    rect 10 20 130 420
    items 301
    stages 0x1234
}
ALRT 302 { rect 0 0 50 60 items 301 }
ALRT 303 { rect 0 0 50 60 items 399 }
DITL 301 {
    button 94 324 114 404 "Quit"
    static 14 72 78 404 "Failed: ^0"
    icon 14 16 46 48 10
}
)");
    const CCompiledResources resources(compiler);
    ASSERT_TRUE(resources.IsOpen());

    const std::unique_ptr<CDialogResource> alert = CDialogResource::FromAlert(300);
    EXPECT_EQ(alert->GetClientRect().fTop, 10);
    EXPECT_EQ(alert->GetClientRect().fLeft, 20);
    EXPECT_EQ(alert->GetClientRect().fBottom, 130);
    EXPECT_EQ(alert->GetClientRect().fRight, 420);
    // Starts with a character in it, so an empty title proves that GetTitle wrote the terminator.
    char title[CDialogResource::kMaxTitleLength + 1] = {'x'};
    alert->GetTitle(title);
    EXPECT_STREQ(title, "");
    ASSERT_NE(alert->GetDialogItemInfo(1), nullptr);
    EXPECT_EQ(alert->GetDialogItemInfo(1)->fType, CDialogItemInfo::kPushButton);
    EXPECT_STREQ(alert->GetDialogItemInfo(1)->fString, "Quit");
    EXPECT_STREQ(alert->GetDialogItemInfo(2)->fString, "Failed: ^0");
    EXPECT_EQ(alert->GetDialogItemInfo(3)->fType, CDialogItemInfo::kIcon);
    EXPECT_EQ(alert->GetDialogItemInfo(3)->fContentsResourceID, 10);
    // Items count from 1 and list 301 holds three, so number 4 answers null.
    EXPECT_EQ(alert->GetDialogItemInfo(4), nullptr);

    // A rect is written top, left, bottom, right: 0 0 50 60 gives a right edge of 60.
    EXPECT_EQ(CDialogResource::FromAlert(302)->GetClientRect().fRight, 60);
    EXPECT_THROW(CDialogResource::FromAlert(303), XNotFound); // its item list is missing
    // No alert 305 is defined at all, unlike 303, which exists but lacks its items.
    EXPECT_THROW(CDialogResource::FromAlert(305), XNotFound);
}

TEST(AlertResource, TemplateFieldsAreLittleEndian)
{
    // Six 16-bit fields, low byte first: 0xA4 0x01 is 0x01A4, or 420, and 0x2D 0x01 is 0x012D, or
    // 301.
    const u8 bytes[] = {0x0A, 0, 0x14, 0, 0x82, 0, 0xA4, 0x01, 0x2D, 0x01, 0x34, 0x12};
    CMacAlertImage image;
    image.Unpack(bytes, sizeof bytes);
    EXPECT_EQ(image.fRect.fTop, 10);
    EXPECT_EQ(image.fRect.fLeft, 20);
    EXPECT_EQ(image.fRect.fBottom, 130);
    EXPECT_EQ(image.fRect.fRight, 420);
    EXPECT_EQ(image.fItemsID, 301);
    EXPECT_EQ(image.fStages, 0x1234);
    // One byte short of the twelve that the six fields take.
    EXPECT_THROW(image.Unpack(bytes, 11), XBadFormat);
}

TEST(AlertResource, MalformedAlertSourcesAreRefused)
{
    // One mistake each: no items, no rect, stages above the 16-bit limit of 65535, and a title,
    // which an alert does not take.
    const char* sources[] = {
        "ALRT 1 {\n rect 1 2 3 4\n}",
        "ALRT 1 {\n items 3\n}",
        "ALRT 1 {\n rect 1 2 3 4 items 2 stages 70000\n}",
        "ALRT 1 {\n rect 1 2 3 4 items 2 title \"x\"\n}",
    };
    for (const char* source : sources)
    {
        // A new compiler for each source, since all of them define ALRT 1 and a repeated id could
        // be refused for that reason instead.
        NSRescomp::CResourceCompiler compiler;
        EXPECT_THROW(compiler.AddSource("src.rdef", source), NSRescomp::CCompileError) << source;
    }
}

// The framework's own resources: the alert box layout and the three alerts
// with a place for their parameter text.
TEST(AlertResource, TheFrameworkSourcesHoldTheAlertBoxAndTheAlerts)
{
    NSRescomp::CResourceCompiler compiler;
    compiler.AddSourceFile(std::string(NSTestSupport::SourceDir()) +
                           "/resources/framework/framework.rdef");
    const CCompiledResources resources(compiler);
    ASSERT_TRUE(resources.IsOpen());

    const CDialogResource box(nullptr, 10005);
    // In item order: kinds[i] belongs to item i + 1.
    const CDialogItemInfo::EType kinds[] = {
        CDialogItemInfo::kPushButton, CDialogItemInfo::kPushButton, CDialogItemInfo::kPushButton,
        CDialogItemInfo::kStaticText, CDialogItemInfo::kIcon,       CDialogItemInfo::kStaticText};
    for (s16 i = 0; i < 6; ++i)
    {
        const CDialogItemInfo* item = box.GetDialogItemInfo(static_cast<s16>(i + 1));
        ASSERT_NE(item, nullptr) << i;
        EXPECT_EQ(item->fType, kinds[i]) << i;
    }
    for (s16 id : {10004, 10006, 10007})
    {
        const std::unique_ptr<CDialogResource> alert = CDialogResource::FromAlert(id);
        ASSERT_NE(alert->GetDialogItemInfo(1), nullptr) << id;
        EXPECT_EQ(alert->GetDialogItemInfo(1)->fType, CDialogItemInfo::kPushButton) << id;
        bool hasParameter = false;
        // Item 1 is the button, so the text is looked for behind it. A number without an item is
        // skipped, and one static text holding ^0 is enough.
        for (s16 item = 2; item <= 4; ++item)
            if (const CDialogItemInfo* info = alert->GetDialogItemInfo(item))
                hasParameter |= info->fType == CDialogItemInfo::kStaticText &&
                                std::string(info->fString).find("^0") != std::string::npos;
        EXPECT_TRUE(hasParameter) << id;
    }
}
