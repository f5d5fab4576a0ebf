// The earlier data files, Ver3 (.rv3) and digital Ver3 (.rvd), read onto the document and the
// windows; the program writes neither.
#pragma once

#include <string>

#include "scene/DataFiles.h"

namespace rolva {

FileReadOutcome ReadVer3File(const std::string& path);
FileReadOutcome ReadDigitalVer3File(const std::string& path);

}  // namespace rolva
