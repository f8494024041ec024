/*
 * Builds the keyboard window, lays out its picture and buttons, and keeps its state in the
 * preferences. The constructor loads the note and mode, lays out the views and then enters the
 * mode; the destructor writes both back. Every layout goes through SetShift, which holds the
 * scroll position to what the current width allows and places the picture from it. Key strokes are
 * handed on to the top patch's view. What the keys and buttons do to the synth is in the class's
 * notes code, which shares fShift, fMode and fNote with this one.
 */
#include "gui/floaters/keyboard/CKeyboardFloater.h"

#include "Vostrane/Core/draw/CGraphicManager.h"
#include "Vostrane/Core/views/CWindowRootGroupView.h"
#include "gui/PatchWindow/CPatchView.h"
#include "gui/widgets/CTextCheckButton.h"
#include "gui/widgets/CTextPushButton.h"
#include "platform/window/CNativeWindow.h"
#include "portable/File/CPrefManager.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/managers/CPatchManager.h"

#include <algorithm>

using namespace NSVostrane;

namespace
{

constexpr char kTitle[] = "Virtual Keyboard";
// Half the picture's width: the shift that centres it.
constexpr int kHalfPicture = CKeyboardBmp::kWidth / 2;
constexpr s16 kDefaultLeft = 250;
constexpr s16 kDefaultBottomGap = 22;
constexpr s16 kDefaultWidth = 200;
constexpr s16 kDefaultHeight = 50;
constexpr s16 kButtonTop = 36;
constexpr s16 kButtonHeight = 14;
constexpr s16 kScrollButtonWidth = 20;
constexpr s16 kModeButtonWidth = 35;

// Points into the live preferences, so a write through it changes them directly. Null without a
// preference manager, which each caller checks.
CPrefManager::SPreferenceData::SWindowRecord* Record()
{
    CPrefManager* prefs = CPrefManager::gPrefManager;
    return prefs != nullptr ? &prefs->fData.fKeyboardFloater : nullptr;
}

// Takes ints so that callers can add up positions without casts; the edges are narrowed to s16
// only here. Left may be negative, as for a scrolled picture.
void Place(CView& view, int left, int top, int width, int height)
{
    const CLocalRect rect(static_cast<s16>(left), static_cast<s16>(top),
                          static_cast<s16>(left + width), static_cast<s16>(top + height));
    view.Position(&rect);
}

} // namespace

CKeyboardFloater::CKeyboardFloater()
    : CFloaterWindow(kTitle, true), fKeyboard(GetRootView()),
      fOctaveDown(std::make_unique<CTextPushButton>(GetRootView(), "<<", "")),
      fKeyDown(std::make_unique<CTextPushButton>(GetRootView(), "<", "")),
      fKeyUp(std::make_unique<CTextPushButton>(GetRootView(), ">", "")),
      fOctaveUp(std::make_unique<CTextPushButton>(GetRootView(), ">>", "")),
      fDrone(std::make_unique<CTextCheckButton>(GetRootView(), "Drone", "")),
      fRepeat(std::make_unique<CTextCheckButton>(GetRootView(), "Repeat", ""))
{
    // The native window took the base's size limits while the base was
    // made; the user resizes within the floater's own.
    if (NSPlatform::CNativeWindow* native = GetNative())
        native->SetSizeLimits(kMinWidth, kMinHeight, kMaxWidth, kMaxHeight);
    // The stored mode goes into a local, not into fMode: SetMode must still see the normal mode as
    // the old one, or it would stop a note and uncheck a button that were not set here. fNote is
    // filled directly and keeps its default without preferences.
    EKnobFloaterMode mode = kKnobFloaterNormal;
    if (CPrefManager::gPrefManager != nullptr)
        CPrefManager::gPrefManager->GetKeyboardFloaterData(fNote, mode);
    // A virtual call made while the base is constructed does not reach this class's override, so
    // the views get their places here.
    PositionSubViews();
    // Comes after the note is loaded, because repeat mode starts fNote at once.
    SetMode(mode);
}

CKeyboardFloater::~CKeyboardFloater()
{
    if (CPrefManager::gPrefManager != nullptr)
        CPrefManager::gPrefManager->SetKeyboardFloaterData(fNote, fMode);
}

CGlobalRect CKeyboardFloater::GetDefaultPosition()
{
    const CGlobalRect screen = CGraphicManager::GetMainScreenRect();
    // On a screen whose rectangle is 0, 0 to 1920, 1080 this gives left 250, bottom 1058, top 1008
    // and right 450.
    const s16 left = static_cast<s16>(screen.fLeft + kDefaultLeft);
    const s16 bottom = static_cast<s16>(screen.fBottom - kDefaultBottomGap);
    return CGlobalRect(left, static_cast<s16>(bottom - kDefaultHeight),
                       static_cast<s16>(left + kDefaultWidth), bottom);
}

bool CKeyboardFloater::ReadOpenOnStart()
{
    auto const* record = Record();
    return record != nullptr && record->fOpenOnStart;
}

void CKeyboardFloater::WriteOpenOnStart(bool open)
{
    if (auto* record = Record())
        record->fOpenOnStart = open;
}

CGlobalRect CKeyboardFloater::ReadOpenPosition()
{
    auto const* record = Record();
    return record != nullptr ? record->fRect : CGlobalRect();
}

void CKeyboardFloater::WriteClosePosition(CGlobalRect const& frame)
{
    if (auto* record = Record())
        record->fRect = frame;
}

void CKeyboardFloater::GetMinMaxSize(s16* minWidth, s16* minHeight, s16* maxWidth, s16* maxHeight)
{
    *minWidth = kMinWidth;
    *minHeight = kMinHeight;
    *maxWidth = kMaxWidth;
    *maxHeight = kMaxHeight;
}

void CKeyboardFloater::SetShift(s16 shift)
{
    // Content 200 wide gives a limit of (338 - 100) / 9 = 26. At shift 26 the picture's left edge
    // is at 100 + 234 - 338 = -4, at -26 its right edge is at 204, so the content stays covered at
    // both ends. A positive shift moves the picture right and brings lower notes into view.
    const int width = GetInnerRect().GetWidth();
    // A window manager may make the content wider than the picture: then
    // the picture stays centred.
    const int limit = std::max(0, (kHalfPicture - width / 2) / CKeyboardBmp::kWhiteKeyWidth);
    fShift = static_cast<s16>(std::clamp<int>(shift, -limit, limit));
    const CLocalRect inner = GetInnerRect();
    Place(fKeyboard, inner.fLeft + width / 2 + fShift * CKeyboardBmp::kWhiteKeyWidth - kHalfPicture,
          inner.fTop, CKeyboardBmp::kWidth, CKeyboardBmp::kHeight);
}

void CKeyboardFloater::PositionSubViews()
{
    CFloaterWindow::PositionSubViews();
    // The base's constructor lays out before the views exist.
    if (fRepeat == nullptr)
        return;
    // Holds the shift to the new width's limit. The reduced value is stored: widening the window
    // to 676 sets the shift to 0, and narrowing it again does not bring the old position back.
    SetShift(fShift);
    const CLocalRect inner = GetInnerRect();
    // The button row spans 36 to 50, the bottom of a content of the greatest height; at the least
    // height of 32 it lies below the content.
    const int top = inner.fTop + kButtonTop;
    int left = inner.fLeft + 3;
    // The four buttons start at 3, 25, 47 and 69 from the left and end at 89, ahead of Drone at
    // 98.
    for (CTextPushButton* button :
         {fOctaveDown.get(), fKeyDown.get(), fKeyUp.get(), fOctaveUp.get()})
    {
        Place(*button, left, top, kScrollButtonWidth, kButtonHeight);
        left += kScrollButtonWidth + 2;
    }
    Place(*fDrone, inner.fLeft + 98, top, kModeButtonWidth, kButtonHeight);
    Place(*fRepeat, inner.fLeft + 135, top, kModeButtonWidth, kButtonHeight);
}

void CKeyboardFloater::HandleKeyDownUp(CKeySpec const* key)
{
    CPatchManager const* manager = CPatchManager::gManager;
    CPatch* patch = manager != nullptr ? manager->GetTopPatch() : nullptr;
    if (patch != nullptr && patch->GetPatchView() != nullptr)
        patch->GetPatchView()->HandleKeyDownUp(key);
    else
        CFloaterWindow::HandleKeyDownUp(key);
}
