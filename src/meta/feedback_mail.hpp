#pragma once

#include <string>
#include <vector>

namespace dizava {

/// Opens a mail to the studio that names the device, followed by `diagnostics`, a paragraph each.
void OpenFeedbackMail(std::vector<std::string> diagnostics = {});

}  // namespace dizava
