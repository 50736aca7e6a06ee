# The core tests built for Windows, run under Wine by tools/windows.sh. The
# test framework is built from Debian's sources with the same compiler.
set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_CURRENT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

set(WINDOWS_TEST_SOURCES ${CORE_TEST_SOURCES})
# Tests of what exists on Linux alone: the allocator restart (glibc's
# tunables), the file-size signal and limit (SIGXFSZ, RLIMIT_FSIZE), and the
# picture renderer, which is built with the viewer; the DXF reader the
# drawings are checked with (dxflib) is not built for Windows: there the
# drawings are compared byte for byte with the Linux program's instead.
list(FILTER WINDOWS_TEST_SOURCES EXCLUDE REGEX
  "/(FileSizeSignalTest|FileSizeLimitTest|CliRenderTest|RendererProcessTest|BaselinePicturesTest|CliDxfTest)\\.cpp$")
add_executable(tarvexv_core_tests ${WINDOWS_TEST_SOURCES})
target_include_directories(tarvexv_core_tests PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(tarvexv_core_tests PRIVATE tarvexv_core tarvexv_writer tarvexv_cli_lib
  GTest::gtest GTest::gmock GTest::gtest_main)
target_compile_definitions(tarvexv_core_tests PRIVATE
  # Wine sees the build machine's files on drive Z:.
  TARVEXV_SOURCE_DIR="Z:${PROJECT_SOURCE_DIR}"
  TARVEXV_CLI="tarvexv-cli.exe" TARVEXV_RENDER="" TARVEXV_PYTHON3="" TARVEXV_FFPROBE="" TARVEXV_IDENTIFY="")
set_source_files_properties(${CMAKE_CURRENT_SOURCE_DIR}/cli/CliMannersTest.cpp PROPERTIES
  INCLUDE_DIRECTORIES ${TARVEXV_VERSION_DIR})
add_dependencies(tarvexv_core_tests tarvexv-cli)
