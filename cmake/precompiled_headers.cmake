# Precompiled headers: most of a source's compile time goes to the standard library, glm and
# GoogleTest, which nearly every file includes. The sources and the tests each share one header,
# compiled once by a target of its own with the flags the others share. Only outside headers go
# in, so that editing one of ours rebuilds no more than before.
# -DLIFETRAIL_PCH=OFF builds every file on its own includes alone (a missing include shows there).
option(LIFETRAIL_PCH "Share precompiled headers between targets of a kind" ON)

# g++ 12 drops the "#pragma GCC diagnostic" lines of a precompiled header, among them the ones by
# which libstdc++'s char_traits.h silences these false positives in its string code (fixed in 13).
if(LIFETRAIL_PCH AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(lifetrail_warnings INTERFACE -Wno-stringop-overflow -Wno-stringop-overread -Wno-array-bounds)
endif()

# What more than half of the sources include, directly or through the engine's headers.
set(LIFETRAIL_PCH_HEADERS <algorithm> <array> <cmath> <coroutine> <cstdint> <cstring> <filesystem> <functional>
    <map> <memory> <optional> <set> <span> <sstream> <string> <string_view> <typeindex> <unordered_map>
    <utility> <variant> <vector> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# lifetrail_precompiled_header(KIND HEADERS ... LINK ...): the shared header of one kind of
# target, compiled with the usage requirements of LINK (which must give the flags of the targets
# that use it).
function(lifetrail_precompiled_header kind)
  cmake_parse_arguments(P "" "" "HEADERS;LINK" ${ARGN})
  if(LIFETRAIL_PCH)
    add_library(lifetrail_pch_${kind} OBJECT ${PROJECT_SOURCE_DIR}/cmake/precompiled_header.cpp)
    target_link_libraries(lifetrail_pch_${kind} PRIVATE ${P_LINK} lifetrail_warnings)
    target_precompile_headers(lifetrail_pch_${kind} PRIVATE ${P_HEADERS})
  endif()
endfunction()

# lifetrail_use_precompiled_header(TARGET KIND)
function(lifetrail_use_precompiled_header target kind)
  if(LIFETRAIL_PCH)
    target_precompile_headers(${target} REUSE_FROM lifetrail_pch_${kind})
  endif()
endfunction()
