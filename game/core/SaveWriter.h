#pragma once
// Builds the text of one save element. The game writes its files as plain
// text in a fixed layout (one blank before each attribute, line breaks where
// the file has them), so the writer only appends: an element's Save starts
// the tag, lets its codec write the attributes, then closes the tag and adds
// its children as the layout wants them.
//
//     SaveWriter w;
//     w.Begin("w");             // <w
//     Codec().Write(w, *this);  //  id="3" et="100" ...
//     w.Raw("/>");
//     return w.Take();
#include <cstdint>
#include <string>
#include <string_view>

class SaveWriter {
public:
    SaveWriter() = default;
    explicit SaveWriter(size_t reserve) { text_.reserve(reserve); }

    // "<name"
    void Begin(std::string_view name);
    // ` name="v"` in decimal.
    void Attr(std::string_view name, int64_t v);
    // ` name="text"`, escaped.
    void AttrText(std::string_view name, std::string_view text);
    // Text as it is: tag ends, line breaks, child elements written elsewhere.
    void Raw(std::string_view text) { text_ += text; }
    // "</name>"
    void End(std::string_view name);

    const std::string& Text() const { return text_; }
    std::string Take() { return std::move(text_); }

private:
    std::string text_;
};
