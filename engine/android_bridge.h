#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class World;

// A platform object reached through the bridge: an intent, the running activity.
class AndroidObject {
  public:
    virtual ~AndroidObject() = default;
    virtual const std::string& className() const = 0;
};

using AndroidArg = std::variant<std::string, std::shared_ptr<AndroidObject>>;

// Calls into the Android platform classes, and the device's URL handler.
class AndroidBridge {
  public:
    virtual ~AndroidBridge() = default;
    virtual std::shared_ptr<AndroidObject> newObject(const std::string& className,
                                                     const std::vector<AndroidArg>& args) = 0;
    // A class's static string field ("ACTION_SEND").
    virtual std::string getStatic(const std::string& className, const std::string& field) = 0;
    virtual void call(AndroidObject& target, const std::string& method,
                      const std::vector<AndroidArg>& args) = 0;
    // The app's running activity.
    virtual std::shared_ptr<AndroidObject> currentActivity() = 0;
    // Opens a link with the device's default handler.
    virtual void openUrl(const std::string& url) = 0;
};

// Links the desktop hands to the system: http, https and store (market) links.
bool isExternalUrl(std::string_view url);

// The desktop bridge records the latest calls as lines of text, e.g.
// "android.content.Intent#1.setAction(android.content.Intent.ACTION_SEND)";
// statics read as "Class.FIELD". A link is handed to the system (launch) when launching is on and
// the link is external.
class DesktopAndroidBridge : public AndroidBridge {
  public:
    DesktopAndroidBridge(World& world, bool launchUrls);

    std::shared_ptr<AndroidObject> newObject(const std::string& className,
                                             const std::vector<AndroidArg>& args) override;
    std::string getStatic(const std::string& className, const std::string& field) override;
    void call(AndroidObject& target, const std::string& method,
              const std::vector<AndroidArg>& args) override;
    std::shared_ptr<AndroidObject> currentActivity() override;
    void openUrl(const std::string& url) override;

    const std::vector<std::string>& calls() const { return calls_; }
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }

  protected:
    // Hands an external link to the system: xdg-open, never through a shell.
    virtual bool launch(const std::string& url);

  private:
    World& world_;
    bool launchUrls_;
    int nextObject_ = 1;
    std::vector<std::string> calls_;
    std::vector<std::string> openedUrls_;
};

}  // namespace engine
