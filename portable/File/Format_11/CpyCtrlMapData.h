#pragma once

#include "portable/File/Format_11/CSectionCopier.h"
#include "portable/File/Format_11/CStreamParser.h"
#include "portable/File/Format_11/R_CtrlMapData.h"
#include "portable/File/Format_11/W_CtrlMapData.h"

namespace Format_11
{
// Copies the controller map: an assignment goes with a module of a removed
// type, a controller-removal task or a removed parameter; a moved parameter
// takes its new number.
class CStreamParser::CpyCtrlMapData final : public CSectionCopier<R_CtrlMapData, W_CtrlMapData>
{
public:
    using CSectionCopier::CSectionCopier;

private:
    void RdCtrl(const SCtrl& ctrl) override;
};
} // namespace Format_11
