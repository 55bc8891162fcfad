#pragma once
#include <string>
#include <string_view>

#include "engine/ui/Event.h"
#include "engine/ui/Key.h"
#include "engine/ui/Node.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Types.h"

namespace eng {

class Canvas;
class Text;

// A one-line text field. The caret sits between characters (code points):
// typing inserts at it, Backspace deletes before it and Delete after it,
// Left / Right / Home / End move it, a press between two characters puts it
// there, Ctrl+A (or SelectAll) selects the whole text, which typing then
// replaces. The character limit counts characters, never bytes.
class InputField : public Selectable {
    ENG_CLONEABLE(InputField)
public:
    enum class ContentType { Standard, IntegerNumber };
    InputField() = default;
    InputField(const InputField& o);
    const std::string& GetText() const { return text_; }
    // Sets the text from code: invalid UTF-8 is repaired (logged), the
    // character limit applies; onValueChanged runs when it changed.
    void SetText(std::string text, bool notify = true);
    // Characters (code points) allowed; 0: no limit.
    int characterLimit = 0;
    ContentType contentType = ContentType::Standard;
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;
    // Parts: the text showing the value and the hint shown while empty.
    Text* textComponent = nullptr;
    Node* placeholder = nullptr;

    bool IsFocused() const { return focused_; }
    // Typing (from the input system while focused).
    void InsertText(std::string_view utf8);
    void Backspace();
    void DeleteForward();
    // The caret: 0 before the first character .. the character count.
    int Caret() const { return caret_; }
    void SetCaret(int index);  // clamped; drops the selection
    void MoveCaret(Key key);   // Left, Right, Home, End
    void SelectAll();
    bool AllSelected() const { return allSelected_ && !text_.empty(); }
    // The caret position nearest to a canvas point (in the text's line).
    int CaretAt(Vec2 canvasPos) const;
    // Editing keys while focused (the canvas sends every key here then).
    void HandleKey(Key key, unsigned mods);
    void OnPointerDown(Vec2 canvasPos) override;
    void Draw(Painter& p) override;
    void SetComposition(std::string utf8) { composition_ = std::move(utf8); }
    const std::string& Composition() const { return composition_; }
    // Focus handling; EndEdit runs onEndEdit.
    void Focus();
    void EndEdit();
    void OnClick() override;
    void Update(float dt) override;
    void OnCloned(const CloneMap& map) override;
    ~InputField() override;
private:
    friend class Canvas;
    void Refresh();
    void OnLostFocus();
    void Edit(std::u32string text, int caret);
    Canvas* canvas_ = nullptr;
    std::string text_;
    std::string composition_;
    bool focused_ = false;
    int caret_ = 0;
    bool allSelected_ = false;
};

}  // namespace eng
