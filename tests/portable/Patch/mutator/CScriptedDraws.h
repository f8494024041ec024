#pragma once

// The mutator's random source replaced, for one test's lifetime, by a
// scripted sequence of draws: the listed integers in turn, then the filler
// for ever after. Counts the draws taken.

#include "portable/Patch/mutator/MutaRandom.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace NSMutaTest
{

// The draw that gives U = fraction (within one part in 2^31).
constexpr std::int32_t DrawOf(double fraction)
{
    return static_cast<std::int32_t>(fraction * MutaRandom::kMax);
}

class CScriptedDraws
{
public:
    explicit CScriptedDraws(std::vector<std::int32_t> draws = {}, std::int32_t filler = 0)
        : fState(std::make_shared<SState>(SState{std::move(draws), filler, 0}))
    {
        fOld = MutaRandom::SetSource(
            [state = fState]
            {
                const std::size_t n = state->fTaken++;
                return n < state->fDraws.size() ? state->fDraws[n] : state->fFiller;
            });
    }
    ~CScriptedDraws() { MutaRandom::SetSource(std::move(fOld)); }
    CScriptedDraws(CScriptedDraws const&) = delete;
    CScriptedDraws& operator=(CScriptedDraws const&) = delete;

    // Starts again with another script; the count restarts at 0.
    void Script(std::vector<std::int32_t> draws, std::int32_t filler = 0)
    {
        *fState = SState{std::move(draws), filler, 0};
    }
    std::size_t Taken() const { return fState->fTaken; }

private:
    struct SState
    {
        std::vector<std::int32_t> fDraws;
        std::int32_t fFiller;
        std::size_t fTaken;
    };
    std::shared_ptr<SState> fState;
    MutaRandom::TSource fOld;
};

} // namespace NSMutaTest
