/*
 * Keeps a module and parameter pair per controller and streams the pairs as bytes in controller
 * order. Values from a stream go through the same setters as single changes, so LimitByte is
 * applied to both.
 */
#include "portable/File/NSFile_V1/CCtrlMap.h"

#include "portable/File/NSFile_V1/Limits.h"

namespace NSFile_V1
{
namespace
{
// Static storage keeps the reference GetCtrl returns for an index out of range valid.
const CParamSpec_1 kNoCtrl{};
} // namespace

const CParamSpec_1& CCtrlMap::GetCtrl(std::size_t controller) const
{
    return controller < kNumberOfCtrls ? fCtrls[controller] : kNoCtrl;
}

void CCtrlMap::SetModule(std::size_t controller, int module)
{
    if (controller < kNumberOfCtrls)
    {
        fCtrls[controller].fModule = LimitByte(module, 0, 45);
    }
}

void CCtrlMap::SetParam(std::size_t controller, int param)
{
    if (controller < kNumberOfCtrls)
    {
        fCtrls[controller].fParam = LimitByte(param, 0, 18);
    }
}

void CCtrlMap::WriteStream(CBitStream& stream) const
{
    for (const CParamSpec_1& spec : fCtrls)
    {
        stream.PutUByte(spec.fModule);
        stream.PutUByte(spec.fParam);
    }
}

void CCtrlMap::ReadStream(CBitStream& stream)
{
    for (std::size_t controller = 0; controller < kNumberOfCtrls; ++controller)
    {
        // Two statements fix the order of the reads: module byte first, as WriteStream puts it.
        SetModule(controller, stream.GetUByte());
        SetParam(controller, stream.GetUByte());
    }
}
} // namespace NSFile_V1
