#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Assets;

/// Music and effects. Without a device it is silent, but still finds the files and keeps its state.
class Audio {
public:
    enum class MusicState { Stopped, Playing, Paused };

    explicit Audio(const Assets& assets);
    ~Audio();

    /// Call it before anything is played or set. Finding no device is logged and does no harm.
    void openDevice();

    void playMusic(std::string_view file, bool loop);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    MusicState musicState() const { return musicState_; }

    void playEffect(std::string_view file);
    void pauseEffects();
    void resumeEffects();

    /// From 0 to 1; more counts as 1.
    void setMusicVolume(float volume);
    void setEffectsVolume(float volume);

    /// Hears the name of every file that starts to play.
    void setObserver(std::function<void(std::string_view)> observer) { observer_ = std::move(observer); }

private:
    struct Device;

    /// The file's path, empty when it is missing.
    const std::string& announce(std::string_view file);

    const Assets& assets_;
    std::unique_ptr<Device> device_;
    std::map<std::string, std::string, std::less<>> paths_;
    MusicState musicState_ = MusicState::Stopped;
    std::function<void(std::string_view)> observer_;
};

} // namespace engine
