# Compiler checks and the flags that every target shares.

option(ORVANE_RULES_ONLY "Build only core, tables, rules and the self-play program" OFF)
option(ORVANE_SANITIZE "Build with the address, leak and undefined-behaviour sanitizers, and build the fuzzers" OFF)
option(ORVANE_BATCHED "Compile the files of a folder in batches, over a precompiled header" ON)

set(ORVANE_RULES_ONLY_REASON
    "The game needs Clang 19: GCC 12 destroys the temporaries of a co_await expression twice. GCC builds only the "
    "libraries without coroutines (core, tables, rules) and orvane-selfplay.")
string(JOIN "" ORVANE_RULES_ONLY_REASON ${ORVANE_RULES_ONLY_REASON})
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND NOT ORVANE_RULES_ONLY)
  message(FATAL_ERROR "${ORVANE_RULES_ONLY_REASON} Use the preset \"gcc\" (-DORVANE_RULES_ONLY=ON).")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Every client must compute the same match: no fused multiply-add, and signed overflow wraps.
add_compile_options(-ffp-contract=off -fwrapv)
# A vector that is declared without a value is zero, and a rotation none. Set for every target rather than for those
# that use vectors, because they all share one precompiled header.
add_compile_definitions(GLM_FORCE_CTOR_INIT)
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)

if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  add_compile_options(-Wno-missing-designated-field-initializers -Wimplicit-fallthrough)
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp" -fdebug-compilation-dir=.)
  add_link_options(-fuse-ld=lld -Wl,--gc-sections)
else()
  # GCC 12 reports these inside libstdc++'s own strings and vectors.
  add_compile_options(-Wno-restrict -Wno-array-bounds -Wno-stringop-overflow -Wno-maybe-uninitialized)
endif()

if(ORVANE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_options(-fsanitize=fuzzer-no-link -fno-sanitize-coverage=stack-depth,indirect-calls)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # Paths relative to the checkout, so that several checkouts share one cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_PCH_EXTSUM=1
      CCACHE_DEPEND=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
