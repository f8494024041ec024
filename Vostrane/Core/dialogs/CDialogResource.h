#pragma once

#include "Vostrane/Core/geometry/CGlobalRect.h"
#include "Vostrane/Core/support/IntTypes.h"

#include <memory>
#include <vector>

// A dialog's layout from the application's resource file: the template
// ("DLOG") gives the content rectangle, the title and the item list id; the
// item list ("DITL") gives the items, numbered from 1. An alert template
// ("ALRT") stands in for the dialog template of an alert. Main thread only.
namespace NSVostrane
{

class CABCWindow;
class CDialogItemInfo;

class CDialogResource
{
public:
    static constexpr int kMaxTitleLength = 128;

    // Reads template id and its item list. XNotFound when either is missing,
    // XBadFormat when one is malformed, XBase when there is no application.
    // The window is not used.
    CDialogResource(const CABCWindow* window, s16 id);
    // An alert's layout: the alert template ("ALRT") gives the content
    // rectangle and the item list id; the title is empty. Failures as above.
    static std::unique_ptr<CDialogResource> FromAlert(s16 id);
    ~CDialogResource();
    CDialogResource(const CDialogResource&) = delete;
    CDialogResource& operator=(const CDialogResource&) = delete;

    CGlobalRect GetClientRect() const { return fClientRect; }
    // Copies the title (at most 128 characters, terminated: 129 bytes).
    void GetTitle(char* out) const;
    // The first item with that number, or null.
    CDialogItemInfo* GetDialogItemInfo(s16 itemId) const;

private:
    CDialogResource() = default;
    void ReadItemList(s16 itemsId);

    CGlobalRect fClientRect;
    char fTitle[kMaxTitleLength + 1] = {};
    std::vector<std::unique_ptr<CDialogItemInfo>> fItemInfoList;
};

} // namespace NSVostrane
