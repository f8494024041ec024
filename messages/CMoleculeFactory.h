#pragma once

#include "messages/CMoleculeBuilder.h"

#include <array>
#include <memory>

class CMolecule;

// The builders of every receivable message, by command byte 0..254 (the byte
// 0xFF has no slot). Owns its builders. Main thread only.
class CMoleculeFactory
{
public:
    // The one factory of the process: made at start-up right after the CRC
    // table and before the port manager, released when the application is
    // disposed of.
    static std::unique_ptr<CMoleculeFactory> gFactory;

    // Registers the builder of every message class that the instrument sends.
    CMoleculeFactory();
    CMoleculeFactory(const CMoleculeFactory&) = delete;
    CMoleculeFactory& operator=(const CMoleculeFactory&) = delete;
    ~CMoleculeFactory();

    // Stores the builder in the slot of its byte, replacing any builder that
    // was there. Throws std::invalid_argument for a null builder or one whose
    // byte is 0xFF.
    void RegisterMoleculeBuilder(std::unique_ptr<CMoleculeBuilder> builder);

    // A new molecule for the byte, owned by the caller; null when no builder
    // is registered for it (always for 0xFF).
    std::unique_ptr<CMolecule> CreateMoleculeFromID(unsigned char id) const;
    // The builder's destination; kNone when none is registered.
    CMoleculeBuilder::EDestination GetDestination(unsigned char id) const;

    // Deletes every builder and clears its slot.
    void Dispose();

private:
    static constexpr std::size_t kSlotCount = 255;

    const CMoleculeBuilder* FindBuilder(unsigned char id) const;

    std::array<std::unique_ptr<CMoleculeBuilder>, kSlotCount> fBuilders;
};
