#pragma once
// Layout files: each screen's node tree is an XML file under assets/layouts/,
// loaded by name. Every layout uses the shared style file
// (assets/layouts/style.xml); see assets/layouts/README.md for the format.
//
//   eng::Node* box = eng::LoadLayout("popbox", canvas->Root());
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/XmlFwd.h"
#include "engine/ui/Node.h"
#include "engine/ui/Types.h"

namespace eng {

// A layout that cannot be used: the message names the file and the line
// ("layouts/main.xml:12: unknown element <Buton>").
class LayoutError : public std::runtime_error {
public:
    LayoutError(std::string file, int line, const std::string& what);
    const std::string& file() const { return file_; }
    int line() const { return line_; }
private:
    std::string file_;
    int line_;
};

// Loads assets/layouts/<name>.xml under `parent` (last child) and returns its
// top node. Throws LayoutError when the file is missing or malformed.
Node* LoadLayout(std::string_view name, Node* parent);
// The same from a text (tests); `fileLabel` names it in messages.
Node* LoadLayoutText(std::string_view xml, std::string_view fileLabel, Node* parent);
// Non-throwing form: nullptr and the message in `error` (also logged).
Node* TryLoadLayout(std::string_view name, Node* parent, std::string* error = nullptr);

// The shared style (palette, font sizes, widget looks) of style.xml.
class Style {
public:
    // Loads style.xml on first use (throws LayoutError when malformed).
    static const Style& Get();
    // Reloads (tests that change the assets folder).
    static void Reset();
    // A palette colour by name; `fallback` when unknown.
    Color PaletteColor(std::string_view name, Color fallback = colors::Black) const;
    // A font size by name (title, heading, body, small); `fallback` when unknown.
    float FontSize(std::string_view name, float fallback = 38) const;
    // The attributes of a named look ("button.primary"), with those of its
    // `base` looks first; nullptr when there is no such look.
    const std::vector<std::pair<std::string, std::string>>* Look(std::string_view name) const;
    struct Impl;
    ~Style();
private:
    Style();
    std::unique_ptr<Impl> impl_;
};

// Game components declared in layouts: <Node component="RadarMap" radius="100"/>.
// The factory adds the component to the node and reads its own attributes.
using ComponentFactory = std::function<void(Node* node, const XmlNode& element)>;
void RegisterComponentType(const std::string& name, ComponentFactory factory);

}  // namespace eng
