#pragma once
// Sets the program's folders from the running program: the executable's
// folder, and the user's data folder of the platform as the fallback for
// files that cannot be written beside the program. Creates usrfiles/ when
// it is missing. Needs the application object.

namespace shell {

void InitProgramFolders();

}  // namespace shell
