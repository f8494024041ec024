#include "messages/CMoleculeFactory.h"

#include "messages/CMolecule.h"

#include <stdexcept>

std::unique_ptr<CMoleculeFactory> CMoleculeFactory::gFactory;

CMoleculeFactory::CMoleculeFactory()
{
    // Every receivable message class registers its builder here as it joins
    // the protocol; a byte without one is not received.
}

CMoleculeFactory::~CMoleculeFactory()
{
    Dispose();
}

void CMoleculeFactory::RegisterMoleculeBuilder(std::unique_ptr<CMoleculeBuilder> builder)
{
    if (!builder)
    {
        throw std::invalid_argument("no molecule builder");
    }
    const unsigned char id = builder->GetId();
    if (id >= kSlotCount)
    {
        throw std::invalid_argument("no builder slot for the byte 0xFF");
    }
    fBuilders[id] = std::move(builder);
}

const CMoleculeBuilder* CMoleculeFactory::FindBuilder(unsigned char id) const
{
    return id < kSlotCount ? fBuilders[id].get() : nullptr;
}

std::unique_ptr<CMolecule> CMoleculeFactory::CreateMoleculeFromID(unsigned char id) const
{
    const CMoleculeBuilder* builder = FindBuilder(id);
    return builder ? builder->BuildMolecule() : nullptr;
}

CMoleculeBuilder::EDestination CMoleculeFactory::GetDestination(unsigned char id) const
{
    const CMoleculeBuilder* builder = FindBuilder(id);
    return builder ? builder->GetDestination() : CMoleculeBuilder::kNone;
}

void CMoleculeFactory::Dispose()
{
    for (std::unique_ptr<CMoleculeBuilder>& builder : fBuilders)
    {
        builder.reset();
    }
}
