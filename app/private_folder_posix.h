// Folders of this user's own for the single-copy lock, opened one part at a time and checked
// through the handle, so that nothing can be swapped in between the check and the use.
#pragma once

#include <string>
#include <vector>

namespace mireva {

// Where the lock may go, in the order every copy takes them: the session's runtime folder, then
// mireva/ in the user's state folder. Nothing at a shared name such as /tmp, which another user
// could take first.
std::vector<std::string> LockFolders();

// The folder at `path`, or -1 unless every part of the path is a folder (no link is followed)
// that root or this user owns and no one else can change, and the folder itself is this user's
// alone. A missing part is made, mode 0700, only inside a folder this user owns: a copy run by
// root with another user's HOME makes nothing of root's there.
int OpenPrivateFolder(const std::string& path);

}  // namespace mireva
