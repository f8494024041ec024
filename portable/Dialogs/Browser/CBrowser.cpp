/*
 * Runs the browser window: the bar's requests and the keyboard go in, and calls on the pages, the
 * window toggler or the top patch's view come out. In each change-request pass the bar first
 * collects its clicks, then the window reads them and passes them to the pages. Closing normally
 * goes through the toggler, so that the one window and its contents survive. The static functions
 * read and write the preferences' browser record and need no window.
 */
#include "portable/Dialogs/Browser/CBrowser.h"

#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/draw/CGraphicManager.h"
#include "Vostrane/Core/support/FrameworkLog.h"
#include "Vostrane/Core/views/CWindowRootGroupView.h"
#include "Vostrane/Core/windows/CWindowTogglerEx.h"
#include "gui/PatchWindow/CPatchView.h"
#include "portable/File/CPrefManager.h"
#include "portable/File/ResourceText.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/managers/CPatchManager.h"

#include <exception>

using NSVostrane::CGlobalRect;
using NSVostrane::CKeySpec;
using NSVostrane::CLocalRect;
using NSVostrane::s16;

namespace
{

// The pointer leads into the preference manager's own data, so a write through it changes the
// preferences in place. It is looked up on each call and is null while there is no manager, which
// each caller has to check.
CPrefManager::SPreferenceData::SWindowRecord* Record()
{
    CPrefManager* prefs = CPrefManager::gPrefManager;
    return prefs != nullptr ? &prefs->fData.fBrowser : nullptr;
}

bool IsDownOrRepeat(CKeySpec const& key)
{
    // Repeats count as presses, so a held arrow key keeps moving through the list.
    return key.fState == CKeySpec::kDown || key.fState == CKeySpec::kRepeat;
}

} // namespace

CBrowser::CBrowser()
    : NSVostrane::CFloaterWindow(Utils::GetResourceString(kTitleTextID).c_str(), true),
      fBar(GetRootView()), fPages(GetRootView())
{
    // The bar and the pages exist only now, after the base window was built, so their first layout
    // is made here. A virtual call in a constructor runs this class's own version.
    PositionSubViews();
}

CBrowser::~CBrowser() = default;

CGlobalRect CBrowser::GetDefaultPosition()
{
    const CGlobalRect screen = NSVostrane::CGraphicManager::GetMainScreenRect();
    // Only the bottom edge depends on the screen: with a main screen ending at 1080 the window
    // ends at 1060.
    return CGlobalRect(kDefaultLeft, kDefaultTop, kDefaultRight,
                       static_cast<s16>(screen.fBottom - kDefaultBottomMargin));
}

bool CBrowser::ReadOpenOnStart()
{
    auto const* record = Record();
    return record != nullptr && record->fOpenOnStart;
}

void CBrowser::WriteOpenOnStart(bool open)
{
    if (auto* record = Record())
        record->fOpenOnStart = open;
}

CGlobalRect CBrowser::ReadOpenPosition()
{
    auto const* record = Record();
    return record != nullptr ? record->fRect : CGlobalRect();
}

void CBrowser::WriteClosePosition(CGlobalRect const& frame)
{
    if (auto* record = Record())
        record->fRect = frame;
}

void CBrowser::MarkForClosing()
{
    using TToggler = NSVostrane::CWindowTogglerEx<CBrowser>;
    NSVostrane::CApplication const* app = NSVostrane::CApplication::Get();
    // The toggler acts on its own window only. Without this comparison, closing some other
    // CBrowser would hide the toggler's window and leave this one open.
    const bool ownWindow = static_cast<CBrowser const*>(TToggler::GetFloater()) == this;
    // The window really closes in two cases: the toggler does not hold it, or the application is
    // closing. Hiding it in the second case would leave a window behind that the application wants
    // gone.
    if (!ownWindow || (app != nullptr && app->IsClosing()))
    {
        NSVostrane::CFloaterWindow::MarkForClosing();
        return;
    }
    // A hidden browser stays hidden.
    if (TToggler::IsOpen())
        TToggler::Toggle();
}

void CBrowser::HandleChangeRequests()
{
    // The window's own pass must come first: it lets the bar turn clicks into the requests read
    // below. Read earlier, a click would wait for the next pass.
    NSVostrane::CFloaterWindow::HandleChangeRequests();
    s16 tab = 0;
    // The tab is set before Up and Rescan are served, since the pages check the current tab for
    // both. If a change to the patch tab and a click on Up arrive in one pass, Up does nothing.
    if (fBar.GetRequestedTabChange(&tab))
        fPages.SetTab(tab);
    // Both requests are taken now: one that fails does not leave the other
    // for a later pass.
    const bool up = fBar.IsUpActionRequested();
    const bool rescan = fBar.IsRescanActionRequested();
    try
    {
        if (up)
            fPages.GoUp();
        if (rescan)
            fPages.Rescan();
    }
    catch (...)
    {
        // What the disk page cannot read it reports itself (the application's
        // alert); anything else ends the step where it failed and goes to the
        // log only: a button of the bar is not worth an alert.
        NSVostrane::LogException(std::current_exception());
    }
}

void CBrowser::HandleKeyDownUp(CKeySpec const* key)
{
    if (key == nullptr)
        return;
    // A key release skips this whole block, so even the release of an arrow key goes on to the
    // patch window.
    if (IsDownOrRepeat(*key))
    {
        switch (key->fVirtualKey)
        {
        case CKeySpec::kReturn:
        case CKeySpec::kPageUp:
        case CKeySpec::kPageDown:
        case CKeySpec::kArrowUp:
        case CKeySpec::kArrowDown:
        case CKeySpec::kNumberPadEnter:
            fPages.HandleNavigationKey(key);
            return;
        // These presses are swallowed here, so that they do not act on the patch behind the
        // browser while the user works in a list.
        case CKeySpec::kDelete:
        case CKeySpec::kArrowLeft:
        case CKeySpec::kArrowRight:
            return;
        default:
            // Every other key is the top patch window's.
            break;
        }
    }
    // The top patch is looked up for each key, because patches can open and close while the
    // browser stays. A missing manager, patch or patch view leads to the window's own handling.
    CPatchManager const* manager = CPatchManager::gManager;
    CPatch* patch = manager != nullptr ? manager->GetTopPatch() : nullptr;
    if (patch != nullptr && patch->GetPatchView() != nullptr)
        patch->GetPatchView()->HandleKeyDownUp(key);
    else
        NSVostrane::CFloaterWindow::HandleKeyDownUp(key);
}

void CBrowser::GetMinMaxSize(s16* minWidth, s16* minHeight, s16* maxWidth, s16* maxHeight)
{
    *minWidth = kMinWidth;
    *minHeight = kMinHeight;
    *maxWidth = kMaxWidth;
    *maxHeight = kMaxHeight;
}

void CBrowser::PositionSubViews()
{
    NSVostrane::CFloaterWindow::PositionSubViews();
    const CLocalRect inner = GetInnerRect();
    // This one edge ends the bar and starts the pages, so they neither overlap nor leave a gap.
    // With an inner top of 0 the bar takes 0 to 25 and the pages the rest.
    const s16 split = static_cast<s16>(inner.fTop + CBrowserBar::kHeight);
    const CLocalRect bar(inner.fLeft, inner.fTop, inner.fRight, split);
    fBar.Position(&bar);
    const CLocalRect pages(inner.fLeft, split, inner.fRight, inner.fBottom);
    fPages.Position(&pages);
}
