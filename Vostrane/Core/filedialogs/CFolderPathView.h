#pragma once

#include "Vostrane/Core/views/CView.h"

#include <string>

// The line of a file dialog that names the folder shown: its path as the
// file system gives it (in any script, not Mac Roman), drawn by the view
// itself in the default font and black. A path too long for the line
// keeps its end, after an ellipsis. Transparent: the dialog's background
// shows around the text. Main thread only.
namespace NSVostrane
{

class CFolderPathView : public CView
{
public:
    explicit CFolderPathView(CGroupView* parent);

    void SetPath(const std::string& path);
    const std::string& GetPath() const { return fPath; }

    void Draw() override;

private:
    std::string fPath;
};

} // namespace NSVostrane
