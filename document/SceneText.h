// The strings of the scene files (.rv4, .rv3, .rvd) are Shift-JIS on every system, so that a
// scene crosses machines of any language; the program's strings are UTF-8. A decoded record is
// turned into the program's text once, as it is read (a full path that exists by its long
// name), and a record to write into the file's as it is written.
#pragma once

#include <string>
#include <vector>

#include "document/core/LiveLookBlock.h"
#include "document/core/SettingsFile.h"
#include "document/core/Ver3File.h"

namespace rolva {

void TextFromFile(Ver4Scene* scene);
void TextFromFile(Ver3Record* record);
void TextFromFile(DigitalVer3Record* record);
inline void TextFromFile(SettingsRecord*) {}  // numbers only

// The paths of a scene that its file cannot hold as they are, as the program holds them.
struct SceneNamesNotKept {
    std::vector<std::string> shortened;  // stored as their short names: they open here only
    std::vector<std::string> lost;       // no short name: stored with '?', they open nowhere
};

// The scene with its paths as Shift-JIS. A path with a character Shift-JIS lacks is stored as
// the short name Windows keeps for it, which still opens here; without one it is stored with
// '?' for the character. Each such path is added to notKept.
Ver4Scene SceneForFile(const Ver4Scene& scene, SceneNamesNotKept* notKept);

}  // namespace rolva
