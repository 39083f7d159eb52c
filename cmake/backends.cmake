# Which files of engine/ and platform/ each build compiles: the browser's own are named web_*, the
# desktop's own are listed here, and every other file is in both. platform/main.cpp is the
# executable's.
set(TUMBLEROO_DESKTOP_ONLY engine/build_tree.cpp platform/font_match.cpp platform/gpu.cpp
  platform/physics_module.cpp platform/sdl_libraries.cpp platform/start_up_heap.cpp
  platform/window_run.cpp)

# Sets out to the sources of layer (engine or platform) for backend (desktop or web).
function(tumbleroo_backend_sources out layer backend)
  file(GLOB files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${layer}/*.cpp)
  list(REMOVE_ITEM files ${CMAKE_SOURCE_DIR}/platform/main.cpp)
  list(TRANSFORM TUMBLEROO_DESKTOP_ONLY PREPEND ${CMAKE_SOURCE_DIR}/ OUTPUT_VARIABLE desktop)
  if(backend STREQUAL "web")
    list(REMOVE_ITEM files ${desktop})
  else()
    list(FILTER files EXCLUDE REGEX "/web_[^/]*\\.cpp$")
  endif()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# The engine's world and the standard headers nearly every file of the engine, the platform and
# the games includes, compiled once for each of those targets.
set(TUMBLEROO_PRECOMPILED_HEADERS <algorithm> <cmath> <string> <vector>
  "${CMAKE_SOURCE_DIR}/engine/world.h")
