/*
 * Stores secrets as files for the owner only, or in the desktop's keyring through libsecret. The
 * keyring store falls back on such files when the keyring does not take a value, and looks at them
 * first when loading. Its work is queued on one worker, while the file store does everything on
 * the calling thread.
 */
#include "platform/desktop/secret_stores.hpp"

#include <libsecret/secret.h>

#include "base/files.hpp"
#include "base/log.hpp"
#include "base/worker.hpp"

namespace dizava {
namespace {

class SecretFiles final : public SecretStore {
public:
    explicit SecretFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}

    Reply<std::string> Load(const std::string& key) override {
        const Promise<std::string> secret;
        // The promise is resolved before its reply is handed out, so Keyring's Get on it has
        // nothing to wait for. A missing file gives an empty string.
        secret.Resolve(ReadFile(FileOf(key)).value_or(""));
        return secret.GetReply();
    }

    void Store(const std::string& key, const std::string& secret) override {
        try {
            WriteFileAtomically(FileOf(key), secret, FileAccess::OwnerOnly);
        } catch (const std::system_error& error) {
            LogError("Cannot store {}: {}", key, error.what());
        }
    }

    void Remove(const std::string& key) {
        std::error_code ignored;
        std::filesystem::remove(FileOf(key), ignored);
    }

private:
    std::filesystem::path FileOf(const std::string& key) const { return folder_ / (key + ".secret"); }

    std::filesystem::path folder_;
};

// Both attributes together pick out a secret, so two data folders can use the same key without
// clashing.
const SecretSchema schema{
    .name = "app.dizava.Secret",
    .flags = SECRET_SCHEMA_NONE,
    .attributes = {{"folder", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"key", SECRET_SCHEMA_ATTRIBUTE_STRING}}};

/// Works on a thread of its own, since a locked keyring waits for its password.
class Keyring final : public SecretStore {
public:
    // One folder has to give one attribute however it is spelled: "saves" and "../game/saves",
    // seen from inside "game", become the same path.
    explicit Keyring(const std::filesystem::path& folder)
        : folder_(std::filesystem::weakly_canonical(std::filesystem::absolute(folder))), files_(folder) {}
    // Ends a call that waits for the keyring. A store cut short this way counts as not kept and
    // goes to a file.
    ~Keyring() override { g_cancellable_cancel(quitting_.get()); }

    Reply<std::string> Load(const std::string& key) override {
        const Promise<std::string> secret;
        worker_.Post([this, key, secret] {
            // A file exists only while the keyring has missed the latest value.
            const std::string filed = files_.Load(key).Get();
            secret.Resolve(filed.empty() ? LookUp(key) : filed);
        });
        return secret.GetReply();
    }

    void Store(const std::string& key, const std::string& secret) override {
        worker_.Post([this, key, secret] {
            const bool kept = secret_password_store_sync(
                &schema, SECRET_COLLECTION_DEFAULT, "Zidada Tarvisa Dizava", secret.c_str(), quitting_.get(),
                nullptr, "folder", folder_.c_str(), "key", key.c_str(), nullptr);
            // A file left behind would hide the newer value: if "a" went to a file and "b" then
            // reached the keyring, Load would still give "a".
            kept ? files_.Remove(key) : files_.Store(key, secret);
        });
    }

private:
    std::string LookUp(const std::string& key) const {
        const std::unique_ptr<gchar, decltype(&secret_password_free)> found(
            secret_password_lookup_sync(&schema, quitting_.get(), nullptr, "folder", folder_.c_str(), "key",
                                        key.c_str(), nullptr),
            secret_password_free);
        // Null means not found, failed or cancelled; all three give an empty string.
        return found ? found.get() : "";
    }

    const std::string folder_;
    SecretFiles files_;
    const std::unique_ptr<GCancellable, decltype(&g_object_unref)> quitting_{g_cancellable_new(),
                                                                             g_object_unref};
    // Declared last and so destroyed first, because its actions use the members above.
    Worker worker_;
};

}  // namespace

std::unique_ptr<SecretStore> OpenSecretFiles(const std::filesystem::path& dataFolder) {
    return std::make_unique<SecretFiles>(dataFolder);
}

std::unique_ptr<SecretStore> OpenKeyring(const std::filesystem::path& dataFolder) {
    return std::make_unique<Keyring>(dataFolder);
}

}  // namespace dizava
