/*
 * Walks the asset folder once and notes where names stand, going by plain text search instead of a
 * parser. Both skimmers hand names to `add`, which files them under folder and name and also
 * shares those that do not start with a to z with the other folders. Clashes are just noted there;
 * it is `find` that throws, so a doubled name goes unreported until somebody looks it up.
 */
#include "runtime/assets/Catalog.h"

#include <algorithm>
#include <set>

#include "runtime/core/Files.h"

namespace fizzwick {

Catalog::Catalog(const std::filesystem::path& root) {
    if (!std::filesystem::is_directory(root))
        throw SourceError({root.string()}, "the asset folder is missing");
    // The set sorts the paths, so which of two equal names counts as the first does not hang on
    // the order in which the file system lists them.
    const std::set<std::filesystem::path> files(std::filesystem::recursive_directory_iterator(root), {});
    for (const auto& file : files) {
        const bool isSvg = file.extension() == ".svg";
        if (!isSvg && file.extension() != ".yaml") continue;
        const auto text = readFile(file);
        if (!text) throw SourceError({file.string()}, "cannot be read");
        const std::string folder = file.parent_path().lexically_relative(root).generic_string();
        isSvg ? skimSvg(*text, file.string(), folder) : skimYaml(*text, file.string(), folder);
    }
}

void Catalog::skimSvg(std::string_view text, const std::string& file, const std::string& folder) {
    constexpr std::string_view MARK = " id=\"";
    int line = 1;
    std::size_t counted = 0;
    for (auto at = text.find(MARK); at != std::string_view::npos; at = text.find(MARK, at + 1)) {
        // Counts newlines from the last match on, so the text is gone through once for line
        // numbers.
        line += static_cast<int>(std::count(text.begin() + counted, text.begin() + at, '\n'));
        counted = at;
        const std::size_t tag = text.rfind('<', at);
        if (tag == std::string_view::npos || text.substr(tag).starts_with("<!--")) continue;
        const std::string_view rest = text.substr(at + MARK.size());
        add(rest.substr(0, rest.find('"')), folder, Library::Kind::Drawing, {file, line},
            text.substr(tag).starts_with("<g "));
    }
}

void Catalog::skimYaml(std::string_view text, const std::string& file, const std::string& folder) {
    text = withoutByteOrderMark(text);
    for (int line = 1; !text.empty(); ++line) {
        const std::string_view row = text.substr(0, text.find('\n'));
        text.remove_prefix(std::min(row.size() + 1, text.size()));
        const std::size_t colon = row.find(':');
        // A name begins in the first column; indented rows, comments, list items and the like
        // belong to something else.
        if (colon == std::string_view::npos || row.find_first_of(" \t#-{}[]") == 0) continue;
        const bool quoted = row.starts_with('"');
        // For `"12": x` the colon is at 4, so two characters from 1 give 12.
        add(quoted ? row.substr(1, colon - 2) : row.substr(0, colon), folder, Library::Kind::Clip,
            {file, line}, true);
    }
}

void Catalog::add(std::string_view name, const std::string& folder, Library::Kind kind,
                  const SourcePlace& place, bool listed) {
    const std::string fullName = folder + '/' + std::string(name);
    const auto [record, isNew] = records_.try_emplace(fullName, Record{{fullName, kind, place}, listed});
    if (!isNew) {
        record->second.rival = place;
    } else if (!name.empty() && (name[0] < 'a' || name[0] > 'z')) {
        // The pointer stays good because map nodes do not move.
        const auto [first, isFirst] = exported_.try_emplace(std::string(name), &record->second);
        if (!isFirst) first->second->rival = place;
    }
}

Catalog::Record* Catalog::find(std::string_view name, std::string_view folder) {
    const bool qualified = name.find('/') != std::string_view::npos;
    Record* record = nullptr;
    // `hat` written in `props` is looked up as `props/hat` first, then among the names shared
    // across folders; `props/hat` is taken as it stands.
    if (const auto own =
            records_.find(qualified ? std::string(name) : std::string(folder) + '/' + std::string(name));
        own != records_.end()) {
        record = &own->second;
    } else if (const auto shared = exported_.find(name); shared != exported_.end()) {
        record = shared->second;
    }
    if (record != nullptr && !record->rival.file.empty()) {
        throw SourceError(record->rival,
                          "the name '" + std::string(name) + "' is taken by " + record->entry.place.text());
    }
    return record;
}

}  // namespace fizzwick
