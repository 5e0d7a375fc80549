/*
 * Enrols each field with the component being made, copies included, since a copy is a field of its
 * own.
 */
#include "engine/wired.hpp"

#include "engine/component.hpp"

namespace dizava {

WiredField::WiredField(const char* name) : name_(name) {
    Component::Enrol(*this);
}

WiredField::WiredField(const WiredField& other) : name_(other.name_), needed_(other.needed_) {
    Component::Enrol(*this);
}

}  // namespace dizava
