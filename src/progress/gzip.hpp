#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Gzip that gives the same bytes for the same input, always: stored keys are found by compressing them
/// again. Damaged input and files that cannot be read or written throw.
namespace dizava::GZip {

/// To and from Base64. Empty text gives empty text.
std::string CompressData(std::string_view dataToCompress);
std::string DecompressData(std::string_view compressedData);

void CompressFile(const std::filesystem::path& source, const std::filesystem::path& target);
void DecompressFile(const std::filesystem::path& source, const std::filesystem::path& target);
void SaveCompressedObject(const std::filesystem::path& file, std::string_view serialized);
std::string LoadCompressedObject(const std::filesystem::path& file);

}  // namespace dizava::GZip
