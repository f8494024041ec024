/*
 * Makes the custom items of a panel: graphs through one method, value texts through the other.
 * CreateTextField picks the text class by the number of dependencies and gives it the ParamText
 * function found for the same number and the function id. The caller owns what it gets; the
 * dependencies themselves are not added here.
 */
#include "portable/Panel/CCustomObjectFactory.h"

#include "portable/Modules/ParamText.h"
#include "portable/Panel/CDualDependencyText.h"
#include "portable/Panel/CPnlGraphABC.h"
#include "portable/Panel/CSingelDependencyText.h"
#include "portable/Panel/CTripleDependencyText.h"
#include "portable/Panel/Infos/CSmallDefaultText.h"

std::unique_ptr<CPnlCustom> CCustomObjectFactory::CreateCustom(int, CPanel* panel, int x, int y,
                                                               unsigned char dependencyCount)
{
    // No graph family is built yet: every id, the layouts' own among them,
    // gives the plain graph base until its class comes.
    return std::make_unique<CPnlGraphABC>(panel, x, y, dependencyCount);
}

std::unique_ptr<CPnlCustom> CCustomObjectFactory::CreateTextField(CPanel* panel, int x, int y,
                                                                  int width, int functionId,
                                                                  int dependencyCount)
{
    // The count decides first and the id is looked up second, so the same id with 1 and with 2
    // dependencies goes to two different lookups.
    switch (dependencyCount)
    {
    case 1:
        return std::make_unique<CSingelDependencyText>(
            panel, x, y, width, ParamText::GetSingelDependencyTextFunction(functionId));
    case 2:
        return std::make_unique<CDualDependencyText>(
            panel, x, y, width, ParamText::GetDualDependencyTextFunction(functionId));
    case 3:
        return std::make_unique<CTripleDependencyText>(
            panel, x, y, width, ParamText::GetTripleDependencyTextFunction(functionId));
    // A count of 0, or of 4 and more, gives the plain text, and functionId is not used.
    default:
        return std::make_unique<Infos::CSmallDefaultText>(panel, x, y, width);
    }
}
