#pragma once

#include "portable/Panel/settings/CCommonPanel.h"

// The arpeggiator settings of the top patch: run off or on (parameter 0), rate (parameter 1) and
// mode (parameter 2), each shown as text, and the range of one to four octaves (parameter 3).
class CModuleArpeggiator : public CCommonPanel
{
public:
    // The module's index in the patch-settings area.
    static constexpr NSVostrane::u8 kID = 6;

    explicit CModuleArpeggiator(CBModuleToolbar const& builder);
    ~CModuleArpeggiator() override;
};
