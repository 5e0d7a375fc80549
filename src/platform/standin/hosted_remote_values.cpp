/*
 * Fetches a JSON object over HTTP and keeps its values together with the outcome of the latest
 * fetch. Both live in a State behind a mutex, which Fetch marks as pending and the response
 * handler fills in. HostedRemoteConfig adds two layers on top: fetched values show only after
 * Activate, and defaults fill the gaps.
 */
#include "platform/standin/hosted_remote_values.hpp"

#include <mutex>
#include <nlohmann/json.hpp>

#include "base/json_fields.hpp"
#include "platform/clock.hpp"
#include "platform/http.hpp"
#include "platform/services.hpp"
#include "platform/settings.hpp"

namespace dizava {
namespace {

using Status = RemoteConfig::Status;

constexpr int tooManyRequests = 429;
constexpr double throttleSeconds = 3600;

Reply<> Done() {
    const Promise<> done;
    done.Resolve();
    return done.GetReply();
}

RemoteValues ParseValues(const std::string& text) {
    const nlohmann::json document = ParseJson(text);
    if (!document.is_object()) throw MalformedJson("the remote values are not a JSON object");
    RemoteValues values;
    for (const auto& [key, value] : document.items()) {
        // The JSON type picks the stored type: 3 becomes an int64_t, 3.0 a double. Nulls, arrays
        // and nested objects are skipped.
        if (value.is_boolean()) values[key] = value.get<bool>();
        if (value.is_number_integer()) values[key] = value.get<int64_t>();
        if (value.is_number_float()) values[key] = value.get<double>();
        if (value.is_string()) values[key] = value.get<std::string>();
    }
    return values;
}

}  // namespace

struct HostedDocument::State {
    /// Throws the request's failure.
    void Receive(const Reply<HttpResponse>& response, DateTime asked) {
        const std::lock_guard lock(mutex);
        // Error stands unless a line below replaces it, so malformed JSON and failed requests both
        // end here with the old values and fetchTime kept.
        info.status = Status::Error;
        try {
            values = ParseValues(response.Get().body);
            info = {Status::Success, asked};
        } catch (const HttpError& error) {
            // Asked at 12:00, a throttled fetch carries 13:00 as its third field.
            if (error.status == tooManyRequests)
                info = {Status::Throttled, info.fetchTime, asked.AddSeconds(throttleSeconds)};
            throw;
        }
    }

    std::mutex mutex;
    RemoteValues values;
    RemoteConfig::FetchInfo info;
};

HostedDocument::HostedDocument(std::string urlSetting)
    : urlSetting_(std::move(urlSetting)), state_(std::make_shared<State>()) {}

Reply<> HostedDocument::Fetch() {
    const std::string& url = Service<Settings>().Get(urlSetting_);
    if (url.empty()) return Done();
    {
        // The lock ends with this block because Receive takes the same mutex, which is not
        // recursive.
        const std::lock_guard lock(state_->mutex);
        state_->info.status = Status::Pending;
    }
    const DateTime asked = Service<Clock>().UtcNow();
    return Service<Http>().Get(url).Then(
        [state = state_, asked](const Reply<HttpResponse>& response) { state->Receive(response, asked); });
}

RemoteValues HostedDocument::Values() const {
    const std::lock_guard lock(state_->mutex);
    return state_->values;
}

RemoteConfig::FetchInfo HostedDocument::LastFetch() const {
    const std::lock_guard lock(state_->mutex);
    return state_->info;
}

Reply<> HostedRemoteConfig::SetDefaults(RemoteValues defaults) {
    defaults_ = std::move(defaults);
    return Done();
}

Reply<> HostedRemoteConfig::Activate() {
    active_ = document_.Values();
    return Done();
}

RemoteValues HostedRemoteConfig::Values() const {
    RemoteValues values = active_;
    // insert skips keys that are already there, so an active value wins over its default.
    values.insert(defaults_.begin(), defaults_.end());
    return values;
}

}  // namespace dizava
