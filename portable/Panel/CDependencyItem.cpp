/*
 * Makes a parameter dependency from a control, numbered by its parameter spec.
 */
#include "portable/Panel/CDependencyItem.h"

#include "portable/Panel/CPnlControl.h"

CDependencyItem::CDependencyItem(CPnlControl const& control)
    : fNumber(control.GetParamSpec().fParamNumber), fType(kParameter)
{
}
