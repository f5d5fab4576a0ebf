// The name conversions of scene packs: code page 932 and the program's own (the one every path
// of the program is in) to and from UTF-8.
#pragma once

#include "pack/core/PackNames.h"

namespace rolva {

const PackTextCodec& SystemPackCodec();

}  // namespace rolva
