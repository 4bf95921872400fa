# Shared build settings and helpers for every lifetrail target.

add_library(lifetrail_warnings INTERFACE)
target_compile_options(lifetrail_warnings INTERFACE -Wall -Wextra)
# g++ 12 at -O3 reports -Wrestrict on std::string concatenation inside libstdc++ (a known false
# positive of that release); nothing of ours is behind it.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(lifetrail_warnings INTERFACE -Wno-restrict)
endif()
if(LIFETRAIL_SANITIZE)
  target_compile_options(lifetrail_warnings INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(lifetrail_warnings INTERFACE -fsanitize=address,undefined)
endif()
# Coverage for libFuzzer in every library, not only in the fuzz programs: without it the fuzzers
# cannot see which inputs reach new code in the loaders they drive. clang 14 cannot assemble
# coroutines that carry both that coverage and the function-type check, so the check is left out.
if(LIFETRAIL_FUZZ)
  target_compile_options(lifetrail_warnings INTERFACE -fsanitize=fuzzer-no-link -fno-sanitize=function)
endif()

# glm's defines change inline functions, so they live on one interface target (ODR).
find_package(glm REQUIRED CONFIG)
add_library(lifetrail_math INTERFACE)
target_link_libraries(lifetrail_math INTERFACE glm::glm)
target_compile_definitions(lifetrail_math INTERFACE GLM_FORCE_LEFT_HANDED GLM_FORCE_CTOR_INIT GLM_ENABLE_EXPERIMENTAL)

include(${CMAKE_CURRENT_LIST_DIR}/precompiled_headers.cmake)
lifetrail_precompiled_header(code HEADERS ${LIFETRAIL_PCH_HEADERS} LINK lifetrail_math)

# lifetrail_module(NAME SOURCES... [DEPS ...] [PRIVATE_DEPS ...])
# Builds src/platform/NAME as the library lifetrail_NAME; public headers are included as
# "platform/NAME/header.h".
function(lifetrail_module name)
  cmake_parse_arguments(M "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(lifetrail_${name} STATIC ${M_SOURCES})
  target_include_directories(lifetrail_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(lifetrail_${name} PUBLIC ${M_DEPS} PRIVATE lifetrail_warnings ${M_PRIVATE_DEPS})
  lifetrail_use_precompiled_header(lifetrail_${name} code)
endfunction()

# lifetrail_test(NAME SOURCES... DEPS ...): one GoogleTest program, its cases registered with CTest.
function(lifetrail_test name)
  cmake_parse_arguments(T "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_DEPS} lifetrail_test_support GTest::gtest_main GTest::gmock lifetrail_warnings)
  lifetrail_use_precompiled_header(${name} test)
  # The game's connectivity check reads a machine with loopback only as offline; the tests play
  # against local servers on any machine.
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES
    ENVIRONMENT "LIFETRAIL_SOURCE_DIR=${PROJECT_SOURCE_DIR}" ENVIRONMENT_MODIFICATION "LIFETRAIL_REACHABILITY=set:reachable")
endfunction()

# lifetrail_bench(NAME SOURCES... DEPS ...): one Google Benchmark program printing metric lines.
function(lifetrail_bench name)
  cmake_parse_arguments(B "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE ${B_DEPS} lifetrail_bench_main lifetrail_warnings)
  lifetrail_use_precompiled_header(${name} code)
endfunction()
