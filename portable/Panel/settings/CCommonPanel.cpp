/*
 * Ties a panel to a fixed slot in the top patch's settings and gives derived constructors helpers
 * to fill it. GetPatch and GetModule look the objects up on every call and keep no pointer, so the
 * panel follows a change of top patch. Each helper stores its new item in fItems and returns a
 * plain pointer for further wiring.
 */
#include "portable/Panel/settings/CCommonPanel.h"

#include "messages/NSFile_V7/EContext.h"
#include "portable/Panel/builders/CBModuleToolbar.h"
#include "portable/Panel/builders/CCustomObjectFactory.h"
#include "portable/Panel/customs/CPnlCustom.h"
#include "portable/Panel/items/CPnlHorizontalRadioButton.h"
#include "portable/Panel/items/CPnlSmallKnob.h"
#include "portable/Panel/items/CPnlVerticalRadioButton.h"
#include "portable/Patch/content/CPatchData.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/managers/CPatchManager.h"

namespace
{
// In pixels. Fields at x = 1 and x = 51 span 1 to 41 and 51 to 91, so they do not overlap.
constexpr int kTextFieldWidth = 40;
}

CCommonPanel::CCommonPanel(CBModuleToolbar const& builder, NSVostrane::u8 id)
    : CPanel(nullptr, builder, 0, 0), fIndex(id)
{
    SetContext(NSFile_V7::kPatchSettings);
    SetID(id);
}

CCommonPanel::~CCommonPanel() = default;

void CCommonPanel::PanelClick(short, short) {}

void CCommonPanel::PanelSecondClick(short, short) {}

CPatch* CCommonPanel::GetPatch() const
{
    // Null without a manager, and GetModule then answers null as well, so callers of either have
    // to test the result.
    return CPatchManager::gManager != nullptr ? CPatchManager::gManager->GetTopPatch() : nullptr;
}

CModule* CCommonPanel::GetModule() const
{
    // The panel's own place, never its module's: a panel made for another
    // patch's settings module still edits the top patch's.
    CPatch const* patch = GetPatch();
    return patch != nullptr ? patch->GetPatchData(NSFile_V7::kPatchSettings).GetModule(fIndex)
                            : nullptr;
}

CPnlVerticalRadioButton* CCommonPanel::AddVerticalRadio(int x, int y, NSVostrane::u8 count,
                                                        short width, std::string const& texts)
{
    auto item = std::make_unique<CPnlVerticalRadioButton>(this, x, y, count, width, texts,
                                                          kNormalButtonHeight);
    // Taken before the move, which empties item. The pointer stays valid while the panel lives:
    // the vector owns the object, and its growth moves only the owning pointers.
    CPnlVerticalRadioButton* made = item.get();
    fItems.push_back(std::move(item));
    return made;
}

CPnlHorizontalRadioButton* CCommonPanel::AddHorizontalRadio(int x, int y, NSVostrane::u8 count,
                                                            short width, std::string const& texts)
{
    auto item = std::make_unique<CPnlHorizontalRadioButton>(this, x, y, count, width, texts,
                                                            kNormalButtonHeight);
    CPnlHorizontalRadioButton* made = item.get();
    fItems.push_back(std::move(item));
    return made;
}

CPnlSmallKnob* CCommonPanel::AddSmallKnob(int x, int y)
{
    auto item = std::make_unique<CPnlSmallKnob>(this, x, y, false);
    CPnlSmallKnob* made = item.get();
    fItems.push_back(std::move(item));
    return made;
}

CPnlCustom* CCommonPanel::AddTextField(int x, int y, int functionId)
{
    std::unique_ptr<CPnlCustom> field =
        CCustomObjectFactory::CreateTextField(this, x, y, kTextFieldWidth, functionId, 1);
    CPnlCustom* made = field.get();
    // Text fields share the list with the controls they read, so both live as long as the panel.
    fItems.push_back(std::move(field));
    return made;
}
