/*
 * Plays through a consent flow whose answer is kept in a file. Update derives the status from that
 * file and a setting. If the status is Required, LoadAndShowFormIfRequired opens a form, whose
 * reply stays pending until Answer is called.
 */
#include "platform/standin/test_consent.hpp"

#include "base/files.hpp"
#include "base/log.hpp"
#include "platform/settings.hpp"

namespace dizava {
namespace {

Reply<> Answered(bool fails) {
    const Promise<> answer;
    if (fails) answer.Reject(std::runtime_error("the consent stand-in was told to fail"));
    answer.Resolve();
    return answer.GetReply();
}

}  // namespace

Reply<> TestConsent::Update(const Request&) {
    if (failsToUpdate) return Answered(true);
    const auto stored = ReadFile(file_);
    // Stored text other than "accepted" counts as a refusal, but the status is still Obtained;
    // only a file that cannot be read gives Required.
    accepted_ = stored == "accepted";
    status_ = stored ? Status::Obtained : Status::Required;
    if (!Service<Settings>().GetBool("consent_required")) status_ = Status::NotRequired;
    return Answered(false);
}

// Either answer lets adverts be requested; a refusal only takes away their personalisation.
bool TestConsent::CanRequestAds() const {
    return status_ == Status::NotRequired || status_ == Status::Obtained;
}

void TestConsent::Reset() {
    std::error_code ignored;
    std::filesystem::remove(file_, ignored);
    status_ = Status::Unknown;
}

Reply<> TestConsent::LoadForm() {
    formLoaded_ = !failsToLoadForm;
    return Answered(failsToLoadForm);
}

Reply<> TestConsent::LoadAndShowFormIfRequired() {
    return status_ == Status::Required ? ShowPrivacyOptionsForm() : Answered(false);
}

Reply<> TestConsent::ShowPrivacyOptionsForm() {
    if (failsToLoadForm) return Answered(true);
    // A second call while the form is open shares its promise, so one Answer settles both replies.
    if (!form_) form_.emplace();
    return form_->GetReply();
}

void TestConsent::Answer(bool accept) {
    if (!form_) return;
    accepted_ = accept;
    status_ = Status::Obtained;
    try {
        WriteFileAtomically(file_, accept ? "accepted" : "refused");
    } catch (const std::system_error& error) {
        LogWarning("The consent answer lasts for this run only: {}", error.what());
    }
    // form_ is emptied before Resolve runs, so code set off by the reply finds the form closed and
    // can open another.
    std::exchange(form_, std::nullopt)->Resolve();
}

}  // namespace dizava
