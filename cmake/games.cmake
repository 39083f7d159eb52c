# The games and the app shell, one object library for the desktop and the web builds alike.
file(GLOB_RECURSE GAME_SOURCES CONFIGURE_DEPENDS app/*.cpp games/*.cpp)
# Recipes of the pictures, sounds and voices are built into the asset generators (tools/).
list(FILTER GAME_SOURCES EXCLUDE REGEX "/(app|games/[^/]+)/assets/")
# An object library: each scene setup puts itself on the list of scenes, so all of them are linked.
add_library(games OBJECT ${GAME_SOURCES})
target_link_libraries(games PUBLIC engine)
target_precompile_headers(games PRIVATE ${TUMBLEROO_PRECOMPILED_HEADERS})
