#pragma once

#include "base/event.hpp"
#include "engine/input.hpp"

namespace dizava {

class Text;

/// A field to type in. What is typed is plain text, without line breaks.
class TextInput final : public PointerHandler {
public:
    /// Raised for the player's edits, not for SetText.
    Event<const std::string&> onValueChanged;
    /// Raised by the Enter key.
    Event<const std::string&> onSubmit;
    /// In characters.
    int characterLimit = 500;
    /// Fills a clipping parent, within which it is moved to keep the caret in view. The caret is its child.
    Ref<Text> label;
    Ref<Node> caret;
    /// Shown while the field is empty.
    Ref<Node> placeholder;

    std::string GetText() const;
    void SetText(std::string_view text);
    bool HasFocus() const;
    void Focus();

    void OnPointerDown(const Pointer& pointer) override;
    void OnKey(Key key) override;
    void OnTextInput(const std::string& typed) override;
    void Update() override;
    /// The caret blinks while it has the focus, and asks for the frames in which it does.
    bool UpdatesByItself() const override { return false; }

private:
    void Show();
    void Erase(size_t position);
    /// Where the caret stands before the character at `position`, from the label's bottom left corner.
    Vec2 CaretPoint(size_t position) const;

    std::u32string text_;
    size_t cursor_ = 0;
    double lastEdit_ = 0;
};

}  // namespace dizava
