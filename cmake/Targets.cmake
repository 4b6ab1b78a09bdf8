# How folders become libraries and programs. Sources are found, never listed.

# The names of the folders inside `folder`.
function(ravelin_subfolders result folder)
  file(GLOB entries CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/${folder} ${PROJECT_SOURCE_DIR}/${folder}/*)
  list(FILTER entries EXCLUDE REGEX "\\.")
  set(${result} ${entries} PARENT_SCOPE)
endfunction()

# A precompiled header that libraries share. It holds system headers only, so it is the same in every checkout.
function(ravelin_precompiled name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;OPTIONS;USES")
  file(CONFIGURE OUTPUT generated/${name}.cpp CONTENT "")
  add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/generated/${name}.cpp)
  list(TRANSFORM arg_HEADERS REPLACE ".+" "<\\0>")
  target_precompile_headers(${name} PRIVATE ${arg_HEADERS})
  target_compile_options(${name} PRIVATE ${arg_OPTIONS})
  target_link_libraries(${name} PRIVATE ${arg_USES})

  # GCC never writes the same precompiled header twice, so ccache hashes this description of it instead.
  file(CONFIGURE OUTPUT CMakeFiles/${name}.dir/cmake_pch.hxx.gch.sum CONTENT
    "${arg_HEADERS} ${CMAKE_CXX_COMPILER_VERSION} ${fmt_VERSION} ${glm_VERSION} ${GTest_VERSION}\n")
endfunction()

set(RAVELIN_COMMON_HEADERS
  algorithm array atomic chrono cmath concepts coroutine cstdint cstring deque filesystem functional limits map memory
  mutex numeric optional ranges set span stdexcept string string_view thread tuple type_traits typeindex unordered_map
  unordered_set utility variant vector fmt/core.h glm/glm.hpp glm/gtc/quaternion.hpp)
ravelin_precompiled(common_headers HEADERS ${RAVELIN_COMMON_HEADERS})

# The sources under FOLDERS, except a main.cpp, standing ON other libraries of ours and USING the system's.
# Components and asset readers register themselves from static initialisers, which a linker would drop from an
# archive; so a library is a set of objects, and a program gets them all.
function(ravelin_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "PRECOMPILED" "ON;FOLDERS;INCLUDES;USES")
  list(TRANSFORM arg_FOLDERS APPEND /*.cpp)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${arg_FOLDERS})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

  add_library(${name}_needs INTERFACE)
  list(TRANSFORM arg_ON APPEND _needs OUTPUT_VARIABLE needs_below)
  target_link_libraries(${name}_needs INTERFACE ${needs_below} ${arg_USES})
  target_include_directories(${name}_needs INTERFACE src ${PROJECT_BINARY_DIR}/generated ${arg_INCLUDES})

  set(objects)
  foreach(below IN LISTS arg_ON)
    list(APPEND objects ${${below}_objects})
  endforeach()

  if(sources)
    if(NOT arg_PRECOMPILED)
      set(arg_PRECOMPILED common_headers)
    endif()
    add_library(${name} OBJECT ${sources})
    target_link_libraries(${name} PRIVATE ${name}_needs)
    target_compile_options(${name} PRIVATE $<TARGET_PROPERTY:${arg_PRECOMPILED},COMPILE_OPTIONS>)
    target_precompile_headers(${name} REUSE_FROM ${arg_PRECOMPILED})
    list(APPEND objects $<TARGET_OBJECTS:${name}>)
  endif()

  list(REMOVE_DUPLICATES objects)
  set(${name}_objects ${objects} PARENT_SCOPE)
endfunction()

# The library ON and all below it, started by the file MAIN or by a library in USES.
function(ravelin_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "ON;MAIN" "USES")
  if(arg_MAIN)
    file(GLOB main CONFIGURE_DEPENDS ${arg_MAIN})
    if(NOT main)
      return()
    endif()
  endif()
  add_executable(${name} ${main} ${${arg_ON}_objects} ${PROJECT_BINARY_DIR}/generated/common_headers.cpp)
  target_link_libraries(${name} PRIVATE ${arg_ON}_needs ${arg_USES})
endfunction()
