#pragma once

#include "base/event.hpp"
#include "engine/component.hpp"

namespace dizava {

/// Keeps the Back key from the game's screens while its node is active, for what covers them all, such as an
/// advert. The one that appeared last gets the key.
class BackKeyCatcher final : public Component {
public:
    Event<> onBack;

    /// False when nothing wants the key.
    static bool Catch();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace dizava
