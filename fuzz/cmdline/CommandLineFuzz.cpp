// A command line as the program's start turns it into the desktop's
// open-documents request, and the application serving that request. The
// arguments come from a table (documents, a file that is no document,
// folders, links to each, a dangling link, a missing name, ".", "..", paths
// through "." and "..", relative and absolute), one per input byte, in a
// folder made once; the current folder is that folder.
//
// Every argument that names a file (after its links) is opened once, in the
// order given, whatever stands before or after it (the file counts, not how
// the path spells it); opening reads the document through the editor's
// document door, which may refuse it only with XFileBase.

#include "Vostrane/Core/app/AppleEventHandlers.h"
#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/app/CApplicationStartupInfo.h"
#include "Vostrane/Core/files/CDirSpec.h"
#include "Vostrane/Core/files/CFileSpec.h"
#include "Vostrane/Core/support/Exceptions.h"
#include "fuzz/CScratchFolder.h"
#include "fuzz/FuzzSupport.h"
#include "messages/stream/CRC.h"
#include "platform/clock/CHeadlessClock.h"
#include "platform/draw/CScreens.h"
#include "platform/process/CAppleEventQueue.h"
#include "platform/window/headless/CHeadlessWindowSystem.h"
#include "portable/File/CFileReader_Q5_1.h"
#include "portable/File/CPatchFile.h"
#include "portable/File/CPatchFilePort.h"
#include "portable/File/CPerformanceFile.h"
#include "portable/File/XFileBase.h"

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{

using namespace NSVostrane;

// Opens each document it is asked to through the document door and records
// the file it was asked for.
class COpeningApplication : public CApplication
{
public:
    explicit COpeningApplication(const CApplicationStartupInfo* info) : CApplication(info) {}

    void StartRunning()
    {
        Initialize();
        SetRunState(kRunningEventLoop);
    }
    void OpenDragNDropFile(const CFileSpec* file, const CUnknownFileType*,
                           const CFileCreator*) override
    {
        // The file itself: a path through "." or ".." names it as well.
        std::error_code error;
        const std::filesystem::path path = file->GetSpec().Path();
        const std::filesystem::path real = std::filesystem::canonical(path, error);
        fOpened.push_back(error ? path.string() : real.string());
        try
        {
            CPatchFilePort().Load(*file, nullptr);
        }
        catch (const XFileBase&)
        {
            // The documented refusal: the editor shows it in an alert.
        }
        catch (...)
        {
            NSFuzz::Fail("an opening was left by another exception than XFileBase");
        }
    }
    void OpenDragNDropDirectory(const CDirSpec*) override {}
    void OpenDefaultDocument() override {}

    std::vector<std::string> fOpened;
};

// The headless desktop, the application and the folder of the arguments,
// made once for the process.
class CWorld
{
public:
    CWorld()
    {
        CRC_Init();
        NSPlatform::CClock::Install(&fClock);
        fSystem = std::make_unique<NSPlatform::CHeadlessWindowSystem>(fClock);
        NSPlatform::CWindowSystem::Install(fSystem.get());
        NSPlatform::SScreenDevice main;
        main.bounds = NSPlatform::SPixelRect{0, 0, 1024, 768};
        main.isMain = true;
        NSPlatform::CScreens::SetDevices({main});
        CApplicationStartupInfo info("Fuzz", CApplication::GetFileSpecForCurrentApplication());
        fApp = std::make_unique<COpeningApplication>(&info);
        fApp->StartRunning();

        namespace fs = std::filesystem;
        const fs::path root = fFolder.Path();
        fs::create_directory(root / "sub");
        const auto write = [this](const std::string& name, const CFileData& data)
        { CFileReader_Q5_1::WriteDataFile(fFolder.Spec(name), data); };
        write("a.vxp", CPatchFile_23());
        write("b.vxf", CPerformanceFile_23());
        write("sub/c.vxp", CPatchFile_23());
        const std::string text = "no document\n";
        NSFuzz::CScratchFolder::Write(fFolder.File("notes.txt"),
                                      reinterpret_cast<const std::uint8_t*>(text.data()),
                                      text.size());
        fs::create_symlink("a.vxp", root / "link-a.vxp");
        fs::create_symlink("link-a.vxp", root / "link-link.vxp");
        fs::create_symlink("sub", root / "link-sub");
        fs::create_symlink("missing.vxp", root / "dangling.vxp");
        if (::chdir(fFolder.Path().c_str()) != 0)
            NSFuzz::Fail("cannot enter the arguments' folder");
    }

    COpeningApplication& App() { return *fApp; }
    const std::string& Folder() const { return fFolder.Path(); }

private:
    NSFuzz::CScratchFolder fFolder;
    NSPlatform::CHeadlessClock fClock;
    std::unique_ptr<NSPlatform::CHeadlessWindowSystem> fSystem;
    std::unique_ptr<COpeningApplication> fApp;
};

// The argument's file after its links, or empty when it names none.
std::string FileNamed(const std::string& argument)
{
    std::error_code error;
    if (argument.empty() || !std::filesystem::is_regular_file(argument, error))
        return {};
    return std::filesystem::canonical(argument, error).string();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static CWorld world;
    const std::string& folder = world.Folder();
    const std::string arguments[] = {
        "a.vxp",
        folder + "/a.vxp",
        "b.vxf",
        "./a.vxp",
        "sub/../a.vxp",
        "sub/./c.vxp",
        "sub/c.vxp",
        "link-a.vxp",
        "link-link.vxp",
        "sub",
        "link-sub",
        ".",
        "..",
        "dangling.vxp",
        "missing.vxp",
        "notes.txt",
        "sub/./",
        folder + "/sub/../b.vxf",
        "",
        folder + "/./link-sub/c.vxp",
    };
    constexpr std::size_t kCount = sizeof arguments / sizeof arguments[0];

    std::vector<std::string> line;
    std::vector<std::string> expected;
    for (std::size_t i = 0; i < size && i < 8; ++i)
    {
        line.push_back(arguments[data[i] % kCount]);
        const std::string file = FileNamed(line.back());
        if (!file.empty())
            expected.push_back(file);
    }

    COpeningApplication& app = world.App();
    app.fOpened.clear();
    NSPlatform::CAppleEventQueue::Clear();
    NSPlatform::CAppleEventQueue::Post(MakeLaunchAppleEvent(line));
    app.MacProcessAppleEvents();
    for (int pass = 0; pass < 10 && app.CountOpenDocumentRequests() != 0; ++pass)
        app.Idle();
    if (app.CountOpenDocumentRequests() != 0)
        NSFuzz::Fail("requests are left after the application served them");
    if (app.fOpened != expected)
    {
        for (const std::string& argument : line)
            std::fprintf(stderr, "fuzz: argument [%s]\n", argument.c_str());
        for (const std::string& file : app.fOpened)
            std::fprintf(stderr, "fuzz: opened [%s]\n", file.c_str());
        for (const std::string& file : expected)
            std::fprintf(stderr, "fuzz: expected [%s]\n", file.c_str());
        NSFuzz::Fail("the documents named were not each opened once, in order");
    }
    return 0;
}
