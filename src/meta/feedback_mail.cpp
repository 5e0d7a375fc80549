/*
 * Builds a mailto link with a fixed subject and a body of device details and diagnostics, then
 * opens it.
 */
#include "meta/feedback_mail.hpp"

#include <fmt/core.h>

#include "base/encoding.hpp"
#include "base/text.hpp"
#include "meta/ui_effects.hpp"
#include "platform/device.hpp"
#include "platform/services.hpp"
#include "platform/settings.hpp"

namespace dizava {

std::string MyEscapeURL(const std::string& url) {
    return UrlEscape(url);
}

void OpenFeedbackMail(std::vector<std::string> diagnostics) {
    Device& device = Service<Device>();
    // Inserted in front, so {"Level: 12"} becomes model, OS, level.
    diagnostics.insert(diagnostics.begin(), {"Model: " + device.Model(), "OS: " + device.OperatingSystem()});
    const std::string body = fmt::format(
        "Lütfen mesajınızı buraya yazın\n\n\n\n________\n\nLütfen bu bölümü değiştirmeyin!\n\n{}\n\n________",
        Join(diagnostics, "\n\n"));
    // The body is escaped as a whole after joining, so line breaks or an "&" in a diagnostic
    // cannot break the link.
    OpenLink(fmt::format("mailto:{}?subject={}&body={}", Service<Settings>().Get("support_address"),
                         MyEscapeURL("Zidada Tarvisa Dizava Oyunu için GÖRÜŞ ve ÖNERİLER"),
                         MyEscapeURL(body)));
}

}  // namespace dizava
