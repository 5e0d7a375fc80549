/*
 * Reads the system's clocks afresh on each call; only the boot clock's reading at construction is
 * kept.
 */
#pragma once

#include "platform/clock.hpp"

namespace dizava {

class SystemClock final : public Clock {
public:
    SystemClock();

    DateTime UtcNow() const override;
    DateTime LocalNow() const override;
    double SecondsSinceStart() const override;

private:
    double start_;
};

}  // namespace dizava
