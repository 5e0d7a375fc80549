#pragma once

#include <algorithm>
#include <functional>
#include <string_view>
#include <vector>

#include "base/lifetime.hpp"

namespace dizava {

/// What makes a field one that the scene's builder must fill. A field enrols with the component that is being
/// made when it is made, so that the check of a built scene finds every such field and needs no list of its
/// own.
class WiredField {
public:
    explicit WiredField(const char* name);
    WiredField(const WiredField& other);
    /// A field keeps its name and its component when it takes another's value.
    WiredField& operator=(const WiredField& /*other*/) { return *this; }

    std::string_view Name() const { return name_; }
    bool IsMissing() const { return needed_ && !IsFilled(); }
    /// For a component whose kind has no use for a field that its base declares.
    void NotNeeded() { needed_ = false; }

protected:
    ~WiredField() = default;

private:
    virtual bool IsFilled() const = 0;

    std::string_view name_;
    bool needed_ = true;
};

inline bool IsFilledField(const auto& field) {
    return bool(field);
}
/// A list is filled when it has members and each of them is there.
template <class T>
bool IsFilledField(const std::vector<Ref<T>>& field) {
    return !field.empty() && std::ranges::all_of(field, [](const Ref<T>& each) { return bool(each); });
}

/// A field of `Field`'s type (a `Ref`, a list of them, or a `std::function`) that the builder must fill:
/// `Wired<Ref<Text>> ScoreText{"ScoreText"};`.
template <class Field>
class Wired final : public Field, public WiredField {
public:
    explicit Wired(const char* name) : WiredField(name) {}
    using Field::operator=;

private:
    bool IsFilled() const override { return IsFilledField(static_cast<const Field&>(*this)); }
};

}  // namespace dizava
