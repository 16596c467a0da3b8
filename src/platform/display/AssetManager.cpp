/*
 * Loads queued files through the clock and keeps the results by name. loadQueue turns the queue
 * into a Load and starts a few files; each arrival stores its asset and starts the next file.
 * Atlas and font descriptors are set aside in the Load, because the picture they need may arrive
 * after them, and finish builds them once every file has been handled. Lookups then search single
 * pictures first and atlas regions second.
 */
#include "platform/display/AssetManager.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <pugixml.hpp>
#include <set>
#include <sstream>

#include "platform/display/BitmapFont.h"
#include "platform/display/TextField.h"
#include "platform/runtime/Console.h"

namespace display {

namespace {

// The number of files scheduled at the start of a load; each arrival then schedules at most one
// more, so no more than three wait at a time.
constexpr int kFilesAtATime = 3;

std::string lowerExtension(const std::filesystem::path& p) {
    std::string ext = p.extension().string();
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char can hold.
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext;
}

bool isHidden(const std::filesystem::path& p) {
    const std::string name = p.filename().string();
    return !name.empty() && name[0] == '.';
}

// Null means the file could not be read; an empty file gives an empty string instead.
std::optional<std::string> readText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return out.str();
}

// Text that does not parse gives an empty name, so loadFile keeps it as ordinary XML and not as a
// descriptor.
std::string rootName(const std::string& xml) {
    pugi::xml_document doc;
    if (!doc.load_string(xml.c_str())) return {};
    return doc.document_element().name();
}

}  // namespace

// The state of one loadQueue call. Loads that overlap keep their own counters and descriptors, so
// one can finish while another is still running.
struct AssetManager::Load {
    std::vector<std::filesystem::path> files;
    std::size_t next = 0;
    std::size_t arrived = 0;
    int underWay = 0;
    std::vector<Descriptor> atlases;
    std::vector<Descriptor> fonts;
    Progress onProgress;
    runtime::Connections calls;
};

// A scale that is zero, negative or not a number falls back to 1.
AssetManager::AssetManager(double scaleFactor, runtime::Timeline& timeline)
    : scaleFactor_(scaleFactor > 0 ? scaleFactor : 1.0), timeline_(timeline) {}

AssetManager::~AssetManager() {
    lifetime_.end();
    // A load's pending calls hold the load, not this registry: they are cancelled here.
    for (const auto& load : loads_) load->calls.clear();
}

// "img/big%20tile.png" becomes "big tile": folder and last extension go, and each "%20" turns into
// a space. Files that differ only in folder or extension therefore share a name, and within one
// kind of asset the one stored last replaces the other.
std::string AssetManager::assetName(const std::filesystem::path& file) {
    std::string name = file.stem().string();
    for (std::size_t pos; (pos = name.find("%20")) != std::string::npos;) {
        name.replace(pos, 3, " ");
    }
    return name;
}

// Shown only in verbose mode. Unreadable files and descriptors without a picture go to the console
// directly, so they appear in either mode.
void AssetManager::log(const std::string& line) const {
    if (verbose_) runtime::Console::log("AssetManager", line);
}

void AssetManager::enqueue(const std::filesystem::path& folderOrFile) {
    queue_.push_back(folderOrFile);
}

// Keeps the order in which entries were queued and sorts only within each folder. The queue is
// emptied, so the next load sees only what is enqueued after this.
std::vector<std::filesystem::path> AssetManager::listFiles() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : queue_) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(entry, ec)) {
            files.push_back(entry);
            continue;
        }
        if (!std::filesystem::is_directory(entry, ec)) {
            log("skipping missing folder " + entry.string());
            continue;
        }
        std::vector<std::filesystem::path> found;
        auto it = std::filesystem::recursive_directory_iterator(
            entry, std::filesystem::directory_options::skip_permission_denied, ec);
        // A failed step ends the walk of this folder without throwing; the files found before it
        // are kept.
        for (auto end = std::filesystem::recursive_directory_iterator(); !ec && it != end;
             it.increment(ec)) {
            if (isHidden(it->path())) {
                // Skipping the entry alone would still let the walk descend into a hidden folder.
                if (it->is_directory(ec)) it.disable_recursion_pending();
                continue;
            }
            if (it->is_regular_file(ec)) found.push_back(it->path());
        }
        // Directory iteration has no specified order; sorting makes the load order repeatable.
        std::sort(found.begin(), found.end());
        files.insert(files.end(), found.begin(), found.end());
    }
    queue_.clear();
    return files;
}

void AssetManager::loadQueue(Progress onProgress) {
    auto load = std::make_shared<Load>();
    load->files = listFiles();
    load->onProgress = std::move(onProgress);
    // Registered here so that the destructor can reach the pending calls and cancel them.
    loads_.push_back(load);
    // With no files there is no arrival to call finish, so it is scheduled directly and the caller
    // still gets its final progress of 1.
    if (load->files.empty()) {
        auto& clock = timeline_.runtimeClock();
        load->calls += clock.hold(clock.delayedCallMs(0, [this, load] { finish(load); }));
        return;
    }
    // With fewer files than slots the extra calls return at once.
    for (int i = 0; i < kFilesAtATime; ++i) startNext(load);
}

void AssetManager::startNext(const std::shared_ptr<Load>& load) {
    if (load->next >= load->files.size()) return;
    // The index moves on before the call is scheduled, so no two slots take the same file.
    const std::filesystem::path file = load->files[load->next++];
    ++load->underWay;
    auto& clock = timeline_.runtimeClock();
    load->calls += clock.hold(clock.delayedCallMs(0, [this, load, file] { arrive(load, file); }));
}

// Files fill the first nine tenths of the progress: with four files the callback gets 0.225, 0.45,
// 0.675 and 0.9, and finish reports 1. A file that failed to load counts as arrived too, so a bad
// one cannot stall the load.
void AssetManager::arrive(const std::shared_ptr<Load>& load, const std::filesystem::path& file) {
    loadFile(*load, file);
    --load->underWay;
    ++load->arrived;
    // Taken before the callback runs, since afterwards the members may no longer exist to ask.
    const std::weak_ptr<void> alive = lifetime_.token();
    if (load->onProgress) {
        load->onProgress(0.9 * static_cast<double>(load->arrived) /
                         static_cast<double>(load->files.size()));
        if (alive.expired()) return;  // the callback dropped the registry
    }
    if (load->arrived == load->files.size()) {
        finish(load);
    } else {
        startNext(load);
    }
}

void AssetManager::loadFile(Load& load, const std::filesystem::path& file) {
    const std::string name = assetName(file);
    const std::string ext = lowerExtension(file);
    if (ext == ".png" || ext == ".jpg" || ext == ".jpeg") {
        if (auto texture = Texture::fromFile(file.string(), scaleFactor_)) {
            textures_[name] = texture;
            log("added texture " + name);
        } else {
            runtime::Console::log("AssetManager", "cannot read the picture " + file.string());
        }
    } else if (ext == ".wav" || ext == ".ogg" || ext == ".mp3") {
        if (!soundLoader_) {
            runtime::Console::log("AssetManager", "no sound loader: skipping " + file.string());
        } else if (auto s = soundLoader_(file.string())) {
            sounds_[name] = std::move(s);
            log("added sound " + name);
        } else {
            runtime::Console::log("AssetManager", "cannot read the sound " + file.string());
        }
    } else if (ext == ".xml" || ext == ".fnt") {
        std::optional<std::string> xml = readText(file);
        if (!xml) {
            runtime::Console::log("AssetManager", "cannot read " + file.string());
            return;
        }
        // The root element and not the extension decides what the text is, so a font may come as
        // .xml or .fnt.
        const std::string root = rootName(*xml);
        if (root == "TextureAtlas") {
            load.atlases.push_back({name, std::move(*xml)});
        } else if (root == "font") {
            load.fonts.push_back({name, std::move(*xml)});
        } else {
            xmls_[name] = std::move(*xml);
            log("added XML " + name);
        }
    } else {
        log("skipping " + file.string() + ": unknown kind of file");
    }
}

// Atlases come before fonts because a font's page may be a region of an atlas, which findTexture
// sees only once that atlas is added.
void AssetManager::finish(const std::shared_ptr<Load>& load) {
    for (const auto& d : load->atlases) processAtlas(d);
    for (const auto& d : load->fonts) processFont(d);
    // The load is dropped before the last callback, which may destroy the registry; nothing here
    // touches a member after it.
    std::erase(loads_, load);
    if (load->onProgress) load->onProgress(1.0);
}

void AssetManager::processAtlas(const Descriptor& d) {
    const std::string imageName = assetName(TextureAtlas::imagePathOf(d.xml));
    auto texture = findTexture(imageName);
    if (!texture) {
        runtime::Console::log("AssetManager",
                              "cannot make the atlas " + d.name + ": no picture " + imageName);
        return;
    }
    auto atlas = std::make_shared<TextureAtlas>(texture, d.xml);
    // The picture is reached through its regions from now on.
    textures_.erase(imageName);
    addTextureAtlas(d.name, atlas);
    log("added texture atlas " + d.name);
}

void AssetManager::processFont(const Descriptor& d) {
    const std::string textureName = assetName(BitmapFont::pageFileOf(d.xml));
    auto texture = findTexture(textureName);
    if (!texture) {
        runtime::Console::log("AssetManager",
                              "cannot make the font " + d.name + ": no picture " + textureName);
        return;
    }
    auto font = std::make_shared<BitmapFont>(texture, d.xml);
    if (!font->valid()) {
        runtime::Console::log("AssetManager", "the font descriptor " + d.name + " is not valid");
        return;
    }
    // The font goes by the name of its page picture and not of its descriptor: "digits.fnt" with
    // the page "score.png" is registered as "score".
    TextField::registerBitmapFont(font, textureName);
    log("added bitmap font " + textureName);
}

// A single picture hides an atlas region of the same name. A miss is not logged here, so the atlas
// and font steps can report it in their own words.
std::shared_ptr<Texture> AssetManager::findTexture(const std::string& name) const {
    if (auto it = textures_.find(name); it != textures_.end()) return it->second;
    for (const auto& [atlasName, atlas] : atlases_) {
        if (auto t = atlas->getTexture(name)) return t;
    }
    return nullptr;
}

std::shared_ptr<Texture> AssetManager::getTexture(const std::string& name) const {
    auto texture = findTexture(name);
    // A misspelt name would otherwise be a picture that silently draws nothing.
    if (!texture && missesLogged_.insert(name).second)
        runtime::Console::log("AssetManager", "no texture named \"" + name + "\"");
    return texture;
}

// The set merges a name found both as a picture and in an atlas, or in several atlases, into one
// entry. An empty prefix matches every single picture.
std::vector<std::string> AssetManager::getTextureNames(const std::string& prefix) const {
    std::set<std::string> unique;
    for (const auto& [name, tex] : textures_) {
        if (name.compare(0, prefix.size(), prefix) == 0) unique.insert(name);
    }
    for (const auto& [atlasName, atlas] : atlases_) {
        for (auto& n : atlas->getNames(prefix)) unique.insert(n);
    }
    std::vector<std::string> names(unique.begin(), unique.end());
    sortNamesIgnoringCase(names);
    return names;
}

// Follows the order of getTextureNames, so the texture at an index belongs to the name at that
// index.
std::vector<std::shared_ptr<Texture>> AssetManager::getTextures(const std::string& prefix) const {
    std::vector<std::shared_ptr<Texture>> out;
    for (const auto& name : getTextureNames(prefix)) out.push_back(findTexture(name));
    return out;
}

std::shared_ptr<TextureAtlas> AssetManager::getTextureAtlas(const std::string& name) const {
    auto it = atlases_.find(name);
    return it == atlases_.end() ? nullptr : it->second;
}

void AssetManager::addTextureAtlas(const std::string& name, std::shared_ptr<TextureAtlas> atlas) {
    // A null atlas is ignored and leaves an existing entry alone; otherwise the name's earlier
    // atlas is replaced.
    if (atlas) atlases_[name] = std::move(atlas);
}

void AssetManager::removeTextureAtlas(const std::string& name, bool dispose) {
    // Either way the registry lets go of its share; the pixels are freed once no image, font
    // or other texture still shows them, so nothing is left pointing at freed memory.
    (void)dispose;
    atlases_.erase(name);
}

// Returns a copy of the text. Atlas and font descriptors are not found here, as loadFile sets them
// aside.
std::optional<std::string> AssetManager::getXml(const std::string& name) const {
    auto it = xmls_.find(name);
    if (it == xmls_.end()) return std::nullopt;
    return it->second;
}

std::shared_ptr<sound::SoundAsset> AssetManager::getSound(const std::string& name) const {
    auto it = sounds_.find(name);
    return it == sounds_.end() ? nullptr : it->second;
}

std::vector<std::string> AssetManager::getSoundNames(const std::string& prefix) const {
    std::vector<std::string> names;
    for (const auto& [name, s] : sounds_) {
        if (name.compare(0, prefix.size(), prefix) == 0) names.push_back(name);
    }
    sortNamesIgnoringCase(names);
    return names;
}

std::shared_ptr<sound::SoundPlayback> AssetManager::playSound(const std::string& name,
                                                              double startMs, int loops) {
    auto s = getSound(name);
    // An unknown name gives null, so callers must check the playback before using it.
    return s ? s->play(startMs, loops) : nullptr;
}

}  // namespace display
