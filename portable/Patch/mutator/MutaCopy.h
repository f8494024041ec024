#pragma once

#include "portable/File/NSFile_V11/CMorphMapData_11.h"
#include "portable/Patch/mutator/CModuleParamData.h"

#include <cstdint>

// The mutator's plain copies of one individual between tables and morph
// maps (a box's, or a message's).

// dstSlot is made again from srcSlot: removed, added back, and every value
// of every module of src copied into it (a module dst lacks is added with
// src's count). Nothing when src lacks srcSlot.
void CopyContext(CModuleParamData<double> const& src, std::uint8_t srcSlot,
                 CModuleParamData<double>& dst, std::uint8_t dstSlot);

// dstSlot of dst is made again, empty, and takes srcSlot's morphs in map
// order, at most kMaxMorphedParams distinct parameters: the morph that would
// pass the limit, and every one after it, is left out.
void CopyMorphs(NSFile_V11::CMorphMapData_11 const& src, std::uint8_t srcSlot,
                NSFile_V11::CMorphMapData_11& dst, std::uint8_t dstSlot);

// The instrument's limit of morphed parameters in one variation.
constexpr std::size_t kMaxMorphedParams = 25;
