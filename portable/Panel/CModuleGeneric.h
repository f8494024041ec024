#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "portable/Panel/CPanel.h"

#include <memory>
#include <string>
#include <vector>

class CMBGeneric;
class CPanelControlObjectData;
class CPanelCustomObjectData;
class CPanelHoleObjectData;
class CPanelLedObjectData;
class CPanelPartSelectorObjectData;
class CControlDataList;
class CCustomObjectDataList;
class CHoleDataList;
class CLedDataList;
class CPartSelectorDataList;
class CPnlControl;
class CPnlCustom;
class CPnlHole;
class CPnlLed;
class CSelectorView;

// The panel of a module type built from its layout: one item for each record
// of the builder's lists, made in the order controls, part selectors,
// customs (which depend on the two before), inputs, outputs, LEDs. The items
// register with the panel as they are made, so the n-th control made edits
// parameter n. The panel owns the items it made and deletes them, before its
// base, in the order controls, connectors, part selectors, customs, LEDs;
// they use the builder's bitmaps, so the builder outlives the panel. Records
// without a kind, and types or orientations the builder does not know, make
// no item. Main thread only.
class CModuleGeneric : public CPanel
{
public:
    struct TControlItem
    {
        NSVostrane::s16 fId; // the record's "ID"
        std::unique_ptr<CPnlControl> fControl;
    };
    struct THoleItem
    {
        NSVostrane::s16 fId;
        std::unique_ptr<CPnlHole> fHole;
    };
    struct TLedItem
    {
        NSVostrane::s16 fId;
        std::unique_ptr<CPnlLed> fLed;
    };

    explicit CModuleGeneric(CMBGeneric const& builder);
    ~CModuleGeneric() override;

    // The item of the first entry with that "ID", else none (observed).
    CPnlControl* GetControlById(short id) const;
    CPnlHole* GetHoleById(short id) const;
    CPnlLed* GetLedById(short id) const;

    // What the panel made, in creation order (connectors: inputs, then
    // outputs).
    std::vector<TControlItem> const& GetControlItems() const { return fControlItems; }
    std::vector<THoleItem> const& GetHoleItems() const { return fHoleItems; }
    std::vector<std::unique_ptr<CPnlCustom>> const& GetCustomItems() const { return fCustomItems; }
    std::vector<std::unique_ptr<CSelectorView>> const& GetSelectorItems() const
    {
        return fSelectorItems;
    }
    std::vector<TLedItem> const& GetLedItems() const { return fLedItems; }

    // One item of a record, or none for a record the table has no item for.
    std::unique_ptr<CPnlControl> CreateKnob(CPanelControlObjectData const& data);
    std::unique_ptr<CPnlControl> CreateTextButton(CPanelControlObjectData const& data);
    std::unique_ptr<CPnlControl> CreatePushButton(CPanelControlObjectData const& data);
    std::unique_ptr<CPnlControl> CreateIncDecButton(CPanelControlObjectData const& data);
    std::unique_ptr<CPnlControl> CreateRotatingTextButton(CPanelControlObjectData const& data);
    std::unique_ptr<CPnlControl> CreateLevelShiftButton(CPanelControlObjectData const& data);
    std::unique_ptr<CPnlControl> CreateLabelControl(CPanelControlObjectData const& data);
    std::unique_ptr<CPnlControl> CreateRadioButton(CPanelControlObjectData const& data);
    std::unique_ptr<CPnlControl> CreateRadioLabelControl(CPanelControlObjectData const& data);
    std::unique_ptr<CSelectorView> CreatePartSelector(CPanelPartSelectorObjectData const& data);
    // The text field or graph with the dependencies its record names that
    // exist on this panel (part selector n for "S"n or "s"n, else the
    // control entry of the text's number); a number without an entry adds
    // nothing.
    std::unique_ptr<CPnlCustom> CreateCustom(CPanelCustomObjectData const& data);
    std::unique_ptr<CPnlHole> CreateInput(CPanelHoleObjectData const& data);
    std::unique_ptr<CPnlHole> CreateOutput(CPanelHoleObjectData const& data);
    std::unique_ptr<CPnlLed> CreateLed(CPanelLedObjectData const& data);

    void BuildControlsByOrder(CControlDataList const& list);
    void BuildPartSelectorsByOrder(CPartSelectorDataList const& list);
    void BuildCustoms(CCustomObjectDataList const& list);
    void BuildInputsByOrder(CHoleDataList const& list);
    void BuildOutputsByOrder(CHoleDataList const& list);
    void BuildLedsByOrder(CLedDataList const& list);

private:
    std::unique_ptr<CPnlControl> CreateControl(CPanelControlObjectData const& data);
    void AddDependencies(CPnlCustom& custom, std::vector<std::string> const& dependencies) const;

    std::vector<TControlItem> fControlItems;
    std::vector<THoleItem> fHoleItems;
    std::vector<std::unique_ptr<CPnlCustom>> fCustomItems;
    std::vector<std::unique_ptr<CSelectorView>> fSelectorItems;
    std::vector<TLedItem> fLedItems;
};
