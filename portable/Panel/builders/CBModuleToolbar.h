#pragma once

#include "portable/Modules/CBuildModule.h"

#include <memory>
#include <string>

// The type description of one of the seven patch-settings types (6 "Morph",
// 95 "Gain", 135 "Glide", 136 "Arpeggiator", 137 "Bend", 138 "Vibrato", 153
// "Misc"), whose modules live in the patch-settings area and whose panels are
// built in code: the morph strip for type 6, the gain panel for 95 and a
// common panel for the other five. The panels have neither replace button
// nor name bar. Made by the catalogue when it starts and kept until it ends;
// main thread only.
class CBModuleToolbar : public CBuildModule
{
public:
    // The type, counts and DSP resources of the record; its parameter table,
    // default values and navigation order only when it has all three. The
    // parameter texts are the type's own (none for a type outside the seven).
    // Hint text and name are both `name`. The record's tables must outlive
    // the builder.
    CBModuleToolbar(SModuleInfo const& info, std::string const& name);
    ~CBModuleToolbar() override;

    // A new module of the type; none for a type outside the seven.
    std::unique_ptr<CModule> BuildModule() const override;
    // The type's panel, in no view; none for a type outside the seven.
    std::unique_ptr<CPanel> BuildPanel() const override;

private:
    // Binds the text functions of the type's parameters.
    void ConnectTexts();
};
