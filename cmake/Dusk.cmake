# Helpers that give every module of ours the same warnings and layout.
#
# dusk_library(<name> SOURCES ... [DEPS ...] [PRIVATE_DEPS ...])
#   A static library whose headers are included as "platform/...", "core/..."
#   from the src/ root. DEPS are linked publicly, so the layering is enforced
#   by what each module declares.
# dusk_test(<name> SOURCES ... DEPS ...)
#   A GoogleTest executable registered with CTest.

# Warnings are errors in the project's own builds (tools/build.sh turns
# DUSK_WERROR on); a plain CMake build only reports them, so a newer or
# older compiler's new warning does not stop a packager.
option(DUSK_WERROR "Treat compiler warnings as errors" OFF)

function(dusk_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
    if(DUSK_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()

function(dusk_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
    target_compile_definitions(${name} PUBLIC DUSK_CONTENT_DIR="${DUSK_CONTENT_DIR}")
    dusk_warnings(${name})
endfunction()

function(dusk_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
    dusk_warnings(${name})
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "DUSK_TEST_TMP=${CMAKE_BINARY_DIR}/test-tmp")
endfunction()

function(dusk_bench name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark)
    dusk_warnings(${name})
endfunction()
