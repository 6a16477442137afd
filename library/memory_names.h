#pragma once
// What a memory's name may hold: the memories file keeps each name between double quotes on a
// line of its own, with no way to write a quote or a line break inside it, so neither is taken.

#include "platform/text/text.h"

inline constexpr TextView kMemoryNameRule = u"A memory name may not hold \" or a line break";

inline bool IsMemoryName(TextView name) {
    return name.find_first_of(u"\"\r\n") == TextView::npos;
}
