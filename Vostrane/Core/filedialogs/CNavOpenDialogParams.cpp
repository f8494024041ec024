/*
 * Hands the base a 0 by 0 custom area, so the customise answer leaves the proposal untouched.
 */
#include "Vostrane/Core/filedialogs/CNavOpenDialogParams.h"

namespace NSVostrane
{

CNavOpenDialogParams::CNavOpenDialogParams(const CUserFileTypeList* kinds, TPreviewFunction preview)
    : CNavDialogParams(0, 0, preview), fFileTypeList(kinds)
{
}

CNavOpenDialogParams::~CNavOpenDialogParams() = default;

} // namespace NSVostrane
