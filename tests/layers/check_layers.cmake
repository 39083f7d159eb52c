# Reads every #include of the source folders under ROOT and fails on one that goes against the
# layers: the engine includes nothing above it; app/ and games/ talk to the engine, never to
# platform/ or to SDL, Bullet or SQLite; app/ names no game and a game no other game; tools/
# (the generators' shared code) names no app or game.
#     cmake -DROOT=<source folder> -P check_layers.cmake
if(NOT ROOT)
  message(FATAL_ERROR "check_layers: give the source folder as -DROOT=...")
endif()

set(libraries "^<(SDL|sqlite3|bt|Bullet)")

# Sets `reason` to why `file` (relative to ROOT) may not include `header` ("quoted" or <system>).
function(layer_rule file header)
  set(reason "" PARENT_SCOPE)
  string(REGEX MATCH "^[^/]+" layer "${file}")
  if(layer STREQUAL "engine")
    if(header MATCHES "^\"(platform|app|games|tools|art|recipe|sound|voice|web)/")
      set(reason "the engine includes nothing above it" PARENT_SCOPE)
    elseif(header MATCHES "^<SDL")
      set(reason "only platform/ talks to SDL" PARENT_SCOPE)
    endif()
  elseif(layer STREQUAL "app" OR layer STREQUAL "games")
    if(header MATCHES "^\"platform/")
      set(reason "${layer}/ talks to the engine, not to platform/" PARENT_SCOPE)
    elseif(header MATCHES "${libraries}")
      set(reason "${layer}/ talks to the engine, not to SDL, Bullet or SQLite" PARENT_SCOPE)
    elseif(layer STREQUAL "app" AND header MATCHES "^\"games/")
      set(reason "app/ names no game" PARENT_SCOPE)
    elseif(layer STREQUAL "games")
      string(REGEX MATCH "^games/[^/]+/" own "${file}")
      string(REGEX MATCH "^\"games/[^/]+/" other "${header}")
      if(other AND NOT other STREQUAL "\"${own}")
        set(reason "a game includes no other game" PARENT_SCOPE)
      endif()
    endif()
  elseif(layer STREQUAL "tools")
    if(header MATCHES "^\"(app|games|platform)/")
      set(reason "tools/ include no app, game or platform file" PARENT_SCOPE)
    endif()
  endif()
endfunction()

file(GLOB_RECURSE sources RELATIVE ${ROOT}
  ${ROOT}/engine/*.h ${ROOT}/engine/*.cpp ${ROOT}/app/*.h ${ROOT}/app/*.cpp
  ${ROOT}/games/*.h ${ROOT}/games/*.cpp ${ROOT}/tools/*.h ${ROOT}/tools/*.cpp)
set(faults "")
foreach(file ${sources})
  file(STRINGS ${ROOT}/${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
  foreach(line ${lines})
    string(REGEX MATCH "[\"<][^\">]+[\">]" header "${line}")
    layer_rule("${file}" "${header}")
    if(reason)
      string(APPEND faults "  ${file} includes ${header}: ${reason}\n")
    endif()
  endforeach()
endforeach()

list(LENGTH sources count)
if(faults)
  message(FATAL_ERROR "check_layers: includes against the layers:\n${faults}")
endif()
message(STATUS "check_layers: the includes of ${count} files keep to the layers")
