#pragma once

#include "portable/Modules/SModuleInfo.h"

// What a patch-settings builder's base takes from the type's record: the
// type id, the connector and part-selector counts and the resource table,
// and the parameter table, default values and navigation order only when
// the record has all three. No parameters (the builder sets their count and
// binds their texts itself), no lights, the default context mask. Held by
// the builder for as long as its base uses it.
struct SToolbarRecord
{
    explicit SToolbarRecord(SModuleInfo const& info);

    // Whether the record has its parameter table, defaults and order.
    static bool HasTables(SModuleInfo const& info);

    SModuleInfo fRecord;
};
