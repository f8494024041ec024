#pragma once

// A module panel that records what its items ask of it, for the tests of the
// panel items: a subclass of the real CPanel whose container operations (and
// AddLed) are recorded in order, from any recording panel or control group,
// and answer what the test set instead of what a module and patch would
// answer. Like the real panel it hands its controls a requests object of
// its own (GetControlContainer), which records and answers for it. Items
// still join the real panel's lists. With fApply set (the
// default) a value or morph request, and a granted morph assignment, change
// what later queries answer, as the model would. Clicks are routed like a
// plain group's: the tests hand them to the items themselves.
// Call Reset() before each test.

#include "Vostrane/Core/views/CGroupView.h"
#include "messages/NSFile_V11/CConnectorSpec.h"
#include "messages/NSFile_V7/EContext.h"
#include "portable/Panel/CControlContainerInterface.h"
#include "portable/Panel/CPanel.h"
#include "portable/Panel/PanelTypes.h"

#include <cstdint>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

class CBuildModule;
class CCustomDataInterface;
class CModule;
class CPnlControl;
class CPnlCustom;
class CPnlHole;
class CPnlLed;
class CSelectorView;

namespace NSRecordingPanel
{

enum class EOp
{
    kAddControl,
    kAddCustomDataItem,
    kCtrlRequestParamChange, // a: value
    kCtrlRequestMorphChange, // a: amount
    kCtrlClick,
    kCtrlSecondClick,
    kCtrlRelease,
    kCtrlDoContextMenu,   // a, b: x, y
    kCtrlAutoAssignMorph, // a: amount
    kCtrlMouseEntered,
    kCtrlMouseExited,
    kCtrlForceUpdateGraphics,
    kCustomDataItemRequestChange,
    kAddCustom,
    kCustomRequestChange,
    kCustomDependencyRequestChange,
    kAddSelector,
    kSelectorRequestChange, // a: value
    kAddInHole,
    kAddOutHole,
    kHoleBeginCableMove,
    kHoleBeginCableDrag,
    kHoleDoContextMenu, // a, b: x, y
    kHoleClick,         // a, b: x, y
    kHoleRelease,
    kAddLed
};

char const* Name(EOp op);

struct SRequest
{
    EOp fOp;
    void const* fItem = nullptr; // the item asking, none for panel-wide requests
    int fA = 0;
    int fB = 0;

    friend bool operator==(SRequest const&, SRequest const&) = default;
};
std::ostream& operator<<(std::ostream& out, SRequest const& r);

// What the container answers about one control.
struct SControlState
{
    std::uint8_t fValue = 0;
    std::int8_t fMorph = 0;
    PanelTypes::TMorphGroup fGroup{PanelTypes::TMorphGroup::kNone};
    bool fFocus = false;
    std::uint8_t fDefault = 0;
    bool fMorphable = true;
    bool fMidiAssignable = true;
    std::string fName = "Param";
    std::string fValueText;
};

// What the container answers about one connector.
struct SHoleState
{
    bool fInTree = false;
    bool fLeaf = false;
    NSFile_V11::CConnectorSpec fChain;
};

// The lists of one recording panel, in registration order.
struct SPanelLists
{
    std::vector<CPnlControl*> fControls;
    std::vector<CPnlCustom*> fCustoms;
    std::vector<CCustomDataInterface*> fCustomDataItems;
    std::vector<CSelectorView*> fSelectors;
    // Connectors by address: their classes need not be complete here, and a
    // connector's base part lies at its own address (single inheritance).
    std::vector<void const*> fInputs;
    std::vector<void const*> fOutputs;
    std::vector<CPnlLed*> fLeds;
};

struct SFake
{
    std::vector<SRequest> fRequests;
    bool fApply = true;
    // A value request is recorded, then fails (XPDontExist), as an edit the
    // model refuses would.
    bool fFailValueRequests = false;
    // The answer of CtrlAutoAssignMorph; a granted assignment of a control in
    // no group puts it into fAssignGroup with the amount.
    bool fAutoAssign = true;
    PanelTypes::TMorphGroup fAssignGroup{0};
    std::map<CPnlControl const*, SControlState> fControls;
    std::map<CPnlHole const*, SHoleState> fHoles;
    std::map<std::uint8_t, std::uint8_t> fParamValues;    // custom items' parameter values
    std::map<std::uint8_t, std::uint8_t> fSelectorValues; // and part selector values
    std::map<std::uint8_t, std::string> fHintTexts;
    std::map<CSelectorView const*, std::uint8_t> fSelectors;
    std::string fModuleName = "Module";
    bool fForced2ACode = false;
    bool fHasWindow = true;
    std::uint8_t fID = 0;
    NSFile_V7::EContext fContext = NSFile_V7::kVoiceArea;
    CModule* fModule = nullptr;
    std::map<CPanel const*, SPanelLists> fPanels;
};

extern SFake gFake;

void Reset();
SControlState& Control(CPnlControl const* ctrl);
SHoleState& Hole(CPnlHole const* hole);
SPanelLists& Lists(CPanel const* panel);
// The requests of one kind, in order.
std::vector<SRequest> Requests(EOp op);
void Record(EOp op, void const* item = nullptr, int a = 0, int b = 0);

// A plain group view that shows controls: it implements only the control
// container, keeps the five defaults of the interface, records like the
// recording panel and answers from the same state.
class CControlGroupView : public NSVostrane::CGroupView, public CControlContainerInterface
{
public:
    explicit CControlGroupView(NSVostrane::CGroupView* parent);

    void AddControl(CPnlControl* ctrl) override;
    void CtrlRequestParamChange(CPnlControl const* ctrl, unsigned char value) const override;
    void CtrlRequestMorphChange(CPnlControl const* ctrl, char amount) const override;
    void CtrlClick(CPnlControl const* ctrl) const override;
    void CtrlSecondClick(CPnlControl const* ctrl) const override;
    void CtrlRelease(CPnlControl const* ctrl) const override;
    void CtrlDoContextMenu(CPnlControl const* ctrl, short x, short y) const override;
    bool CtrlAutoAssignMorph(CPnlControl const* ctrl, char amount) const override;
    unsigned char CtrlGetParamValue(CPnlControl const* ctrl) const override;
    signed char CtrlGetMorphDelta(CPnlControl const* ctrl) const override;
    PanelTypes::TMorphGroup CtrlGetMorphGroup(CPnlControl const* ctrl) const override;
    bool CtrlGetFocus(CPnlControl const* ctrl) const override;
    NSFile_V7::CParamSpec CtrlGetParamSpec(CPnlControl const* ctrl) const override;
    void CtrlGetModuleName(std::string& name) const override;
    void CtrlGetParamName(CPnlControl const* ctrl, std::string& name) const override;
    void CtrlGetParamValue(CPnlControl const* ctrl, std::string& text) const override;
    unsigned char CtrlGetDefaultValue(CPnlControl const* ctrl) const override;
    bool CtrlIsMorphable(CPnlControl const* ctrl) const override;
    bool CtrlIsMidiAssignable(CPnlControl const* ctrl) const override;

    std::vector<CPnlControl*> fControls;
};

// The recording panel. Its module, ID and context are those of gFake.
class CRecordingPanel : public CPanel
{
public:
    CRecordingPanel(NSVostrane::CGroupView* parent, CBuildModule const& builder);
    ~CRecordingPanel() override;

    void Click(NSVostrane::CClickSpec const& spec) override;

    CControlContainerInterface& GetControlContainer() override;

    void AddCustom(CPnlCustom* custom) override;
    void CustomRequestChange() const override;
    void CustomDependencyRequestChange() const override;
    unsigned char CustomGetParamValue(unsigned char param) const override;
    unsigned char CustomGetParamNo(CPnlControl const* ctrl) const override;
    unsigned char CustomGetSelectorValue(unsigned char selector) const override;
    void CustomGetHintText(unsigned char param, std::string& text) const override;
    CPnlControl* CustomGetControl(unsigned char param) const override;
    CSelectorView* CustomGetSelector(unsigned char selector) const override;

    void AddSelector(CSelectorView* selector) override;
    void SelectorRequestChange(CSelectorView const* selector, unsigned char value) const override;
    unsigned char SelectorGetValue(CSelectorView const* selector) const override;
    bool SelectorHasWindow() const override;

    void AddInHole(CPnlInHole* hole) override;
    void AddOutHole(CPnlOutHole* hole) override;
    void HoleBeginCableMove(CPnlHole* hole) const override;
    void HoleBeginCableDrag(CPnlHole* hole) const override;
    void HoleDoContextMenu(CPnlHole const* hole, short x, short y) const override;
    NSFile_V11::CConnectorSpec HoleGetConnectorSpec(CPnlHole const* hole) const override;
    NSFile_V11::CConnectorSpec HoleGetCableChainID(CPnlHole const* hole) const override;
    bool HoleIsInTree(CPnlHole const* hole) const override;
    bool HoleIsLeafNode(CPnlHole const* hole) const override;
    bool HoleIsForced2ACode() const override;
    void HoleClick(CPnlHole const* hole, short x, short y) const override;
    void HoleRelease(CPnlHole const* hole) const override;

    CModule* GetModule() const override;
    NSVostrane::u8 GetID() const override;
    NSFile_V7::EContext GetContext() const override;
    void AddLed(CPnlLed* led) override;

private:
    class CRecordingRequests;
    std::unique_ptr<CRecordingRequests> fRequests;
};

} // namespace NSRecordingPanel
