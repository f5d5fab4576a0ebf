// Reading the data files: the program's own Ver4 format (.rv4, scene/Ver4Document.h) and the
// imports of the earlier Ver3 (.rv3) and digital Ver3 (.rvd) formats (scene/Ver3Import.h). Each
// reader applies what it reads in file order, reports its own failures and leaves a file that
// cannot be opened unreported.
#pragma once

namespace rolva {

// How much of a data file a reader put into the scene.
enum class FileReadOutcome {
    NotRead,  // the file could not be opened or is of another kind: the scene is as it was
    Partly,   // the file broke off: what came before the break was applied
    Whole,    // every field was read and applied
};

}  // namespace rolva
