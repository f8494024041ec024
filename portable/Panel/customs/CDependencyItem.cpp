/*
 * Makes a parameter dependency from the number in a control's parameter spec.
 */
#include "portable/Panel/customs/CDependencyItem.h"

#include "portable/Panel/items/CPnlControl.h"

CDependencyItem::CDependencyItem(CPnlControl const& control)
    : fNumber(control.GetParamSpec().fParamNumber), fType(kParameter)
{
}
