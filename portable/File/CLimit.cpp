/*
 * Defines the one clamp counter shared by all callers of Clamp.
 */
#include "portable/File/CLimit.h"

std::uint32_t CLimit::gLimitCnt = 0;
