/*
 * Reads the program's command-line arguments as one path and, when a path is found, opens it as a
 * data file.
 */
#include "app/CommandLineFile.h"

#include <windows.h>
#include <shlwapi.h>

#include "app/core/CommandLinePath.h"
#include "base/ProgramText.h"
#include "scene/FileCommands.h"

namespace rolva {

void OpenCommandLineFile()
{
    const std::string path = CommandLinePath(NarrowText(PathGetArgsW(GetCommandLineW())), IsTextLeadByte);
    if (!path.empty())
        OpenDataFile(path);
}

}  // namespace rolva
