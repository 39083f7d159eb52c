/*
 * Stands in for the Android platform on a desktop: platform calls are not carried out but turned
 * into lines of text and kept as recent items. The objects handed out carry only a class name and
 * a label, and that label is what later lines print when the object is a call's target or
 * argument. Links take their own path: each is recorded, then checked for an accepted scheme, then
 * either just logged or passed to a separate process.
 */
#include "engine/android_bridge.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>

#include "engine/recent.h"
#include "engine/world.h"

namespace engine {

namespace {

class DesktopAndroidObject : public AndroidObject {
  public:
    DesktopAndroidObject(std::string className, std::string label)
        : className_(std::move(className)), label_(std::move(label)) {}
    const std::string& className() const override { return className_; }
    const std::string& label() const { return label_; }

  private:
    std::string className_;
    std::string label_;
};

// An object of another AndroidObject subclass has no label, so its class name is printed instead.
std::string describe(const AndroidObject& o) {
    if (auto* d = dynamic_cast<const DesktopAndroidObject*>(&o)) return d->label();
    return o.className();
}

// Strings are printed without quotes: the string a and a null object give "(a, null)", and no
// arguments give "()".
std::string describe(const std::vector<AndroidArg>& args) {
    std::string text;
    for (const AndroidArg& a : args) {
        if (!text.empty()) text += ", ";
        if (auto* s = std::get_if<std::string>(&a))
            text += *s;
        else if (const auto& o = std::get<std::shared_ptr<AndroidObject>>(a))
            text += describe(*o);
        else
            text += "null";
    }
    return "(" + text + ")";
}

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

// Runs xdg-open on the link in a grandchild, so nothing is left to reap.
bool DesktopAndroidBridge::launch(const std::string& url) {
    const char* argv[] = {"xdg-open", url.c_str(), nullptr};
    pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        if (fork() == 0) {
            execvp(argv[0], const_cast<char* const*>(argv));
            // Reached only when execvp fails. _exit skips the exit handlers and the buffered
            // output copied from the parent, which must not run or be written twice.
            _exit(127);
        }
        _exit(0);
    }
    // The child exits right after its own fork, so this wait is short; it is repeated only when a
    // signal interrupts it.
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
    return true;
}

bool isExternalUrl(std::string_view url) {
    for (std::string_view scheme : {"http://", "https://", "market://"})
        if (startsWithNoCase(url, scheme) && url.size() > scheme.size()) return true;
    return false;
}

DesktopAndroidBridge::DesktopAndroidBridge(World& world, bool launchUrls)
    : world_(world), launchUrls_(launchUrls) {}

std::shared_ptr<AndroidObject> DesktopAndroidBridge::newObject(
    const std::string& className, const std::vector<AndroidArg>& args) {
    addRecent(calls_, "new " + className + describe(args));
    // One counter serves every class, so an Intent made first ends in #1 and the next object,
    // whatever its class, in #2.
    return std::make_shared<DesktopAndroidObject>(className,
                                                  className + "#" + std::to_string(nextObject_++));
}

std::string DesktopAndroidBridge::getStatic(const std::string& className,
                                            const std::string& field) {
    std::string value = className + "." + field;
    addRecent(calls_, "static " + value);
    return value;
}

void DesktopAndroidBridge::call(AndroidObject& target, const std::string& method,
                                const std::vector<AndroidArg>& args) {
    addRecent(calls_, describe(target) + "." + method + describe(args));
}

std::shared_ptr<AndroidObject> DesktopAndroidBridge::currentActivity() {
    addRecent(calls_, "currentActivity");
    return std::make_shared<DesktopAndroidObject>("android.app.Activity", "currentActivity");
}

void DesktopAndroidBridge::openUrl(const std::string& url) {
    // Recorded ahead of the checks, so openedUrls also lists links that are refused or only
    // logged.
    addRecent(openedUrls_, url);
    if (!isExternalUrl(url)) {
        world_.log.warning("not opening a link that is not http, https or market: " + url);
        return;
    }
    if (!launchUrls_) {
        world_.log.info("open link: " + url);
        return;
    }
    if (launch(url))
        world_.log.info("opened link: " + url);
    else
        world_.log.error("could not open link: " + url);
}

}  // namespace engine
