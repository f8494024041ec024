#pragma once

#include "Vostrane/Core/draw/CRGBColor.h"
#include "Vostrane/Core/geometry/CLocalRect.h"
#include "Vostrane/Core/support/IntTypes.h"
#include "Vostrane/Core/views/CGroupView.h"
#include "messages/NSFile_V11/CConnectorSpec.h"
#include "messages/NSFile_V11/EModuleBandWidth.h"
#include "messages/NSFile_V11/EModuleColor.h"
#include "messages/NSFile_V7/CParamSpec.h"
#include "messages/NSFile_V7/EContext.h"
#include "portable/File/EColorMode.h"
#include "portable/File/EKnobMouseMode.h"
#include "portable/Panel/CControlHostInterface.h"
#include "portable/Panel/CCustomContainerInterface.h"
#include "portable/Panel/CHoleContainerInterface.h"
#include "portable/Panel/CSelectorContainerInterface.h"
#include "portable/Patch/content/TPixel.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class CBuildModule;
class CCableTree;
class CCableDragDropManager;
class CControlContainerInterface;
class CCustomDataInterface;
class CHintInterface;
class CModule;
class CNameBar;
class CPanelFace;
class CPatch;
class CPatchBackground;
class CPatchView;
class CPnlControl;
class CPnlCustom;
class CPnlHole;
class CPnlInHole;
class CPnlLed;
class CPnlOutHole;
class CReplaceView;
class CSelectorView;
struct SParamInfo;

namespace NSFile_V7
{
class CConnector;
class CCustomData;
} // namespace NSFile_V7

namespace NSVostrane
{
class CABCBitmap;
class CBitmapDest;
} // namespace NSVostrane

// The view of one module on a patch canvas: a group 256 pixels wide and a
// whole number of 15-pixel units high that carries the module's items and is
// the only way by which they reach the rest of the editor. It implements
// the custom, connector and part selector container interfaces, and hands
// out its requests object (CRequests) as its controls' container; an item
// finds its container through its superview.
//
// Ownership: the module owns its panel (a panel without a module, for a
// preview or a settings floater, belongs to whoever made it). The panel owns
// its replace button, name bar and background picture, and deletes every
// other child view (its items) in its destructor, since groups own no
// children. The canvas it lies on (SetBkg) and that canvas's hint sink are
// only observed; the canvas clears both when it lets the panel go.
//
// Without a canvas the panel has no patch: requests that would edit the patch
// do nothing and questions answer from the module type's description (the
// default values). Numbers that come from documents or the instrument (a
// connector, an LED group, a part selector, a control or LED number) are
// checked before they select an item; a miss selects nothing.
// Main thread only.
class CPanel : public NSVostrane::CGroupView,
               public CControlHostInterface,
               public CCustomContainerInterface,
               public CHoleContainerInterface,
               public CSelectorContainerInterface
{
public:
    // Walks the parameters of one panel in their edit order.
    class CParameterIterator;
    // The panel's own context menu.
    class CPanelMenu;
    // What the panel's controls ask of it.
    class CRequests;

    // Panel width and column width; height unit and row height (pixels).
    static constexpr int kWidthQuant = 256;
    static constexpr int kHeightQuant = 15;
    static constexpr int kTextWidth = 64;
    static constexpr int kTextHeight = 13;

    // A child of parent (none: in no view), sized from the builder's panel
    // height, with the replace button and name bar the builder asks for and
    // colour 0. The two integers are not used. The builder outlives the panel.
    CPanel(NSVostrane::CGroupView* parent, CBuildModule const& builder, int, int);
    ~CPanel() override;

    // Deletes the replace button, the name bar and the background picture.
    void Dispose();
    // Gives every control the maximum of its parameter; the builder calls it
    // once all items exist.
    void Init();

    // ---- Views
    void Click(NSVostrane::CClickSpec const& spec) override;
    void Release() override;
    void MouseEntered() override {}
    void MouseExited() override {}
    void Draw() override;
    // Both passes return at once during a tracked set-up pass when nothing
    // the panel shows changed since its last pass (ShowsCurrentModel).
    void SetupState() override;
    void UpdateGraphics() override;
    // A change of the panel's own module that the patch's view stamp does
    // not count (one of its parameters): the next set-up pass re-reads the
    // panel whatever its kind.
    void MarkModelChanged() { fModelChanged = true; }
    // On the panel or its name bar: the panel menu (CPanelMenu), shown on a
    // selection that holds this panel (that of a patch-settings panel is
    // empty); elsewhere the item under the mouse has the click. Nothing
    // without a patch. A choice that deletes the module deletes the panel:
    // the caller must not touch it afterwards. Failures of the chosen edit
    // pass on, except the help page's, which are logged.
    void DoContextMenu(NSVostrane::CLocalPoint const& point) override;
    // Moves the items with the panel: child rectangles are window-local.
    void PositionChanged(NSVostrane::CLocalRect const* oldRect,
                         NSVostrane::CLocalRect const* newRect) override;
    void HandleChangeRequests() override;
    void DrawExceptSubViews() override;
    // The face picture goes: the panel or an item asked for a redraw, moved,
    // or came or went.
    void ContentChanged() override;

    // ---- Controls
    // The container of the panel's controls: its requests object.
    CControlContainerInterface& GetControlContainer() override;
    // The control menu of the control at the window-local point; nothing
    // without a patch. A panel kind with a menu of its own for some of its
    // controls overrides it.
    virtual void ShowControlMenu(CPnlControl const* ctrl, short x, short y) const;

    // ---- Custom container
    void AddCustom(CPnlCustom* custom) override;
    void CustomRequestChange() const override;
    void CustomDependencyRequestChange() const override;
    unsigned char CustomGetParamValue(unsigned char param) const override;
    unsigned char CustomGetParamNo(CPnlControl const* ctrl) const override;
    unsigned char CustomGetSelectorValue(unsigned char selector) const override;
    void CustomGetHintText(unsigned char param, std::string& text) const override;
    CPnlControl* CustomGetControl(unsigned char param) const override;
    CSelectorView* CustomGetSelector(unsigned char selector) const override;
    // Every custom data item writes its part, in order, after the position
    // is reset.
    virtual void GetCustomData(NSFile_V7::CCustomData& data) const;
    // Every custom data item reads its part back, in order.
    virtual void SetCustomData(NSFile_V7::CCustomData const& data);

    // ---- Selector container
    void AddSelector(CSelectorView* selector) override;
    void SelectorRequestChange(CSelectorView const* selector, unsigned char value) const override;
    unsigned char SelectorGetValue(CSelectorView const* selector) const override;
    bool SelectorHasWindow() const override;

    // ---- Hole container
    void AddInHole(CPnlInHole* hole) override;
    void AddOutHole(CPnlOutHole* hole) override;
    void HoleBeginCableMove(CPnlHole* hole) const override;
    void HoleBeginCableDrag(CPnlHole* hole) const override;
    // The connector menu (CPnlHole::CConnectorMenu) at the point; each
    // choice is one cable edit of the panel's area. Nothing without a patch.
    void HoleDoContextMenu(CPnlHole const* hole, short x, short y) const override;
    NSFile_V11::CConnectorSpec HoleGetConnectorSpec(CPnlHole const* hole) const override;
    NSFile_V11::CConnectorSpec HoleGetCableChainID(CPnlHole const* hole) const override;
    bool HoleIsInTree(CPnlHole const* hole) const override;
    bool HoleIsLeafNode(CPnlHole const* hole) const override;
    bool HoleIsForced2ACode() const override;
    void HoleClick(CPnlHole const* hole, short x, short y) const override;
    void HoleRelease(CPnlHole const* hole) const override;

    // ---- Panel
    // The instrument's value for an LED group: a group of one LED takes the
    // value itself; for the others a value with bits 12 and 13 set is a mask
    // of lit LEDs (groups of at most 11), 0x0FFF lights all, any other value
    // lights the LED of that position, or none past the group. A group the
    // panel does not have changes nothing.
    virtual void Blink(NSVostrane::u16 group, NSVostrane::u16 value);
    // A click or double click on the panel outside its items (window-local).
    virtual void PanelClick(short x, short y);
    virtual void PanelSecondClick(short x, short y);
    // The patch of the canvas the panel lies on; none off a canvas.
    virtual CPatch* GetPatch() const;
    // The module instance; none for a panel without a module. Not owned.
    virtual CModule* GetModule() const;
    // Stores the flag and shows it in the name bar when it changed.
    virtual void SetSelectedAndInvalidate(bool selected);
    // The module's index in its patch, else the own ID.
    virtual NSVostrane::u8 GetID() const;
    virtual void SetID(NSVostrane::u8 id);
    // The module's area, else the own context.
    virtual NSFile_V7::EContext GetContext() const;
    virtual void SetContext(NSFile_V7::EContext context);

    // ---- Identity
    void SetModule(CModule* module) { fModule = module; }
    CBuildModule const& GetBuilder() const { return *fBuilder; }
    // The canvas the panel lies on, or none; the canvas sets and clears it.
    void SetBkg(CPatchBackground* background) { fBackground = background; }
    CPatchBackground* GetBkg() const { return fBackground; }
    // Where parameter and name hints go, or none; the canvas sets and clears it.
    void SetHintSink(CHintInterface* sink) { fHintSink = sink; }
    CHintInterface* GetHintSink() const { return fHintSink; }
    // The module's name, else the type's.
    std::string const& GetName() const;
    // Shows GetName() in the name bar; the name argument is not used (the
    // module calls it after its name changed).
    void SetName(std::string const& name);
    // Height in rows of kHeightQuant.
    NSVostrane::u8 GetHeight() const { return fHeight; }
    CReplaceView* GetReplaceView() const { return fReplaceView.get(); }
    CNameBar* GetNameBar() const { return fNameBar.get(); }

    // ---- Geometry, in canvas pixels
    // The module's column (signed) x 256 and row x 15; 0 without a module.
    int GetAbsXCoord() const;
    int GetAbsYCoord() const;
    NSVostrane::CLocalRect GetAbsRect() const;
    // A window-local point on the panel into canvas pixels.
    void ConvCoordToAbs(TPixel& p) const;

    // ---- Item lists and lookups; a number past the list answers none
    NSVostrane::u8 GetNoOfControls() const { return static_cast<NSVostrane::u8>(fControls.size()); }
    CPnlControl* GetControl(NSVostrane::u8 n) const;
    CPnlLed* GetLed(NSVostrane::u16 n) const;
    NSVostrane::u16 GetNoOfLeds() const { return static_cast<NSVostrane::u16>(fLeds.size()); }
    CSelectorView* GetSelector(NSVostrane::u8 n) const;
    NSVostrane::u8 GetNoOfSelectors() const
    {
        return static_cast<NSVostrane::u8>(fSelectors.size());
    }
    // The output or input connector at that address; none when the panel has no such connector.
    CPnlHole* GetHole(NSFile_V11::CConnectorSpec const& spec) const;
    // The colour index of a connector the panel has (GetHole): as it shows
    // now, or as it shows at the bandwidth; and whether it follows the
    // module's bandwidth.
    unsigned char GetHoleColor(NSFile_V11::CConnectorSpec const& spec) const;
    unsigned char GetHoleColor(NSFile_V11::CConnectorSpec const& spec,
                               NSFile_V11::EModuleBandWidth bandWidth) const;
    bool IsHoleMultiBandWidth(NSFile_V11::CConnectorSpec const& spec) const;
    NSVostrane::u8 GetNoOfInputs() const { return static_cast<NSVostrane::u8>(fInputs.size()); }
    NSVostrane::u8 GetNoOfOutputs() const { return static_cast<NSVostrane::u8>(fOutputs.size()); }
    // Positions in the lists; the list's size when absent.
    NSVostrane::u8 GetParamNo(CPnlControl const* ctrl) const;
    // The parameter the module type visits after (before) param in its edit
    // order, wrapping around (CParameterIterator's NavNextParam and
    // NavPrevParam): param itself when the type has no order or no
    // parameters, the number of controls when param or the parameter found
    // is not below it.
    NSVostrane::u8 GetNextParamNo(NSVostrane::u8 param) const;
    NSVostrane::u8 GetPreviousParamNo(NSVostrane::u8 param) const;
    NSVostrane::u16 GetLedNo(CPnlLed const* led) const;
    NSVostrane::u8 GetSelectorNo(CSelectorView const* selector) const;
    // Among the inputs for an input, else among the outputs.
    NSVostrane::u8 GetConnectorNo(CPnlHole const* hole) const;
    // Appends to the LED list; the LED's constructor calls it.
    virtual void AddLed(CPnlLed* led);
    // Ends the running control edit without recording it and every item's drag.
    void ReleaseAllDragOperations();

    // ---- Connectors
    // Every input, then every output, put at the front of the manager's drop
    // targets; Un... takes each of them out again. The canvas calls the
    // first when it adds the panel and the second when it lets it go.
    void RegisterConnectors(CCableDragDropManager& manager) const;
    void UnRegisterConnectors(CCableDragDropManager& manager) const;
    // The connector's centre in canvas pixels; nothing when the panel has no such connector.
    void GetConnectorAbsCenter(NSFile_V11::CConnectorSpec const& spec, TPixel& p) const;
    bool IsMultiBandWidth(NSFile_V7::CConnector const& connector) const;
    // The module's state for a multi-bandwidth connector, else 1 for audio.
    NSFile_V11::EModuleBandWidth GetBandWidth(NSFile_V7::CConnector const& connector) const;

    // ---- Refresh from the model
    // Throws XPDontExist kind 2 when param is not below the number of
    // controls; otherwise every custom item hears of the change.
    void TouchParam(NSVostrane::u8 param);
    // The same against the number of part selectors.
    void TouchSelector(NSVostrane::u8 selector);

    // ---- Hints
    bool CanShowParamHint(NSVostrane::u8 param) const;
    // The centre of the hint box of the parameter's control, window-local.
    void GetParamHintCenter(NSVostrane::u8 param, TPixel& point) const;
    void ShowModuleNameHint();
    // The patch window the panel lies in: its patch's window, when that is
    // the panel's own window; else none.
    CPatchView* GetPatchWindow() const;
    // Renames the module through the patch window's panel name dialog, at
    // the panel's top-left corner: a confirmed new name is one undoable
    // module rename sent through the patch. Nothing without a module, a
    // patch, or a patch window; any failure leaves the name as it was.
    void ChangePanelNameDialog();
    // The door through which the panel's items ask a new name for one of
    // their labels or parameters ("Param name", 7 characters) in a name
    // dialog whose client area's top-left corner is at the screen point: on
    // a module panel the patch window's label dialog. True when the user
    // confirmed, the name then holding what the user typed (callers compare
    // it with the old one); false when no dialog can be shown (here: off a
    // patch window) or the user cancelled.
    virtual bool AskParamName(std::string& name, TPixel position) const;

    // ---- Appearance and selection
    // Shows the type's background picture tinted to the colour (colour 0: as
    // stored), shared with the other panels of the type in that colour, and
    // redraws the whole panel.
    void SetColor(NSFile_V11::EModuleColor colour);
    NSFile_V11::EModuleColor GetColor() const { return fColor; }
    // The background colour of a colour index; 0 and any index past 24 grey.
    static NSVostrane::CRGBColor MapPanelColorToRBGColor(NSFile_V11::EModuleColor const& colour);
    // Scales red, green and blue of every pixel by the colour's high byte /
    // 192, saturating at 255.
    static void ColorBitmap(NSVostrane::CRGBColor const& colour,
                            NSVostrane::CBitmapDest const* destination,
                            NSVostrane::CABCBitmap* bitmap);
    // The shared picture of the type in the panel's colour; none without
    // one. Decoded on the first ask after a colour change: a panel that is
    // never drawn (scrolled away, or replaced during a load) decodes nothing.
    NSVostrane::CABCBitmap const* GetBackgroundBitmap() const;
    void SetMutaLockVisible(bool visible)
    {
        fMutaLockVisible = visible;
        ContentChanged();
    }
    bool IsMutaLockVisible() const { return fMutaLockVisible; }
    bool IsSelected() const { return fSelected; }
    // The selected flag at the last full redraw.
    bool WasDrawnSelected() const { return fDrawnSelected; }

    // ---- Options every panel's controls follow; the preferences set them
    // How a drag turns a knob, on panels and on the small knobs alike.
    static void SetKnobMouseMode(EKnobMouseMode mode);
    // Whether a double click on a control's body starts a morph drag.
    static void SetSecondClickDrag(bool drag);
    // The faces of parameters in no morph group; every window is redrawn.
    static void SetColorMode(EColorMode mode);

    // ---- LED groups
    bool IsMultiLed(NSVostrane::u16 n) const;
    NSVostrane::u16 GetMultiLedCnt() const;
    NSVostrane::u16 GetSingleLedCnt() const;
    // The number of groups when groups are numbered 0, 1, 2 ... in order of
    // their first LED.
    NSVostrane::u16 GetLedGroupCnt() const;
    // More than one LED, or a multi LED, has the group.
    bool IsMutliLedGroup(NSVostrane::u16 group) const;
    bool IsLedAssignable(CPnlLed const* led) const;
    // The knob menu of an assignable LED at the point: the fifteen knob
    // pages of eight knobs (the LED's knob checked, knobs with a target
    // marked "(used)") and the removal of its knob; a choice is one user
    // edit of the patch's knob map. Nothing for an LED that is not
    // assignable, or without a patch. Failures of the edit pass on.
    void LedDoContextMenu(CPnlLed const* led, short x, short y) const;

protected:
    // Room for the items a builder is about to make (at most so many of
    // each kind), so that the item lists and the list of children grow once.
    void ReserveItems(std::size_t controls, std::size_t selectors, std::size_t customs,
                      std::size_t inputs, std::size_t outputs, std::size_t leds);

private:
    // The parameter record of a control's parameter; none when the control
    // is not in the list or the type has no such parameter.
    SParamInfo const* ParamInfo(NSVostrane::u8 param) const;
    NSVostrane::u8 DefaultValue(NSVostrane::u8 param) const;
    // The focused variation of the patch, 0 without one.
    NSVostrane::u8 FocusedVariation() const;
    // The shared picture of the type in the colour; none without one.
    std::shared_ptr<NSVostrane::CABCBitmap const>
    LoadBackgroundBitmap(NSFile_V11::EModuleColor colour) const;
    // True only during a tracked set-up pass, for a panel that read the model
    // at an earlier pass and since then saw no mark, no own redraw or
    // selection change, no change request handled outside a tracked pass,
    // and whose patch, view stamp, focused parameter, focused variation and
    // focused morph group are those it recorded.
    bool ShowsCurrentModel() const;
    // What the panel's last full read saw: it compares with these.
    struct SShownModel
    {
        CPatch const* fPatch = nullptr;
        std::uint32_t fViewStamp = 0;
        NSFile_V7::CParamSpec fFocus;
        NSVostrane::u8 fVariation = 0;
        NSVostrane::u8 fMorphGroup = 0;
    };
    // None for the patch's current state.
    SShownModel CurrentModel() const;
    // The connectors' answers of HoleIsInTree read from one cable forest in
    // one state (CTree::GetStamp): they hold while the forest and its stamp
    // are these; any other forest or stamp empties the list first.
    struct SHoleTreeAnswers
    {
        CCableTree const* fTree = nullptr;
        std::uint64_t fStamp = 0;
        std::vector<std::pair<NSFile_V11::CConnectorSpec, bool>> fInTree;
    };

    // First of the members: made before any item can join and gone after
    // the last item left, so every change finds it.
    std::unique_ptr<CPanelFace> fFace;
    bool fRedraw = true;
    // Set until the panel's first full read, by MarkModelChanged, and by a
    // change request pass outside a tracked set-up (a control's own request).
    bool fModelChanged = true;
    SShownModel fShown;
    mutable SHoleTreeAnswers fHoleTreeAnswers;
    std::vector<CPnlInHole*> fInputs;
    std::vector<CPnlOutHole*> fOutputs;
    std::vector<CPnlControl*> fControls;
    std::vector<CPnlCustom*> fCustoms;
    std::vector<CCustomDataInterface*> fCustomDataItems;
    std::vector<CPnlLed*> fLeds;
    std::vector<CSelectorView*> fSelectors;
    CBuildModule const* fBuilder;
    NSVostrane::u8 fHeight = 0;
    std::unique_ptr<CReplaceView> fReplaceView;
    CPatchBackground* fBackground = nullptr;
    CHintInterface* fHintSink = nullptr;
    CModule* fModule = nullptr;
    bool fSelected = false;
    bool fDrawnSelected = false;
    // The selected flag the panel last read the model with: a new selection
    // is read once, not at every tracked pass until the next full redraw.
    bool fReadSelected = false;
    NSVostrane::u8 fOwnID = 0;
    NSFile_V7::EContext fOwnContext = NSFile_V7::kVoiceArea;
    std::unique_ptr<CNameBar> fNameBar;
    // Shared with every panel of the type in the same colour; read through
    // GetBackgroundBitmap, valid while fBitmapLoaded.
    mutable std::shared_ptr<NSVostrane::CABCBitmap const> fBitmap;
    mutable bool fBitmapLoaded = false;
    NSFile_V11::EModuleColor fColor = NSFile_V11::kModuleColor0;
    bool fMutaLockVisible = false;
    std::unique_ptr<CRequests> fRequests;
};

// Orders panels by their module index (unsigned).
struct CLessModuleID
{
    bool operator()(CPanel const* const& a, CPanel const* const& b) const;
};
