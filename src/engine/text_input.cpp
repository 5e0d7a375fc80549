/*
 * Edits a line of characters and shows it through a label and a caret. The text is held as code
 * points, so cursor_ counts characters, from 0 to the text's size; UTF-8 is used only at the
 * borders. Edits change text_ and cursor_, then call Show before raising onValueChanged. Update
 * places the caret from cursor_ and shifts the label to keep it in view.
 */
#include "engine/text_input.hpp"

#include "base/text.hpp"
#include "engine/engine.hpp"
#include "engine/text.hpp"

namespace dizava {

std::string TextInput::GetText() const {
    return ToUtf8(text_);
}

void TextInput::SetText(std::string_view text) {
    text_ = ToCodePoints(text).substr(0, characterLimit);
    cursor_ = text_.size();
    Show();
}

bool TextInput::HasFocus() const {
    return Input::Current().focus.Get() == this;
}

void TextInput::Focus() {
    // The focus is one shared reference, so taking it removes it from another field.
    Input::Current().focus = this;
    lastEdit_ = GameTime();
}

void TextInput::Show() {
    label->SetPlain(GetText());
    if (placeholder) placeholder->SetActive(text_.empty());
    // Restarts the blink, so the caret is visible right after a change.
    lastEdit_ = GameTime();
}

Vec2 TextInput::CaretPoint(size_t position) const {
    const auto& characters = label->Layout().characters;
    const TextFormat& format = label->format;
    if (characters.empty()) {
        const float line = format.size * format.lineHeight;
        return (label->node.Size() - Vec2{0, line}) * format.align + Vec2{0, line / 2};
    }
    const bool atEnd = position >= characters.size();
    const PlacedCharacter& beside = atEnd ? characters.back() : characters[position];
    return beside.pen + Vec2{atEnd ? beside.advance : 0, beside.size * 0.35f};
}

void TextInput::OnPointerDown(const Pointer& pointer) {
    Focus();
    const Vec2 point = label->node.ToWorld().Invert(pointer.position) - label->node.Area().min;
    const auto distance = [&](size_t position) {
        // Weighting height by 20 picks the line before the column: 5 units up count as much as 100
        // sideways.
        return ((CaretPoint(position) - point) * Vec2{1, 20}).Length();
    };
    cursor_ = 0;
    for (size_t position = 1; position <= text_.size(); ++position) {
        if (distance(position) <= distance(cursor_)) cursor_ = position;
    }
}

void TextInput::Erase(size_t position) {
    if (position >= text_.size()) return;
    text_.erase(position, 1);
    cursor_ = position;
    Show();
    onValueChanged(GetText());
}

void TextInput::OnKey(Key key) {
    lastEdit_ = GameTime();
    switch (key) {
        case Key::Enter: return onSubmit(GetText());
        // At the start of the text it passes the size, which Erase ignores.
        case Key::Backspace: return Erase(cursor_ > 0 ? cursor_ - 1 : text_.size());
        case Key::Delete: return Erase(cursor_);
        // Raised to 1 before subtracting, as an unsigned 0 would wrap round.
        case Key::Left: cursor_ = std::max<size_t>(cursor_, 1) - 1; break;
        case Key::Right: cursor_ = std::min(cursor_ + 1, text_.size()); break;
        case Key::Home: cursor_ = 0; break;
        case Key::End: cursor_ = text_.size(); break;
        case Key::Back: break;
    }
}

void TextInput::OnTextInput(const std::string& typed) {
    for (const char32_t character : ToCodePoints(typed)) {
        if (static_cast<int>(text_.size()) >= characterLimit) break;
        // Line breaks and other control characters become spaces.
        text_.insert(cursor_++, 1, character < ' ' ? U' ' : character);
    }
    Show();
    onValueChanged(GetText());
}

void TextInput::Update() {
    const Vec2 point = CaretPoint(cursor_);
    caret->anchoredPosition = point;
    constexpr double shownFor = 0.6;
    const double phase = std::fmod(GameTime() - lastEdit_, 1);
    caret->SetActive(HasFocus() && phase < shownFor);
    // Asks for a frame at the next switch: at phase 0.25 in 0.35 seconds, at 0.7 in 0.3.
    if (HasFocus())
        Engine::Current().RequestFrame(
            Due::AtGameTime(GameTime() + (phase < shownFor ? shownFor : 1) - phase));
    const Vec2 room = label->node.Size() - caret->Size() / 2;
    const float belowTheField = label->format.wrap ? caret->Size().y / 2 - point.y : 0;
    // With room for 198, a caret at 250 moves the label 52 to the left. Wrapped text moves up
    // instead when the caret falls below the bottom.
    label->node.anchoredPosition = {std::min(room.x - point.x, 0.f), std::max(belowTheField, 0.f)};
}

}  // namespace dizava
