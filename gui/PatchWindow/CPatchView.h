#pragma once

#include "Vostrane/Core/geometry/CGlobalRect.h"
#include "Vostrane/Core/support/IntTypes.h"
#include "Vostrane/Core/windows/CDocumentWindow.h"
#include "gui/PatchWindow/CCableRenderer.h"
#include "gui/PatchWindow/CShortcutKeys.h"
#include "messages/NSFile_V11/ECableColor.h"
#include "messages/NSFile_V7/EContext.h"
#include "portable/Patch/content/TPixel.h"

#include <memory>
#include <string>

class CNameDialog;
class CPatch;
class CPatchBackground;
class CPatchHeader;
class CPatchToolbar;
class CScrollViewContainer;

// The document window of one patch. From top to bottom: the patch toolbar
// band, the voice area canvas in the upper scroll container, the splitter
// with its three direction buttons, and the FX area canvas in the lower
// scroll container, which always keeps at least its scroll bar. The
// splitter's place lives in the patch's requested header (so it is saved
// and sent with the patch): dragging it and its buttons only request header
// changes, and the layout follows the header.
//
// The patch makes its window (CPatch::OpenPatchView) and the window list
// owns it; the window observes the patch, which outlives it, and its
// destructor tells the patch (CPatch::HandlePatchViewDestruction). The
// canvases are made by the window and owned by their scroll containers while
// they lie there; the destructor takes them out and deletes them. Model
// changes reach the window through its canvases (GetBkg). Main thread only.
class CPatchView : public NSVostrane::CDocumentWindow
{
public:
    class CSplitterView;
    class CDirectionButton;
    class CSavePatchAlert;

    // The height of the patch toolbar band and of the splitter band.
    // (The band is CPatchToolbar::kToolbarHeight high.)
    static constexpr NSVostrane::s16 kToolbarBand = 25;
    static constexpr NSVostrane::s16 kSplitterHeight = 11;
    // The client size a window without a frame asks a stacked place for.
    static constexpr NSVostrane::s16 kDefaultClientWidth = 600;
    static constexpr NSVostrane::s16 kDefaultClientHeight = 650;
    // The window order of a new window (the patch manager renumbers it).
    static constexpr NSVostrane::u16 kNewWindowOrder = 10000;

    // The window of the patch (observed, not null) at the frame (none: a
    // stacked place for a 600 x 650 client area under the menu bar's band),
    // held in the room the desktop leaves documents (CDocumentPlacement);
    // maximised when the preferences ask for it. The window keeps the menu
    // bar's band (CApplication::GetMenuBarBand) at its top, above its toolbar.
    CPatchView(CPatch* patch, NSVostrane::CGlobalRect const* frame);
    // Ends every drag attached to the window before its views go.
    ~CPatchView() override;

    // ---- Operations of a window
    // The patch's help context for its focus.
    NSVostrane::u32 GetContextHelpID() override;
    // Idle, Click and DoContextMenu do nothing while the patch is locked.
    void Click(NSVostrane::CClickSpec const& spec) override;
    void Draw() override;
    // Carries out the splitter's drag and button requests as header changes.
    void HandleChangeRequests() override;
    // Title, modified mark, and the layout when the header's splitter place
    // moved.
    void SetupState() override;
    // The patch's name for the Windows menu (CPatch::GetWindowsMenuName):
    // a patch window is listed whatever its title.
    std::string GetWindowsMenuName() const override;
    void UpdateGraphics() override;
    void DoContextMenu(NSVostrane::CLocalPoint const& point) override;
    void Idle() override;
    void Activate() override;
    // The menu bar shows at the top of the patch window the user works in.
    bool CarriesMenuBar() const override { return true; }
    void Deactivate() override;
    // The ideal size (MacGetZoomSize).
    void GetApplicationRecommendedSize(NSVostrane::s16* width, NSVostrane::s16* height) override;
    void PositionSubViews() override;

    // ---- The patch
    CPatch* GetPatch() const { return fPatch; }
    bool IsLocked() const;
    bool IsPatchConnected() const;
    bool IsSlotEnabled() const;
    void RequestPatchHeaderChange(CPatchHeader const& header);

    // ---- Canvases and display settings
    // 0 the FX canvas, 1 the voice canvas, 2 the toolbar; any other value
    // the voice canvas. The second argument is not used.
    CPatchBackground* GetBkg(NSFile_V7::EContext context, unsigned char unused = 0) const;
    // Each goes to the FX canvas, then the voice canvas.
    void SetCableStyle(CCableRenderer::ERenderStyle style);
    void SetCableColorVisibility(NSFile_V11::ECableColor colour, bool visible);
    void ShakeCables();
    void SetMutaLockVisible(bool visible);
    // The module graphics of both canvases, the toolbar and, while it is
    // open, the patch settings floater.
    void UpdateVelorixGraphics();
    // The morph values of the group as hints on the voice canvas, then the
    // FX canvas; then a set-up pass.
    void HintViewParamMorphValues(unsigned char group);
    // One hint operation on the voice canvas, the FX canvas and the toolbar,
    // in that order; then a set-up pass.
    void DelegateHint(void (CPatchBackground::*hint)());
    // Releases the splitter, then aborts the drags of both canvases.
    void ReleaseAllDragOperations();

    // ---- Geometry
    // The main screen from one pixel below the top of the area the framework
    // gives windows (it leaves out the main window along the top), held in
    // the room the desktop leaves documents (CDocumentPlacement).
    void MaximizeWindow();
    // The widest canvas content plus a vertical scroll bar by both contents,
    // two horizontal scroll bars and the splitter band, at least one panel
    // column wide and ten panel rows high; the toolbar band is not counted.
    void MacGetZoomSize(NSVostrane::s16* width, NSVostrane::s16* height) const;
    // The splitter top the patch's requested header asks for, before the
    // layout keeps the FX area's scroll bar.
    NSVostrane::s16 RequestedSplitterTop() const;

    // ---- Parts
    CSplitterView* GetSplitter() const { return fSplitter.get(); }
    CPatchToolbar* GetToolbar() const { return fToolbar.get(); }
    CScrollViewContainer* GetUpperContainer() const { return fUpperContainer.get(); }
    CScrollViewContainer* GetLowerContainer() const { return fLowerContainer.get(); }
    // The window's place in the patch manager's stacking order, 0 in front.
    NSVostrane::u16 GetWindowOrder() const { return fWindowOrder; }
    void SetWindowOrder(NSVostrane::u16 order) { fWindowOrder = order; }

private:
    // The application's set-up pass, when there is an application.
    static void ForceSetupPass();
    // Takes the views of other owners (a drag view of another window or of
    // the clipboard) off the root view.
    void LetGoOfOtherViews();
    // Out of the containers and deleted, FX canvas first.
    void DeleteCanvases();
    // The splitter does not stand where the layout of the header puts it.
    bool SplitterMoved() const;
    // The splitter's top for an inner rectangle and the header's position.
    static NSVostrane::s16 LayoutSplitterTop(NSVostrane::CLocalRect const& inner,
                                             NSVostrane::s16 position);

    CPatchBackground* fFxBkg = nullptr;    // owned by the lower container
    CPatchBackground* fVoiceBkg = nullptr; // owned by the upper container
    std::unique_ptr<CScrollViewContainer> fLowerContainer;
    std::unique_ptr<CScrollViewContainer> fUpperContainer;
    std::unique_ptr<CSplitterView> fSplitter;
    std::unique_ptr<CPatchToolbar> fToolbar;
    CPatch* fPatch;
    std::string fWindowTitle;
    // The edited flag last shown; -1 until the first set-up pass.
    NSVostrane::s32 fShownEdited = -1;
    NSVostrane::u16 fWindowOrder = kNewWindowOrder;

public:
    // ---- Menu commands and name dialogs
    // The Edit and Patch menu commands the window carries out.
    static constexpr unsigned long kCmdUndo = 200;
    static constexpr unsigned long kCmdRedo = 201;
    static constexpr unsigned long kCmdCut = 202;
    static constexpr unsigned long kCmdCopy = 203;
    static constexpr unsigned long kCmdPaste = 204;
    static constexpr unsigned long kCmdDelete = 205;
    static constexpr unsigned long kCmdSelectAll = 206;
    static constexpr unsigned long kCmdPasteParams = 207;
    static constexpr unsigned long kCmdPatchDownload = 304;
    static constexpr unsigned long kCmdDeleteUnused = 305;
    static constexpr unsigned long kCmdControllerSnapshot = 404;
    static constexpr unsigned long kCmdSaveInSynth = 405;
    static constexpr unsigned long kCmdAutoAssignCtrl = 1086;
    static constexpr unsigned long kCmdDeassignCtrl = 1087;
    static constexpr unsigned long kCmdDeassignAllCtrl = 1088;

    // Carries out the window's commands on the patch. While the patch is
    // locked, and for any other command, the base class handles it (Close,
    // then the application).
    void HandleMenuSelection(NSVostrane::CMenuBar* bar, unsigned long command) override;
    // Enables the window's commands for the patch's state, then the base
    // class. While the patch is locked only the three MIDI controller
    // commands are enabled here.
    void SetupMenus(NSVostrane::CMenuBar* bar) override;

    // The modal name dialog over this window at the screen position, editing
    // name in place (at most maxLength characters): whether the user
    // confirmed. False at once while a name dialog of this window is open,
    // and when the dialog cannot be shown.
    bool OpenNameDlg(std::string const& title, std::string& name, NSVostrane::u8 maxLength,
                     TPixel position);
    // "Patch name", 16 characters: a confirmed new name is sent as the
    // patch's flash name.
    bool OpenPatchNameDlg(TPixel position);
    // "Panel name", 16 characters, and "Param name", 7 characters: the
    // caller uses the confirmed name.
    bool OpenPanelNameDlg(std::string& name, TPixel position);
    bool OpenLabelNameDlg(std::string& name, TPixel position);
    // The name dialog open from this window, or none; while one is open the
    // window refuses to close.
    CNameDialog* GetNameDialog() const { return fNameDialog; }

private:
    // The copy of the selection and its focused variation into the module
    // clipboard, when the application has one.
    void CopySelectionToClipboard();
    // The patch is connected through a port that is not of the Turvik type
    // to a synth whose file protection is off.
    bool CanSaveInSynth() const;
    // Save in Synth: the save in synth dialog for the patch's slot, named
    // after the performance of a slot patch, else after the patch; run
    // modally. Nothing for a patch without a slot; failures are swallowed.
    void HandleMenuSaveInSynth();
    // Patch Download: the slot dialog, run modally. "Local" disconnects the
    // patch, a slot of an active port receives it there, Cancel changes
    // nothing; failures are swallowed.
    void HandleMenuPatchDownLoad();

    CNameDialog* fNameDialog = nullptr;

public:
    // ---- Shortcut keys
    using TKeyHandler = void (CPatchView::*)();

    // Escape (with any modifiers) aborts every drag in the window, even while
    // the patch is locked. Otherwise a locked patch swallows the key; an
    // unlocked one calls the key's handler in fKeys, else the base class
    // passes the key on to the application.
    void HandleKeyDownUp(NSVostrane::CKeySpec const* key) override;
    // Adds the rows of the shortcut table to fKeys, in their order; run once,
    // by the table's constructor.
    static void InitializeShortcutKeys();

    // The handlers of the shortcut table. Each acts on this window's patch.
    void KeyAbortDragOperations();
    void KeyDeleteSelection();
    void KeySelectVariation1();
    void KeySelectVariation2();
    void KeySelectVariation3();
    void KeySelectVariation4();
    void KeySelectVariation5();
    void KeySelectVariation6();
    void KeySelectVariation7();
    void KeySelectVariation8();
    void KeyShowMonoPart();
    void KeyShowPolyPart();
    void KeyIncParamValue();
    void KeyDecParamValue();
    void KeyRelParamValue();
    void KeyNavPrevParam();
    void KeyNavNextParam();
    void KeyIncMorphDelta();
    void KeyDecMorphDelta();
    void KeyNavModuleUp();
    void KeyNavModuleDown();
    void KeyNavModuleLeft();
    void KeyNavModuleRight();
    void KeyToggleShowCables();
    void KeyShakeCables();
    void KeySelectSlotA();
    void KeySelectSlotB();
    void KeySelectSlotC();
    void KeySelectSlotD();
    void KeyAssignMidi();
    void KeyLearnMidi();
    void KeyToggleMasterClock();
    void KeyHintViewParamValues();
    void KeyHintViewParamMorphGroupes();
    void KeyHintViewKnobAssignment();
    void KeyHintViewMIDICtrlAssignment();
    void KeyHintViewParamCtrlValues();
    void KeyBringDownHintViews();
    void KeyMutaMutate();
    void KeyMutaRandomize();
    void KeyMutaInterpolate();
    void KeyMutaCross();
    void KeyMutaStoreChild();
    void KeyMutaAssignMother();
    void KeyMutaAssignFather();
    void KeyMutaMutateCurrent();
    void KeyPlayNote();
    void KeyStopNote();

    // The shortcuts of every patch window, made during static initialisation.
    static CShortcutKeys<CPatchView, TKeyHandler> fKeys;

    // ---- Save alert and closing
    // The modal save alert for the named patch; one is open at a time.
    // Answers 0 save, 1 do not save, 2 the fourth button (enabled only when
    // allowFourth holds), 3 cancel, 4 another save alert is already open.
    // A quit request of the outside ends the alert as Cancel does, and the
    // quit it starts asks nothing: there the answer is 2 (allowFourth) or 1
    // without an alert. While such a request waits no alert is shown (3).
    // The kind of document the alert names.
    enum EDocumentKind
    {
        kPatchDocument,
        kPerformanceDocument
    };
    static NSVostrane::s16 SaveAlert(std::string const& name, bool allowFourth,
                                     EDocumentKind kind = kPatchDocument);
    // An edited lone patch asks; so does the last window of an edited
    // performance document, whose closing would drop the performance.
    bool IsCloseOK() override;

private:
    // The close question of a slot window whose performance is a document.
    bool IsPerformanceCloseOK();
    // The save alert open in the whole program, or none.
    static inline CSavePatchAlert* fSaveAlert = nullptr;
};
