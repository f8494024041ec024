#pragma once

#include "Vostrane/Core/draw/CRGBColor.h"
#include "Vostrane/Core/geometry/CLocalRect.h"
#include "Vostrane/Core/support/IntTypes.h"
#include "gui/PatchWindow/CCableDragDropManager.h"
#include "gui/PatchWindow/CCableRenderer.h"
#include "gui/hints/CHintInterface.h"
#include "gui/widgets/CScrollViewEx.h"
#include "messages/NSFile_V11/CCableSegmentSpec.h"
#include "messages/NSFile_V11/CConnectorSpec.h"
#include "messages/NSFile_V11/ECableColor.h"
#include "messages/NSFile_V11/EModuleBandWidth.h"
#include "messages/NSFile_V11/EModuleColor.h"
#include "messages/NSFile_V7/EContext.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class CHintViewList;
class CLedBlinkData;
class CModule;
class CPanel;
class CPatch;
class CPatchData;

namespace NSFile_V7
{
class CCustomData;
class CParamSpec;
} // namespace NSFile_V7

// The canvas of one area of a patch: a scrolling view on which the module
// panels of that area lie at their grid places over a tiled background, and
// on which the cables between their connectors, the parameter hints and the
// rubber band of a selection are drawn. The patch tells it of every change
// through the Prf... callbacks; the canvas edits nothing in the model but the
// selection (the rubber band) and what its context menu and cable drags
// start.
//
// Ownership: modules own their panels; the canvas lists them under their
// module ids and holds them as subviews, observed. Each panel it adds knows
// the canvas (CPanel::SetBkg) and its hint interface until the canvas lets
// it go (removal or destruction); while it lies there its connectors are
// drop targets of the canvas's cable drag manager. The canvas owns its hint
// list, its cable renderer and that drag manager. The patch is observed: none for the patch
// settings floater's background (context 2), which holds no panels or cables of its own.
//
// Coordinates are the window's; the content origin is the top-left of the
// inner rectangle, which moves as the view scrolls. Panels lie at origin +
// (column x 256, row x 15). Drawing goes, in pieces of at most the shared
// drawing buffer's size, through that buffer when the application made it,
// else straight into the window. Overlays (rubber band, cable drag line, the
// clipboard's drag frames) are exclusive-or drawings: drawing twice erases.
// Main thread only.
class CPatchBackground : public CScrollViewEx, public CHintInterface
{
public:
    // The canvas's context menu, built for one showing.
    class CPatchBkgContextMenu;

    // The background's tile size, and the ids the patch window passes.
    static constexpr NSVostrane::s16 kTileSize = 200;
    static constexpr int kVoiceCornerBitmap = 2021;
    static constexpr int kVoiceTileBitmap = 2022;
    static constexpr int kFxCornerBitmap = 2023;
    static constexpr int kFxTileBitmap = 2024;
    // The tile of a canvas without a tile bitmap of its own (framework's).
    static constexpr int kDefaultTileBitmap = 254;
    // LEDs served per slot, of each kind, over both areas together.
    static constexpr unsigned char kMaxLeds = 40;

    // patch: observed, may be null. The two bitmap ids name the application's
    // corner and tile bitmaps (0: no corner, the framework's tile). The
    // colour is not used. Except in context 2, the panels and cables of the
    // patch's area are added at once.
    CPatchBackground(CPatch* patch, NSFile_V7::EContext context, int cornerBitmap, int tileBitmap,
                     NSVostrane::CGroupView* parent, NSVostrane::CRGBColor colour);
    // Lets every panel still on the canvas go (canvas and hint interface
    // cleared, removed from the subviews); the panels live on.
    ~CPatchBackground() override;

    // ---- Operations of a view
    // The rubber band follows the mouse; then the scroll view's idle and the
    // hint list's.
    void Idle() override;
    void Click(NSVostrane::CClickSpec const& spec) override;
    void Release() override;
    void CaptureLost() override;
    // The busy cursor while the patch is locked.
    void SetMouseCursor() override;
    void Draw() override;
    void UpdateGraphics() override;
    // Nothing: the set-up pass does not descend into the panels.
    void HandleChangeRequests() override {}
    void PositionSubViews() override;
    // The background tiles.
    void DrawExceptSubViews() override;

    // ---- Operations of a scroll view
    // Both draw the overlays (exclusive-or): before the shift to erase them,
    // after it to draw them again.
    void PreScroll() override;
    void PostScroll() override;

    // ---- Queries
    virtual CPatch* GetPatch() const;
    // The patch's content of this area; none without a patch.
    virtual CPatchData* GetModuleList() const;
    NSFile_V7::EContext GetContext() const { return fContext; }
    // The patch has its window.
    bool HasView() const;
    CCableRenderer& GetRenderer() { return fRenderer; }
    CCableRenderer const& GetRenderer() const { return fRenderer; }
    // The drag manager of the cables drawn and moved on this canvas.
    CCableDragDropManager& GetCDDManager() { return fCDDManager; }
    CHintViewList& GetHintList() { return *fHintList; }
    CHintViewList const& GetHintList() const { return *fHintList; }
    // The entries of the two LED lists: one per LED group, module-id order.
    std::vector<CPanel*> const& GetDualLedList() const { return fDualLedList; }
    std::vector<CPanel*> const& GetMultiLedList() const { return fMultiLedList; }
    // 0 none, 1 a rubber band is being drawn.
    NSVostrane::u32 GetMouseMode() const { return fMouseMode; }
    // The band as last drawn (meaningful while the mouse mode is 1).
    NSVostrane::CLocalRect GetRubberBand() const { return fRubberBand; }

    // ---- Panels
    // The panel of the module id, or none. The look-up adds nothing.
    virtual CPanel* GetPanel(unsigned char module) const;
    // Sets the panel's mutator-lock mark from the catalogue's display flag,
    // makes it a subview and files it under the module id.
    void AddPanel(unsigned char module, CPanel* panel);
    // Takes the panel's connectors out of the drop targets, clears its canvas
    // and hint interface, takes it out of the subviews and the map; nothing
    // for a module id without a panel.
    void RemovePanel(unsigned char module);
    // Every panel's mutator-lock mark, each panel invalidated.
    void SetMutaLockVisible(bool visible);
    // UpdateGraphics of every subview.
    void UpdateVelorixGraphics();
    // Ends the rubber band (without selecting), the cable drag and every
    // panel's drag.
    void ReleaseAllDragOperations();

    // ---- Model callbacks (the patch, while it applies its changes)
    // Files the panel under its module id, with its LED groups and its
    // connectors as drop targets; lays out and invalidates it.
    void PrfAddModule(CPanel* panel);
    // XPDontExist(kModule) without a panel, before anything changes.
    void PrfDeleteModule(unsigned char module);
    // The module has its new column and row already. XPDontExist(kModule)
    // without a panel, XPOutOfRange(kModulePosition) for a negative (signed
    // 8-bit) column or row, before anything changes. Hints and cables follow
    // the panel; highlighted cables stay highlighted.
    void PrfMoveModule(unsigned char module, unsigned char column, unsigned char row);
    void PrfAddCable(NSFile_V11::CCableSegmentSpec const& segment);
    void PrfCableDelete(NSFile_V11::CCableSegmentSpec const& segment);
    void PrfCableRecolor(NSFile_V11::CCableSegmentSpec const& segment);
    // The panel's UpdateGraphics, when the patch has its window. While
    // updates are held it only notes the module.
    void PrfGraphicalUpdate(unsigned char module);
    // Holds (nested) the panel updates of PrfGraphicalUpdate: when the last
    // hold ends, each noted panel re-reads the model once, in the order first
    // noted. For a dump that changes many values of the same panels.
    void HoldGraphicalUpdates();
    void ReleaseGraphicalUpdates();
    virtual void PrfSetParam(unsigned char module, unsigned char param, unsigned char value);
    void PrfModuleDSPGroup(unsigned char module, unsigned char part, unsigned char value);
    void PrfSetFocus(unsigned char module, unsigned char param, bool focus);
    void PrfSetMorph(unsigned char module, unsigned char param, char amount);
    void PrfSetCustomData(unsigned char module, NSFile_V7::CCustomData const& data);
    void PrfSetModuleName(unsigned char module, std::string const& name);
    void PrfModuleRecolor(unsigned char module, NSFile_V11::EModuleColor colour);
    void PrfModuleABCode(unsigned char module, NSFile_V11::EModuleBandWidth bandWidth);

    // ---- Cables (the patch window's settings and the connectors' presses)
    // Nothing for the current style; else the whole canvas is redrawn.
    void SetCableStyle(CCableRenderer::ERenderStyle style);
    // Only with the patch's window and a curved style.
    void ShakeCables();
    void SetCableColorVisibility(NSFile_V11::ECableColor colour, bool visible);
    // Highlights every segment of the connector's branch, alone.
    void CableHighLight(NSFile_V11::CConnectorSpec const& connector);
    void CableRemoveHighLight();

    // ---- LEDs
    // Serves the LED data to the panels with LEDs: LED numbers run from the
    // positions on, at most kMaxLeds of each kind; both positions grow by the
    // LEDs this canvas served.
    void UpdateBlink(CLedBlinkData const& data, unsigned char& dualPosition,
                     unsigned char& multiPosition);

    // ---- Hints (keys are this canvas's context, the module and parameter)
    virtual void BringDownHintViews();
    void InsertStaticParamHint(unsigned char module, unsigned char param) override;
    void InsertDelayedParamHint(unsigned char module, unsigned char param) override;
    void InsertStaticHint(std::string const& text, short x, short y,
                          NSFile_V7::CParamSpec const& spec) override;
    void InsertTimeoutHint(std::string const& text, short x, short y,
                           NSFile_V7::CParamSpec const& spec) override;
    void ConvertToTimeoutParamHint(unsigned char module, unsigned char param) override;
    void RemoveParamHint(unsigned char module, unsigned char param) override;
    // A timed hint with the module's current hint text.
    virtual void UpdateParamHint(unsigned char module, unsigned char param);

    // Hint views: one static hint per item of this context, then drawn at
    // once. Modules without a panel here are skipped.
    void HintViewParamValues();
    void HintViewParamControllerValue();
    void HintViewMIDICtrlAssignment();
    void HintViewKnobAssignment();
    void HintViewParamMorphValues(unsigned char group);
    void HintViewParamMorphGroupes();
    // The knob's name in hints: "A1:1" for knob 0 ... "E3:8" for knob 119.
    static std::string KnobName(unsigned int knob);

    // ---- Context menu
    // A click with the menu key or button: the panel's menu over a panel,
    // else the canvas's own.
    void DoContextMenu(NSVostrane::CLocalPoint const& point) override;

protected:
    // The mouse position in canvas (window-local) coordinates.
    NSVostrane::CLocalPoint MousePosition() const;

private:
    // One static hint per parameter of this context's modules, with the text
    // the function gives.
    void HintViewParams(std::string (*text)(CModule const& module, unsigned char param));

    // Whether this canvas's patch is still on its way from the instrument
    // (CPatch::IsPatchDirty): it is locked, and the set-up pass its answers
    // owe reads its panels once for all their records.
    bool IsFetching() const;
    // Reads the panel now, or marks it for that pass while fetching.
    static void RefreshPanel(CPanel& panel, bool fetching);

    void StartRubberBand(NSVostrane::CLocalPoint const& point);
    // The band's two exclusive-or frames, cut to the view.
    void DrawRubberBand();
    // The rubber band, the cable drag line and this canvas's drag frames.
    void DrawOverlays();
    // One piece of the drawing, composed in the shared buffer when there is
    // one, else straight in the window.
    void DrawPiece(NSVostrane::CLocalRect const& piece);
    void DrawPieceContent(NSVostrane::CLocalRect const& piece);
    void InvalidateCable(NSFile_V7::CConnector const& a, NSFile_V7::CConnector const& b);
    void InvalidateHighlightedCables();
    // The connector's centre in window coordinates.
    TPixel ConnectorCenter(NSFile_V7::CConnector const& connector) const;
    void AddToLedLists(CPanel* panel);
    void RemoveFromLedLists(CPanel const* panel);
    void ServeLeds(std::vector<CPanel*> const& list, CLedBlinkData const& data,
                   unsigned char& position, bool dual);
    // The hint with the module's text at the panel's hint point, or nothing
    // when the panel cannot show one.
    bool ParamHintText(unsigned char module, unsigned char param, std::string& text,
                       TPixel& centre) const;
    // Draws the hint list at once, clipped to the view; all drags end first.
    void DrawHints();

    std::vector<CPanel*> fMultiLedList;
    std::vector<CPanel*> fDualLedList;
    std::unique_ptr<CHintViewList> fHintList;
    CPatch* fPatch = nullptr;
    CCableDragDropManager fCDDManager{this};
    CCableRenderer fRenderer;
    TPixel fContentOrigin;
    NSVostrane::CLocalRect fRubberBand;
    NSVostrane::u32 fCornerBitmap = 0;
    NSVostrane::u32 fTileBitmap = 0;
    NSFile_V7::EContext fContext = NSFile_V7::kVoiceArea;
    NSVostrane::u32 fMouseMode = 0;
    std::map<unsigned char, CPanel*> fPanels;
    int fUpdateHolds = 0;
    // The modules noted while held, each once.
    std::vector<unsigned char> fHeldUpdates;
};
