#pragma once

#include "Vostrane/Core/views/CSolidColorGroupView.h"
#include "gui/widgets/CABCIcon.h"
#include "gui/widgets/CResourceIcon.h"

#include <string>

class CListView;

// One row of a CListView, 17 pixels high on white: an icon and a caption,
// the caption boxed in black when the row is selected (drawn as a name where
// the list's captions are names). Clicks, double
// clicks and context menus go to the list, which decides what they mean.
// The list makes and owns its rows. Main thread only.
class CLVItemView : public NSVostrane::CSolidColorGroupView
{
public:
    // The resource icon is drawn when its id is not 0, else the system icon.
    CLVItemView(CListView& list, std::string caption, CABCIcon systemIcon,
                CResourceIcon resourceIcon);

    void Click(const NSVostrane::CClickSpec& spec) override;
    void UpdateGraphics() override;
    void DoContextMenu(const NSVostrane::CLocalPoint& point) override;
    void DrawExceptSubViews() override;

    // Marks the row for a redraw at the next graphics update.
    void SetSelection(bool selected);
    bool IsSelected() const { return fSelected; }
    const std::string& GetCaption() const { return fCaption; }
    const CABCIcon& GetSystemIcon() const { return fSystemIcon; }
    const CResourceIcon& GetResourceIcon() const { return fResourceIcon; }

    // Where the row draws its icon and its caption box, for a row rectangle.
    static NSVostrane::CLocalRect IconRect(const NSVostrane::CLocalRect& row);

private:
    CListView& fList;
    std::string fCaption;
    CABCIcon fSystemIcon;
    CResourceIcon fResourceIcon;
    bool fSelected = false;
    bool fRedraw = false;
};
