# What every target shares: warnings, the maths and formatting libraries, and one precompiled header.
set(SKYHOP_COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory> <optional>
    <set> <span> <string> <string_view> <unordered_map> <utility> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "")
add_library(foundation STATIC ${CMAKE_BINARY_DIR}/empty.cpp)
target_include_directories(foundation PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(foundation PUBLIC glm::glm fmt::fmt Threads::Threads)
target_compile_definitions(foundation PUBLIC GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED _REENTRANT)
# Settings are filled with designated initialisers that name only what differs. g++ 12 misreports -Wrestrict inside
# std::string concatenation.
target_compile_options(foundation PUBLIC -Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-restrict)
target_precompile_headers(foundation PRIVATE ${SKYHOP_COMMON_HEADERS})

# A library made of every source file under the given folders of src/.
function(add_floor name)
    cmake_parse_arguments(PARSE_ARGV 1 FLOOR "" "" "FOLDERS;BELOW")
    list(TRANSFORM FLOOR_FOLDERS REPLACE "(.+)" "${PROJECT_SOURCE_DIR}/src/\\1/*.cpp")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${FLOOR_FOLDERS})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources} ${CMAKE_BINARY_DIR}/empty.cpp)
    target_link_libraries(${name} PUBLIC ${FLOOR_BELOW})
    target_precompile_headers(${name} REUSE_FROM foundation)
endfunction()

function(add_program name)
    cmake_parse_arguments(PARSE_ARGV 1 PROGRAM "" "" "SOURCES;LINK")
    add_executable(${name} ${PROGRAM_SOURCES})
    target_link_libraries(${name} PRIVATE ${PROGRAM_LINK})
    target_precompile_headers(${name} REUSE_FROM foundation)
    add_dependencies(${name} check_floors)
endfunction()

# Linking cannot see an upward include of a header-only type, so the includes are checked as well.
add_custom_target(check_floors COMMAND ${PROJECT_SOURCE_DIR}/scripts/check-floors)
