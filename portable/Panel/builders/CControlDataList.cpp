/*
 * Reads the control blocks of a layout into one record per parameter, indexed by the parameter
 * number. Each block's kind selects the record method that reads its properties.
 */
#include "portable/Panel/builders/CControlDataList.h"

#include "portable/Panel/builders/CPropertyReader.h"
#include "portable/Panel/builders/LayoutItemBlocks.h"

void CControlDataList::PopulateList(CFileObject const* file, int parameterCount)
{
    // Sized before any record gets a bitmap; records are not copied after.
    clear();
    // A negative count gives an empty list. Parameters without a control block keep a
    // default-constructed record, so the index always equals the parameter number.
    resize(parameterCount < 0 ? 0 : static_cast<std::size_t>(parameterCount));
    for (int line : LayoutItemBlocks(*file))
    {
        std::string kind = file->GetItemType(line);
        if (!CPanelControlObjectData::IsControl(kind) || kind == "EnvCurve")
            continue;
        CPropertyReader reader(*file, line);
        int param = reader.GetProperty("CodeRef", -1);
        // A block without CodeRef reads as -1 and is skipped, as is one past the end: with 3
        // parameters only 0 to 2 are taken.
        if (param < 0 || param >= parameterCount)
            continue;
        CPanelControlObjectData& record = (*this)[static_cast<std::size_t>(param)];
        if (kind == "Knob")
            record.ReadKnob(reader);
        else if (kind == "ButtonText")
            record.ReadTextButton(reader);
        else if (kind == "ButtonPush")
            record.ReadPushButton(reader);
        else if (kind == "ButtonIncDec")
            record.ReadIncDecButton(reader);
        else if (kind == "ButtonFlat")
            record.ReadRotatingTextButton(reader);
        else if (kind == "LevelShift")
            record.ReadLevelShiftButton(reader);
        else if (kind == "TextEdit")
            record.ReadLabelControl(reader);
        else if (kind == "ButtonRadio")
            record.ReadRadioButton(reader);
        else
            record.ReadRadioLabelControl(reader);
    }
}
