# The web build (Emscripten): the same engine, app and games, with the browser's backend in
# platform/web_*. Its libraries come from scripts/web/deps.sh, its assets from the generators
# built for the host (they run at build time), in the smaller copy that the host build makes for
# the download (tools/web): scripts/web.sh makes both and then this.
set(TUMBLEROO_WEB_DEPS "${CMAKE_BINARY_DIR}/deps/prefix" CACHE PATH
    "Prefix of the libraries built for the web (scripts/web/deps.sh)")
set(TUMBLEROO_WEB_ASSETS "${CMAKE_BINARY_DIR}/host/tools/web/web-assets" CACHE PATH
    "The web copy of the assets made by the generators built for the host")
set(web_lib ${TUMBLEROO_WEB_DEPS}/lib)
set(web_include ${TUMBLEROO_WEB_DEPS}/include)
if(NOT EXISTS ${web_lib}/libSDL2.a OR NOT IS_DIRECTORY ${TUMBLEROO_WEB_ASSETS})
  message(FATAL_ERROR "web build: no libraries in ${TUMBLEROO_WEB_DEPS} or no assets in "
                      "${TUMBLEROO_WEB_ASSETS}; scripts/web.sh makes both")
endif()
find_path(QUICKSAND_DIR Quicksand-Medium.ttf PATHS /usr/share/fonts/truetype/quicksand
          REQUIRED NO_CMAKE_FIND_ROOT_PATH)

# Emscripten's JavaScript optimiser needs Debian's node-acorn, which a Node.js from elsewhere does
# not look for.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)

# The toolchain's library has only the experimental coroutine header (engine/coroutine.h).
add_compile_options(-Wno-deprecated-experimental-coroutine)

include(cmake/backends.cmake)
tumbleroo_backend_sources(ENGINE_SOURCES engine web)
add_library(engine STATIC ${ENGINE_SOURCES})
target_precompile_headers(engine PRIVATE ${TUMBLEROO_PRECOMPILED_HEADERS})
target_include_directories(engine PUBLIC ${CMAKE_SOURCE_DIR} ${web_include})
# No module is opened here: the physics module's source is part of the engine.
target_include_directories(engine PRIVATE ${web_include}/bullet)
target_link_libraries(engine PUBLIC ${web_lib}/libsqlite3.a PRIVATE ${web_lib}/libBulletDynamics.a
  ${web_lib}/libBulletCollision.a ${web_lib}/libLinearMath.a)

# The libraries are linked, not opened at run time; glibc's heap is not there to tune.
tumbleroo_backend_sources(PLATFORM_SOURCES platform web)
add_library(platform STATIC ${PLATFORM_SOURCES})
target_precompile_headers(platform PRIVATE ${TUMBLEROO_PRECOMPILED_HEADERS})
# Before the system's own SDL headers, which Emscripten keeps for its older SDL.
target_include_directories(platform BEFORE PUBLIC ${web_include}/SDL2)
target_link_libraries(platform PUBLIC engine ${web_lib}/libSDL2_ttf.a ${web_lib}/libfreetype.a
  ${web_lib}/libSDL2_image.a ${web_lib}/libSDL2_mixer.a ${web_lib}/libSDL2.a
  ${web_lib}/libdeflate.a)

include(cmake/games.cmake)

# The page's files: index.html, tumbleroo.js, tumbleroo.wasm, one package of assets per folder
# (the shell's with the fonts, fetched before the app starts; the games' after its first frame or
# when tapped), the service worker that keeps them for offline play and the app's manifest
# (cmake/web_site.py).
set(site ${CMAKE_BINARY_DIR}/site)
add_executable(tumbleroo platform/main.cpp)
set_target_properties(tumbleroo PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${site})
target_link_libraries(tumbleroo PRIVATE games platform)
target_compile_definitions(tumbleroo PRIVATE TUMBLEROO_BUILD_ASSETS="/assets"
  TUMBLEROO_INSTALLED_ASSETS="/assets" TUMBLEROO_VERSION="${PROJECT_VERSION}")
file(GLOB_RECURSE web_assets CONFIGURE_DEPENDS ${TUMBLEROO_WEB_ASSETS}/*)
set_property(TARGET tumbleroo APPEND PROPERTY LINK_DEPENDS ${web_assets})
target_link_options(tumbleroo PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sFORCE_FILESYSTEM=1 -lidbfs.js
  # The page's script calls in with ccall; SDL's sound calls its mixer with dynCall, a name
  # kept in a file since CMake's quoting does not carry its dollar sign.
  -sEXPORTED_RUNTIME_METHODS=ccall
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/platform/web_library_functions.json)
set(site_parts ${CMAKE_SOURCE_DIR}/platform/web_page.html ${CMAKE_SOURCE_DIR}/platform/web_worker.js
  ${CMAKE_SOURCE_DIR}/platform/web_manifest.webmanifest)
set_property(TARGET tumbleroo APPEND PROPERTY LINK_DEPENDS ${site_parts}
  ${CMAKE_SOURCE_DIR}/cmake/web_site.py)
add_custom_command(TARGET tumbleroo POST_BUILD
  COMMAND python3 ${CMAKE_SOURCE_DIR}/cmake/web_site.py ${site} ${TUMBLEROO_WEB_ASSETS}
    ${site_parts} ${TUMBLEROO_WEB_ASSETS}/../icons ${QUICKSAND_DIR}/Quicksand-Medium.ttf
    ${QUICKSAND_DIR}/Quicksand-Bold.ttf
  VERBATIM)
