# Runs check_layers.cmake on small trees of one file each: the includes the layers allow pass,
# each one they forbid fails and is named.
#     cmake -DWORK=<scratch folder> -P check_layers_test.cmake
set(check ${CMAKE_CURRENT_LIST_DIR}/check_layers.cmake)
# file | include line | expected: "ok" or the start of the reason
set(cases
  "engine/world.cpp|#include \"engine/object.h\"|ok"
  "engine/world.cpp|#include <sqlite3.h>|ok"
  "engine/world.cpp|#include \"app/scenes.h\"|the engine includes nothing above it"
  "engine/world.h|#include \"platform/driver.h\"|the engine includes nothing above it"
  "engine/world.cpp|#include <SDL.h>|only platform/ talks to SDL"
  "app/menu.cpp|#include \"engine/world.h\"|ok"
  "app/menu.cpp|#include \"games/cards/memory_art.h\"|app/ names no game"
  "app/menu.cpp|#  include \"platform/driver.h\"|app/ talks to the engine, not to platform/"
  "app/assets/menu.cpp|#include \"games/cards/memory_art.h\"|app/ names no game"
  "games/cards/memory.cpp|#include \"games/cards/memory_art.h\"|ok"
  "games/cards/assets/memory.cpp|#include \"art/canvas.h\"|ok"
  "games/cards/memory.cpp|#include \"app/scenes.h\"|ok"
  "games/cards/memory.cpp|#include \"games/drag/drag_art.h\"|a game includes no other game"
  "games/cards/memory.cpp|#include \"platform/driver.h\"|games/ talks to the engine, not to platform/"
  "games/cards/memory.h|#include <SDL2/SDL.h>|games/ talks to the engine, not to SDL"
  "games/cards/memory.cpp|#include <btBulletDynamicsCommon.h>|games/ talks to the engine, not to SDL"
  "tools/art/canvas.h|#include \"art/motifs.h\"|ok"
  "tools/art/canvas.h|#include \"app/fitted_screens.h\"|tools/ include no app"
  "tools/recipe/runner.cpp|#include \"games/cards/memory_art.h\"|tools/ include no app")

set(failed "")
set(n 0)
foreach(case ${cases})
  math(EXPR n "${n} + 1")
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 file)
  list(GET fields 1 line)
  list(GET fields 2 expected)
  set(root ${WORK}/case${n})
  file(REMOVE_RECURSE ${root})
  file(WRITE ${root}/${file} "// a case\n${line}\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${root} -P ${check}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(expected STREQUAL "ok")
    if(NOT rc EQUAL 0)
      string(APPEND failed "  ${file} with ${line}: expected to pass, got\n${out}\n")
    endif()
  else()
    string(FIND "${out}" "${file} includes" named)
    string(FIND "${out}" "${expected}" said)
    if(rc EQUAL 0 OR named EQUAL -1 OR said EQUAL -1)
      string(APPEND failed "  ${file} with ${line}: expected \"${expected}\", got\n${out}\n")
    endif()
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "check_layers_test:\n${failed}")
endif()
message(STATUS "check_layers_test: ${n} cases as expected")
