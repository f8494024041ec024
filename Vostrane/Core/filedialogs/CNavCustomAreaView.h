#pragma once

#include "Vostrane/Core/views/CView.h"

// The custom area of a file dialog: it draws the controls the client
// connected to the dialog and hands mouse-downs in it to the client's event
// callback. The dialog owns it and outlives it. Main thread only.
namespace NSVostrane
{

class CFileDialogWindow;

class CNavCustomAreaView : public CView
{
public:
    CNavCustomAreaView(CGroupView* parent, CFileDialogWindow* dialog);

    void Click(const CClickSpec& spec) override;
    void Draw() override;

private:
    CFileDialogWindow* fDialog;
};

} // namespace NSVostrane
