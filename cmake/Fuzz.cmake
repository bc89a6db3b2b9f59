# Fuzz targets: tests/fuzz/<target>.cpp, each defining LLVMFuzzerTestOneInput, with its corpus
# in tests/fuzz/corpus/<target>/.
#
# With the tests, every target is also linked with a small replay main, and a unit test per
# target runs it on its whole corpus (seconds; the sanitizer build replays them too).
#
# INNINGLEDGER_FUZZ=ON (clang, with INNINGLEDGER_SANITIZE=ON) adds the libFuzzer executables
# fuzz_<target>, with the code under test built for coverage feedback. scripts/fuzz builds
# and runs them in build-fuzz/.

option(INNINGLEDGER_FUZZ "Build the libFuzzer targets (clang only)" OFF)

set(fuzz_dir ${CMAKE_SOURCE_DIR}/tests/fuzz)
file(GLOB fuzz_sources CONFIGURE_DEPENDS ${fuzz_dir}/*.cpp)
# What the targets fuzz: the data and domain layers (and the services below them) and the
# terminal backend.
set(fuzz_code_under_test il_services il_data il_domain il_backends)

if(INNINGLEDGER_TESTS)
  foreach(source ${fuzz_sources})
    get_filename_component(target ${source} NAME_WE)
    add_executable(replay_${target} ${source} ${fuzz_dir}/replay/CorpusReplay.cpp)
    target_include_directories(replay_${target} PRIVATE ${fuzz_dir})
    target_link_libraries(replay_${target} PRIVATE ${fuzz_code_under_test})
    add_test(NAME fuzz_replay_${target}
             COMMAND replay_${target} ${fuzz_dir}/corpus/${target})
    set_tests_properties(fuzz_replay_${target} PROPERTIES LABELS unit TIMEOUT 120)
  endforeach()
endif()

if(INNINGLEDGER_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "INNINGLEDGER_FUZZ needs clang (-DCMAKE_CXX_COMPILER=clang++)")
  endif()
  if(NOT INNINGLEDGER_SANITIZE)
    message(FATAL_ERROR "INNINGLEDGER_FUZZ needs -DINNINGLEDGER_SANITIZE=ON")
  endif()
  set(ignore_file ${fuzz_dir}/coverage-ignore.txt)
  set(coverage_ignore -fsanitize-coverage-ignorelist=${ignore_file})
  foreach(library ${fuzz_code_under_test})
    target_compile_options(${library} PRIVATE -fsanitize=fuzzer-no-link ${coverage_ignore})
    get_target_property(library_sources ${library} SOURCES)
    set_source_files_properties(${library_sources} PROPERTIES OBJECT_DEPENDS ${ignore_file})
  endforeach()
  set_source_files_properties(${fuzz_sources} PROPERTIES OBJECT_DEPENDS ${ignore_file})
  foreach(source ${fuzz_sources})
    get_filename_component(target ${source} NAME_WE)
    add_executable(fuzz_${target} ${source})
    target_include_directories(fuzz_${target} PRIVATE ${fuzz_dir})
    target_compile_options(fuzz_${target} PRIVATE -fsanitize=fuzzer ${coverage_ignore})
    target_link_options(fuzz_${target} PRIVATE -fsanitize=fuzzer)
    target_link_libraries(fuzz_${target} PRIVATE ${fuzz_code_under_test})
  endforeach()
endif()
