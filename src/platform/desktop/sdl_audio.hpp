#pragma once

#include <memory>

#include "platform/audio.hpp"

namespace dizava {

/// The machine's sound, or silence when it has no device. Must outlive its voices.
std::unique_ptr<Audio> OpenAudio();

}  // namespace dizava
