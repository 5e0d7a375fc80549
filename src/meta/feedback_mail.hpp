#pragma once

#include <string>
#include <vector>

namespace dizava {

/// For a part of a link. Blanks become "%20", since mail programs take "+" literally.
std::string MyEscapeURL(const std::string& url);

/// Opens a mail to the studio that names the device, followed by `diagnostics`, a paragraph each.
void OpenFeedbackMail(std::vector<std::string> diagnostics = {});

}  // namespace dizava
