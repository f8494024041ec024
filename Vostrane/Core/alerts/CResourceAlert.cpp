#include "Vostrane/Core/alerts/CResourceAlert.h"

#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/app/CTimer.h"
#include "Vostrane/Core/controls/CPushButtonView.h"
#include "Vostrane/Core/dialogs/CDialogItemInfo.h"
#include "Vostrane/Core/dialogs/CDialogResource.h"
#include "Vostrane/Core/menus/CMenuBar.h"
#include "Vostrane/Core/resources/COpenResourceFile.h"
#include "Vostrane/Core/support/CScopeExit.h"
#include "Vostrane/Core/support/Exceptions.h"
#include "Vostrane/Core/views/CIconView.h"
#include "Vostrane/Core/views/CSolidColorGroupView.h"
#include "Vostrane/Core/views/CStaticTextView.h"
#include "Vostrane/Core/views/CWindowRootGroupView.h"

namespace NSVostrane
{

namespace
{

// Disables the program's menu bar for the scope (the disabling is counted,
// so nested alerts and dialogs keep it disabled).
class CMenuBarDisabler
{
public:
    explicit CMenuBarDisabler(CMenuBar* bar) : fBar(bar)
    {
        if (fBar != nullptr)
            fBar->Disable();
    }
    ~CMenuBarDisabler()
    {
        if (fBar != nullptr)
            fBar->Enable();
    }
    CMenuBarDisabler(const CMenuBarDisabler&) = delete;
    CMenuBarDisabler& operator=(const CMenuBarDisabler&) = delete;

private:
    CMenuBar* fBar;
};

} // namespace

s16 CResourceAlert::ShowAndWait(s16 id, const char* paramText)
{
    CApplication* app = CApplication::Get();
    if (app == nullptr)
        throw XBase();
    s16 result = 0;
    {
        // The window list owns the box, so that the closing pass may delete
        // it; the box is deleted here otherwise.
        CResourceAlert* box =
            CABCWindow::Adopt(std::make_unique<CResourceAlert>(id, paramText, &result));
        const std::shared_ptr<bool> alive = box->fAlive;
        // Unless something else deleted it first (the closing pass, once
        // something closed it), the box is taken back and deleted here.
        const CScopeExit deletion(
            [box, alive]
            {
                if (*alive)
                    CABCWindow::Take(box).reset();
            });
        box->Prime();
        const CMenuBarDisabler disabled(app->GetMenuBar());
        box->SetModalFlag(true);
        // The loop's own passes answer the buttons' requests at once, so the
        // alert does not wait for an idle pass (none runs before the
        // program's event loop does). Before the program set its idle rate
        // the passes would not wait for events at all: then each pass waits
        // a tick.
        while (result == 0 && *alive)
        {
            app->DriveEventLoop();
            // A quit request ends the alert unanswered; it waits for the
            // main loop.
            if (result == 0 && app->IsQuitRequestWaiting())
                break;
            if (result == 0 && app->GetIdleRate() <= 0)
                CTimer::WaitForTicks(1);
        }
    }
    return result;
}

bool CResourceAlert::Exists(s16 id)
{
    const CLowLevelApplication* application = CLowLevelApplication::Get();
    return application != nullptr && application->GetResourceFile()->DoesExist("ALRT", id);
}

CResourceAlert::CResourceAlert(s16 id, const char* paramText, s16* result)
    : CModalDialog(CApplication::Get(), kMovableModalStyle, ""),
      fParamText(paramText != nullptr ? paramText : ""), fResult(result)
{
    fLayout = CDialogResource::FromAlert(id);
    if (const CLowLevelApplication* app = CLowLevelApplication::Get())
        SetTitle(app->GetName());
    const CGlobalRect client = fLayout->GetClientRect();
    const CGlobalRect frame = SuggestCenterPositionClient(client.GetWidth(), client.GetHeight());
    PositionNative(&frame);
}

CResourceAlert::~CResourceAlert()
{
    *fAlive = false;
    DeleteViews();
}

std::string CResourceAlert::MergeParamText(const char* itemText, const char* paramText)
{
    std::string out;
    for (const char* p = itemText; p != nullptr && *p != 0; ++p)
    {
        if (p[0] == '^' && p[1] >= '0' && p[1] <= '3')
        {
            if (p[1] == '0' && paramText != nullptr)
                out += paramText;
            ++p;
            continue;
        }
        out.push_back(*p);
    }
    if (out.size() > static_cast<std::size_t>(CStaticTextView::kMaxStringLength))
        out.resize(CStaticTextView::kMaxStringLength);
    return out;
}

void CResourceAlert::PrimeAtPos(const CGlobalRect* frame)
{
    try
    {
        // The group paints the window's background behind the items, which
        // are its children; it is deleted last.
        auto background = std::make_unique<CSolidColorGroupView>(GetRootView());
        background->SetBackgroundColor(GetBackgroundColor());
        const CLocalRect inner = GetInnerRect();
        background->Position(&inner);
        CSolidColorGroupView* root = background.get();
        fViews.push_back(std::move(background));
        CPushButtonView* first = nullptr;
        for (s16 number = 1; const CDialogItemInfo* item = fLayout->GetDialogItemInfo(number);
             ++number)
        {
            switch (item->fType)
            {
            case CDialogItemInfo::kPushButton:
            {
                auto button = std::make_unique<CPushButtonView>(root, item);
                fButtons.emplace_back(button.get(), number);
                if (first == nullptr)
                    first = button.get();
                fViews.push_back(std::move(button));
                break;
            }
            case CDialogItemInfo::kStaticText:
            {
                auto text = std::make_unique<CStaticTextView>(root, item);
                text->SetString(MergeParamText(item->fString, fParamText.c_str()).c_str());
                fTexts.push_back(text.get());
                fViews.push_back(std::move(text));
                break;
            }
            case CDialogItemInfo::kIcon:
            {
                auto icon = std::make_unique<CIconView>(root, item);
                icon->SetIcon(static_cast<CIconView::EIcon>(item->fContentsResourceID));
                fViews.push_back(std::move(icon));
                break;
            }
            case CDialogItemInfo::kUnknown:
            case CDialogItemInfo::kRadioButton:
            case CDialogItemInfo::kPopupButton:
            case CDialogItemInfo::kGroupBox:
            case CDialogItemInfo::kCheckBox:
            case CDialogItemInfo::kEditText:
            case CDialogItemInfo::kFader:
            case CDialogItemInfo::kPicture:
            case CDialogItemInfo::kScrollBar:
            case CDialogItemInfo::kUserItem:
                // An alert shows buttons, texts and its icon only.
                break;
            }
        }
        SetDefaultItem(first);
        CModalDialog::PrimeAtPos(frame);
        if (first != nullptr)
            SetFocusView(first);
    }
    catch (...)
    {
        DeleteViews();
        throw;
    }
}

CPushButtonView* CResourceAlert::GetButton(std::size_t index) const
{
    return index < fButtons.size() ? fButtons[index].first : nullptr;
}

CStaticTextView* CResourceAlert::GetText(std::size_t index) const
{
    return index < fTexts.size() ? fTexts[index] : nullptr;
}

void CResourceAlert::HandleChangeRequests()
{
    for (const auto& [button, number] : fButtons)
    {
        if (button->IsActionRequested() && fResult != nullptr && *fResult == 0)
            *fResult = number;
    }
}

void CResourceAlert::DeleteViews()
{
    SetDefaultItem(nullptr);
    fButtons.clear();
    fTexts.clear();
    // The last made first.
    while (!fViews.empty())
        fViews.pop_back();
}

} // namespace NSVostrane
