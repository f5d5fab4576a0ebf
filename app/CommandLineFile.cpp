#include "app/CommandLineFile.h"

#include <windows.h>
#include <shlwapi.h>

#include "app/core/CommandLinePath.h"
#include "base/ProgramText.h"
#include "scene/FileCommands.h"

namespace rolva {

void OpenCommandLineFile()
{
    const std::string path = CommandLinePath(PathGetArgsA(GetCommandLineA()), IsTextLeadByte);
    if (!path.empty())
        OpenDataFile(path);
}

}  // namespace rolva
