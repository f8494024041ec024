#pragma once

#include "Vostrane/Core/filedialogs/CNavDialogParams.h"

// The params of an open dialog: no custom area, and the kinds of file the
// dialog lists (observed; the list outlives the dialog). Main thread only.
namespace NSVostrane
{

class CUserFileTypeList;

class CNavOpenDialogParams : public CNavDialogParams
{
public:
    CNavOpenDialogParams(const CUserFileTypeList* kinds, TPreviewFunction preview);
    ~CNavOpenDialogParams() override;

    const CUserFileTypeList* GetFileTypeList() const { return fFileTypeList; }

private:
    const CUserFileTypeList* fFileTypeList;
};

} // namespace NSVostrane
