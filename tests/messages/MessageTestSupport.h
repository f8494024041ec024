#pragma once

#include "messages/CMolecule.h"
#include "messages/CMoleculeFactory.h"
#include "messages/stream/CMIDIInStream.h"
#include "messages/stream/CMIDIOutStream.h"
#include "portable/File/CLimit.h"
#include "portable/File/XFileBase.h"
#include "portable/Utility/XMMalformedMolecule.h"
#include "portable/Utility/XMStreamOverflow.h"
#include "portable/Utility/XPIncompleteData.h"
#include "portable/Utility/XPOutOfRange.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace MessageTest
{
using TBytes = std::vector<unsigned char>;

// What a molecule wrote into a fresh output stream.
struct SWritten
{
    TBytes bytes;
    CMolecule::EMessageType type = CMolecule::kOrdinary;
    CMolecule::EMSBUsage usage = CMolecule::kMSBZero;
    bool initialized = false;
};

inline SWritten Write(const CMolecule& molecule, std::uint32_t room = 4096)
{
    TBytes buffer(room, 0xEE);
    CMIDIOutStream stream(room, buffer.data());
    molecule.WriteStream(stream);
    buffer.resize(stream.GetUsedBytes());
    return {buffer, stream.fMessageType, stream.fMSBUsage, stream.IsInitialized()};
}

// One sent message: how it is made and what it must write.
struct SWireCase
{
    std::string name;
    std::function<std::unique_ptr<CMolecule>()> make;
    TBytes bytes;
    CMolecule::EMessageType type;
    CMolecule::EMSBUsage usage;
};

inline void ExpectWireCases(const std::vector<SWireCase>& cases)
{
    for (const SWireCase& c : cases)
    {
        const SWritten written = Write(*c.make());
        EXPECT_EQ(written.bytes, c.bytes) << c.name;
        EXPECT_EQ(written.type, c.type) << c.name;
        EXPECT_EQ(written.usage, c.usage) << c.name;
        EXPECT_TRUE(written.initialized) << c.name;
    }
}

// The factory's molecule for the first byte, read from exactly these bytes
// (a buffer of their size, so that a read past the end is seen by the
// sanitizers too). `used` receives the bytes the molecule took.
inline std::unique_ptr<CMolecule> Read(const TBytes& bytes, std::uint32_t* used = nullptr)
{
    static const CMoleculeFactory factory;
    std::unique_ptr<CMolecule> molecule = factory.CreateMoleculeFromID(bytes.at(0));
    EXPECT_NE(molecule, nullptr) << "no builder for " << int(bytes.at(0));
    if (molecule == nullptr)
    {
        return nullptr;
    }
    TBytes exact(bytes);
    CMIDIInStream stream(static_cast<std::uint32_t>(exact.size()), exact.data());
    molecule->ReadStream(stream);
    if (used != nullptr)
    {
        *used = stream.GetUsedBytes();
    }
    return molecule;
}

// Reads the whole bytes through the factory and expects the molecule to take
// all of them.
inline std::unique_ptr<CMolecule> ReadWhole(const TBytes& bytes)
{
    std::uint32_t used = 0;
    std::unique_ptr<CMolecule> molecule = Read(bytes, &used);
    EXPECT_EQ(used, bytes.size());
    return molecule;
}

// The molecule as its class; throws std::bad_cast when it is another.
template <class T> const T& As(const std::unique_ptr<CMolecule>& molecule)
{
    return dynamic_cast<const T&>(*molecule);
}

// The clamps counted while `read` runs.
inline std::uint32_t ClampsCounted(const std::function<void()>& read)
{
    const std::uint32_t before = CLimit::gLimitCnt;
    read();
    return CLimit::gLimitCnt - before;
}

// How a cut message was refused.
enum class ERefusal
{
    kNone,
    kStreamOverflow,
    kIncompleteData,
    kFileCorrupt,
    kMalformed,
    kOther
};

// `used` receives the bytes the molecule took, refused or not.
inline ERefusal ReadRefusal(unsigned char id, const TBytes& bytes, std::uint32_t* used = nullptr)
{
    static const CMoleculeFactory factory;
    std::unique_ptr<CMolecule> molecule = factory.CreateMoleculeFromID(id);
    if (molecule == nullptr)
    {
        return ERefusal::kOther;
    }
    TBytes exact(bytes);
    CMIDIInStream stream(static_cast<std::uint32_t>(exact.size()), exact.data());
    try
    {
        molecule->ReadStream(stream);
    }
    catch (const XMMalformedMolecule&)
    {
        if (used != nullptr)
            *used = stream.GetUsedBytes();
        return ERefusal::kMalformed;
    }
    catch (const XMStreamOverflow&)
    {
        return ERefusal::kStreamOverflow;
    }
    catch (const XPIncompleteData&)
    {
        return ERefusal::kIncompleteData;
    }
    catch (const XFileBase& error)
    {
        return error.fKind == XFileBase::kCorrupt ? ERefusal::kFileCorrupt : ERefusal::kOther;
    }
    catch (...)
    {
        return ERefusal::kOther;
    }
    return ERefusal::kNone;
}

// Every proper prefix of a whole received message is refused: by the stream's
// overflow or missing data, or, for a record dump, by the record's "File
// corrupt." check of its length word.
inline void ExpectRefusedAtEveryCut(const std::string& name, const TBytes& whole,
                                    bool recordDump = false)
{
    ASSERT_FALSE(whole.empty());
    for (std::size_t length = 0; length < whole.size(); ++length)
    {
        const ERefusal refusal =
            ReadRefusal(whole[0], TBytes(whole.begin(), whole.begin() + length));
        const bool refused = refusal == ERefusal::kStreamOverflow ||
                             refusal == ERefusal::kIncompleteData ||
                             (recordDump && refusal == ERefusal::kFileCorrupt);
        EXPECT_TRUE(refused) << name << " cut to " << length << " bytes";
    }
    EXPECT_EQ(ReadRefusal(whole[0], whole), ERefusal::kNone) << name << " whole";
}
} // namespace MessageTest
