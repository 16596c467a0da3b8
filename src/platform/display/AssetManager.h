#pragma once

// The asset registry: pictures, texture atlases, bitmap fonts, sounds and other XML, each
// known by its file name without the last extension ("%20" reads as a blank); the regions of
// an atlas are known by their names in the atlas.
//
// enqueue() only notes folders (or files). loadQueue() takes everything noted so far as one
// load: folders are read recursively, hidden files and folders are skipped, a missing folder
// is skipped with a log line. The files of a load arrive one by one on the runtime clock,
// between frames and never inside loadQueue itself, with at most 3 files of the load under
// way at a time; several loads may run side by side. The load's progress rises from 0 to 0.9
// as files arrive and is exactly 1, reported once, after the atlas descriptors ("TextureAtlas"
// root; their "imagePath" picture must be in the registry by then) and then the font
// descriptors ("font" root; registered with the text fields under their page picture's name)
// of the load have been processed. Other XML is kept as text by name.
//
// Sounds (.wav, .ogg, .mp3) go to the sound layer's loader; with none set they are skipped
// with a log line. Textures are shared: removing an atlas only drops the registry's share,
// so an image still showing one of its regions keeps its pixels.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/display/Texture.h"
#include "platform/display/TextureAtlas.h"
#include "platform/runtime/Timeline.h"
#include "platform/sound/SoundAsset.h"

namespace testsupport {
struct AssetRegistry;
}

namespace display {

class AssetManager {
public:
    /// Progress of one load: 0 .. 0.9 while files arrive, then exactly 1 once.
    using Progress = std::function<void(double ratio)>;

    explicit AssetManager(double scaleFactor = 2.0,
                          runtime::Timeline& timeline = runtime::Timeline::instance());
    ~AssetManager();
    AssetManager(const AssetManager&) = delete;
    AssetManager& operator=(const AssetManager&) = delete;

    /// The registry writes what it loads to the console only when verbose.
    void setVerbose(bool verbose) { verbose_ = verbose; }
    double scaleFactor() const { return scaleFactor_; }

    void enqueue(const std::filesystem::path& folderOrFile);
    std::size_t numQueued() const { return queue_.size(); }
    /// Loads everything enqueued so far and empties the queue.
    void loadQueue(Progress onProgress);
    /// Loads still running.
    int numLoading() const { return static_cast<int>(loads_.size()); }

    /// The name an asset file is known by.
    static std::string assetName(const std::filesystem::path& file);

    /// Null when the registry holds no texture (nor atlas region) of that name; the first miss
    /// of each name is logged.
    std::shared_ptr<Texture> getTexture(const std::string& name) const;
    /// Every texture whose name begins with `prefix`, by name without regard to case.
    std::vector<std::shared_ptr<Texture>> getTextures(const std::string& prefix = {}) const;
    std::vector<std::string> getTextureNames(const std::string& prefix = {}) const;

    std::shared_ptr<TextureAtlas> getTextureAtlas(const std::string& name) const;
    void addTextureAtlas(const std::string& name, std::shared_ptr<TextureAtlas> atlas);
    /// Drops the atlas and its regions from the registry. With or without `dispose`, its
    /// picture is freed once nothing else shows it (images keep theirs).
    void removeTextureAtlas(const std::string& name, bool dispose = true);

    /// The text of an XML file that is neither an atlas nor a font descriptor.
    std::optional<std::string> getXml(const std::string& name) const;

    void setSoundLoader(sound::SoundLoader loader) { soundLoader_ = std::move(loader); }
    std::shared_ptr<sound::SoundAsset> getSound(const std::string& name) const;
    std::vector<std::string> getSoundNames(const std::string& prefix = {}) const;
    /// Plays a sound by name; null when there is no such sound or it cannot play now.
    std::shared_ptr<sound::SoundPlayback> playSound(const std::string& name, double startMs = 0,
                                                    int loops = 1);

private:
    friend struct testsupport::AssetRegistry;

    struct Load;
    struct Descriptor {
        std::string name;
        std::string xml;
    };

    std::vector<std::filesystem::path> listFiles();
    void startNext(const std::shared_ptr<Load>& load);
    void arrive(const std::shared_ptr<Load>& load, const std::filesystem::path& file);
    void loadFile(Load& load, const std::filesystem::path& file);
    void finish(const std::shared_ptr<Load>& load);
    void processAtlas(const Descriptor& d);
    void processFont(const Descriptor& d);
    void log(const std::string& line) const;
    std::shared_ptr<Texture> findTexture(const std::string& name) const;

    double scaleFactor_;
    runtime::Timeline& timeline_;
    bool verbose_ = false;
    std::vector<std::filesystem::path> queue_;
    std::vector<std::shared_ptr<Load>> loads_;
    std::map<std::string, std::shared_ptr<Texture>> textures_;
    mutable std::set<std::string> missesLogged_;
    std::map<std::string, std::shared_ptr<TextureAtlas>> atlases_;
    std::map<std::string, std::string> xmls_;
    std::map<std::string, std::shared_ptr<sound::SoundAsset>> sounds_;
    sound::SoundLoader soundLoader_;
    runtime::Lifetime lifetime_;  // tells a progress callback that dropped this registry
};

}  // namespace display
