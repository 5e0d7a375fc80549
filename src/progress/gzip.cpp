/*
 * Runs zlib over whole buffers in memory: Deflate and Inflate set up a stream, and Pump drives it
 * to its end and collects the output. The text functions add Base64 around this, while the file
 * functions store the raw gzip bytes.
 */
#include "progress/gzip.hpp"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <stdexcept>

#include "base/encoding.hpp"
#include "base/files.hpp"

namespace dizava::GZip {
namespace {

// A window value of 31 is the largest window, 15, plus 16, which asks zlib for the gzip wrapper.
// Another level or memory level can change the compressed bytes, and keys stored earlier would no
// longer match.
constexpr int level = 6, gzipWindowBits = 31, memoryLevel = 8;

/// Feeds all of `input` through a stream that is set up, and ends the stream.
std::string Pump(z_stream& stream, std::string_view input, int (*step)(z_stream*, int),
                 int (*end)(z_stream*)) {
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    std::string output;
    std::array<char, 16384> chunk;
    int status = Z_OK;
    // A full chunk means that more output may wait: 40000 bytes come as 16384, 16384 and 7232.
    // Truncated input leaves room in the chunk, so the loop stops without Z_STREAM_END.
    do {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = chunk.size();
        status = step(&stream, Z_FINISH);
        output.append(chunk.data(), chunk.size() - stream.avail_out);
    } while ((status == Z_OK || status == Z_BUF_ERROR) && stream.avail_out == 0);
    // Comes before the status check so that zlib's memory is released when the check throws.
    end(&stream);
    if (status != Z_STREAM_END) throw std::runtime_error("the data is not a whole gzip stream");
    return output;
}

std::string Deflate(std::string_view bytes) {
    z_stream stream{};
    deflateInit2(&stream, level, Z_DEFLATED, gzipWindowBits, memoryLevel, Z_DEFAULT_STRATEGY);
    return Pump(stream, bytes, deflate, deflateEnd);
}

std::string Inflate(std::string_view bytes) {
    z_stream stream{};
    inflateInit2(&stream, gzipWindowBits);
    return Pump(stream, bytes, inflate, inflateEnd);
}

std::string Read(const std::filesystem::path& file) {
    auto bytes = ReadFile(file);
    if (!bytes) throw std::runtime_error("cannot read " + file.string());
    return std::move(*bytes);
}

}  // namespace

std::string CompressData(std::string_view dataToCompress) {
    return dataToCompress.empty() ? "" : ToBase64(Deflate(dataToCompress));
}

std::string DecompressData(std::string_view compressedData) {
    if (compressedData.empty()) return "";
    const auto bytes = FromBase64(compressedData);
    if (!bytes) throw std::runtime_error("the compressed text is not Base64");
    return Inflate(*bytes);
}

void CompressFile(const std::filesystem::path& source, const std::filesystem::path& target) {
    SaveCompressedObject(target, Read(source));
}

void DecompressFile(const std::filesystem::path& source, const std::filesystem::path& target) {
    WriteFileAtomically(target, LoadCompressedObject(source));
}

// Unlike in CompressData, empty text becomes a whole gzip stream here and loads back as empty
// text. A file of no bytes makes LoadCompressedObject throw.
void SaveCompressedObject(const std::filesystem::path& file, std::string_view serialized) {
    WriteFileAtomically(file, Deflate(serialized));
}

std::string LoadCompressedObject(const std::filesystem::path& file) {
    return Inflate(Read(file));
}

}  // namespace dizava::GZip
