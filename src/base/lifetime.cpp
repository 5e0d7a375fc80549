/*
 * Backs Ref with a table of generation numbers: an object remembers the number its slot had at
 * birth, and expiring raises it, so older copies stop matching. Freed slots are reused.
 */
#include "base/lifetime.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

namespace dizava {
namespace {

std::vector<uint32_t> freeSlots;

}  // namespace

std::vector<uint32_t> Referable::generations;

Referable::Referable() {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<uint32_t>(generations.size()));
        generations.push_back(0);
    }
    slot_ = freeSlots.back();
    freeSlots.pop_back();
    generation_ = generations[slot_];
}

Referable::~Referable() {
    Expire();
}

void Referable::Expire() {
    // The destructor calls this again after an early Expire; freeing the slot twice would hand it
    // to two objects.
    if (!IsAlive()) return;
    ++generations[slot_];
    freeSlots.push_back(slot_);
}

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    return name ? name.get() : type.name();
}

void ThrowAbsent(const std::type_info& refType) {
    throw std::logic_error("followed an absent " + TypeName(refType));
}

}  // namespace dizava
