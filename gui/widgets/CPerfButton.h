#pragma once

#include "gui/widgets/CHideableButton.h"

// The hideable button of a performance: a click also records whether shift
// was held.
class CPerfButton : public CHideableButton
{
public:
    CPerfButton(NSVostrane::CGroupView* parent, std::string const& caption,
                std::string const& tooltip);

    // True once after a click, with the state asked for and the shift key.
    bool GetRequestedChange(bool* state, bool* shift);

    void Click(NSVostrane::CClickSpec const& spec) override;

private:
    bool fShift = false;
};
