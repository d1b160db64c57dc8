// The `marquetta` command. A film from settings (`marquetta --film …`) is
// written by the engine's own program, which loads no widget library; every
// other use — the window, exports, checks, help — goes to the designer. Both
// get the arguments as given, the program name included, so that the
// window's class and every message are those of `marquetta`.
//
// The programs sit beside this one in the build tree and in the folder
// MARQUETTA_HELPERS (relative to this program's folder) once installed.

#include "cli/programfolder.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

int main(int argc, char *argv[])
{
    const bool film = argc > 1 && std::strcmp(argv[1], "--film") == 0;
    const char *program = film ? "marquetta-film" : "marquetta-designer";
    const std::string folder = programFolder();
    for (const std::string &candidate :
         {folder + "/" + program, folder + "/" MARQUETTA_HELPERS "/" + program}) {
        if (access(candidate.c_str(), X_OK) == 0) {
            execv(candidate.c_str(), argv);
            std::fprintf(stderr, "marquetta: cannot run %s: %s\n", candidate.c_str(),
                         std::strerror(errno));
            return 1;
        }
    }
    std::fprintf(stderr, "marquetta: %s is not installed beside %s\n", program, folder.c_str());
    return 1;
}
