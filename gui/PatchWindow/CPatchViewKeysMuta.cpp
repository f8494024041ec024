// The patch window's patch mutator keys. They act on this window's patch's
// mutator data only while the patch mutator's window is open; any exception
// they raise is dropped, as a key has no one to report it to.

#include "gui/PatchWindow/CPatchView.h"

#include "portable/Dialogs/Mutator/CDialogMuta.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/mutator/CMutaSynthData.h"

#include <cstdint>

namespace
{

// Runs the operation on the patch's mutator data while the mutator window
// is open.
template <class TOperation> void WhileMutatorOpen(CPatch& patch, TOperation operation)
{
    if (!CDialogMuta::IsOpen())
        return;
    try
    {
        operation(patch.GetMutaSynthData());
    }
    catch (...)
    {
        // A mutator key's failure changes nothing the user must know of:
        // the builders commit whole pairs or nothing.
    }
}

bool HasParents(CMutaSynthData const& data)
{
    return data.Exists(CMutaBoxSpec::kMother) && data.Exists(CMutaBoxSpec::kFather);
}

// The patch's focused variation is copied into the parent's box, unless the
// mutator's focus is that box.
void AssignParent(CPatch& patch, CMutaBoxSpec const& parent)
{
    WhileMutatorOpen(
        patch,
        [&](CMutaSynthData& data)
        {
            if (data.GetFocus() == parent)
                return;
            const CMutaBoxSpec current{kMutaBoxVariations, patch.GetFocusedParamSetting()};
            data.GetCopyIndividMolecules(current, parent, false);
        });
}

} // namespace

void CPatchView::KeyMutaMutate()
{
    WhileMutatorOpen(*GetPatch(),
                     [](CMutaSynthData& data)
                     {
                         if (data.Exists(CMutaBoxSpec::kMother))
                             data.GetMutatedChildrenMolecules(CMutaBoxSpec::kMother);
                     });
}

void CPatchView::KeyMutaRandomize()
{
    WhileMutatorOpen(*GetPatch(),
                     [](CMutaSynthData& data) { data.GetRandomizedChildrenMolecules(); });
}

void CPatchView::KeyMutaInterpolate()
{
    WhileMutatorOpen(*GetPatch(),
                     [](CMutaSynthData& data)
                     {
                         if (HasParents(data))
                             data.GetInterpolatedChildrenMolecules(CMutaBoxSpec::kMother,
                                                                   CMutaBoxSpec::kFather);
                     });
}

void CPatchView::KeyMutaCross()
{
    WhileMutatorOpen(*GetPatch(),
                     [](CMutaSynthData& data)
                     {
                         if (HasParents(data))
                             data.GetRecombinedChildrenMolecules(CMutaBoxSpec::kMother,
                                                                 CMutaBoxSpec::kFather);
                     });
}

// The focused population box goes to the first free storage place; nothing
// when all are used.
void CPatchView::KeyMutaStoreChild()
{
    WhileMutatorOpen(*GetPatch(),
                     [](CMutaSynthData& data)
                     {
                         const CMutaBoxSpec focus = data.GetFocus();
                         if (!focus.IsValid() || focus.fType != kMutaBoxPopulation)
                             return;
                         CPatchParams const& storage = data.GetParams(kMutaBoxStorage);
                         for (std::uint8_t place = 0; place < CMutaSynthData::kStorageSlots;
                              ++place)
                             if (!storage.DoesParamSettingExist(place))
                             {
                                 data.GetCopyIndividMolecules(
                                     focus, CMutaBoxSpec{kMutaBoxStorage, place}, false);
                                 return;
                             }
                     });
}

void CPatchView::KeyMutaAssignMother()
{
    AssignParent(*GetPatch(), CMutaBoxSpec::kMother);
}

void CPatchView::KeyMutaAssignFather()
{
    AssignParent(*GetPatch(), CMutaBoxSpec::kFather);
}

void CPatchView::KeyMutaMutateCurrent()
{
    CPatch& patch = *GetPatch();
    WhileMutatorOpen(patch,
                     [&](CMutaSynthData& data)
                     {
                         data.GetMutatedChildrenMolecules(
                             CMutaBoxSpec{kMutaBoxVariations, patch.GetFocusedParamSetting()});
                     });
}
