/*
 * Implements a text button that switches a parameter between 0 and 1 and whose caption the user
 * can change. The name travels as a custom data record: the button registers as a custom data
 * item, writes its current or requested name when asked, and takes a name back only from a record
 * for its own parameter. A rename goes through the container before fName changes, so both names
 * can be told apart while the request runs. UpdateGraphics brings name, value, focus and morph
 * group together in the drawing part.
 */
#include "portable/Panel/items/CPnlLabelButton.h"

#include "Vostrane/Core/app/CModifierKeyStatus.h"
#include "Vostrane/Core/support/CScopeExit.h"
#include "Vostrane/Core/windows/CABCWindow.h"
#include "messages/NSFile_V7/CCustomData.h"
#include "portable/Modules/CModule.h"
#include "portable/Panel/CControlContainerInterface.h"
#include "portable/Panel/CPanel.h"
#include "portable/Utility/XPIncompleteData.h"

using NSVostrane::u8;

namespace
{

// The parameter number takes one byte, the name the rest.
constexpr u8 kRecordLength = CPnlLabelButton::kNameLength + 1;

} // namespace

CPnlLabelButton::CPnlLabelButton(NSVostrane::CGroupView* parent, int x, int y, int width,
                                 std::string const& text, bool push)
    : CPnlControl(parent, x, y), fName(text), fPush(push),
      fGui(std::make_unique<CTextButtonGUI>(this, fName))
{
    SetSize(static_cast<NSVostrane::s16>(width), kNormalButtonHeight);
    if (CControlContainerInterface* c = GetContainer())
        c->AddCustomDataItem(this);
}

CPnlLabelButton::~CPnlLabelButton() = default;

bool CPnlLabelButton::GetCustomRequestedChange(NSFile_V7::CCustomData& data)
{
    // Outside a rename there is no requested name, and the current one is written.
    WriteRecord(data, fRequestedName.value_or(fName));
    return true;
}

void CPnlLabelButton::GetCustomData(NSFile_V7::CCustomData& data) const
{
    WriteRecord(data, fName);
}

void CPnlLabelButton::WriteRecord(NSFile_V7::CCustomData& data, std::string const& name) const
{
    data.WriteCustomUBYTE(1);
    // The length counts only what follows it, namely the parameter number and the name, which is
    // what lets a reader skip the record.
    data.WriteCustomUBYTE(kRecordLength);
    data.WriteCustomUBYTE(GetParamSpec().fParamNumber);
    data.WriteCustomString(name, kNameLength);
}

void CPnlLabelButton::SetCustomData(NSFile_V7::CCustomData const& data)
{
    u8 param = 0;
    std::string name;
    // Everything is read into locals first, so data that ends too early leaves the button as it
    // was.
    try
    {
        data.ReadCustomUBYTE();
        const u8 length = data.ReadCustomUBYTE();
        if (length != kRecordLength)
        {
            // Not a name record: passed over by its own length so that the
            // records after it stay in step.
            if (length > 0)
                data.ReadCustomString(name, length);
            return;
        }
        param = data.ReadCustomUBYTE();
        data.ReadCustomString(name, kNameLength);
    }
    catch (XPIncompleteData const&)
    {
        return;
    }
    // The record names the parameter of the button it was written for.
    if (param != GetParamSpec().fParamNumber)
        return;
    // Cuts the fixed-length field at its first zero character; a name that fills the field has
    // none and is kept whole.
    fName = name.substr(0, name.find('\0'));
    // The module is told as well, provided the button sits directly in a panel that has one.
    if (auto* panel = dynamic_cast<CPanel*>(GetSuperView()))
        if (CModule* module = panel->GetModule())
            module->SetParamName(param, fName);
}

bool CPnlLabelButton::OnClick(short, short)
{
    if (TryKnobAssign())
        return true;
    CControlContainerInterface* c = GetContainer();
    c->CtrlClick(this);
    fGui->SetActive(false);
    // The capture is tried first, so even a button without a range holds it until the release; it
    // just changes nothing.
    if (!BeginMouseCapture() || GetMaxVal() == 0)
        return true;
    if (NSVostrane::CModifierKeyStatus::GetCurrentStatus().IsDragCopyKeyDown())
        c->CtrlAutoAssignMorph(this, 1);
    else
        c->CtrlRequestParamChange(this, c->CtrlGetParamValue(this) == 0 ? 1 : 0);
    return true;
}

bool CPnlLabelButton::OnSecondClick(short x, short y)
{
    // Counts as another full click, so a fast pair on a button that is not a push button goes from
    // 0 to 1 and back to 0.
    return OnClick(x, y);
}

void CPnlLabelButton::DoChangeName(NSVostrane::CLocalPoint const&)
{
    auto const* panel = dynamic_cast<CPanel const*>(GetSuperView());
    NSVostrane::CABCWindow* window = GetMotherWindow();
    if (panel == nullptr || window == nullptr)
        return;
    const NSVostrane::CLocalRect r = GetRect();
    TPixel position;
    window->MacLocalToGlobal(r.fLeft, r.fTop, &position.x, &position.y);
    std::string name = fName;
    // A cancelled dialog or an unchanged name ends here, without a request to the container.
    if (!panel->AskParamName(name, position) || name == fName)
        return;
    // Shortened before the request, so the name asked for and the one kept are the same and fit
    // the record.
    name = name.substr(0, kNameLength);
    // The change is asked while the button still holds the old name: the
    // container takes the undo record from what the items hold, and the
    // wished one from what they request.
    if (CControlContainerInterface* c = GetContainer())
    {
        fRequestedName = name;
        // Drops the requested name on leaving the block, even by an exception, so later requests
        // write fName again.
        const NSVostrane::CScopeExit asked([this] { fRequestedName.reset(); });
        c->CustomDataItemRequestChange();
    }
    fName = name;
    Invalidate(true);
}

void CPnlLabelButton::OnRelease()
{
    if (DoesViewHaveMouseCapture())
        EndMouseCapture();
    GetContainer()->CtrlRelease(this);
    // A push button falls back to 0 when let go; the other kind keeps the value its click set.
    if (fPush && GetMaxVal() != 0)
        GetContainer()->CtrlRequestParamChange(this, 0);
}

void CPnlLabelButton::MouseEntered()
{
    CPnlControl::MouseEntered();
    fGui->SetActive(true);
    Invalidate(true);
}

void CPnlLabelButton::MouseExited()
{
    CPnlControl::MouseExited();
    fGui->SetActive(false);
    Invalidate(true);
}

void CPnlLabelButton::Draw()
{
    fGui->Draw();
}

void CPnlLabelButton::UpdateGraphics()
{
    CControlContainerInterface* c = GetContainer();
    // Passes fName itself to be updated, so this has to come before the comparison with the
    // caption.
    c->CtrlGetParamName(this, fName);
    const bool up = c->CtrlGetParamValue(this) == 0;
    const bool focus = c->CtrlGetFocus(this);
    const PanelTypes::TMorphGroup group = c->CtrlGetMorphGroup(this);
    if (fGui->GetCaption() == fName && fGui->IsUp() == up && fGui->IsFocused() == focus &&
        fGui->GetMorphGroup() == group)
        return;
    if (up)
        fGui->SetUp();
    else
        fGui->SetDown();
    fGui->SetFocused(focus);
    fGui->SetCaption(fName);
    fGui->SetMorphGroup(group);
    Invalidate(true);
}
