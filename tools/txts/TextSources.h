#pragma once

// Reads the sources of the text images: the box and style of every image (layout.txt)
// and the words of one language (<code>.txt, "name=text" per line).

#include <filesystem>
#include <map>
#include <string>
#include <vector>

enum class TextStyle { Logo, Title, Heading, Label, Badge, Link, Page };

struct TextBox {
    std::string name;
    int widthUnits = 0;
    int heightUnits = 0;
    TextStyle style = TextStyle::Label;
};

class TextSources {
public:
    /// The boxes in file order; throws std::runtime_error on a malformed line.
    static std::vector<TextBox> readLayout(const std::filesystem::path& file);
    /// Name -> text. Lines without "=" (the "#XX" header, blank lines) are skipped and
    /// the two characters "\n" become a line break.
    static std::map<std::string, std::string> readTexts(const std::filesystem::path& file);

private:
    static TextStyle styleNamed(const std::string& name);
    static std::string readFile(const std::filesystem::path& file);
};
