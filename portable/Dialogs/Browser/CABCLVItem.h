#pragma once

#include <string>

class CLVItemView;

// The data behind one row of a CListView: its caption, and the row's view
// once the list has made it (observed; the list owns both). Lists that need
// more per row derive from it; the list deletes items through this base.
class CABCLVItem
{
public:
    explicit CABCLVItem(std::string caption) : fCaption(std::move(caption)) {}
    virtual ~CABCLVItem() = default;
    CABCLVItem(const CABCLVItem&) = delete;
    CABCLVItem& operator=(const CABCLVItem&) = delete;

    const std::string& GetCaption() const { return fCaption; }
    // Null until the item is inserted into a list.
    CLVItemView* GetView() const { return fView; }
    void SetView(CLVItemView* view) { fView = view; }

private:
    std::string fCaption;
    CLVItemView* fView = nullptr;
};
