/*
 * Passes the engine's links and package requests to functions on the page's Module object, through
 * two small classes that useBrowserServices puts into the world.
 */
#include "platform/web_services.h"

#include <emscripten.h>

#include <string>

#include "engine/world.h"

namespace platform {

namespace {

class TabLinks : public engine::DesktopAndroidBridge {
  public:
    using DesktopAndroidBridge::DesktopAndroidBridge;

  protected:
    bool launch(const std::string& url) override {
        return EM_ASM_INT({ return Module.tumblerooOpenLink(UTF8ToString($0)) ? 1 : 0; },
                          url.c_str()) != 0;
    }
};

class PagePackages : public engine::AssetPackages {
  public:
    bool ready(std::string_view package) const override {
        // A string_view need not end in a zero byte, and UTF8ToString reads up to one: the copy
        // supplies it.
        std::string name(package);
        return EM_ASM_INT({ return Module.tumblerooPackageReady(UTF8ToString($0)) ? 1 : 0; },
                          name.c_str()) != 0;
    }
    void hurry(std::string_view package) override {
        std::string name(package);
        // The flag is all that differs from prefetch, which passes false.
        EM_ASM({ Module.tumblerooFetchPackage(UTF8ToString($0), true); }, name.c_str());
    }
    void prefetch(std::string_view package) override {
        std::string name(package);
        EM_ASM({ Module.tumblerooFetchPackage(UTF8ToString($0), false); }, name.c_str());
    }
};

}  // namespace

// runOnScreen calls this before it hurries the first scene's package through world.packages.
void useBrowserServices(engine::World& world) {
    world.android = std::make_unique<TabLinks>(world, true);
    world.packages = std::make_unique<PagePackages>();
}

}  // namespace platform
