# Fuzz targets: each fuzz/<input>.cpp is a program that libFuzzer feeds with one kind of outside input. Only the fuzz
# preset builds them, with clang, and `./check fuzz` runs them on the seeds in fuzz/corpus/<input>.

option(RAVELIN_FUZZ "Build the fuzz targets" OFF)
if(NOT RAVELIN_FUZZ)
  return()
endif()

# The readers that live above core are borrowed as single files, so that no target builds the whole game.
set(fuzz_asset_list_borrows src/shell/assets/AssetVersionData.cpp src/shell/assets/AssetVersionManager.cpp)
set(fuzz_account_answer_borrows src/online/account/webapi/CUserLogWriter.cpp)
set(fuzz_schedule_rule_borrows src/economy/schedule/RuleData.cpp src/economy/schedule/ExposureRule.cpp)
set(fuzz_con_info_borrows src/online/session/ConInfo.cpp)
set(fuzz_account_request_borrows tools/account_server/RequestReader.cpp)

add_custom_target(fuzzers)
file(GLOB fuzz_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/fuzz/*.cpp)
foreach(source IN LISTS fuzz_sources)
  get_filename_component(input ${source} NAME_WE)
  string(REPLACE "_" "-" program "fuzz-${input}")
  add_executable(${program} EXCLUDE_FROM_ALL ${source} ${fuzz_${input}_borrows} ${core_objects}
    ${PROJECT_BINARY_DIR}/generated/common_headers.cpp)
  target_link_libraries(${program} PRIVATE core_needs)
  target_include_directories(${program} PRIVATE fuzz tools)
  target_link_options(${program} PRIVATE -fsanitize=fuzzer)
  add_dependencies(fuzzers ${program})
endforeach()
