#pragma once

#include "engine/graphic.hpp"
#include "engine/text_layout.hpp"

namespace dizava {

/// Rich text inside the node's rectangle; markup.hpp lists the tags. Inline picture N is the resource
/// "Inline/N".
class Text final : public Graphic {
public:
    Markup text;
    TextFormat format;
    /// Drawn a little below the letters.
    Color shadow = colors::clear;

    /// For what a player or a server wrote.
    void SetPlain(std::string_view plain) { text = Markup::Escape(plain); }

    /// The text as laid out in the node's present size.
    const TextLayout& Layout() const;
    /// The id of the link at a world position, if any.
    std::optional<std::string> LinkAt(Vec2 position) const;

    void Draw(const Painter& painter) const override;
    void BeginLayout() override;
    void CopyTo(Node& target) const override { target.Add<Text>(*this); }

private:
    void DrawLetters(const Painter& painter, bool asShadow) const;

    struct Cache {
        Markup text;
        TextFormat format;
        Vec2 area;
        TextLayout layout;
    };
    mutable Cache cache_;
};

}  // namespace dizava
