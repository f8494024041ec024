/*
 * Turns the layout records held by a builder into live panel items. The constructor walks the
 * builder's lists; each walker hands one record at a time to a Create method, which picks the item
 * class from the record's kind, type text or bitmap, and stores the result. Where a Create method
 * returns none, the walker skips the record, so a position in an item list can differ from the
 * position in the record list. Dependencies of customs are checked against the control and part
 * selector lists, which therefore have to be filled first.
 */
#include "portable/Panel/CModuleGeneric.h"

#include "portable/Panel/Infos/CSmallDefaultText.h"
#include "portable/Panel/builders/CCustomObjectFactory.h"
#include "portable/Panel/builders/CMBGeneric.h"
#include "portable/Panel/customs/CDependencyItem.h"
#include "portable/Panel/customs/CPnlCustom.h"
#include "portable/Panel/items/CPnlAudioInHole.h"
#include "portable/Panel/items/CPnlAudioOutHole.h"
#include "portable/Panel/items/CPnlBigKnob.h"
#include "portable/Panel/items/CPnlBitmapRadioButton.h"
#include "portable/Panel/items/CPnlCheckBitmapButton.h"
#include "portable/Panel/items/CPnlCheckButton.h"
#include "portable/Panel/items/CPnlControlInHole.h"
#include "portable/Panel/items/CPnlControlOutHole.h"
#include "portable/Panel/items/CPnlDynamicInHole.h"
#include "portable/Panel/items/CPnlDynamicOutHole.h"
#include "portable/Panel/items/CPnlGreenLed.h"
#include "portable/Panel/items/CPnlHorizontalRadioButton.h"
#include "portable/Panel/items/CPnlIndicatorKnob.h"
#include "portable/Panel/items/CPnlLabelButton.h"
#include "portable/Panel/items/CPnlLabelRadioButton.h"
#include "portable/Panel/items/CPnlLed.h"
#include "portable/Panel/items/CPnlLeftRightButton.h"
#include "portable/Panel/items/CPnlLogicInHole.h"
#include "portable/Panel/items/CPnlLogicOutHole.h"
#include "portable/Panel/items/CPnlMediumKnob.h"
#include "portable/Panel/items/CPnlOffsetButton.h"
#include "portable/Panel/items/CPnlPeakMeter.h"
#include "portable/Panel/items/CPnlPushButton.h"
#include "portable/Panel/items/CPnlRedLed.h"
#include "portable/Panel/items/CPnlRotateBitmapButton.h"
#include "portable/Panel/items/CPnlRotateTextButton.h"
#include "portable/Panel/items/CPnlSeqSlider.h"
#include "portable/Panel/items/CPnlSequencerLed.h"
#include "portable/Panel/items/CPnlSimpleSlider.h"
#include "portable/Panel/items/CPnlSmallKnob.h"
#include "portable/Panel/items/CPnlUpDownButton.h"
#include "portable/Panel/items/CPnlVerticalRadioButton.h"
#include "portable/Panel/items/CPnlVerticalSlider.h"
#include "portable/Panel/items/CSelectorView.h"

#include <climits>
#include <cstddef>

namespace
{
// The record holds the height as a plain number, and the cast takes that number over as the enum's
// value.
EButtonHeight Height(CPanelControlObjectData const& data)
{
    return static_cast<EButtonHeight>(data.fButtonHeight);
}

// The decimal number a dependency text begins with, as the C library reads
// it: blanks skipped, an optional sign, then digits; 0 when none follow.
// Saturates instead of overflowing: such a number names no item anyway.
long LeadingNumber(std::string const& text, std::size_t from)
{
    // Each read is guarded by the size, so a start at the end of the text gives 0: an "S" with
    // nothing after it names part selector 0.
    std::size_t i = from;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
    {
        negative = text[i] == '-';
        ++i;
    }
    // The limit is the largest value that can still take any digit. With a 32-bit long it is
    // 214748363, and 214748363 * 10 + 9 = 2147483639 still fits. A larger value becomes LONG_MAX
    // at the next digit and, being above the limit, stays there for the rest of the digits.
    long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = value > (LONG_MAX - 9) / 10 ? LONG_MAX : value * 10 + (text[i] - '0');
    // The value is at most LONG_MAX, so its negation cannot overflow.
    return negative ? -value : value;
}
} // namespace

// The base panel is complete before the body runs, so the items made there can take this panel as
// their parent.
CModuleGeneric::CModuleGeneric(CMBGeneric const& builder) : CPanel(nullptr, builder, 0, 0)
{
    CControlDataList const& controls = builder.GetControls();
    CPartSelectorDataList const& selectors = builder.GetPartSelectors();
    CCustomObjectDataList const& customs = builder.GetCustoms();
    CHoleDataList const& inputs = builder.GetInputs();
    CHoleDataList const& outputs = builder.GetOutputs();
    CLedDataList const& leds = builder.GetLeds();
    // The record counts are upper limits, as a record may make no item.
    ReserveItems(controls.size(), selectors.size(), customs.size(), inputs.size(), outputs.size(),
                 leds.size());
    fControlItems.reserve(controls.size());
    fSelectorItems.reserve(selectors.size());
    fCustomItems.reserve(customs.size());
    // Inputs and outputs share one list: 4 inputs and 2 outputs reserve 6 places.
    fHoleItems.reserve(inputs.size() + outputs.size());
    fLedItems.reserve(leds.size());
    BuildControlsByOrder(builder.GetControls());
    BuildPartSelectorsByOrder(builder.GetPartSelectors());
    // Has to follow the two calls above. Run earlier, AddDependencies would compare its numbers
    // with empty lists and drop every dependency.
    BuildCustoms(builder.GetCustoms());
    BuildInputsByOrder(builder.GetInputs());
    BuildOutputsByOrder(builder.GetOutputs());
    BuildLedsByOrder(builder.GetLeds());
}

CModuleGeneric::~CModuleGeneric()
{
    // Left to themselves, the members would go in reverse order of declaration, LEDs first.
    // Clearing them by hand sets the order, so a new item list needs its place here as well.
    fControlItems.clear();
    fHoleItems.clear();
    fSelectorItems.clear();
    fCustomItems.clear();
    fLedItems.clear();
}

// ---- Lookups

CPnlControl* CModuleGeneric::GetControlById(short id) const
{
    // The ID comes from the layout and is not the position in the list: with the IDs 3 and 1
    // stored in that order, id 1 finds the second entry.
    for (TControlItem const& item : fControlItems)
        if (item.fId == id)
            return item.fControl.get();
    return nullptr;
}

CPnlHole* CModuleGeneric::GetHoleById(short id) const
{
    // Inputs stand before outputs in this list, so an input hides an output that has the same ID.
    for (THoleItem const& item : fHoleItems)
        if (item.fId == id)
            return item.fHole.get();
    return nullptr;
}

CPnlLed* CModuleGeneric::GetLedById(short id) const
{
    // Compares the record's ID, not the group number that the LED was made with.
    for (TLedItem const& item : fLedItems)
        if (item.fId == id)
            return item.fLed.get();
    return nullptr;
}

// ---- Walkers

void CModuleGeneric::BuildControlsByOrder(CControlDataList const& list)
{
    // A record without an item is left out and the later controls move up. Of three records with
    // an unknown second one, the third becomes entry 1, and a dependency text "1" then names it.
    for (CPanelControlObjectData const& data : list)
        if (std::unique_ptr<CPnlControl> control = CreateControl(data))
            fControlItems.push_back({static_cast<NSVostrane::s16>(data.fID), std::move(control)});
}

void CModuleGeneric::BuildPartSelectorsByOrder(CPartSelectorDataList const& list)
{
    // Each record adds an entry here, so entry n belongs to record n, both counted from 0. The "S"
    // numbers of the dependency texts count the same entries.
    for (CPanelPartSelectorObjectData const& data : list)
        fSelectorItems.push_back(CreatePartSelector(data));
}

void CModuleGeneric::BuildCustoms(CCustomObjectDataList const& list)
{
    // Customs are stored without an ID, so they are reached by position through GetCustomItems.
    for (CPanelCustomObjectData const& data : list)
        fCustomItems.push_back(CreateCustom(data));
}

void CModuleGeneric::BuildInputsByOrder(CHoleDataList const& list)
{
    // The ID is stored with 16 bits, the width that GetHoleById compares.
    for (CPanelHoleObjectData const& data : list)
        if (std::unique_ptr<CPnlHole> hole = CreateInput(data))
            fHoleItems.push_back({static_cast<NSVostrane::s16>(data.fID), std::move(hole)});
}

void CModuleGeneric::BuildOutputsByOrder(CHoleDataList const& list)
{
    // Appends to the list that already holds the inputs; swapping the two calls in the constructor
    // would change which hole GetHoleById finds for a shared ID.
    for (CPanelHoleObjectData const& data : list)
        if (std::unique_ptr<CPnlHole> hole = CreateOutput(data))
            fHoleItems.push_back({static_cast<NSVostrane::s16>(data.fID), std::move(hole)});
}

void CModuleGeneric::BuildLedsByOrder(CLedDataList const& list)
{
    for (CPanelLedObjectData const& data : list)
        if (std::unique_ptr<CPnlLed> led = CreateLed(data))
            fLedItems.push_back({static_cast<NSVostrane::s16>(data.fID), std::move(led)});
}

// ---- Controls

std::unique_ptr<CPnlControl> CModuleGeneric::CreateControl(CPanelControlObjectData const& data)
{
    // There is no default label: a new kind without a case here falls through to the end and makes
    // no item.
    switch (data.fKind)
    {
    case CPanelControlObjectData::kKnob:
        return CreateKnob(data);
    case CPanelControlObjectData::kTextButton:
        return CreateTextButton(data);
    case CPanelControlObjectData::kPushButton:
        return CreatePushButton(data);
    case CPanelControlObjectData::kIncDecButton:
        return CreateIncDecButton(data);
    case CPanelControlObjectData::kRotatingTextButton:
        return CreateRotatingTextButton(data);
    case CPanelControlObjectData::kLevelShiftButton:
        return CreateLevelShiftButton(data);
    case CPanelControlObjectData::kLabelControl:
        return CreateLabelControl(data);
    case CPanelControlObjectData::kRadioButton:
        return CreateRadioButton(data);
    case CPanelControlObjectData::kRadioLabelControl:
        return CreateRadioLabelControl(data);
    }
    // A record that no block filled.
    return nullptr;
}

std::unique_ptr<CPnlControl> CModuleGeneric::CreateKnob(CPanelControlObjectData const& data)
{
    // The round knobs other than "Big" are placed one unit left of the record's position, the rest
    // exactly on it: an fXPos of 20 puts "Medium" at 19 and "Big" at 20. The type texts are
    // compared exactly, including upper and lower case.
    int x = data.fXPos;
    int y = data.fYPos;
    if (data.fType == "Small")
        return std::make_unique<CPnlSmallKnob>(this, x - 1, y, true);
    if (data.fType == "Medium")
        return std::make_unique<CPnlMediumKnob>(this, x - 1, y);
    if (data.fType == "Big")
        return std::make_unique<CPnlBigKnob>(this, x, y);
    if (data.fType == "Reset")
        return std::make_unique<CPnlIndicatorKnob>(this, x - 1, y, CPnlIndicatorKnob::kSmall);
    if (data.fType == "Reset/medium")
        return std::make_unique<CPnlIndicatorKnob>(this, x - 1, y, CPnlIndicatorKnob::kMedium);
    if (data.fType == "Slider")
        return std::make_unique<CPnlVerticalSlider>(this, x, y);
    if (data.fType == "SeqSlider")
        return std::make_unique<CPnlSeqSlider>(this, x, y);
    if (data.fType == "Fader")
        return std::make_unique<CPnlSimpleSlider>(this, x, y);
    return nullptr;
}

std::unique_ptr<CPnlControl> CModuleGeneric::CreateTextButton(CPanelControlObjectData const& data)
{
    auto width = static_cast<short>(data.fWidth);
    // The bitmap is tested before the type, so a record with a bitmap becomes a check button even
    // when its type is "Push".
    if (data.fBitmap)
        return std::make_unique<CPnlCheckBitmapButton>(this, data.fXPos, data.fYPos, width,
                                                       Height(data), data.fBitmap.get());
    if (data.fType == "Push")
        return std::make_unique<CPnlPushButton>(this, data.fXPos, data.fYPos, width, data.fText,
                                                Height(data));
    // Any type text other than "Push" ends here, so unlike CreateKnob this method has an item for
    // each record.
    return std::make_unique<CPnlCheckButton>(this, data.fXPos, data.fYPos, width, data.fText,
                                             Height(data));
}

std::unique_ptr<CPnlControl> CModuleGeneric::CreatePushButton(CPanelControlObjectData const& data)
{
    // The kind alone decides here; the record's type text and bitmap are not read.
    return std::make_unique<CPnlPushButton>(
        this, data.fXPos, data.fYPos, static_cast<short>(data.fWidth), data.fText, Height(data));
}

std::unique_ptr<CPnlControl> CModuleGeneric::CreateIncDecButton(CPanelControlObjectData const& data)
{
    if (data.fType == "Up/Down")
        return std::make_unique<CPnlUpDownButton>(this, data.fXPos, data.fYPos);
    if (data.fType == "Left/Right")
        return std::make_unique<CPnlLeftRightButton>(this, data.fXPos, data.fYPos);
    return nullptr;
}

std::unique_ptr<CPnlControl>
CModuleGeneric::CreateRotatingTextButton(CPanelControlObjectData const& data)
{
    auto width = static_cast<short>(data.fWidth);
    // The image count decides here, not the bitmap pointer as in CreateTextButton. The text is
    // used only when the count is 0.
    if (data.fImageCount != 0)
        return std::make_unique<CPnlRotateBitmapButton>(this, data.fXPos, data.fYPos, width,
                                                        Height(data), data.fBitmap.get(),
                                                        data.fImageCount);
    return std::make_unique<CPnlRotateTextButton>(this, data.fXPos, data.fYPos, width, Height(data),
                                                  data.fText);
}

std::unique_ptr<CPnlControl>
CModuleGeneric::CreateLevelShiftButton(CPanelControlObjectData const& data)
{
    // Only the position comes from the record; width, height and text play no part.
    return std::make_unique<CPnlOffsetButton>(this, static_cast<short>(data.fXPos),
                                              static_cast<short>(data.fYPos));
}

std::unique_ptr<CPnlControl> CModuleGeneric::CreateLabelControl(CPanelControlObjectData const& data)
{
    // The last argument is true for the type "Push" alone; every other type text gives false.
    return std::make_unique<CPnlLabelButton>(this, data.fXPos, data.fYPos, data.fWidth, data.fText,
                                             data.fType == "Push");
}

std::unique_ptr<CPnlControl> CModuleGeneric::CreateRadioButton(CPanelControlObjectData const& data)
{
    auto width = static_cast<short>(data.fWidth);
    // The bitmap version takes both columns and rows, so it needs no orientation and is chosen
    // before the type text is read.
    if (data.fBitmap)
        return std::make_unique<CPnlBitmapRadioButton>(this, data.fXPos, data.fYPos, data.fColumns,
                                                       data.fRows, width, Height(data),
                                                       data.fBitmap.get());
    // A vertical button takes only the rows and a horizontal one only the columns. With 4 rows and
    // 1 column, "Vertical" passes 4 and the 1 is not read.
    if (data.fType == "Vertical")
        return std::make_unique<CPnlVerticalRadioButton>(this, data.fXPos, data.fYPos,
                                                         static_cast<NSVostrane::u8>(data.fRows),
                                                         width, data.fText, Height(data));
    if (data.fType == "Horizontal")
        return std::make_unique<CPnlHorizontalRadioButton>(
            this, data.fXPos, data.fYPos, static_cast<NSVostrane::u8>(data.fColumns), width,
            data.fText, Height(data));
    // Reached only by a record that has no bitmap and neither orientation.
    return nullptr;
}

std::unique_ptr<CPnlControl>
CModuleGeneric::CreateRadioLabelControl(CPanelControlObjectData const& data)
{
    // Takes columns and rows together, so the type text is not needed.
    return std::make_unique<CPnlLabelRadioButton>(this, data.fXPos, data.fYPos, data.fColumns,
                                                  data.fRows, data.fText);
}

// ---- Part selectors and customs

std::unique_ptr<CSelectorView>
CModuleGeneric::CreatePartSelector(CPanelPartSelectorObjectData const& data)
{
    auto selector = std::make_unique<CSelectorView>(
        this, static_cast<short>(data.fXPos), static_cast<short>(data.fYPos),
        static_cast<short>(data.fWidth), static_cast<short>(data.fHeight),
        static_cast<short>(data.fMenuOffset));
    // Done before returning, so that the walker stores a selector whose menu items are already
    // added. The bitmap stays with the record; the selector gets a plain pointer.
    selector->AddMenuItems(data.fBitmap.get(), data.fImageCount);
    return selector;
}

std::unique_ptr<CPnlCustom> CModuleGeneric::CreateCustom(CPanelCustomObjectData const& data)
{
    // Counts all texts of the record, before AddDependencies leaves out those that name no item.
    auto dependencyCount = static_cast<int>(data.fDependencies.size());
    std::unique_ptr<CPnlCustom> custom;
    switch (data.fCustomType)
    {
    case CPanelCustomObjectData::kTextField:
        // A function id of -1 means a text without a function: it gets the plain small text
        // whatever its dependency count, and the factory is not asked.
        if (data.fFunctionId == -1)
            custom = std::make_unique<Infos::CSmallDefaultText>(this, data.fXPos, data.fYPos,
                                                                data.fWidth);
        else
            custom = CCustomObjectFactory::CreateTextField(
                this, data.fXPos, data.fYPos, data.fWidth, data.fFunctionId, dependencyCount);
        break;
    // The function id goes to the factory as it is; -1 has no special meaning for a graph.
    case CPanelCustomObjectData::kGraph:
        custom = CCustomObjectFactory::CreateCustom(data.fFunctionId, this, data.fXPos, data.fYPos,
                                                    static_cast<unsigned char>(dependencyCount));
        break;
    }
    // Runs for both types, so the plain text of function id -1 gets its dependencies too.
    AddDependencies(*custom, data.fDependencies);
    return custom;
}

void CModuleGeneric::AddDependencies(CPnlCustom& custom,
                                     std::vector<std::string> const& dependencies) const
{
    // Dependencies are added in the order of the texts, and one that is left out leaves no gap:
    // "0", "S9", "2" on a panel with three controls and one part selector gives parameter 0, then
    // parameter 2.
    for (std::string const& text : dependencies)
    {
        bool selector = !text.empty() && (text[0] == 'S' || text[0] == 's');
        // Starts behind the letter for a selector: "S2" and "s 2" both give 2, while "12" is read
        // from its first character and gives 12. A text without digits gives 0 and so names the
        // first entry.
        long n = LeadingNumber(text, selector ? 1 : 0);
        if (selector)
        {
            // With three selectors, 0 to 2 pass and "S3" adds nothing. Negative numbers are turned
            // away before the cast to unsigned, and a saturated number fails the size test.
            if (n >= 0 && static_cast<unsigned long>(n) < fSelectorItems.size())
                custom.AddDependency(
                    CDependencyItem(CDependencyItem::kPartSelector, static_cast<std::int32_t>(n)));
        }
        else if (n >= 0 && static_cast<unsigned long>(n) < fControlItems.size())
        {
            // The number is a position in fControlItems, not a layout ID, so GetControlById is the
            // wrong way to find the control it names.
            custom.AddDependency(
                CDependencyItem(CDependencyItem::kParameter, static_cast<std::int32_t>(n)));
        }
    }
}

// ---- Connectors and LEDs

std::unique_ptr<CPnlHole> CModuleGeneric::CreateInput(CPanelHoleObjectData const& data)
{
    std::unique_ptr<CPnlHole> hole;
    // The dynamic flag changes the class for audio only, so this test has to stand before the
    // plain "Audio" one, which would otherwise catch both.
    if (data.fType == "Audio" && data.fDynamic)
        hole = std::make_unique<CPnlDynamicInHole>(this, data.fXPos, data.fYPos);
    else if (data.fType == "Audio")
        hole = std::make_unique<CPnlAudioInHole>(this, data.fXPos, data.fYPos);
    else if (data.fType == "Control")
        hole = std::make_unique<CPnlControlInHole>(this, data.fXPos, data.fYPos);
    else if (data.fType == "Logic")
        hole = std::make_unique<CPnlLogicInHole>(this, data.fXPos, data.fYPos);
    // Applies to dynamic control and logic inputs as well, although their class stays the same. An
    // unknown type has left hole empty, hence the first test.
    if (hole && data.fDynamic)
        hole->SetMultiBandWidth();
    return hole;
}

std::unique_ptr<CPnlHole> CModuleGeneric::CreateOutput(CPanelHoleObjectData const& data)
{
    // Follows the same rules as CreateInput with the output classes, so a new type text usually
    // needs a branch in both.
    std::unique_ptr<CPnlHole> hole;
    if (data.fType == "Audio" && data.fDynamic)
        hole = std::make_unique<CPnlDynamicOutHole>(this, data.fXPos, data.fYPos);
    else if (data.fType == "Audio")
        hole = std::make_unique<CPnlAudioOutHole>(this, data.fXPos, data.fYPos);
    else if (data.fType == "Control")
        hole = std::make_unique<CPnlControlOutHole>(this, data.fXPos, data.fYPos);
    else if (data.fType == "Logic")
        hole = std::make_unique<CPnlLogicOutHole>(this, data.fXPos, data.fYPos);
    // As for inputs, the flag counts for each type that made a hole.
    if (hole && data.fDynamic)
        hole->SetMultiBandWidth();
    return hole;
}

std::unique_ptr<CPnlLed> CModuleGeneric::CreateLed(CPanelLedObjectData const& data)
{
    // The group goes into the item itself, while the ID stays beside it in the list entry that
    // BuildLedsByOrder makes.
    auto group = static_cast<unsigned short>(data.fGroup);
    if (data.fType == "Yellow")
        return std::make_unique<CPnlLed>(this, data.fXPos, data.fYPos, group);
    if (data.fType == "Red")
        return std::make_unique<CPnlRedLed>(this, data.fXPos, data.fYPos, group);
    if (data.fType == "Green")
        return std::make_unique<CPnlGreenLed>(this, data.fXPos, data.fYPos, group);
    if (data.fType == "Sequencer")
        return std::make_unique<CPnlSequencerLed>(this, data.fXPos, data.fYPos, group);
    // The meter is handed out as a CPnlLed, so it shares the LED list and GetLedById finds it as
    // well.
    if (data.fType == "MiniVU")
        return std::make_unique<CPnlPeakMeter>(this, data.fXPos, data.fYPos, group);
    // An unknown type makes no LED, and BuildLedsByOrder then stores no entry for its ID.
    return nullptr;
}
