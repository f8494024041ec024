// fwdemo: a program on the framework that opens one document window laid out
// by its own resource file: a solid group, a text and a canvas that draws
// through an off-screen bitmap, under a menu bar built from its menu scripts
// (File: Close Window, Quit; Window: the window list) at the top of that
// window, its main window. It runs until its
// window is closed, Quit is chosen or the program gets SIGTERM or SIGINT
// (both become the quit request). With FWDEMO_SHOW_ALERT set it shows an
// alert box once its loop runs (AlertDemo.h), with FWDEMO_SHOW_CONTROLS a
// modal dialog with every kind of control (ControlsDialog.h).

#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/dialogs/CDialogItemInfo.h"
#include "Vostrane/Core/draw/CCanvas.h"
#include "Vostrane/Core/draw/CDrawInOffscreenStacker.h"
#include "Vostrane/Core/draw/MetallicFrames.h"
#include "Vostrane/Core/menus/CMenu.h"
#include "Vostrane/Core/menus/CMenuBar.h"
#include "Vostrane/Core/views/CSolidColorGroupView.h"
#include "Vostrane/Core/views/CWindowRootGroupView.h"
#include "Vostrane/Core/windows/CDocumentWindow.h"
#include "tools/fwdemo/AlertDemo.h"
#include "tools/fwdemo/ControlsDialog.h"

#include <memory>
#include <string>

using namespace NSVostrane;

namespace
{

constexpr s16 kWindowLayoutID = 128;
constexpr s16 kTextItem = 1;
constexpr s16 kCanvasItem = 2;
constexpr long kFileMenuScript = 600128001;
constexpr long kWindowMenuScript = 600128002;
constexpr TMenuCommandID kCloseCommand = 1001;
constexpr TMenuCommandID kQuitCommand = 1002;

// A line of text on a white box.
class CDemoTextView : public CView
{
public:
    CDemoTextView(CGroupView* parent, const CDialogItemInfo* item)
        : CView(parent, item), fText(item->fString)
    {
    }

    void Draw() override
    {
        CCanvas canvas(GetCanvasSpec());
        const CLocalRect r = GetRect();
        canvas.DrawRect(&r, CRGBColor::kWhite);
        DrawInwardMetallicFrame(&canvas, &r);
        canvas.DrawTextAtLeftMiddle(&r, fText.c_str(), CABCCanvas::GetDefaultFontSpec(),
                                    CRGBColor::kBlack);
    }

private:
    std::string fText;
};

// A picture built in an off-screen bitmap and copied into the window in one
// go.
class CDemoCanvasView : public CView
{
public:
    static CRGBColor Fill() { return CRGBColor(0x2000, 0x8000, 0x4000); }

    CDemoCanvasView(CGroupView* parent, const CViewItemInfo* item) : CView(parent, item) {}

    void Draw() override
    {
        const CLocalRect r = GetRect();
        CDrawInOffscreenStacker stacker(GetMotherWindow(), r);
        {
            CCanvas canvas(GetCanvasSpec());
            canvas.DrawRect(&r, Fill());
            DrawThickOutwardMetallicFrame(&canvas, &r);
            const s16 midX = static_cast<s16>((r.fLeft + r.fRight) / 2);
            const s16 midY = static_cast<s16>((r.fTop + r.fBottom) / 2);
            canvas.DrawLine(static_cast<s16>(r.fLeft + 10), midY, static_cast<s16>(r.fRight - 11),
                            midY, CRGBColor::kRed);
            canvas.DrawLine(midX, static_cast<s16>(r.fTop + 10), midX,
                            static_cast<s16>(r.fBottom - 11), CRGBColor::kRed);
        }
        stacker.Blast();
    }
};

class CDemoWindow : public CDocumentWindow
{
public:
    CDemoWindow() : CDocumentWindow(kGrowDocumentStyle, kWindowLayoutID)
    {
        fGroup = std::make_unique<CSolidColorGroupView>(GetRootView());
        fText = std::make_unique<CDemoTextView>(fGroup.get(), GetDialogItemInfo(kTextItem));
        fCanvas = std::make_unique<CDemoCanvasView>(fGroup.get(), GetDialogItemInfo(kCanvasItem));
    }

    ~CDemoWindow() override
    {
        fCanvas.reset();
        fText.reset();
        fGroup.reset();
    }

    // The group fills the window; the items keep their places.
    void PositionSubViews() override
    {
        CDocumentWindow::PositionSubViews();
        const CLocalRect inner = GetInnerRect();
        fGroup->Position(&inner);
    }

private:
    std::unique_ptr<CSolidColorGroupView> fGroup;
    std::unique_ptr<CDemoTextView> fText;
    std::unique_ptr<CDemoCanvasView> fCanvas;
};

class CDemoApplication : public CApplication
{
public:
    explicit CDemoApplication(const CApplicationStartupInfo* info) : CApplication(info) {}

    // The menus are made after the string manager, in Initialize; the bar
    // observes them and goes first.
    ~CDemoApplication() override
    {
        fBar.reset();
        fWindowMenu.reset();
        fFileMenu.reset();
    }

    CMenuBar* GetMenuBar() override { return fBar.get(); }

    void SetupMenus(CMenuBar* bar) override
    {
        bar->SetMenuItemEnable(kQuitCommand, true);
        if (CABCWindow::GetSelected() != nullptr)
            bar->SetMenuItemEnable(kCloseCommand, true);
        fWindowMenu->InsertWindowList(0, 0);
    }

    void HandleMenuSelection(CMenuBar* bar, TMenuCommandID command) override
    {
        if (command == kQuitCommand)
            RequestQuit();
        else if (command == kCloseCommand && CABCWindow::GetSelected() != nullptr)
            CABCWindow::GetSelected()->TryClosing();
        else
            CApplication::HandleMenuSelection(bar, command);
    }

    void Initialize() override
    {
        CApplication::Initialize();
        fFileMenu = std::make_unique<CMenu>(kFileMenuScript);
        fWindowMenu = std::make_unique<CMenu>(kWindowMenuScript);
        fBar = std::make_unique<CMenuBar>();
        fBar->AppendMenu(fFileMenu.get());
        fBar->AppendMenu(fWindowMenu.get());
        fBar->Enable();
        // The window list owns the window from here: it is deleted when it
        // closes. It is the program's main window, with the menu bar at its
        // top.
        CDemoWindow* window = CABCWindow::Adopt(std::make_unique<CDemoWindow>());
        SetMainWindow(window);
        window->Prime();
    }

    // The program ends with its window.
    void Idle() override
    {
        CApplication::Idle();
        NSFwdemo::ShowDemoAlertOnce();
        NSFwdemo::ShowControlsDialogOnce();
        if (CABCWindow::CountWindows() == 0 && IsRunningEventLoop())
            RequestQuit();
    }

private:
    std::unique_ptr<CMenu> fFileMenu;
    std::unique_ptr<CMenu> fWindowMenu;
    std::unique_ptr<CMenuBar> fBar;
};

} // namespace

namespace NSVostrane
{

void APPMain(CApplicationStartupInfo* info)
{
    info->SetApplicationName("fwdemo");
    const auto app = std::make_unique<CDemoApplication>(info);
    app->Run();
}

} // namespace NSVostrane
