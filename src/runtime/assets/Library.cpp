/*
 * Gives out drawings, clips and puppets by name, reading each from its file on first demand and
 * sharing the result afterwards. A name goes through `find` or `require` to an entry, and the
 * entry through `clip`, `puppet` or `drawing` to a definition. Those three work alike: ask the
 * shelf, and if it is empty mark the entry as being read, fetch its parsed source and build.
 * Readers get the library back in their scope, so one request may set off others before it ends.
 */
#include "runtime/assets/Library.h"

#include <set>

#include "runtime/assets/Catalog.h"
#include "runtime/assets/Readers.h"
#include "runtime/assets/SvgCutter.h"
#include "runtime/core/Files.h"

namespace fizzwick {
namespace {

// Parsed files are scaffolding for the definitions made of them, and are let go once there are this many.
constexpr std::size_t PARSED_FILES_KEPT = 32;

// Names are split at the last slash: `ui/menu/Button` gives `ui/menu` here and `Button` in
// `bareName`.
std::string folderOf(const Library::Entry& entry) {
    return entry.name.substr(0, entry.name.rfind('/'));
}
std::string bareName(const Library::Entry& entry) {
    return entry.name.substr(entry.name.rfind('/') + 1);
}

std::string textOf(const std::filesystem::path& file) {
    auto text = readFile(file);
    if (!text) throw SourceError({file.string()}, "cannot be read");
    return std::move(*text);
}

}  // namespace

// The caches behind the library. They are keyed by the address of a catalogue entry, which holds
// because the catalogue's map is filled in its constructor and its nodes do not move.
struct Library::Shelves {
    explicit Shelves(const std::filesystem::path& root) : catalog(root) {}

    /// Marks an entry as being read, which finds one that contains itself and keeps the parsed files in
    /// place.
    class Reading final {
    public:
        Reading(Shelves& shelves, const Entry& entry) : shelves_(shelves), entry_(entry) {
            // Only the outermost read may clear the files, as reads under way hold references into
            // them.
            if (shelves.reading.empty() &&
                shelves.yamlFiles.size() + shelves.svgFiles.size() > PARSED_FILES_KEPT) {
                shelves.yamlFiles.clear();
                shelves.svgFiles.clear();
            }
            // If this throws, the destructor does not run, so the outer read's mark stays until
            // that read ends.
            if (!shelves.reading.insert(&entry).second)
                throw SourceError(entry.place, entry.name + " contains itself");
        }
        ~Reading() { shelves_.reading.erase(&entry_); }
        Reading(const Reading&) = delete;
        Reading& operator=(const Reading&) = delete;

    private:
        Shelves& shelves_;
        const Entry& entry_;
    };

    const Value& yamlOf(const Entry& entry) {
        const std::string& file = entry.place.file;
        // The right side is evaluated first, so a file that fails to parse leaves no empty value
        // behind.
        if (!yamlFiles.contains(file)) yamlFiles[file] = Value::parse(textOf(file), file);
        const Value* found = yamlFiles.at(file).find(bareName(entry));
        if (found == nullptr)
            throw SourceError(entry.place, "'" + bareName(entry) + "' is not an entry of this file");
        return *found;
    }

    SvgElement svgOf(const Entry& entry) {
        const std::string& file = entry.place.file;
        if (!svgFiles.contains(file)) svgFiles.try_emplace(file, textOf(file), file, folderOf(entry));
        return {svgFiles.at(file), svgFiles.at(file).element(bareName(entry))};
    }

    Catalog catalog;
    std::set<const Entry*> classified;
    std::set<const Entry*> reading;
    std::map<std::string, Value> yamlFiles;
    std::map<std::string, SvgFile> svgFiles;
    /// What has been read, and the round of `forgetUnused` in which it was last asked for.
    template <class T>
    struct Shelved {
        std::shared_ptr<const T> held;
        std::uint64_t asked = 0;
    };
    // Marks the shelf as used in this round and gives the slot for the caller to fill. The
    // reference survives nested reads, because map nodes stay put.
    template <class T>
    std::shared_ptr<const T>& ask(Shelved<T>& shelved) {
        shelved.asked = round;
        return shelved.held;
    }

    std::map<std::pair<const Entry*, std::map<std::string, std::string>>, Shelved<ClipDef>> clips;
    std::map<const Entry*, Shelved<PuppetDef>> puppets;
    std::map<std::tuple<const Entry*, std::string, std::string, std::string, double>, Shelved<Artwork>>
        drawings;
    std::uint64_t round = 0;
};

// `root_` must be declared before `shelves_`: it is initialised first and then read to build the
// catalogue.
Library::Library(std::filesystem::path root)
    : root_(std::move(root)), shelves_(std::make_unique<Shelves>(root_)) {}

Library::~Library() = default;

std::string Library::readText(const std::string& relativePath) const {
    return textOf(root_ / relativePath);
}

const Library::Entry* Library::find(std::string_view name, std::string_view folder) {
    Catalog::Record* record = shelves_->catalog.find(name, folder);
    if (record == nullptr) return nullptr;
    Entry& entry = record->entry;
    if (entry.kind == Kind::Clip && !shelves_->classified.contains(&entry)) {
        const Value& source = shelves_->yamlOf(entry);
        if (source.find("bones") != nullptr || source.find("like") != nullptr) entry.kind = Kind::Puppet;
        shelves_->classified.insert(&entry);
    }
    return &entry;
}

const Library::Entry& Library::require(std::string_view name, std::string_view folder,
                                       const SourcePlace& place) {
    const Entry* entry = find(name, folder);
    if (entry == nullptr) throw SourceError(place, "there is no drawing or clip '" + std::string(name) + "'");
    return *entry;
}

std::vector<const Library::Entry*> Library::entries() {
    std::vector<const Entry*> all;
    for (const auto& [name, record] : shelves_->catalog.records()) {
        if (record.listed) all.push_back(&record.entry);
    }
    return all;
}

std::shared_ptr<const ClipDef> Library::clip(const Entry& entry,
                                             const std::map<std::string, std::string>& params) {
    auto& shelved = shelves_->ask(shelves_->clips[{&entry, params}]);
    if (shelved) return shelved;

    auto def = std::make_shared<ClipDef>(ClipDef{.name = entry.name, .place = entry.place, .params = params});
    if (entry.kind == Kind::Drawing) {
        // No `Reading` here: `drawing` marks the same entry, and a second mark would look like an
        // entry containing itself.
        def->children.push_back({.place = entry.place, .spans = {{1, 1}}, .art = {drawing(entry)}});
    } else {
        // Must come before `yamlOf`, since it may clear the parsed files.
        const Shelves::Reading reading(*shelves_, entry);
        readClip(shelves_->yamlOf(entry), {*this, folderOf(entry)}, *def);
    }
    // Filled at the end, so a read that throws leaves the slot empty and the next call tries
    // again.
    shelved = std::move(def);
    return shelved;
}

std::shared_ptr<const PuppetDef> Library::puppet(const Entry& entry) {
    auto& shelved = shelves_->ask(shelves_->puppets[&entry]);
    if (!shelved) {
        const Shelves::Reading reading(*shelves_, entry);
        shelved = std::make_shared<const PuppetDef>(
            readPuppet(shelves_->yamlOf(entry), {*this, folderOf(entry)}, entry.name));
    }
    return shelved;
}

std::shared_ptr<const Artwork> Library::drawing(const Entry& entry, const Paint& paint) {
    auto& shelved =
        shelves_->ask(shelves_->drawings[{&entry, paint.fill, paint.color, paint.line, paint.halo}]);
    if (shelved) return shelved;

    const Shelves::Reading reading(*shelves_, entry);
    const auto resolve = [this](const std::string& name, const std::string& folder,
                                const SourcePlace& place) {
        const Entry& used = require(name, folder, place);
        if (used.kind != Kind::Drawing) throw SourceError(place, used.name + " is not a drawing");
        return shelves_->svgOf(used);
    };
    shelved = cutDrawing(shelves_->svgOf(entry), paint, resolve);
    return shelved;
}

void Library::forgetUnused() {
    // What the scene before asked for stays a round longer: going back to it, as from a stage to the title
    // and back, reads nothing again. A clip let go of may have been the last to hold another, so this goes
    // round until nothing more goes.
    const std::uint64_t kept = shelves_->round == 0 ? 0 : shelves_->round - 1;
    const auto unused = [kept](const auto& shelf) {
        // A count of 1 is the shelf's own; 0 is a slot whose read failed.
        return shelf.second.held.use_count() <= 1 && shelf.second.asked < kept;
    };
    ++shelves_->round;
    for (bool dropped = true; dropped;) {
        // Added up rather than joined with `||`, which would skip the later shelves once one had
        // dropped something.
        dropped = std::erase_if(shelves_->clips, unused) + std::erase_if(shelves_->puppets, unused) +
                      std::erase_if(shelves_->drawings, unused) >
                  0;
    }
    // Must not happen during a read, which holds references into these.
    shelves_->yamlFiles.clear();
    shelves_->svgFiles.clear();
}

}  // namespace fizzwick
