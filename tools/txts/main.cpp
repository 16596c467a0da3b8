// txts: renders the localised text images ("Txt_...") of the game.
//   txts --layout assets/txts/layout.txt --texts-dir assets/txts --lang en --out-dir DIR
//       writes DIR/txts_en.png and DIR/txts_en.xml
//   txts --contact-sheet OUT.png --layout ... --texts-dir ... [--langs en,ar,ja,ru,th,de]
//       puts the atlases of those languages on one sheet to look at

#include <cstdio>
#include <exception>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "ContactSheet.h"
#include "TextAtlas.h"
#include "TextSources.h"

namespace {

// The parsed command line. A non-empty contactSheet selects the contact sheet mode, which uses
// sheetLanguages; otherwise language and outDir name the single atlas to write.
struct Options {
    std::filesystem::path layout;
    std::filesystem::path textsDir;
    std::string language;
    std::filesystem::path outDir;
    std::filesystem::path contactSheet;
    std::vector<std::string> sheetLanguages{"en", "ar", "ja", "ru", "th", "de"};
};

// Empty items are dropped, so "en,,ar" gives two languages and an empty list gives none.
std::vector<std::string> splitCommas(const std::string& list) {
    std::vector<std::string> out;
    std::istringstream in(list);
    for (std::string item; std::getline(in, item, ',');)
        if (!item.empty()) out.push_back(item);
    return out;
}

Options parseArguments(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Every option takes exactly one value, so arguments are consumed in pairs and an option
        // at the very end has nothing to read. The value is taken as it stands, even if it looks
        // like another option.
        if (i + 1 >= argc) throw std::invalid_argument("missing value after " + arg);
        const std::string value = argv[++i];
        if (arg == "--layout")
            o.layout = value;
        else if (arg == "--texts-dir")
            o.textsDir = value;
        else if (arg == "--lang")
            o.language = value;
        else if (arg == "--out-dir")
            o.outDir = value;
        else if (arg == "--contact-sheet")
            o.contactSheet = value;
        else if (arg == "--langs")
            o.sheetLanguages = splitCommas(value);
        else
            throw std::invalid_argument("unknown argument " + arg);
    }
    if (o.layout.empty() || o.textsDir.empty())
        throw std::invalid_argument("--layout and --texts-dir are required");
    // The contact sheet mode needs neither of these two, so they are demanded only without it.
    if (o.contactSheet.empty() && (o.language.empty() || o.outDir.empty()))
        throw std::invalid_argument("--lang and --out-dir are required");
    return o;
}

// Every image of the layout needs words, and every word needs its image.
void checkNames(const std::vector<TextBox>& boxes, const std::map<std::string, std::string>& texts,
                const std::string& language) {
    // Collected during the first loop so that the second can look for texts without a box; an
    // empty text counts as missing.
    std::set<std::string> names;
    for (const TextBox& box : boxes) {
        names.insert(box.name);
        if (!texts.count(box.name) || texts.at(box.name).empty())
            throw std::runtime_error(language + ": no text for " + box.name);
    }
    for (const auto& entry : texts)
        if (!names.count(entry.first))
            throw std::runtime_error(language + ": " + entry.first + " has no box in the layout");
}

// Renders all boxes of one language in layout order, which is also the order of the entries in the
// XML. The atlas comes back filled but not composed, so the caller has to call compose() before
// using or writing it.
TextAtlas buildAtlas(const Options& o, const std::vector<TextBox>& boxes,
                     const std::string& language) {
    const auto texts = TextSources::readTexts(o.textsDir / (language + ".txt"));
    // Must come before the loop below: it proves that texts.at() finds words for each box, and
    // reports a mismatch with its language before anything is rendered.
    checkNames(boxes, texts, language);
    const TextImageRenderer renderer(language);
    TextAtlas atlas;
    for (const TextBox& box : boxes) atlas.add(box.name, renderer.render(box, texts.at(box.name)));
    return atlas;
}

void run(const Options& o) {
    // The layout doesn't depend on the language, so one reading serves all the atlases.
    const auto boxes = TextSources::readLayout(o.layout);
    if (!o.contactSheet.empty()) {
        ContactSheet sheet;
        for (const std::string& language : o.sheetLanguages) {
            TextAtlas atlas = buildAtlas(o, boxes, language);
            // The atlas ends with this pass of the loop, but the surface handed over holds its own
            // reference and outlives it.
            sheet.add(language, atlas.compose());
        }
        sheet.write(o.contactSheet);
        return;
    }
    TextAtlas atlas = buildAtlas(o, boxes, o.language);
    // The returned surface isn't needed here; the call is made for the positions and the sheet it
    // leaves in the atlas, without which write() throws.
    atlas.compose();
    atlas.write(o.outDir, "txts_" + o.language);
}

}  // namespace

// Failures below are thrown as standard exceptions, bad arguments and unreadable files alike, and
// end here as one line on stderr and exit status 1.
int main(int argc, char** argv) {
    try {
        run(parseArguments(argc, argv));
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "txts: %s\n", e.what());
        return 1;
    }
}
