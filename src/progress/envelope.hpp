#pragma once

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/preferences.hpp"
#include "progress/crypto.hpp"
#include "progress/gzip.hpp"

/// The envelope around the stored counters: JSON, gzip, Base64, triple DES, Base64. Reading throws the error
/// of the layer that fails.
namespace dizava {

template <class T>
class SerializationHelper {
public:
    static std::string SerializeAsJson(const T& objectToSerialize) {
        return nlohmann::json(objectToSerialize).dump();
    }

    static std::string CompressAndEncryptData(std::string_view serializedData) {
        return serializedData.empty() ? "" : Crypto::Encrypt(GZip::CompressData(serializedData));
    }

    static std::string Serialize(const T& objectToSerialize, bool encrypt) {
        const std::string text = SerializeAsJson(objectToSerialize);
        return encrypt ? CompressAndEncryptData(text) : text;
    }

    static T Deserialize(std::string_view dataToDeserialize, bool decrypt) {
        if (dataToDeserialize.empty())
            throw std::invalid_argument("dataToDeserialize cannot be null or empty!");
        return Convert(Open(dataToDeserialize, decrypt));
    }

    /// Members that the text does not name keep their values.
    static void DeserializeInto(std::string_view dataToDeserialize, T& objectToLoadInto, bool decrypt) {
        if (dataToDeserialize.empty()) return;
        nlohmann::json merged = objectToLoadInto;
        merged.merge_patch(Open(dataToDeserialize, decrypt));
        objectToLoadInto = Convert(merged);
    }

    static void CloneObject(T& objectToFill, const T* objectToBeClonned) {
        if (objectToBeClonned) DeserializeInto(SerializeAsJson(*objectToBeClonned), objectToFill, false);
    }

private:
    static nlohmann::json Open(std::string_view text, bool decrypt) {
        return nlohmann::json::parse(decrypt ? GZip::DecompressData(Crypto::Decrypt(text))
                                             : std::string(text));
    }

    static T Convert(const nlohmann::json& json) {
        T value = json.get<T>();
        // The library would take 1.5, true or a number out of range for an int.
        if constexpr (std::is_integral_v<T>) {
            if (nlohmann::json(value).dump() != json.dump())
                throw std::runtime_error("not an integer that fits");
        }
        return value;
    }
};

namespace SerializationExtensions {

template <class T>
std::string Serialize(const T& value) {
    return SerializationHelper<T>::Serialize(value, true);
}

template <class T>
T Deserialize(std::string_view data) {
    return SerializationHelper<T>::Deserialize(data, true);
}

}  // namespace SerializationExtensions

/// A key is a text, or an enumeration whose JSON form is its name.
namespace PlayerPrefsExtensions {

template <class Key>
std::string StoredKey(const Key& key) {
    return SerializationExtensions::Serialize(nlohmann::json(key).get<std::string>());
}

/// The caller flushes.
template <class T, class Key>
void SetToPlayerPrefs(const T& value, const Key& key) {
    Prefs().SetString(StoredKey(key), SerializationExtensions::Serialize(value));
}

template <class T, class Key>
T GetFromPlayerPrefs(const Key& key, T defaultValue) {
    const std::string text = Prefs().GetString(StoredKey(key));
    return text.empty() ? defaultValue : SerializationExtensions::Deserialize<T>(text);
}

}  // namespace PlayerPrefsExtensions

}  // namespace dizava
