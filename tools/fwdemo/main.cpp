// fwdemo: a program on the framework that opens one document window laid out
// by its own resource file: a solid group, a text and a canvas that draws
// through an off-screen bitmap. It runs until its window is closed or the
// program gets SIGTERM or SIGINT (both become the quit request).

#include "Vostrane/Core/CApplication.h"
#include "Vostrane/Core/CCanvas.h"
#include "Vostrane/Core/CDialogItemInfo.h"
#include "Vostrane/Core/CDocumentWindow.h"
#include "Vostrane/Core/CDrawInOffscreenStacker.h"
#include "Vostrane/Core/CSolidColorGroupView.h"
#include "Vostrane/Core/CWindowRootGroupView.h"
#include "Vostrane/Core/MetallicFrames.h"

#include <memory>
#include <string>

using namespace NSVostrane;

namespace
{

constexpr s16 kWindowLayoutID = 128;
constexpr s16 kTextItem = 1;
constexpr s16 kCanvasItem = 2;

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

    void Initialize() override
    {
        CApplication::Initialize();
        // The window list owns the window from here: it is deleted when it
        // closes.
        CDemoWindow* window = std::make_unique<CDemoWindow>().release();
        window->Prime();
    }

    // The program ends with its window.
    void Idle() override
    {
        CApplication::Idle();
        if (CABCWindow::CountWindows() == 0 && IsRunningEventLoop())
            RequestQuit();
    }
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
