# Language, warnings, linker and compiler cache: the same for every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

add_compile_options(
  -Wall -Wextra -Werror
  -Wno-missing-field-initializers  # designated initialisers leave members at their defaults on purpose
  -ffp-contract=off                # the same floats on every machine
  -pthread)
add_link_options(-pthread)
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED GLM_ENABLE_EXPERIMENTAL)

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options(
    -fpch-preprocess  # lets ccache see the precompiled header
    -Wno-restrict)    # GCC 12 raises it inside std::string (bug 105329)
elseif(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  add_compile_options(
    -Wno-deprecated-declarations            # libstdc++ 12's stable sort calls what it deprecates
    -Wno-potentially-evaluated-expression)  # typeid(*pointer) is meant to look at the object
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# Paths are hashed relative to the checkout, so that all checkouts on a machine share their objects. A header's times
# are checked as ccache does by default: one changed while a compile runs must not leave a stale object in the cache.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER /usr/bin/env
    CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}
    CCACHE_NOHASHDIR=1
    CCACHE_PCH_EXTSUM=1
    CCACHE_SLOPPINESS=pch_defines,time_macros
    CCACHE_MAXSIZE=20G
    ${CCACHE})
endif()
