# Sourced by the scripts that build or run tests: how many jobs a build or a test run takes at
# once, the environment's CMAKE_BUILD_PARALLEL_LEVEL, else the machine's cores.
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
