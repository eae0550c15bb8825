/*
 * Reads a YAML settings file into a `Settings`, guided by tables that map each key to the member
 * it fills. `readSettings` loads the text, `settingsFrom` lays the tables over a fresh `Settings`,
 * and the `read` overloads walk the document, one for each kind of target, descending into nested
 * sections. Faults in the content are thrown as `YAML::Exception` with their place, and
 * `readSettings` turns these and the parser's own into `SourceError`.
 */
#include "host/SettingsFile.h"

#include <yaml-cpp/yaml.h>

#include <map>
#include <set>
#include <string>
#include <variant>

#include "runtime/core/Files.h"
#include "runtime/core/SourceError.h"

namespace fizzwick {
namespace {

using FreeMap = std::map<std::string, std::string>;

struct Field;
using Section = std::map<std::string, Field>;

/// Where the value of one key goes.
struct Field {
    // Not owned, so the targets must outlive the reading. The pointer's type also picks the `read`
    // overload.
    std::variant<std::string*, bool*, FreeMap*, const Section*> target;
};

// A message names the key but never the value, which may be a secret.
[[noreturn]] void fail(const YAML::Node& key, const std::string& cause) {
    throw YAML::Exception(key.Mark(), cause);
}

/// An empty section counts as a map without entries.
template <class Visit>
void forEachEntry(const YAML::Node& owner, const YAML::Node& map, Visit visit) {
    if (!map.IsMap() && !map.IsNull()) fail(owner, "expected lines of the form 'name: value'");
    std::set<std::string> seen;
    for (const auto& entry : map) {
        const std::string& name = entry.first.Scalar();
        // yaml-cpp hands over repeated keys one by one, so they are caught here, before `visit`
        // could overwrite the first value.
        if (!seen.insert(name).second) fail(entry.first, "'" + name + "' is given twice");
        visit(entry.first, entry.second);
    }
}

void read(const YAML::Node& key, const YAML::Node& value, std::string* text) {
    if (!value.IsScalar() && !value.IsNull()) fail(key, "'" + key.Scalar() + "' must be a text");
    // A key with nothing after it leaves the target as it was. Numbers are taken as written, so 12
    // becomes the text '12'.
    if (value.IsScalar()) *text = value.Scalar();
}

void read(const YAML::Node& key, const YAML::Node& value, bool* flag) {
    // Unlike a text, a flag without a value is refused, since `decode` takes only scalars. It also
    // accepts yes, no, on and off.
    if (!YAML::convert<bool>::decode(value, *flag)) fail(key, "'" + key.Scalar() + "' must be true or false");
}

void read(const YAML::Node& key, const YAML::Node& value, FreeMap* map) {
    forEachEntry(key, value, [&](const YAML::Node& name, const YAML::Node& text) {
        // `[]` makes the entry first, so a name without a value is still kept, with an empty text.
        read(name, text, &(*map)[name.Scalar()]);
    });
}

void read(const YAML::Node& key, const YAML::Node& value, const Section* section) {
    forEachEntry(key, value, [&](const YAML::Node& name, const YAML::Node& content) {
        const auto field = section->find(name.Scalar());
        if (field == section->end()) fail(name, "there is no setting '" + name.Scalar() + "'");
        std::visit([&](auto* target) { read(name, content, target); }, field->second.target);
    });
}

Settings settingsFrom(const YAML::Node& document) {
    Settings settings;
    AdUnits& units = settings.adUnits;
    AdScript& script = settings.adScript;
    const Section adUnits{
        {"banner", {&units.banner}},
        {"interstitial", {&units.interstitial}},
        {"interstitialL2", {&units.interstitialL2}},
        {"video", {&units.video}},
        {"videoL2", {&units.videoL2}},
    };
    const Section adScript{
        {"url", {&script.url}},
        {"initialiser", {&script.initialiser}},
        {"request", {&script.request}},
        {"sign", {&script.sign}},
        {"appId", {&script.appId}},
        {"rectangleUnit", {&script.rectangleUnit}},
        {"interstitialUnit", {&script.interstitialUnit}},
    };
    const Section all{
        {"contentServer", {&settings.contentServer}},
        {"pushServer", {&settings.pushServer}},
        {"reviewUrl", {&settings.reviewUrl}},
        {"publisherUrl", {&settings.publisherUrl}},
        {"adUnits", {&adUnits}},
        {"adScript", {&adScript}},
        {"outsideAdHost", {&settings.outsideAdHost}},
        {"remoteParameters", {&settings.remoteParameters}},
        {"advertisingId", {&settings.advertisingId}},
        {"pushToken", {&settings.pushToken}},
        {"houseAds", {&settings.houseAds}},
        {"debugOutput", {&settings.debugOutput}},
    };
    // The document stands in for its own key, so that a top level that is not a map is reported at
    // its place.
    read(document, document, &all);
    return settings;
}

}  // namespace

Settings readSettings(const std::filesystem::path& file) {
    const auto text = readFile(file);
    if (!text) throw SourceError({file.string()}, "cannot read the settings file");
    try {
        // Whatever a second document held would go unread, its faults too.
        const std::vector<YAML::Node> documents = YAML::LoadAll(std::string(withoutTrailingSpace(*text)));
        for (std::size_t later = 1; later < documents.size(); ++later) {
            if (!documents[later].IsNull())
                throw YAML::Exception(documents[later].Mark(),
                                      "the settings are one document, and a second begins here");
        }
        // An empty file yields no documents; the null node then counts as an empty map, and the
        // defaults stay.
        return settingsFrom(documents.empty() ? YAML::Node() : documents.front());
    } catch (const YAML::Exception& error) {
        const char* hint = error.msg == YAML::ErrorMsg::EOF_IN_SCALAR ? QUOTE_LEFT_OPEN : "";
        throw SourceError({file.string(), error.mark.line + 1}, error.msg + hint);
    }
}

}  // namespace fizzwick
