/*
 * Turns two plain text formats into data: whitespace-separated layout lines become boxes, and
 * name=text lines become a map. Both readers load the whole file first and then go through it line
 * by line, and a file that can't be opened throws. The layout reader is strict about its fields,
 * while the text reader passes over lines it can't split.
 */
#include "TextSources.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

std::string TextSources::readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + file.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TextStyle TextSources::styleNamed(const std::string& name) {
    static const std::map<std::string, TextStyle> styles = {
        {"logo", TextStyle::Logo},   {"title", TextStyle::Title}, {"heading", TextStyle::Heading},
        {"label", TextStyle::Label}, {"badge", TextStyle::Badge}, {"link", TextStyle::Link},
        {"page", TextStyle::Page}};
    const auto it = styles.find(name);
    if (it == styles.end()) throw std::runtime_error("unknown text style " + name);
    return it->second;
}

std::vector<TextBox> TextSources::readLayout(const std::filesystem::path& file) {
    std::vector<TextBox> boxes;
    std::istringstream lines(readFile(file));
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        TextBox box;
        std::string style;
        // A line of nothing but whitespace, such as a lone carriage return, yields no name and
        // counts as blank.
        if (!(fields >> box.name)) continue;
        // "Name 200 40 label" passes; a missing field, a non-number or a size of 0 throws.
        if (!(fields >> box.widthUnits >> box.heightUnits >> style) || box.widthUnits <= 0 ||
            box.heightUnits <= 0) {
            throw std::runtime_error(file.string() + ": bad line: " + line);
        }
        box.style = styleNamed(style);
        boxes.push_back(box);
    }
    return boxes;
}

std::map<std::string, std::string> TextSources::readTexts(const std::filesystem::path& file) {
    std::map<std::string, std::string> texts;
    std::istringstream lines(readFile(file));
    std::string line;
    while (std::getline(lines, line)) {
        // The file is read in binary mode, so a CRLF ending leaves its carriage return here, and
        // it would become part of the text.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::size_t equals = line.find('=');
        // Only the first equals sign splits the line: "a=b=c" gives the name "a" and the text
        // "b=c".
        if (equals == std::string::npos) continue;
        std::string text = line.substr(equals + 1);
        for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at))
            text.replace(at, 2, "\n");
        // A name that occurs twice keeps its last text.
        texts[line.substr(0, equals)] = text;
    }
    return texts;
}
