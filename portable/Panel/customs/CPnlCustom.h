#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "portable/Panel/CCustomDataInterface.h"
#include "portable/Panel/customs/CDependencyItem.h"
#include "portable/Panel/items/CPanelItem.h"
#include "portable/Panel/items/TContainerCache.h"

#include <map>
#include <string>
#include <vector>

class CCustomContainerInterface;

// The base of the panel items not bound to one parameter of their own:
// graphs, value texts and custom controls. It keeps the parameters and part
// selectors the item depends on, whose values it asks from its container,
// the values last recorded so that the item redraws only on a change, and a
// flag that forces the next update. The superview must implement
// CCustomContainerInterface: the constructor registers the item there. A
// click is not taken unless the subclass takes it. Main thread only.
class CPnlCustom : public CPanelItem, public CCustomDataInterface
{
public:
    CPnlCustom(NSVostrane::CGroupView* panel, int x, int y, NSVostrane::u8 dependencyCount);
    ~CPnlCustom() override;

    void HandleChangeRequests() override {}
    bool OnClick(short x, short y) override;

    virtual void AddDependency(CDependencyItem const& dependency);
    bool GetCustomRequestedChange(NSFile_V7::CCustomData&) override { return false; }
    void SetCustomData(NSFile_V7::CCustomData const&) override {}
    void GetCustomData(NSFile_V7::CCustomData&) const override {}
    // The wish of the parameter dependency at `index`; none by default.
    virtual bool GetRequestedChange(NSVostrane::u8 index, NSVostrane::u8& value);

    // The superview as the custom container, or none.
    CCustomContainerInterface* GetContainer() const;
    std::size_t GetDependencyCount() const { return fDependencies.size(); }
    // The room reserved for dependencies when the item was made.
    std::size_t GetDependencyRoom() const { return fDependencies.capacity(); }
    // The value of dependency i; 0 for an index past the list.
    NSVostrane::u8 GetDependencyValue(NSVostrane::u8 i) const;
    // Nothing for an index past the list.
    void GetParamHintText(NSVostrane::u8 i, std::string& text) const;
    // A parameter dependency's value differs from the one last recorded (a
    // number never recorded counts as 0).
    bool IsDirtyDependencies() const;
    void CleanDirtyDependencies();
    bool IsDependentOf(NSVostrane::u8 param) const;
    // The model changed what the item depends on: it redraws at its next
    // update. True when it depends on it.
    bool ParamChange(NSVostrane::u8 param);
    bool SelectorChange(NSVostrane::u8 selector);
    // The first parameter dependency with a wish: its number and value.
    bool GetDependencyRequestedChange(NSVostrane::u8& paramNo, NSVostrane::u8& value);

protected:
    bool fUpdateRequest = true;

private:
    std::vector<CDependencyItem> fDependencies;
    std::map<NSVostrane::u8, NSVostrane::u8> fLastValues;
    TContainerCache<CCustomContainerInterface> fContainer;
};
