// The synth object of each instrument model.

#include "portable/Port/CSynth.h"

#include "portable/Port/CKorvet.h"
#include "portable/Port/CMinnel.h"
#include "portable/Port/CTurvik.h"
#include "portable/Port/CVelorix.h"
#include "portable/Port/CVelorixQ5.h"
#include "portable/Port/CVelorixQ5V.h"
#include "portable/Port/CVelorixStallo.h"

// The caller owns the object made here. The result is null for a model that has no synth class,
// and CSynthPort::StartUsingPort turns that null into the version mismatch status.
std::unique_ptr<CSynth> CSynth::CreateForModel(CSynthPort& port, CSynthPort::ESynthModel model)
{
    using M = CSynthPort::ESynthModel;
    switch (model)
    {
    case M::kVelorix:
        return std::make_unique<CVelorix>(port);
    case M::kVelorixStallo:
        return std::make_unique<CVelorixStallo>(port);
    case M::kMinnel:
        return std::make_unique<CMinnel>(port);
    case M::kTurvik:
        return std::make_unique<CTurvik>(port);
    case M::kVelorixQ5:
        return std::make_unique<CVelorixQ5>(port);
    case M::kVelorixQ5V:
        return std::make_unique<CVelorixQ5V>(port);
    case M::kKorvet:
        return std::make_unique<CKorvet>(port);
    // Both models are named although neither has a class: with no default label, a compiler can
    // warn when a new model is added and not handled here.
    case M::kUnknown:
    case M::kVelorixQ5Stallo:
        break;
    }
    return nullptr;
}
