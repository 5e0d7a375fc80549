#pragma once

#include <filesystem>
#include <optional>

#include "platform/consent.hpp"

namespace dizava {

/// Asks for consent when the setting consent_required says so, with a form that a view draws. The answer is
/// kept in the data folder; after a refusal adverts may still be requested, but not personalised ones.
class TestConsent final : public Consent {
public:
    explicit TestConsent(const std::filesystem::path& dataFolder) : file_(dataFolder / "consent-answer") {}

    Reply<> Update(const Request& request) override;
    Status ConsentStatus() const override { return status_; }
    bool CanRequestAds() const override;
    void Reset() override;
    bool IsFormAvailable() const override { return formLoaded_; }
    Reply<> LoadForm() override;
    Reply<> LoadAndShowFormIfRequired() override;
    Reply<> ShowPrivacyOptionsForm() override;

    bool IsFormOpen() const { return form_.has_value(); }
    bool AllowsPersonalisedAds() const { return status_ != Status::Obtained || accepted_; }
    void Answer(bool accept);

    /// For tests.
    bool failsToUpdate = false, failsToLoadForm = false;

private:
    std::filesystem::path file_;
    Status status_ = Status::Unknown;
    bool accepted_ = false, formLoaded_ = false;
    std::optional<Promise<>> form_;
};

}  // namespace dizava
