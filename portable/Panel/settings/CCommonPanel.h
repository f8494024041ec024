#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "portable/Panel/CPanel.h"
#include "portable/Panel/PanelTypes.h"

#include <memory>
#include <string>
#include <vector>

class CBModuleToolbar;
class CPnlCustom;
class CPnlHorizontalRadioButton;
class CPnlSmallKnob;
class CPnlVerticalRadioButton;

namespace NSVostrane
{
class CView;
}

// The base of the patch-settings panels built in code (glide, bend, vibrato,
// arpeggiator, misc): a panel in the patch-settings area under a fixed ID,
// the index of its module there, that always shows and edits the settings
// of the top patch, whichever module or window it belongs to. A click on the
// panel outside its items does nothing. The panel makes its items with the
// helpers below and deletes them with itself. Main thread only.
class CCommonPanel : public CPanel
{
public:
    // In no view; context 2, ID `id`. The builder outlives the panel.
    CCommonPanel(CBModuleToolbar const& builder, NSVostrane::u8 id);
    ~CCommonPanel() override;

    void PanelClick(short x, short y) override;
    void PanelSecondClick(short x, short y) override;
    // The top patch of the patch manager; none without one.
    CPatch* GetPatch() const override;
    // The module at this panel's ID in the top patch's settings area; none
    // without a top patch.
    CModule* GetModule() const override;

protected:
    // The items, made in parameter order for the controls; positions are
    // pixels from the panel's top left, buttons are 14 pixels high.
    CPnlVerticalRadioButton* AddVerticalRadio(int x, int y, NSVostrane::u8 count, short width,
                                              std::string const& texts);
    CPnlHorizontalRadioButton* AddHorizontalRadio(int x, int y, NSVostrane::u8 count, short width,
                                                  std::string const& texts);
    CPnlSmallKnob* AddSmallKnob(int x, int y);
    // A value text 40 pixels wide of the text function, for one parameter:
    // the caller adds the dependency once the parameter's control exists.
    CPnlCustom* AddTextField(int x, int y, int functionId);

private:
    // The index of the settings module this panel shows (its ID).
    NSVostrane::u8 fIndex;
    std::vector<std::unique_ptr<NSVostrane::CView>> fItems;
};
