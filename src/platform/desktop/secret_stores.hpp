#pragma once

#include <filesystem>
#include <memory>

#include "platform/secret_store.hpp"

namespace dizava {

/// A file for each secret in the data folder, which only its owner can read.
std::unique_ptr<SecretStore> OpenSecretFiles(const std::filesystem::path& dataFolder);

/// The desktop's keyring, in which each data folder has secrets of its own. Where there is no keyring, or it
/// refuses, the files take its place.
std::unique_ptr<SecretStore> OpenKeyring(const std::filesystem::path& dataFolder);

}  // namespace dizava
