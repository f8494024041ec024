/*
 * Copies a module record into a reduced one, member by member, with the counts and pointers a
 * toolbar must not inherit replaced by fixed values. Only pointers are copied, so the source's
 * tables must outlive this object.
 */
#include "portable/Panel/SToolbarRecord.h"

bool SToolbarRecord::HasTables(SModuleInfo const& info)
{
    // One missing table drops all three, so no user meets a partial set.
    return info.params != nullptr && info.defaults != nullptr && info.editOrder != nullptr;
}

SToolbarRecord::SToolbarRecord(SModuleInfo const& info)
    : fRecord{
          .type = info.type,
          .params = HasTables(info) ? info.params : nullptr,
          .editOrder = HasTables(info) ? info.editOrder : nullptr,
          .defaults = HasTables(info) ? info.defaults : nullptr,
          .leds = nullptr,
          .resources = info.resources,
          .paramCount = 0,
          .inputCount = info.inputCount,
          .outputCount = info.outputCount,
          .partSelectorCount = info.partSelectorCount,
          .ledCount = 0,
          .keepWhenUnused = 0,
          .contextMask = 7,
      }
{
}
