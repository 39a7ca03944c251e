# The few shapes of target that the project has.

set(ORVANE_BATCH_SIZE 10)

# Under the sanitizers the layers that every frame and every start of a client runs through are optimised a little:
# the tests that draw or start clients take about a third of the time, for a minute more of compiling, with every
# check still in place.
set(ORVANE_SANITIZE_OPTIMISED core tables engine)

# Precompiled headers, of the standard and third-party headers that most files include. Each is built outside ccache,
# because Clang records absolute paths in it; the .sum file beside it stands for its contents, so that the files
# compiled over it still hit in another checkout. A target uses the one in ORVANE_PCH where it is defined: the tests set
# their own, which adds the test framework. Clang takes no header precompiled at another level of optimisation, so the
# layers that the sanitize build optimises get one of their own.

# orvane_precompile(<name> <header> [<compile options>...]): the file ${PROJECT_BINARY_DIR}/<name>.pch and the target
# <name> that makes it.
function(orvane_precompile name header)
  string(TOUPPER "${CMAKE_BUILD_TYPE}" build_type)
  get_directory_property(options COMPILE_OPTIONS)
  get_directory_property(definitions COMPILE_DEFINITIONS)
  list(TRANSFORM definitions PREPEND -D)
  list(JOIN options " " options)
  string(REPLACE "SHELL:" "" options "${options}")
  separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${build_type}} ${options}")
  set(compile ${CMAKE_CXX_COMPILER} -std=c++20 ${flags} ${definitions} ${ARGN} -DFMT_SHARED -x c++-header)
  set(output ${PROJECT_BINARY_DIR}/${name}.pch)
  add_custom_command(OUTPUT ${output}
    COMMAND ${compile} -fpch-instantiate-templates -MD -MF ${name}.d ${header} -o ${output}
    COMMAND ${compile} -E -P ${header} | sha256sum > ${output}.sum
    DEPENDS ${header}
    DEPFILE ${name}.d
    COMMENT "Precompiling ${name}")
  add_custom_target(${name} DEPENDS ${output})
endfunction()

if(ORVANE_BATCHED AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  set(ORVANE_PCH orvane_pch)
  orvane_precompile(orvane_pch ${CMAKE_CURRENT_LIST_DIR}/pch.h)
  if(ORVANE_SANITIZE)
    orvane_precompile(orvane_pch_optimised ${CMAKE_CURRENT_LIST_DIR}/pch.h -O1)
  endif()
endif()

# Compiles the sources of a target in batches. A batch never spans folders, so file-local names need to be unique
# only within their folder.
function(orvane_batch target)
  if(NOT ORVANE_BATCHED)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  foreach(source IN LISTS sources)
    cmake_path(ABSOLUTE_PATH source)
    cmake_path(GET source PARENT_PATH folder)
    cmake_path(RELATIVE_PATH folder BASE_DIRECTORY ${PROJECT_SOURCE_DIR})
    string(MAKE_C_IDENTIFIER ${folder} folder)
    math(EXPR batch "(0${count_${folder}}) / ${ORVANE_BATCH_SIZE}")
    math(EXPR count_${folder} "0${count_${folder}} + 1")
    get_source_file_property(alone ${source} SKIP_UNITY_BUILD_INCLUSION)
    if(NOT alone)
      cmake_path(RELATIVE_PATH source BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE relative)
      string(APPEND text_${folder}_${batch} "#include \"${relative}\"\n")
      list(APPEND batches ${folder}_${batch})
      set_source_files_properties(${source} PROPERTIES HEADER_FILE_ONLY ON)
    endif()
  endforeach()

  # Written here rather than by CMake's unity mode, whose absolute paths would tie the cache to one checkout.
  list(REMOVE_DUPLICATES batches)
  foreach(batch IN LISTS batches)
    set(file ${PROJECT_BINARY_DIR}/batches/${target}/${batch}.cc)
    file(CONFIGURE OUTPUT ${file} CONTENT "${text_${batch}}")
    target_sources(${target} PRIVATE ${file})
  endforeach()
  target_compile_options(${target} PRIVATE "SHELL:-iquote ${PROJECT_SOURCE_DIR}")

  get_target_property(optimised ${target} ORVANE_OPTIMISED)
  set(pch ${ORVANE_PCH})
  if(pch AND optimised)
    set(pch orvane_pch_optimised)
  endif()
  if(pch)
    add_dependencies(${target} ${pch})
    target_compile_options(${target} PRIVATE "SHELL:-include-pch ${PROJECT_BINARY_DIR}/${pch}.pch")
  endif()
endfunction()

# orvane_layer(<name> [PUBLIC <libraries>] [PRIVATE <libraries>] [EXCLUDE <regex>] [ALONE <files>])
# The library orvane_<name> of every source below the current folder. ALONE keeps files out of the batches: those
# that include a third-party header with macros or an implementation of its own, and those so slow to compile that
# they are better compiled side by side.
function(orvane_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "EXCLUDE" "PUBLIC;PRIVATE;ALONE")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cc)
  if(arg_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX ${arg_EXCLUDE})
  endif()
  if(arg_ALONE)
    set_source_files_properties(${arg_ALONE} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endif()
  add_library(orvane_${name} STATIC ${sources})
  target_include_directories(orvane_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(orvane_${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
  if(ORVANE_SANITIZE AND name IN_LIST ORVANE_SANITIZE_OPTIMISED)
    target_compile_options(orvane_${name} PRIVATE -O1)
    set_target_properties(orvane_${name} PROPERTIES ORVANE_OPTIMISED ON)
  endif()
  orvane_batch(orvane_${name})
endfunction()

# orvane_program(<name> <source> <libraries>...)
function(orvane_program name source)
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE ${ARGN})
  orvane_batch(${name})
endfunction()

# orvane_tests(<layer> <libraries>...), called in tests/<layer>:
#   support/*.cc  the library <layer>_test_support, which the tests of higher layers may use too
#   *_test.cc     the program <layer>_tests
#   *_fuzz.cc     a fuzzer each, in the sanitizer build
#   *_bench.cc    a benchmark program each
function(orvane_tests layer)
  file(GLOB_RECURSE support CONFIGURE_DEPENDS support/*.cc)
  if(support)
    add_library(${layer}_test_support STATIC ${support})
    target_link_libraries(${layer}_test_support PUBLIC orvane_test_support ${ARGN})
    orvane_batch(${layer}_test_support)
  else()
    add_library(${layer}_test_support INTERFACE)
    target_link_libraries(${layer}_test_support INTERFACE orvane_test_support ${ARGN})
  endif()

  file(GLOB_RECURSE tests CONFIGURE_DEPENDS *_test.cc)
  if(tests)
    orvane_program(${layer}_tests "${tests}" ${layer}_test_support orvane_test_main)
    gtest_discover_tests(${layer}_tests TEST_PREFIX ${layer}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120
                         PROPERTIES TIMEOUT 900)
  endif()

  file(GLOB_RECURSE benchmarks CONFIGURE_DEPENDS *_bench.cc)
  foreach(source IN LISTS benchmarks)
    cmake_path(GET source STEM name)
    orvane_program(${name} ${source} ${layer}_test_support)
  endforeach()

  file(GLOB_RECURSE fuzzers CONFIGURE_DEPENDS *_fuzz.cc)
  if(ORVANE_SANITIZE)
    foreach(source IN LISTS fuzzers)
      cmake_path(GET source STEM name)
      orvane_program(${name} ${source} ${layer}_test_support)
      target_link_options(${name} PRIVATE -fsanitize=fuzzer)
      add_test(NAME ${layer}.${name} COMMAND ${name} -seed=1 -max_total_time=20 -timeout=120 -verbosity=0)
      set_tests_properties(${layer}.${name} PROPERTIES LABELS full)
    endforeach()
  endif()
endfunction()
