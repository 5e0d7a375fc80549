#include "platform/standin/recorded_attribution.hpp"

#include <nlohmann/json.hpp>

#include "base/encoding.hpp"
#include "platform/clock.hpp"
#include "platform/device.hpp"
#include "platform/standin/journal.hpp"

namespace dizava {

void RecordedAttribution::TrackEvent(const std::string& token) {
    if (failing) throw std::runtime_error("the attribution stand-in was told to fail");
    AppendToJournal(file_, {{"time", Service<Clock>().UtcNow().ToString()}, {"token", token}});
}

std::string RecordedAttribution::DeviceIdentifier() const {
    // A digest, because the device's own identifier signs the player in.
    return ToHex(Md5("attribution:" + Service<Device>().UniqueIdentifier()));
}

}  // namespace dizava
