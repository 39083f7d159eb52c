#pragma once

namespace engine {
class World;
}

namespace platform {

// The browser's own answers to what the engine asks outside: a link opens in a new tab, and the
// games' asset packages come as the page fetches them (platform/web_page.html).
void useBrowserServices(engine::World& world);

}  // namespace platform
