#include "messages/Random.h"

#include <gtest/gtest.h>

#include <cstdint>

TEST(Random, CongruentialSequence)
{
    Rnd_SetSeedC(1);
    EXPECT_EQ(Rnd_GetC(), 1103947680u);
    // The next values follow state * 196314165 + 907633515 modulo 2^32.
    std::uint32_t expected = 1103947680u;
    for (int i = 0; i < 5; ++i)
    {
        expected = expected * 196314165u + 907633515u;
        EXPECT_EQ(Rnd_GetC(), expected);
    }

    Rnd_SetSeedC(0);
    EXPECT_EQ(Rnd_GetC(), 907633515u);
}

TEST(Random, CongruentialStateNeverStaysZero)
{
    Rnd_SetSeedC(2526741217u); // its next step would be 0
    EXPECT_EQ(Rnd_GetC(), 907633515u);
    // The replacement became the state: the next value is its successor.
    EXPECT_EQ(Rnd_GetC(), 907633515u * 196314165u + 907633515u);
}

TEST(Random, ShiftRegisterSequence)
{
    Rnd_SetSeedS(0);
    EXPECT_EQ(Rnd_GetS(), 9422u);
    EXPECT_EQ(Rnd_GetS(), 18844u);

    Rnd_SetSeedS(0x80000000u);
    EXPECT_EQ(Rnd_GetS(), 0x1D872B41u);
    EXPECT_EQ(Rnd_GetS(), 0x3B0E5682u);

    Rnd_SetSeedS(0xC0000001u);
    EXPECT_EQ(Rnd_GetS(), 0x80000002u ^ 0x1D872B41u);
}
