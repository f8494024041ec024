#pragma once

#include "messages/CMoleculeBuilder.h"

#include <memory>

// The builder of a message class whose default constructor gives the
// received form: the record dumps and the received patch messages.
template <class TMolecule, unsigned char kId, CMoleculeBuilder::EDestination kDestination>
class TplMoleculeBuilder : public CMoleculeBuilder
{
    static_assert(kId != 0xFF, "the byte 0xFF has no builder slot");

public:
    TplMoleculeBuilder() : CMoleculeBuilder(kDestination) {}

    unsigned char GetId() const override { return kId; }
    std::unique_ptr<CMolecule> BuildMolecule() const override
    {
        return std::make_unique<TMolecule>();
    }
};
