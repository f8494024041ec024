/*
 * Turns calls from panel items into entries of one global log and answers their queries from the
 * same global object, gFake. Control requests from a recording panel, which arrive through its
 * nested requests object, and those from the plain control group end in the same helpers,
 * RequestParam, RequestMorph and AutoAssign, so both behave alike. Registrations go to the real
 * CPanel and to the panel's lists in gFake; the position in a list later serves as the parameter
 * or connector number. As gFake outlives panels and items, Reset() has to run between tests,
 * before any panel of the next test is built.
 */
#include "tests/support/CRecordingPanel.h"

#include "portable/Panel/customs/CPnlCustom.h"
#include "portable/Panel/items/CPnlLed.h"
#include "portable/Utility/XPDontExist.h"

#include <algorithm>

using NSVostrane::u16;
using NSVostrane::u8;

namespace NSRecordingPanel
{

// Shared by all panels and groups and not guarded by a lock, so use it from one thread. Being a
// global, it can be changed from const member functions, which the request methods below rely on.
SFake gFake;

// Replaces the whole state, including the panel lists. A panel still alive afterwards starts again
// with empty lists, so its earlier controls no longer have a number. References obtained from
// Control(), Hole() or Lists() before the call dangle.
void Reset()
{
    gFake = SFake();
}

// Looking up a control nobody has set up creates its entry with the defaults of SControlState, for
// example value 0 and morphable, so a mere query can add to the map. The reference stays valid
// while other controls are added, as std::map does not move its elements.
SControlState& Control(CPnlControl const* ctrl)
{
    return gFake.fControls[ctrl];
}

SHoleState& Hole(CPnlHole const* hole)
{
    return gFake.fHoles[hole];
}

// Also creates a missing entry, with empty lists. The key is the address as a CPanel pointer.
SPanelLists& Lists(CPanel const* panel)
{
    return gFake.fPanels[panel];
}

// Returns copies, so the result is a snapshot: requests recorded later do not show up in it.
std::vector<SRequest> Requests(EOp op)
{
    std::vector<SRequest> found;
    std::copy_if(gFake.fRequests.begin(), gFake.fRequests.end(), std::back_inserter(found),
                 [op](SRequest const& r) { return r.fOp == op; });
    return found;
}

// The item is kept as a bare address and never dereferenced here, so an entry may outlive its
// item. The order is that of the calls across all panels and groups, not per panel.
void Record(EOp op, void const* item, int a, int b)
{
    gFake.fRequests.push_back(SRequest{op, item, a, b});
}

char const* Name(EOp op)
{
    // Without a default label, a compiler that checks switches over enums can report an enumerator
    // that was added but not named here.
    switch (op)
    {
    case EOp::kAddControl:
        return "AddControl";
    case EOp::kAddCustomDataItem:
        return "AddCustomDataItem";
    case EOp::kCtrlRequestParamChange:
        return "CtrlRequestParamChange";
    case EOp::kCtrlRequestMorphChange:
        return "CtrlRequestMorphChange";
    case EOp::kCtrlClick:
        return "CtrlClick";
    case EOp::kCtrlSecondClick:
        return "CtrlSecondClick";
    case EOp::kCtrlRelease:
        return "CtrlRelease";
    case EOp::kCtrlDoContextMenu:
        return "CtrlDoContextMenu";
    case EOp::kCtrlAutoAssignMorph:
        return "CtrlAutoAssignMorph";
    case EOp::kCtrlMouseEntered:
        return "CtrlMouseEntered";
    case EOp::kCtrlMouseExited:
        return "CtrlMouseExited";
    case EOp::kCtrlForceUpdateGraphics:
        return "CtrlForceUpdateGraphics";
    case EOp::kCustomDataItemRequestChange:
        return "CustomDataItemRequestChange";
    case EOp::kAddCustom:
        return "AddCustom";
    case EOp::kCustomRequestChange:
        return "CustomRequestChange";
    case EOp::kCustomDependencyRequestChange:
        return "CustomDependencyRequestChange";
    case EOp::kAddSelector:
        return "AddSelector";
    case EOp::kSelectorRequestChange:
        return "SelectorRequestChange";
    case EOp::kAddInHole:
        return "AddInHole";
    case EOp::kAddOutHole:
        return "AddOutHole";
    case EOp::kHoleBeginCableMove:
        return "HoleBeginCableMove";
    case EOp::kHoleBeginCableDrag:
        return "HoleBeginCableDrag";
    case EOp::kHoleDoContextMenu:
        return "HoleDoContextMenu";
    case EOp::kHoleClick:
        return "HoleClick";
    case EOp::kHoleRelease:
        return "HoleRelease";
    case EOp::kAddLed:
        return "AddLed";
    }
    // Reached only for a value that is none of the enumerators, such as a number cast to EOp.
    return "?";
}

// Prints the item as an address and both numbers even when the operation uses none: a selector
// request for 5 reads SelectorRequestChange(address, 5, 0).
std::ostream& operator<<(std::ostream& out, SRequest const& r)
{
    return out << Name(r.fOp) << "(" << r.fItem << ", " << r.fA << ", " << r.fB << ")";
}

namespace
{

// The control requests and answers shared by the fake panel and the fake
// control group.
void RequestParam(CPnlControl const* ctrl, u8 value)
{
    // Recorded before the possible throw, so a refused request still appears in the log.
    Record(EOp::kCtrlRequestParamChange, ctrl, value);
    // Comes before the value is stored: with value 10 set and 20 requested, a failing request
    // leaves 10 as the answer to later queries.
    if (gFake.fFailValueRequests)
        throw XPDontExist(XPDontExist::kParameter);
    if (gFake.fApply)
        Control(ctrl).fValue = value;
}

void RequestMorph(CPnlControl const* ctrl, char amount)
{
    // Whether plain char is signed depends on the platform. The cast makes an amount of -5 appear
    // in the log as -5 everywhere, not as 251 where char is unsigned.
    Record(EOp::kCtrlRequestMorphChange, ctrl, static_cast<signed char>(amount));
    if (gFake.fApply)
        Control(ctrl).fMorph = static_cast<std::int8_t>(amount);
}

// The answer depends on fAutoAssign alone, not on whether anything changed. A control already in a
// group keeps its group and morph amount, yet the caller still gets true; the same holds for a
// control in no group while fApply is off.
bool AutoAssign(CPnlControl const* ctrl, char amount)
{
    Record(EOp::kCtrlAutoAssignMorph, ctrl, static_cast<signed char>(amount));
    SControlState& state = Control(ctrl);
    if (gFake.fAutoAssign && gFake.fApply && state.fGroup.fValue == PanelTypes::TMorphGroup::kNone)
    {
        state.fGroup = gFake.fAssignGroup;
        state.fMorph = static_cast<std::int8_t>(amount);
    }
    return gFake.fAutoAssign;
}

// Gives the position of an item in its list, used as its number: the third entry gives 2. An item
// that is not listed gives the list's size, so 3 for a list of three, which is one past the last
// valid number. The result is cut to 8 bits, so numbers are distinct only for lists of fewer than
// 256 entries.
template <class T> u8 IndexOf(std::vector<T> const& list, void const* item)
{
    const auto at =
        std::find_if(list.begin(), list.end(), [item](T const& p) { return p == item; });
    return static_cast<u8>(at - list.begin());
}

} // namespace

// ---- The plain control group

CControlGroupView::CControlGroupView(NSVostrane::CGroupView* parent)
    : NSVostrane::CGroupView(parent)
{
}

// The group keeps its controls in its own member, not in gFake.fPanels, so the list survives
// Reset() and Lists() does not show it.
void CControlGroupView::AddControl(CPnlControl* ctrl)
{
    Record(EOp::kAddControl, ctrl);
    fControls.push_back(ctrl);
}

void CControlGroupView::CtrlRequestParamChange(CPnlControl const* ctrl, unsigned char value) const
{
    RequestParam(ctrl, value);
}

void CControlGroupView::CtrlRequestMorphChange(CPnlControl const* ctrl, char amount) const
{
    RequestMorph(ctrl, amount);
}

void CControlGroupView::CtrlClick(CPnlControl const* ctrl) const
{
    Record(EOp::kCtrlClick, ctrl);
}

void CControlGroupView::CtrlSecondClick(CPnlControl const* ctrl) const
{
    Record(EOp::kCtrlSecondClick, ctrl);
}

void CControlGroupView::CtrlRelease(CPnlControl const* ctrl) const
{
    Record(EOp::kCtrlRelease, ctrl);
}

void CControlGroupView::CtrlDoContextMenu(CPnlControl const* ctrl, short x, short y) const
{
    // The coordinates widen from short to int and land in fA and fB unchanged.
    Record(EOp::kCtrlDoContextMenu, ctrl, x, y);
}

bool CControlGroupView::CtrlAutoAssignMorph(CPnlControl const* ctrl, char amount) const
{
    return AutoAssign(ctrl, amount);
}

unsigned char CControlGroupView::CtrlGetParamValue(CPnlControl const* ctrl) const
{
    return Control(ctrl).fValue;
}

signed char CControlGroupView::CtrlGetMorphDelta(CPnlControl const* ctrl) const
{
    return Control(ctrl).fMorph;
}

PanelTypes::TMorphGroup CControlGroupView::CtrlGetMorphGroup(CPnlControl const* ctrl) const
{
    return Control(ctrl).fGroup;
}

// Focus is purely what the test set: clicks are only logged and do not move it.
bool CControlGroupView::CtrlGetFocus(CPnlControl const* ctrl) const
{
    return Control(ctrl).fFocus;
}

// The parameter number is the order of registration in this group. Context and ID come from gFake
// and are therefore the same as those a recording panel reports.
NSFile_V7::CParamSpec CControlGroupView::CtrlGetParamSpec(CPnlControl const* ctrl) const
{
    return NSFile_V7::CParamSpec(gFake.fContext, gFake.fID, IndexOf(fControls, ctrl));
}

void CControlGroupView::CtrlGetModuleName(std::string& name) const
{
    name = gFake.fModuleName;
}

void CControlGroupView::CtrlGetParamName(CPnlControl const* ctrl, std::string& name) const
{
    name = Control(ctrl).fName;
}

// The text is independent of the numeric value: after a request changes fValue, this still returns
// the fValueText the test set, which is empty by default.
void CControlGroupView::CtrlGetParamValue(CPnlControl const* ctrl, std::string& text) const
{
    text = Control(ctrl).fValueText;
}

unsigned char CControlGroupView::CtrlGetDefaultValue(CPnlControl const* ctrl) const
{
    return Control(ctrl).fDefault;
}

bool CControlGroupView::CtrlIsMorphable(CPnlControl const* ctrl) const
{
    return Control(ctrl).fMorphable;
}

bool CControlGroupView::CtrlIsMidiAssignable(CPnlControl const* ctrl) const
{
    return Control(ctrl).fMidiAssignable;
}

} // namespace NSRecordingPanel

namespace NSRecordingPanel
{

// ---- The recording panel's requests: recorded, answered from gFake; the
// registrations also reach the real panel's requests, so that controls and
// custom data items join the panel's lists.

class CRecordingPanel::CRecordingRequests final : public CControlContainerInterface
{
public:
    // Only binds the reference, which matters because the panel is still being constructed at that
    // point. The panel owns this object, so the reference stays valid for as long as the object
    // lives.
    explicit CRecordingRequests(CRecordingPanel& panel) : fPanel(panel) {}

    void AddControl(CPnlControl* ctrl) override;
    void AddCustomDataItem(CCustomDataInterface* item) override;
    void CtrlRequestParamChange(CPnlControl const* ctrl, unsigned char value) const override;
    void CtrlRequestMorphChange(CPnlControl const* ctrl, char amount) const override;
    void CtrlClick(CPnlControl const* ctrl) const override;
    void CtrlSecondClick(CPnlControl const* ctrl) const override;
    void CtrlRelease(CPnlControl const* ctrl) const override;
    void CtrlDoContextMenu(CPnlControl const* ctrl, short x, short y) const override;
    bool CtrlAutoAssignMorph(CPnlControl const* ctrl, char amount) const override;
    void CtrlMouseEntered(CPnlControl const* ctrl) const override;
    void CtrlMouseExited(CPnlControl const* ctrl) const override;
    void CtrlForceUpdateGraphics(CPnlControl* ctrl) override;
    void CustomDataItemRequestChange() const override;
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

private:
    // Needed to reach the real panel's container and to find this panel's lists, where the number
    // of a control is looked up.
    CRecordingPanel& fPanel;
};

void CRecordingPanel::CRecordingRequests::AddControl(CPnlControl* ctrl)
{
    // The qualified call picks CPanel's own container. An unqualified one would reach the
    // override, which returns this very object, and recurse without end. If the real registration
    // throws, nothing is logged or listed.
    fPanel.CPanel::GetControlContainer().AddControl(ctrl);
    Record(EOp::kAddControl, ctrl);
    Lists(&fPanel).fControls.push_back(ctrl);
}

void CRecordingPanel::CRecordingRequests::CtrlRequestParamChange(CPnlControl const* ctrl,
                                                                 unsigned char value) const
{
    RequestParam(ctrl, value);
}

void CRecordingPanel::CRecordingRequests::CtrlRequestMorphChange(CPnlControl const* ctrl,
                                                                 char amount) const
{
    RequestMorph(ctrl, amount);
}

void CRecordingPanel::CRecordingRequests::CtrlDoContextMenu(CPnlControl const* ctrl, short x,
                                                            short y) const
{
    Record(EOp::kCtrlDoContextMenu, ctrl, x, y);
}

void CRecordingPanel::CRecordingRequests::CtrlClick(CPnlControl const* ctrl) const
{
    Record(EOp::kCtrlClick, ctrl);
}

void CRecordingPanel::CRecordingRequests::CtrlSecondClick(CPnlControl const* ctrl) const
{
    Record(EOp::kCtrlSecondClick, ctrl);
}

void CRecordingPanel::CRecordingRequests::CtrlRelease(CPnlControl const* ctrl) const
{
    Record(EOp::kCtrlRelease, ctrl);
}

bool CRecordingPanel::CRecordingRequests::CtrlAutoAssignMorph(CPnlControl const* ctrl,
                                                              char amount) const
{
    return AutoAssign(ctrl, amount);
}

void CRecordingPanel::CRecordingRequests::CtrlMouseEntered(CPnlControl const* ctrl) const
{
    Record(EOp::kCtrlMouseEntered, ctrl);
}

void CRecordingPanel::CRecordingRequests::CtrlMouseExited(CPnlControl const* ctrl) const
{
    Record(EOp::kCtrlMouseExited, ctrl);
}

// Only logged: no drawing is triggered from here.
void CRecordingPanel::CRecordingRequests::CtrlForceUpdateGraphics(CPnlControl* ctrl)
{
    Record(EOp::kCtrlForceUpdateGraphics, ctrl);
}

unsigned char CRecordingPanel::CRecordingRequests::CtrlGetParamValue(CPnlControl const* ctrl) const
{
    return Control(ctrl).fValue;
}

signed char CRecordingPanel::CRecordingRequests::CtrlGetMorphDelta(CPnlControl const* ctrl) const
{
    return Control(ctrl).fMorph;
}

PanelTypes::TMorphGroup
CRecordingPanel::CRecordingRequests::CtrlGetMorphGroup(CPnlControl const* ctrl) const
{
    return Control(ctrl).fGroup;
}

bool CRecordingPanel::CRecordingRequests::CtrlGetFocus(CPnlControl const* ctrl) const
{
    return Control(ctrl).fFocus;
}

// Context and ID go through the panel's virtual getters, hence come from gFake, while the number
// is the control's place in this panel's list. The second control registered gets 1; one that
// never registered gets the number of controls.
NSFile_V7::CParamSpec
CRecordingPanel::CRecordingRequests::CtrlGetParamSpec(CPnlControl const* ctrl) const
{
    return NSFile_V7::CParamSpec(fPanel.GetContext(), fPanel.GetID(),
                                 IndexOf(gFake.fPanels[&fPanel].fControls, ctrl));
}

void CRecordingPanel::CRecordingRequests::CtrlGetModuleName(std::string& name) const
{
    name = gFake.fModuleName;
}

void CRecordingPanel::CRecordingRequests::CtrlGetParamName(CPnlControl const* ctrl,
                                                           std::string& name) const
{
    name = Control(ctrl).fName;
}

void CRecordingPanel::CRecordingRequests::CtrlGetParamValue(CPnlControl const* ctrl,
                                                            std::string& text) const
{
    text = Control(ctrl).fValueText;
}

unsigned char
CRecordingPanel::CRecordingRequests::CtrlGetDefaultValue(CPnlControl const* ctrl) const
{
    return Control(ctrl).fDefault;
}

bool CRecordingPanel::CRecordingRequests::CtrlIsMorphable(CPnlControl const* ctrl) const
{
    return Control(ctrl).fMorphable;
}

bool CRecordingPanel::CRecordingRequests::CtrlIsMidiAssignable(CPnlControl const* ctrl) const
{
    return Control(ctrl).fMidiAssignable;
}

// The logged address is that of the CCustomDataInterface part. For an item with several bases it
// can differ from the address of the whole object, so convert to that interface before comparing
// with fItem.
void CRecordingPanel::CRecordingRequests::AddCustomDataItem(CCustomDataInterface* item)
{
    fPanel.CPanel::GetControlContainer().AddCustomDataItem(item);
    Record(EOp::kAddCustomDataItem, item);
    Lists(&fPanel).fCustomDataItems.push_back(item);
}

void CRecordingPanel::CRecordingRequests::CustomDataItemRequestChange() const
{
    // The call does not say which item asks, so the entry has a null item.
    Record(EOp::kCustomDataItemRequestChange);
}

// ---- The recording panel

CRecordingPanel::CRecordingPanel(NSVostrane::CGroupView* parent, CBuildModule const& builder)
    : CPanel(parent, builder, 0, 0), fRequests(std::make_unique<CRecordingRequests>(*this))
{
    // Called for its side effect: it creates the panel's entry, so gFake.fPanels holds the panel
    // even before an item joins.
    Lists(this);
}

// Drops the lists so that a later panel built at the same address does not inherit stale pointers.
// Logged requests and the states of controls and holes stay until Reset().
CRecordingPanel::~CRecordingPanel()
{
    gFake.fPanels.erase(this);
}

void CRecordingPanel::Click(NSVostrane::CClickSpec const& spec)
{
    // Names CGroupView directly to pass over any click handling of CPanel.
    NSVostrane::CGroupView::Click(spec);
}

// Controls and custom data items that register through this reference reach the recording object
// first, which then forwards to the real container. The reference is valid only as long as the
// panel lives.
CControlContainerInterface& CRecordingPanel::GetControlContainer()
{
    return *fRequests;
}

// Here the log and the list come before the real registration, unlike for selectors, holes and
// LEDs. Should CPanel query or request something during its call, the custom is already listed and
// its entry comes first in the log.
void CRecordingPanel::AddCustom(CPnlCustom* custom)
{
    Record(EOp::kAddCustom, custom);
    Lists(this).fCustoms.push_back(custom);
    CPanel::AddCustom(custom);
}

void CRecordingPanel::CustomRequestChange() const
{
    Record(EOp::kCustomRequestChange);
}

void CRecordingPanel::CustomDependencyRequestChange() const
{
    Record(EOp::kCustomDependencyRequestChange);
}

// Reads fParamValues by number, which is separate from the values of the controls: a control's
// value request does not change what this returns. A parameter not set by the test gives 0, and
// find() keeps the query from adding an entry.
unsigned char CRecordingPanel::CustomGetParamValue(unsigned char param) const
{
    const auto at = gFake.fParamValues.find(param);
    return at == gFake.fParamValues.end() ? 0 : at->second;
}

// The reverse of CustomGetControl. With three controls, the last one gives 2 and an unlisted one
// gives 3, for which CustomGetControl returns null.
unsigned char CRecordingPanel::CustomGetParamNo(CPnlControl const* ctrl) const
{
    return IndexOf(gFake.fPanels[this].fControls, ctrl);
}

// Looks up by number in fSelectorValues, whereas SelectorGetValue looks up by address in
// fSelectors. A selector request updates only the latter, so a test that needs both to agree must
// set both.
unsigned char CRecordingPanel::CustomGetSelectorValue(unsigned char selector) const
{
    const auto at = gFake.fSelectorValues.find(selector);
    return at == gFake.fSelectorValues.end() ? 0 : at->second;
}

void CRecordingPanel::CustomGetHintText(unsigned char param, std::string& text) const
{
    const auto at = gFake.fHintTexts.find(param);
    // Assigned in either case, so text left over in the caller's string is cleared when there is
    // no hint.
    text = at == gFake.fHintTexts.end() ? std::string() : at->second;
}

CPnlControl* CRecordingPanel::CustomGetControl(unsigned char param) const
{
    std::vector<CPnlControl*> const& list = gFake.fPanels[this].fControls;
    // The bounds check turns a number beyond the registered controls into null, so callers can
    // probe for a control that has not joined yet.
    return param < list.size() ? list[param] : nullptr;
}

CSelectorView* CRecordingPanel::CustomGetSelector(unsigned char selector) const
{
    std::vector<CSelectorView*> const& list = gFake.fPanels[this].fSelectors;
    return selector < list.size() ? list[selector] : nullptr;
}

// The real panel goes first: if its registration throws, neither the log nor the list changes.
void CRecordingPanel::AddSelector(CSelectorView* selector)
{
    CPanel::AddSelector(selector);
    Record(EOp::kAddSelector, selector);
    Lists(this).fSelectors.push_back(selector);
}

// The new value is kept per selector address and SelectorGetValue returns it from then on. With
// fApply off the request is only logged and the old value stays.
void CRecordingPanel::SelectorRequestChange(CSelectorView const* selector,
                                            unsigned char value) const
{
    Record(EOp::kSelectorRequestChange, selector, value);
    if (gFake.fApply)
        gFake.fSelectors[selector] = value;
}

unsigned char CRecordingPanel::SelectorGetValue(CSelectorView const* selector) const
{
    const auto at = gFake.fSelectors.find(selector);
    // A selector that was neither set by the test nor changed by a request reads as 0.
    return at == gFake.fSelectors.end() ? 0 : at->second;
}

bool CRecordingPanel::SelectorHasWindow() const
{
    return gFake.fHasWindow;
}

void CRecordingPanel::AddInHole(CPnlInHole* hole)
{
    CPanel::AddInHole(hole);
    Record(EOp::kAddInHole, hole);
    Lists(this).fInputs.push_back(hole);
}

void CRecordingPanel::AddOutHole(CPnlOutHole* hole)
{
    CPanel::AddOutHole(hole);
    Record(EOp::kAddOutHole, hole);
    Lists(this).fOutputs.push_back(hole);
}

void CRecordingPanel::HoleBeginCableMove(CPnlHole* hole) const
{
    Record(EOp::kHoleBeginCableMove, hole);
}

void CRecordingPanel::HoleBeginCableDrag(CPnlHole* hole) const
{
    Record(EOp::kHoleBeginCableDrag, hole);
}

void CRecordingPanel::HoleDoContextMenu(CPnlHole const* hole, short x, short y) const
{
    Record(EOp::kHoleDoContextMenu, hole, x, y);
}

// Inputs and outputs are numbered separately, each from 0. With two inputs and one output, the
// output gives number 0 with the output flag set, and the second input gives 1 without it. A hole
// in neither list counts as an input numbered one past the last, here 2. The colour is the same
// for all holes.
NSFile_V11::CConnectorSpec CRecordingPanel::HoleGetConnectorSpec(CPnlHole const* hole) const
{
    SPanelLists const& lists = gFake.fPanels[this];
    const void* address = hole;
    const bool output =
        std::find(lists.fOutputs.begin(), lists.fOutputs.end(), address) != lists.fOutputs.end();
    const u8 number = output ? IndexOf(lists.fOutputs, address) : IndexOf(lists.fInputs, address);
    return NSFile_V11::CConnectorSpec(GetID(), number, output, NSFile_V11::kCableColor0);
}

// The chain is whatever the test stored for this hole; cable drags and moves are only logged and
// do not alter it.
NSFile_V11::CConnectorSpec CRecordingPanel::HoleGetCableChainID(CPnlHole const* hole) const
{
    return Hole(hole).fChain;
}

bool CRecordingPanel::HoleIsInTree(CPnlHole const* hole) const
{
    return Hole(hole).fInTree;
}

bool CRecordingPanel::HoleIsLeafNode(CPnlHole const* hole) const
{
    return Hole(hole).fLeaf;
}

// One flag for all holes of all panels, unlike the tree and leaf answers, which are kept per hole.
bool CRecordingPanel::HoleIsForced2ACode() const
{
    return gFake.fForced2ACode;
}

void CRecordingPanel::HoleClick(CPnlHole const* hole, short x, short y) const
{
    Record(EOp::kHoleClick, hole, x, y);
}

void CRecordingPanel::HoleRelease(CPnlHole const* hole) const
{
    Record(EOp::kHoleRelease, hole);
}

CModule* CRecordingPanel::GetModule() const
{
    return gFake.fModule;
}

// All recording panels report the same ID. With several panels alive, connector and parameter
// specs do not tell them apart; the item addresses in the log do.
u8 CRecordingPanel::GetID() const
{
    return gFake.fID;
}

NSFile_V7::EContext CRecordingPanel::GetContext() const
{
    return gFake.fContext;
}

// LEDs are logged and listed in the order they register, after the real panel has accepted them.
void CRecordingPanel::AddLed(CPnlLed* led)
{
    CPanel::AddLed(led);
    Record(EOp::kAddLed, led);
    Lists(this).fLeds.push_back(led);
}

} // namespace NSRecordingPanel
