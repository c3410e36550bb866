# Every third-party library, all of them Debian packages (scripts/packages.txt).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(TinyGLTF REQUIRED)
find_package(cxxopts REQUIRED)

pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(OPENAL REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(SQLITE REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(GMP REQUIRED IMPORTED_TARGET gmpxx)

# Collision only: the dynamics libraries are left out.
find_path(BULLET_INCLUDE btBulletCollisionCommon.h PATH_SUFFIXES bullet REQUIRED)
find_library(BULLET_COLLISION BulletCollision REQUIRED)
find_library(BULLET_MATH LinearMath REQUIRED)
add_library(bullet INTERFACE IMPORTED)
target_include_directories(bullet INTERFACE ${BULLET_INCLUDE})
target_link_libraries(bullet INTERFACE ${BULLET_COLLISION} ${BULLET_MATH})

# Debian ships neither a CMake nor a pkg-config file for these two.
find_path(RECAST_INCLUDE Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
add_library(recast INTERFACE IMPORTED)
target_include_directories(recast INTERFACE ${RECAST_INCLUDE})
target_link_libraries(recast INTERFACE ${RECAST_LIBRARY} ${DETOUR_LIBRARY})
