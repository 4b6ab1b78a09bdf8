# One test program a floor, so that work on a low floor builds nothing above it; and the benchmarks.

enable_testing()
find_package(benchmark REQUIRED)
find_package(GTest REQUIRED)
include(GoogleTest)

# The tests' own code is not optimised: it compiles three times as fast, and the time is spent in the game's.
ravelin_precompiled(test_headers HEADERS ${RAVELIN_COMMON_HEADERS} gmock/gmock.h gtest/gtest.h
  OPTIONS -O0 USES GTest::gmock)

file(CONFIGURE OUTPUT generated/DataFolder.h CONTENT [[
#pragma once

// The checkout's data/, for tests that read content as it is written.
inline constexpr char kDataFolder[] = "@PROJECT_SOURCE_DIR@/data";
]])

# tests/support/<floor> serves the tests of that floor and of those above it.
function(ravelin_test_support floor)
  ravelin_library(${floor}_support ON ${ARGN} FOLDERS tests/support/${floor} INCLUDES tests tools
    USES GTest::gmock PkgConfig::httplib PRECOMPILED test_headers)
  return(PROPAGATE ${floor}_support_objects)
endfunction()

# The thread sanitizer runs the game several times slower, and its tests wait that much longer for it.
set(test_time_scale 1)
if(CMAKE_CXX_FLAGS MATCHES "-fsanitize=thread")
  set(test_time_scale 4)
endif()
math(EXPR test_timeout "900 * ${test_time_scale}")

# ctest runs every test in a process of its own. Those named after ALONE run with no other test beside them: they
# measure what the whole machine's load would move.
function(ravelin_tests name)
  cmake_parse_arguments(PARSE_ARGV 1 tests "" "" "ALONE")
  ravelin_library(${name}_cases ${tests_UNPARSED_ARGUMENTS} PRECOMPILED test_headers)
  ravelin_program(${name}_tests ON ${name}_cases USES GTest::gmock_main)
  set(filter "")
  if(tests_ALONE)
    list(JOIN tests_ALONE ":" filter)
    set(filter "-${filter}")
  endif()
  gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
    TEST_FILTER "${filter}" PROPERTIES TIMEOUT ${test_timeout})
  foreach(test IN LISTS tests_ALONE)
    add_test(NAME ${test} COMMAND ${name}_tests --gtest_filter=${test})
    set_tests_properties(${test} PROPERTIES TIMEOUT ${test_timeout} RUN_SERIAL TRUE)
  endforeach()
endfunction()

set(stand_in_servers ${tools})
list(FILTER stand_in_servers INCLUDE REGEX "_server$")
list(TRANSFORM stand_in_servers APPEND _tool)

ravelin_test_support(base base)
ravelin_test_support(engine engine base_support)
ravelin_test_support(core core engine_support)
ravelin_test_support(game app ${stand_in_servers} core_support)

ravelin_subfolders(game_folders tests)
list(REMOVE_ITEM game_folders base engine platform core support tools crash soak)
list(TRANSFORM game_folders PREPEND tests/)

ravelin_tests(base ON base_support FOLDERS tests/base)
# The renderer's threads hand a picture's storage back in their own time, which other tests' load can put off.
ravelin_tests(engine ON engine_support FOLDERS tests/engine ALONE GraphicsTest.AHeldFrameHandsThePicturesThatLeaveBackAtOnce)
ravelin_tests(core ON core_support FOLDERS tests/platform tests/core)
ravelin_tests(game ON game_support FOLDERS tests/journeys ${game_folders})

# The monkey of ./check soak plays for hours, so ctest leaves it to that command.
ravelin_library(soak_cases ON game_support FOLDERS tests/soak PRECOMPILED test_headers)
ravelin_program(soak_tests ON soak_cases USES GTest::gmock_main)

ravelin_subfolders(tested_tools tests/tools)
foreach(tool IN LISTS tested_tools)
  ravelin_tests(${tool} ON ${tool}_tool base_support FOLDERS tests/tools/${tool})
endforeach()

# Kills, full disks and twin copies: a test program that plays the game in processes of its own, and kills them.
ravelin_library(crash_player_cases ON game_support FOLDERS tests/crash/player PRECOMPILED test_headers)
ravelin_program(ravelin-crash-player ON crash_player_cases USES GTest::gmock_main)
add_library(faulty_disk SHARED tests/crash/disk/FaultyDisk.cpp)
target_link_libraries(faulty_disk PRIVATE dl)
set_target_properties(faulty_disk PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
# A damaged install: a player that runs from a copy of the install whose content a check damages, file by file.
ravelin_library(install_player_cases ON game_support FOLDERS tests/crash/install/player PRECOMPILED test_headers)
ravelin_program(ravelin-install-player ON install_player_cases USES GTest::gmock_main)
ravelin_tests(crash ON base_support FOLDERS tests/crash/checks tests/crash/install/checks)
add_dependencies(crash_tests ravelin-crash-player ravelin-install-player ravelin-account-server faulty_disk content)

ravelin_library(benchmarks ON game_support FOLDERS bench INCLUDES bench USES benchmark::benchmark)
ravelin_program(ravelin-bench ON benchmarks MAIN bench/main.cpp)

# The real program in a real window on a virtual display, played with the mouse. It runs alone, in real time.
add_test(NAME RealWindowJourney.TheMouseScoresAHit
  COMMAND bash ${PROJECT_SOURCE_DIR}/tests/journeys/RealWindow.sh $<TARGET_FILE:ravelin>)
math(EXPR real_window_timeout "300 * ${test_time_scale}")
set_tests_properties(RealWindowJourney.TheMouseScoresAHit PROPERTIES TIMEOUT ${real_window_timeout} RUN_SERIAL TRUE
  ENVIRONMENT RAVELIN_WAIT_SCALE=${test_time_scale})
# The same, signing in to an account server that stops answering: a tap on the frozen title must be dropped.
add_test(NAME RealWindowJourney.ATapOnTheFrozenTitleIsDropped
  COMMAND bash ${PROJECT_SOURCE_DIR}/tests/journeys/RealWindowFreeze.sh $<TARGET_FILE:ravelin>
          $<TARGET_FILE:ravelin-account-server>)
set_tests_properties(RealWindowJourney.ATapOnTheFrozenTitleIsDropped PROPERTIES TIMEOUT ${real_window_timeout}
  RUN_SERIAL TRUE ENVIRONMENT RAVELIN_WAIT_SCALE=${test_time_scale})
