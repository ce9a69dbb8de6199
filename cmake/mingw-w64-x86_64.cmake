# Cross-builds Mireva for 64-bit Windows with Debian's mingw-w64, and runs what it builds under
# Wine. The posix flavour of the compiler: the win32 one has no std::mutex.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(MIREVA_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${MIREVA_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${MIREVA_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${MIREVA_MINGW_TRIPLE}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${MIREVA_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Windows 10 and later; every program links statically, so it needs nothing but system DLLs.
set(CMAKE_C_FLAGS_INIT "-D_WIN32_WINNT=0x0A00 -DWINVER=0x0A00")
set(CMAKE_CXX_FLAGS_INIT "-D_WIN32_WINNT=0x0A00 -DWINVER=0x0A00")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# The same commit builds the same bytes wherever it is checked out and whenever: the linker writes
# no time stamp into the header, and the checkout's folder appears in no file name the compiler
# writes down.
string(APPEND CMAKE_EXE_LINKER_FLAGS_INIT " -Wl,--no-insert-timestamp")
get_filename_component(mireva_checkout ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
string(APPEND CMAKE_C_FLAGS_INIT " -ffile-prefix-map=${mireva_checkout}/=")
string(APPEND CMAKE_CXX_FLAGS_INIT " -ffile-prefix-map=${mireva_checkout}/=")

# ctest runs the cross-built tests through Wine.
get_filename_component(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-run
                       ABSOLUTE)
