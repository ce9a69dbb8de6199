// Folders of this user's own for the single-copy lock, opened once and checked through the
// handle, so that nothing can be swapped in between the check and the use.
#pragma once

#include <string>
#include <vector>

namespace mireva {

// Where the lock may go, best first: the session's runtime folder, then mireva/ in the user's
// state folder. Nothing at a shared name such as /tmp, which another user could take first.
std::vector<std::string> LockFolders();

// The folder at `path` opened without following a link at its end, or -1 unless it is a folder
// that this user owns and no one else can write to.
int OpenPrivateFolder(const std::string& path);

// Makes each missing folder of `path`, mode 0700; one that cannot be made is left to the check.
// A copy makes the folders it may use, so that the next copy finds what the last one used: the
// toolkit makes a missing runtime folder too, after the lock has been taken.
void MakeFolders(const std::string& path);

}  // namespace mireva
