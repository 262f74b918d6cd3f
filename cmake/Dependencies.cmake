# Every third-party library comes from Debian's packages (tools/setup.sh).
find_package(PkgConfig REQUIRED)
find_package(GTest REQUIRED)
include(GoogleTest)
find_package(benchmark REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(glm REQUIRED)
find_package(Threads REQUIRED)
find_package(CLI11 2 REQUIRED)

pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(OPENAL REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)

# Recast/Detour ship neither CMake nor pkg-config files on Debian 12.
add_library(recast INTERFACE)
target_include_directories(recast SYSTEM INTERFACE /usr/include/recastnavigation)
target_link_libraries(recast INTERFACE Recast Detour DetourTileCache)

# stb is header-only; its implementation is compiled once in the render module.
add_library(stb INTERFACE)
target_include_directories(stb SYSTEM INTERFACE /usr/include/stb)
