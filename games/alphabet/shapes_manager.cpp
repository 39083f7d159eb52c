/*
 * Looks after the objects that outlive a scene, plus two small helpers for the album and for
 * sounds. SingletonManager creates by name those the world lacks; on waking, ShapesManager and
 * AudioSources claim their static instance through keepSingle, and they release it in onDestroy.
 * Other code reaches them through these pointers and must allow for null.
 */
#include "games/alphabet/shapes_manager.h"

#include <charconv>

#include "app/session_state.h"
#include "engine/world.h"

namespace games {

ShapesManager* ShapesManager::instance = nullptr;
AudioSources* AudioSources::instance = nullptr;
int TableShape::selectedShape = 0;
const app::SessionState kSession(ShapesManager::instance, AudioSources::instance,
                                 TableShape::selectedShape);

namespace {

// Keeps the first of its kind alive across scenes; a later one removes its own object.
template <class T>
void keepSingle(T* self) {
    if (T::instance && T::instance != self) {
        self->object().destroy();
        return;
    }
    T::instance = self;
    self->object().setLiveAcrossScenes();
}

class OneShotAudio : public engine::Component {
  public:
    float length = 0;

  protected:
    void start() override {
        invoke([this] { object().destroy(); }, length);
    }
};

}  // namespace

const ShapesManager::Entry* ShapesManager::entry(int ID) const {
    // IDs count from 1 and the list from 0, so ID 1 is shapes[0]; 0, negative or too large IDs
    // give null.
    return ID >= 1 && ID <= int(shapes.size()) ? &shapes[std::size_t(ID - 1)] : nullptr;
}

void ShapesManager::awake() {
    keepSingle(this);
}

void ShapesManager::onDestroy() {
    // A duplicate being destroyed must not clear the pointer to the one that stays.
    if (instance == this) instance = nullptr;
}

engine::AudioSource* AudioSources::effects() const {
    return audioSources.size() > 1 ? audioSources[1] : nullptr;
}

void AudioSources::PlayBubbleSFX() {
    if (auto* source = effects()) CommonUtil::PlayOneShotClipAt(bubbleSFX, {}, source->volume);
}

void AudioSources::awake() {
    keepSingle(this);
    // A duplicate still gets here after keepSingle, but it fills only its own list.
    audioSources.clear();
    for (const auto& c : object().components())
        if (auto* source = dynamic_cast<engine::AudioSource*>(c.get()))
            audioSources.push_back(source);
}

void AudioSources::onDestroy() {
    if (instance == this) instance = nullptr;
}

void SingletonManager::awake() {
    for (const Value& v : values) {
        // An entry without a build function is skipped too, as calling an empty std::function
        // throws.
        if (!v.build || world().find(v.name)) continue;
        v.build(world().createRoot(v.name));
    }
}

void TableShape::awake() {
    // An ID set beforehand wins over the name; -1 means not set.
    if (ID != -1) return;
    // "Shape-7": the number after the first "-".
    const std::string& name = object().name;
    const std::size_t dash = name.find('-');
    if (dash == std::string::npos) return;
    const char* end = name.data() + name.size();
    int id = 0;
    auto [at, error] = std::from_chars(name.data() + dash + 1, end, id);
    // Digits must run to the end of the name: "Shape-7" gives 7, "Shape-7b" leaves -1.
    if (error == std::errc() && at == end) ID = id;
}

namespace CommonUtil {

void PlayOneShotClipAt(const engine::Clip& clip, engine::Vec3 position, float volume) {
    if (!clip || volume == 0) return;
    engine::Object& o = engine::world().createRoot("one shot audio");
    o.setPosition(position);
    auto& source = o.add<engine::AudioSource>();
    source.clip = clip;
    source.volume = volume;
    source.loop = false;
    // OneShotAudio::start schedules the object's removal with this length, so it must be set
    // before start runs.
    o.add<OneShotAudio>().length = clip->length;
    source.play();
}

}  // namespace CommonUtil

}  // namespace games
