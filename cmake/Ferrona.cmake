# Helpers shared by every module's CMakeLists.txt.

# ferrona_library(NAME [LIBS ...] [EXCLUDE regex ...]): a static library from
# every *.cpp of the current source folder, less the files whose path matches
# an EXCLUDE pattern (Windows implementation files, *_windows.cpp, are left
# out on Linux). Anchor the patterns ("/name\\.cpp$"): they see full paths.
function(ferrona_library name)
  cmake_parse_arguments(ARG "" "" "LIBS;EXCLUDE" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  list(FILTER srcs EXCLUDE REGEX "_windows\\.cpp$")
  foreach(ex IN LISTS ARG_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "${ex}")
  endforeach()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
endfunction()

# ferrona_program(NAME SOURCES ... [LIBS ...] [GUI]): a program in the
# application folder, carrying the version note (1.0.0.6).
function(ferrona_program name)
  cmake_parse_arguments(ARG "GUI" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES} "${CMAKE_SOURCE_DIR}/platform/version_note.c")
  target_compile_definitions(${name} PRIVATE
    FERRONA_VERSION_MAJOR=${PROJECT_VERSION_MAJOR}
    FERRONA_VERSION_MINOR=${PROJECT_VERSION_MINOR}
    FERRONA_VERSION_BUILD=${PROJECT_VERSION_PATCH}
    FERRONA_VERSION_REVISION=${PROJECT_VERSION_TWEAK})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${FERRONA_APP_DIR}")
  install(TARGETS ${name} RUNTIME DESTINATION .)
endfunction()

# ferrona_app_file(SOURCE DEST): copies a side file into the application
# folder at build time (DEST is relative to it) and installs it.
function(ferrona_app_file src dest)
  get_filename_component(destdir "${dest}" DIRECTORY)
  set(out "${FERRONA_APP_DIR}/${dest}")
  string(MAKE_C_IDENTIFIER "appfile_${dest}" tgt)
  add_custom_command(OUTPUT "${out}"
    COMMAND ${CMAKE_COMMAND} -E copy_if_different "${src}" "${out}"
    DEPENDS "${src}" VERBATIM)
  add_custom_target(${tgt} ALL DEPENDS "${out}")
  install(FILES "${out}" DESTINATION "./${destdir}")
endfunction()

# ferrona_test(NAME SOURCES ... [LIBS ...]): a GoogleTest program run by CTest.
# Tests find the application folder through FERRONA_APP_DIR.
function(ferrona_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} ferrona_testsupport GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    FERRONA_APP_DIR="${FERRONA_APP_DIR}")
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  # Widgets tests need no display: every test names the offscreen platform
  # itself, so a plain ctest passes wherever it runs.
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES TIMEOUT ${ARG_TIMEOUT} LABELS "${ARG_LABELS}" ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# ferrona_fuzzer(NAME SOURCES ... [LIBS ...] CORPUS DIR): a libFuzzer target;
# scripts/fuzz runs each with its corpus for a bounded time.
function(ferrona_fuzzer name)
  cmake_parse_arguments(ARG "" "CORPUS;DICT" "SOURCES;LIBS" ${ARGN})
  if(NOT FERRONA_FUZZ)
    # The normal build replays the corpus through the same entry point.
    add_executable(${name}_replay ${ARG_SOURCES} "${CMAKE_SOURCE_DIR}/fuzz/replay_main.cpp")
    target_link_libraries(${name}_replay PRIVATE ${ARG_LIBS})
    add_test(NAME fuzz_replay.${name} COMMAND ${name}_replay "${ARG_CORPUS}")
    set_tests_properties(fuzz_replay.${name} PROPERTIES LABELS "fuzz-replay" TIMEOUT 300)
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/fuzzers")
  file(APPEND "${CMAKE_BINARY_DIR}/fuzzers.list" "${name} ${ARG_CORPUS} ${ARG_DICT}\n")
endfunction()
