#pragma once

#include "engine/component.hpp"

namespace dizava {

/// Coins that are earned but reach the balance only when their flight ends. Whatever is still owed is stored
/// when the game pauses, quits or reloads.
class OwedCoins final : public Component {
public:
    /// Pays what a run that was killed still owed.
    static void PayArrears();
    /// Pays coins that no component owes: at once while a scene keeps the progress, else at the next start.
    static void PayUnowed(int coins);

    void Owe(int coins);
    /// Stores them, unless that has happened already. The counter is not redrawn.
    void Pay(int coins);
    void PayAll() { Pay(owed_); }

    void OnApplicationPause(bool) override { PayAll(); }
    void OnApplicationQuit() override { PayAll(); }
    void OnDestroy() override { PayAll(); }

private:
    int owed_ = 0;
};

}  // namespace dizava
