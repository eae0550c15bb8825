// Cuts the game's own font out of a system one: only the characters that its words use, under a name of its
// own. A CJK face is some twenty megabytes, of which every character drawn touches a page or more; the cut is
// well under one, and text that a later edit adds falls back to the face it was cut from.

#include <fontconfig/fontconfig.h>
#include <harfbuzz/hb-ot.h>
#include <harfbuzz/hb-subset.h>

#include <CLI/CLI.hpp>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

template <typename T, void (*Free)(T*)>
struct Freer {
    void operator()(T* pointer) const { Free(pointer); }
};
using Blob = std::unique_ptr<hb_blob_t, Freer<hb_blob_t, hb_blob_destroy>>;
using Face = std::unique_ptr<hb_face_t, Freer<hb_face_t, hb_face_destroy>>;

// Beside the words, whatever a number, a score or a date may be written with.
constexpr std::pair<char32_t, char32_t> ALWAYS[] = {
    {0x20, 0x7E}, {0x2010, 0x2027}, {0x3000, 0x303F}, {0xFF01, 0xFF5E}};

/// Every character of the text files under `roots`, as code points.
std::set<char32_t> charactersOf(const std::vector<std::filesystem::path>& roots) {
    std::set<char32_t> found;
    for (const auto& [first, last] : ALWAYS) {
        for (char32_t c = first; c <= last; ++c) found.insert(c);
    }
    const std::set<std::string> textual = {".txt", ".yaml", ".svg", ".cpp", ".h"};
    for (const std::filesystem::path& root : roots) {
        for (const auto& file : std::filesystem::recursive_directory_iterator(root)) {
            if (!file.is_regular_file() || !textual.contains(file.path().extension().string())) continue;
            std::ifstream in(file.path(), std::ios::binary);
            const std::string text{std::istreambuf_iterator<char>(in), {}};
            // UTF-8 by hand: a stray byte is skipped, not fatal, since only the characters matter.
            for (std::size_t at = 0; at < text.size();) {
                const auto lead = static_cast<unsigned char>(text[at]);
                const std::size_t length = lead < 0x80    ? 1
                                           : lead >= 0xF0 ? 4
                                           : lead >= 0xE0 ? 3
                                           : lead >= 0xC0 ? 2
                                                          : 1;
                if (length == 1 || at + length > text.size()) {
                    if (lead >= 0x20 && lead < 0x7F) found.insert(lead);
                    ++at;
                    continue;
                }
                char32_t c = lead & (0x7FU >> length);
                for (std::size_t i = 1; i < length; ++i)
                    c = (c << 6U) | (static_cast<unsigned char>(text[at + i]) & 0x3FU);
                found.insert(c);
                at += length;
            }
        }
    }
    return found;
}

/// The file and face index of the installed font that best matches `pattern`, such as "Noto Sans CJK
/// SC:bold".
std::pair<std::string, int> installedFont(const std::string& pattern) {
    FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
    FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, wanted, &result);
    FcPatternDestroy(wanted);
    FcChar8* file = nullptr;
    int index = 0;
    FcChar8* family = nullptr;
    const bool found = match != nullptr && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
                       FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch &&
                       FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
                       pattern.starts_with(reinterpret_cast<const char*>(family));
    std::pair<std::string, int> font{found ? reinterpret_cast<const char*>(file) : "", index};
    if (match != nullptr) FcPatternDestroy(match);
    if (!found) throw std::runtime_error("no installed font is " + pattern);
    return font;
}

void putU16(std::string& out, unsigned value) {
    out.push_back(static_cast<char>((value >> 8U) & 0xFFU));
    out.push_back(static_cast<char>(value & 0xFFU));
}

std::u16string utf16(const std::string& ascii) {
    return {ascii.begin(), ascii.end()};
}

/// A name table that calls the face `family`, keeping what the original says of its copyright and licence.
std::string nameTable(hb_face_t* original, const std::string& family) {
    std::vector<std::pair<unsigned, std::u16string>> names;
    const auto keep = [&](hb_ot_name_id_t id) {
        unsigned length =
            hb_ot_name_get_utf16(original, id, hb_language_from_string("en", -1), nullptr, nullptr);
        if (length == 0) return;
        // The room given counts the terminating NUL, which the count that comes back does not.
        std::vector<std::uint16_t> text(length + 1);
        unsigned room = length + 1;
        hb_ot_name_get_utf16(original, id, hb_language_from_string("en", -1), &room, text.data());
        length = room;
        names.emplace_back(id, std::u16string(text.begin(), text.begin() + length));
    };
    std::string postscript = family;
    std::erase(postscript, ' ');
    keep(HB_OT_NAME_ID_COPYRIGHT);
    names.emplace_back(HB_OT_NAME_ID_FONT_FAMILY, utf16(family));
    names.emplace_back(HB_OT_NAME_ID_FONT_SUBFAMILY, u"Bold");
    names.emplace_back(HB_OT_NAME_ID_UNIQUE_ID, utf16(family + " Bold"));
    names.emplace_back(HB_OT_NAME_ID_FULL_NAME, utf16(family + " Bold"));
    keep(HB_OT_NAME_ID_VERSION_STRING);
    names.emplace_back(HB_OT_NAME_ID_POSTSCRIPT_NAME, utf16(postscript + "-Bold"));
    keep(HB_OT_NAME_ID_LICENSE);
    keep(HB_OT_NAME_ID_LICENSE_URL);

    // Format 0, every record Windows Unicode English, the strings after the records, in UTF-16BE.
    std::string table;
    putU16(table, 0);
    putU16(table, static_cast<unsigned>(names.size()));
    putU16(table, static_cast<unsigned>(6 + 12 * names.size()));
    std::string strings;
    for (const auto& [id, text] : names) {
        for (const unsigned field : {3U, 1U, 0x409U, id, static_cast<unsigned>(2 * text.size()),
                                     static_cast<unsigned>(strings.size())})
            putU16(table, field);
        for (const char16_t c : text) putU16(strings, c);
    }
    return table + strings;
}

/// The face of `font` with only `characters`, and its name table replaced.
Blob cut(const std::string& file, int index, const std::set<char32_t>& characters,
         const std::string& family) {
    const Blob source(hb_blob_create_from_file_or_fail(file.c_str()));
    if (!source) throw std::runtime_error("cannot read " + file);
    const Face original(hb_face_create(source.get(), static_cast<unsigned>(index)));

    hb_subset_input_t* input = hb_subset_input_create_or_fail();
    if (input == nullptr) throw std::runtime_error("out of memory");
    hb_set_t* unicodes = hb_subset_input_unicode_set(input);
    for (const char32_t c : characters) hb_set_add(unicodes, c);
    hb_set_add(hb_subset_input_set(input, HB_SUBSET_SETS_DROP_TABLE_TAG), HB_TAG('n', 'a', 'm', 'e'));
    const Face subset(hb_subset_or_fail(original.get(), input));
    hb_subset_input_destroy(input);
    if (!subset) throw std::runtime_error("cannot cut " + file);

    // A face being built cannot list its tables: the cut is read back as a file first.
    const Blob cutBlob(hb_face_reference_blob(subset.get()));
    const Face cutFace(hb_face_create(cutBlob.get(), 0));
    const Face built(hb_face_builder_create());
    std::vector<hb_tag_t> tags(64);
    unsigned count = static_cast<unsigned>(tags.size());
    hb_face_get_table_tags(cutFace.get(), 0, &count, tags.data());
    for (unsigned i = 0; i < count; ++i) {
        const Blob table(hb_face_reference_table(cutFace.get(), tags[i]));
        hb_face_builder_add_table(built.get(), tags[i], table.get());
    }
    const std::string names = nameTable(original.get(), family);
    const Blob name(hb_blob_create(names.data(), static_cast<unsigned>(names.size()),
                                   HB_MEMORY_MODE_DUPLICATE, nullptr, nullptr));
    hb_face_builder_add_table(built.get(), HB_TAG('n', 'a', 'm', 'e'), name.get());
    return Blob(hb_face_reference_blob(built.get()));
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Cuts a font down to the characters of the game's words.");
    std::string like;
    std::string family;
    std::filesystem::path out;
    std::vector<std::filesystem::path> texts;
    app.add_option("--like", like, "The installed font to cut, as a fontconfig pattern")->required();
    app.add_option("--family", family, "The name of the cut")->required();
    app.add_option("--out", out, "The file to write")->required();
    app.add_option("texts", texts, "Folders whose text files hold the words")
        ->required()
        ->check(CLI::ExistingDirectory);
    CLI11_PARSE(app, argc, argv);

    try {
        const auto [file, index] = installedFont(like);
        const Blob font = cut(file, index, charactersOf(texts), family);
        unsigned length = 0;
        const char* data = hb_blob_get_data(font.get(), &length);
        if (length == 0) throw std::runtime_error("the cut of " + like + " is empty");
        std::filesystem::create_directories(out.parent_path());
        const std::filesystem::path partial = out.string() + ".part";
        std::ofstream written(partial, std::ios::binary);
        written.write(data, length);
        written.close();
        if (!written) throw std::runtime_error("cannot write " + partial.string());
        std::filesystem::rename(partial, out);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
