#pragma once

#include "Vostrane/Core/menus/CMenuItemInfo.h"
#include "portable/Modules/ModuleHelp.h"

#include <cstddef>
#include <string>

// The command ids of the editor's application menus (carried by the menu
// scripts of resources/editor/appmenus.rdef), the alerts of their failures,
// and the command operations that need neither a document nor a dialog.
// Used by CEditorApp's menu handling only. Main thread only.
namespace NSEditorMenuCommands
{

using NSVostrane::TMenuCommandID;

// ---- File menu
inline constexpr TMenuCommandID kNewPatch = 100;
inline constexpr TMenuCommandID kOpen = 101;
inline constexpr TMenuCommandID kClose = 102;
inline constexpr TMenuCommandID kSave = 103;
inline constexpr TMenuCommandID kSaveAs = 104;
inline constexpr TMenuCommandID kCloseAllPatchWindows = 105;
inline constexpr TMenuCommandID kSaveAll = 106;
inline constexpr TMenuCommandID kOpenToSlotMenu = 107;
inline constexpr TMenuCommandID kSaveDefaultPatch1 = 108;
inline constexpr TMenuCommandID kSaveDefaultPatch2 = 109;
inline constexpr TMenuCommandID kNewInSlotMenu = 110;
inline constexpr TMenuCommandID kRecentFilesMenu = 111;
inline constexpr TMenuCommandID kNewPerformance = 112;
inline constexpr TMenuCommandID kSaveFromSlotMenu = 113;
// The recent files: kRecentFile + index, index 0 (the most recent) to 4.
inline constexpr TMenuCommandID kRecentFile = 116;
inline constexpr TMenuCommandID kMaxRecentItems = 5;
// The slot submenus: first + slot, slot 0 (A) to 3 (D).
inline constexpr TMenuCommandID kNewInSlot = 121;
inline constexpr TMenuCommandID kOpenToSlot = 125;
inline constexpr TMenuCommandID kSaveFromSlot = 129;
inline constexpr TMenuCommandID kSlotCount = 4;

// ---- Performance, synth and options menus
inline constexpr TMenuCommandID kPerformanceSettings = 350;
inline constexpr TMenuCommandID kConnectPerformance = 360;
inline constexpr TMenuCommandID kSynthSettings = 400;
inline constexpr TMenuCommandID kShowFocusedSlot = 402;
inline constexpr TMenuCommandID kBankUpload = 403;
inline constexpr TMenuCommandID kBankDownload = 406;
inline constexpr TMenuCommandID kRequestDump = 407;
inline constexpr TMenuCommandID kOptions = 500;
// An item older menus carried; the menu preparation removes it.
inline constexpr TMenuCommandID kObsoleteItem = 502;

// ---- Help and application menus
inline constexpr TMenuCommandID kKeyboardShortcuts = 904;
inline constexpr TMenuCommandID kWebPage = 906;
inline constexpr TMenuCommandID kAbout = 910;

// ---- Window and tools menus
inline constexpr TMenuCommandID kParameterPages = 1000;
inline constexpr TMenuCommandID kVirtualKeyboard = 1001;
inline constexpr TMenuCommandID kNotes = 1002;
inline constexpr TMenuCommandID kBrowser = 1003;
inline constexpr TMenuCommandID kToolbarSize = 1004;
inline constexpr TMenuCommandID kPatchSettings = 1005;
inline constexpr TMenuCommandID kParameterOverview = 1006;
inline constexpr TMenuCommandID kPatchMutator = 1090;
inline constexpr TMenuCommandID kPatchAdjuster = 1091;

// ---- Alerts
// The help page could not be opened; its variable is the cause.
inline constexpr long kHelpAlertID = Utils::kHelpPageAlertID;
// A command failed (shown on the next idle pass).
inline constexpr long kCommandFailedAlertID = 500128006;
// A document could not be loaded; its variable is the file error's text.
inline constexpr long kFileErrorAlertID = 500128007;
// A default patch could not be saved; its variable is the file error's text.
inline constexpr long kDefaultPatchSaveAlertID = 500128009;
// The web page could not be opened: the alert's text, which the cause
// follows.
inline constexpr char kWebPageAlertText[] = "Error opening webpage.";

// The help book's page of the patch window's keyboard shortcuts.
inline constexpr char kShortcutsHelpPage[] = "zvq5_ref_-_keyboard_shortcuts.htm";

// The main toolbar's heights, extended and reduced, in pixels.
inline constexpr short kToolbarExtendedHeight = 96;
inline constexpr short kToolbarReducedHeight = 27;

// The longest recent-file item text; longer names are shortened
// (ShortenRecentFileName).
inline constexpr std::size_t kMaxRecentItemLength = 64;

// A recent file's name (an absolute path) as its menu item shows it: names
// of at most 64 characters whole; longer ones as their head up to and
// including the first '/' from position 4 on (none when there is none, or
// when that '/' lies beyond position 60), then "...", then as many of the
// name's last characters as make 64.
std::string ShortenRecentFileName(std::string const& name);

// 360: the top patch's performance connects to the focused port's synth and
// downloads itself; nothing without a top patch in a performance or without
// a focused slot. Failures pass on.
void ConnectTopPerformance();
// 402: opens or brings forward the window of the patch in the focused slot;
// nothing without a slot focus or a patch in that slot. Failures pass on.
void ShowFocusedSlot();
// 407: asks the focused port's synth for a dump of its patches; nothing
// without a slot focus. Failures pass on.
void RequestDump();
// 904: the keyboard shortcuts page of the help book; alert 500128005, naming
// the cause, when it cannot be shown.
void OpenShortcutsHelpPage();
// 906: the web page of the build setting Q5_WEB_PAGE_URL in the desktop's
// browser (OpenWebPageAt).
void OpenWebPage();
// The web page at the address in the desktop's browser; when there is none
// or it cannot be shown, a stop alert with an "ok" button says
// kWebPageAlertText and the cause in one sentence: no address set when the
// program was built, an address that is no web address, or the opener's
// cause (DesktopOpenCause). The alert's own failures pass on.
void OpenWebPageAt(const char* address);
// 1004: flips the toolbar's extended flag and sets the main toolbar's height
// to match; only the flag changes while there is no toolbar.
void ToggleToolbarSize();

} // namespace NSEditorMenuCommands
