// The program's own data file, Ver4 (.rv4): read onto the document and the windows, and the
// scene on screen written to it.
#pragma once

#include <string>

#include "scene/DataFiles.h"

namespace rolva {

struct ReadResult;
struct Ver4Scene;

FileReadOutcome ReadVer4File(const std::string& path);
// What ReadVer4File does once it has decoded the file at path into scene: the fields read whole
// applied and, when the whole file was read, the scene shown.
FileReadOutcome ShowVer4Scene(const std::string& path, const Ver4Scene& scene, const ReadResult& result);
// True when the whole file was written and put in place of any old one.
bool WriteVer4File(const std::string& path);
// The scene on screen as WriteVer4File stores it.
void SceneOnScreen(Ver4Scene* scene);

}  // namespace rolva
