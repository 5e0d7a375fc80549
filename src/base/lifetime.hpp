#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace dizava {

template <class T>
class Ref;

/// Something that others may point at with a Ref. Main thread only.
class Referable {
public:
    Referable();
    virtual ~Referable();
    Referable(const Referable&) : Referable() {}
    Referable& operator=(const Referable&) = delete;

    bool IsAlive() const { return generations[slot_] == generation_; }

protected:
    /// Makes every Ref to this read as absent from now on, ahead of the destructor.
    void Expire();

private:
    template <class T>
    friend class Ref;

    static std::vector<uint32_t> generations;
    uint32_t slot_;
    uint32_t generation_;
};

std::string TypeName(const std::type_info& type);
[[noreturn]] void ThrowAbsent(const std::type_info& refType);

/// A pointer that reads as absent once its target is destroyed. Following an absent one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U& target) : Ref(&target) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U* target) : target_(target) {
        if (!target) return;
        const Referable& base = *target;
        slot_ = base.slot_;
        generation_ = base.generation_;
    }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    /// The target, or null when absent.
    T* Get() const { return target_ && Referable::generations[slot_] == generation_ ? target_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = Get();
        if (!target) ThrowAbsent(typeid(Ref));
        return *target;
    }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    T* target_ = nullptr;
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace dizava
