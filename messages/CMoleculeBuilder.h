#pragma once

#include <cstdint>
#include <memory>

class CMolecule;

// Makes fresh molecules of one receivable message class, and tells where a
// received bubble whose first molecule has that class goes.
class CMoleculeBuilder
{
public:
    enum EDestination : std::int32_t
    {
        kNone = 0,
        kSynth = 1,
        kPatch = 2,
        kPerformance = 3
    };

    CMoleculeBuilder(const CMoleculeBuilder&) = delete;
    CMoleculeBuilder& operator=(const CMoleculeBuilder&) = delete;
    virtual ~CMoleculeBuilder() = default;

    // The command byte of the class, 0..254.
    virtual unsigned char GetId() const = 0;
    // A new molecule made with the class's default constructor.
    virtual std::unique_ptr<CMolecule> BuildMolecule() const = 0;

    EDestination GetDestination() const { return fDestination; }

protected:
    explicit CMoleculeBuilder(EDestination destination) : fDestination(destination) {}

private:
    EDestination fDestination;
};
