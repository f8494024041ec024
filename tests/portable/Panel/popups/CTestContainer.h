#pragma once

// A panel stand-in local to these tests: a group view that implements the
// selector and custom container interfaces, records what its items ask and
// answers what the test sets. Clicks on it go to the item under the point as
// OnClick, as a module panel hands them on.

#include "Vostrane/Core/views/CGroupView.h"
#include "portable/Panel/CCustomContainerInterface.h"
#include "portable/Panel/CSelectorContainerInterface.h"
#include "portable/Panel/items/CPanelItem.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace NSPopupsTest
{

class CTestContainer : public NSVostrane::CGroupView,
                       public CSelectorContainerInterface,
                       public CCustomContainerInterface
{
public:
    explicit CTestContainer(NSVostrane::CGroupView* parent) : NSVostrane::CGroupView(parent) {}

    void Click(NSVostrane::CClickSpec const& spec) override
    {
        for (std::size_t i = CountSubViews(); i-- > 0;)
            if (auto* item = dynamic_cast<CPanelItem*>(GetSubView(i));
                item != nullptr && item->IsPointInView(spec.GetX(), spec.GetY()))
            {
                item->OnClick(spec.GetX(), spec.GetY());
                return;
            }
    }

    // ---- Selector container
    void AddSelector(CSelectorView* selector) override { fSelectors.push_back(selector); }
    void SelectorRequestChange(CSelectorView const* selector, unsigned char value) const override
    {
        fRequests.push_back({selector, value});
        if (fOnRequest)
            fOnRequest();
    }
    unsigned char SelectorGetValue(CSelectorView const*) const override { return fValue; }
    bool SelectorHasWindow() const override { return fHasWindow; }

    // ---- Custom container
    void AddCustom(CPnlCustom* custom) override { fCustoms.push_back(custom); }
    void CustomRequestChange() const override {}
    void CustomDependencyRequestChange() const override {}
    unsigned char CustomGetParamValue(unsigned char param) const override
    {
        const auto it = fParams.find(param);
        return it == fParams.end() ? 0 : it->second;
    }
    unsigned char CustomGetParamNo(CPnlControl const*) const override { return 0; }
    unsigned char CustomGetSelectorValue(unsigned char selector) const override
    {
        const auto it = fSelectorValues.find(selector);
        return it == fSelectorValues.end() ? 0 : it->second;
    }
    void CustomGetHintText(unsigned char, std::string&) const override {}
    CPnlControl* CustomGetControl(unsigned char) const override { return nullptr; }
    CSelectorView* CustomGetSelector(unsigned char selector) const override
    {
        fSelectorAsked.push_back(selector);
        return selector < fSelectors.size() ? fSelectors[selector] : nullptr;
    }

    struct SRequest
    {
        CSelectorView const* fSelector;
        int fValue;

        friend bool operator==(SRequest const&, SRequest const&) = default;
    };

    std::vector<CSelectorView*> fSelectors;
    std::vector<CPnlCustom*> fCustoms;
    mutable std::vector<SRequest> fRequests;
    mutable std::vector<int> fSelectorAsked;
    // Run at each change request, after it is recorded.
    std::function<void()> fOnRequest;
    unsigned char fValue = 0;
    bool fHasWindow = true;
    std::map<unsigned char, unsigned char> fParams;
    std::map<unsigned char, unsigned char> fSelectorValues;
};

} // namespace NSPopupsTest
