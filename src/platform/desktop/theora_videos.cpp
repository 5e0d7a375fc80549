/*
 * Plays the first Theora stream of an Ogg file, which is read into memory whole. Open splits the
 * file into packets and gives them to a TheoraVideo, which reads three as headers and keeps the
 * rest as frames. Advance decodes frames in order, starts over after the last, and passes the
 * picture on as RGBA. When the headers fail or the limits are exceeded no decoder is made, and
 * Open answers null.
 */
#include "platform/desktop/theora_videos.hpp"

#include <theora/theoradec.h>

#include <algorithm>
#include <vector>

#include "base/files.hpp"
#include "platform/services.hpp"

namespace dizava {
namespace {

using Packet = std::vector<unsigned char>;

constexpr unsigned largestSide = 2048;

// The first page of a logical stream carries its codec's identification header, which for Theora
// begins with byte 0x80 and the name.
bool BeginsTheora(const ogg_page& page) {
    const std::string_view body(reinterpret_cast<const char*>(page.body), page.body_len);
    return ogg_page_bos(&page) && body.starts_with("\x80theora");
}

/// The packets of the file's first Theora stream, as far as they are whole.
std::vector<Packet> ReadPackets(const std::string& bytes) {
    std::vector<Packet> packets;
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    if (char* buffer = ogg_sync_buffer(&sync, std::ssize(bytes))) {
        std::ranges::copy(bytes, buffer);
        ogg_sync_wrote(&sync, std::ssize(bytes));
    }
    // Zeroed, so that clearing it below is harmless when no Theora stream turned up.
    ogg_stream_state stream{};
    bool found = false;
    for (ogg_page page; ogg_sync_pageout(&sync, &page) == 1;) {
        if (!found && BeginsTheora(page)) found = ogg_stream_init(&stream, ogg_page_serialno(&page)) == 0;
        // Pages with another serial number, such as those of a sound track, are refused by
        // ogg_stream_pagein and skipped here.
        if (!found || ogg_stream_pagein(&stream, &page) != 0) continue;
        // A packet points into the stream's own buffer, which later pages reuse, so its bytes are
        // copied.
        for (ogg_packet packet; ogg_stream_packetout(&stream, &packet) == 1;)
            packets.emplace_back(packet.packet, packet.packet + packet.bytes);
    }
    ogg_stream_clear(&stream);
    ogg_sync_clear(&sync);
    return packets;
}

/// `scaled` is 256 times the channel.
char Channel(int scaled) {
    // Adding 128 rounds to nearest. Luma 235 without colour is 298 * 219 = 65262, which gives 255.
    return static_cast<char>(std::clamp((scaled + 128) >> 8, 0, 255));
}

/// BT.601 with video levels, which is what Theora stores.
std::string ToRgba(const th_info& info, const th_img_plane* planes) {
    // A chroma plane narrower or lower than luma has half its resolution, so one sample serves two
    // pixels: columns 6 and 7 both read chroma column 3.
    const int shiftX = planes[1].width < planes[0].width, shiftY = planes[1].height < planes[0].height;
    // Filled with 0xff, so alpha is opaque without being written in the loop.
    std::string rgba(size_t{4} * info.pic_width * info.pic_height, '\xff');
    char* out = rgba.data();
    // The coded frame is padded to multiples of 16; the loops copy just the picture area inside
    // it.
    for (ptrdiff_t y = info.pic_y; y < info.pic_y + info.pic_height; ++y) {
        const unsigned char* luma = planes[0].data + y * planes[0].stride;
        const unsigned char* blue = planes[1].data + (y >> shiftY) * planes[1].stride;
        const unsigned char* red = planes[2].data + (y >> shiftY) * planes[2].stride;
        for (unsigned x = info.pic_x; x < info.pic_x + info.pic_width; ++x, out += 4) {
            const int light = 298 * (luma[x] - 16), u = blue[x >> shiftX] - 128, v = red[x >> shiftX] - 128;
            out[0] = Channel(light + 409 * v);
            out[1] = Channel(light - 100 * u - 208 * v);
            out[2] = Channel(light + 516 * u);
        }
    }
    return rgba;
}

// Owns the packets, the stream's info and the decoder. Advance needs a decoder and at least one
// frame, so IsPlayable must be true before it is called.
class TheoraVideo final : public Video {
public:
    explicit TheoraVideo(std::vector<Packet> packets) : packets_(std::move(packets)) {
        th_info_init(&info_);
        th_comment comment;
        th_comment_init(&comment);
        th_setup_info* setup = nullptr;
        if (ReadHeaders(comment, setup) && IsSensible()) decoder_ = th_decode_alloc(&info_, setup);
        // The setup data serves only to create the decoder. It is still null if the headers failed
        // early, which th_setup_free accepts.
        th_setup_free(setup);
        th_comment_clear(&comment);
    }

    ~TheoraVideo() override {
        th_decode_free(decoder_);
        th_info_clear(&info_);
    }

    bool IsPlayable() const { return decoder_ != nullptr; }
    // The rate is a fraction: 30000/1001 gives about 0.0334 seconds.
    double FrameSeconds() const override { return double(info_.fps_denominator) / info_.fps_numerator; }
    int FrameCount() const override { return static_cast<int>(packets_.size()) - headerCount; }

    PicturePtr Advance(int frames) override {
        // Skipped frames are decoded too, since a frame may build on the one before. With `frames`
        // at 0 the current picture is converted again.
        for (; frames > 0; --frames) {
            const ogg_packet packet = PacketAt(headerCount + next_);
            th_decode_packetin(decoder_, &packet, nullptr);  // a damaged frame leaves the one before
            // `next_` counts from the first frame, not the first packet: of 10 frames, 9 is
            // followed by 0, which is packet 3.
            next_ = (next_ + 1) % FrameCount();
        }
        th_ycbcr_buffer planes;
        th_decode_ycbcr_out(decoder_, planes);
        return Service<Pictures>().FromPixels(static_cast<int>(info_.pic_width),
                                              static_cast<int>(info_.pic_height), ToRgba(info_, planes));
    }

private:
    static constexpr int headerCount = 3;

    ogg_packet PacketAt(int index) {
        // The packet borrows the stored bytes. libtheora takes the identification header only from
        // a packet marked as the beginning of the stream.
        return {.packet = packets_[index].data(), .bytes = std::ssize(packets_[index]), .b_o_s = index == 0};
    }

    bool ReadHeaders(th_comment& comment, th_setup_info*& setup) {
        if (FrameCount() <= 0) return false;
        for (int index = 0; index < headerCount; ++index) {
            ogg_packet packet = PacketAt(index);
            // The result is positive for a header, 0 for a packet of video and negative for an
            // error, so a stream with too few headers fails as well.
            if (th_decode_headerin(&info_, &comment, &setup, &packet) <= 0) return false;
        }
        return true;
    }

    bool IsSensible() const {
        // The side limit keeps a picture within 2048 * 2048 * 4 bytes, 16 MiB; the last test
        // allows at most 120 frames a second.
        return std::max(info_.frame_width, info_.frame_height) <= largestSide && info_.pic_width > 0 &&
               info_.pic_height > 0 && FrameSeconds() >= 1.0 / 120;
    }

    std::vector<Packet> packets_;
    th_info info_;
    th_dec_ctx* decoder_ = nullptr;
    int next_ = 0;
};

}  // namespace

std::unique_ptr<Video> TheoraVideos::Open(const std::string& path) {
    // A file that cannot be read becomes empty text, hence no packets and a frame count of -3,
    // which ReadHeaders refuses.
    auto video = std::make_unique<TheoraVideo>(ReadPackets(ReadFile(path).value_or("")));
    return video->IsPlayable() ? std::move(video) : nullptr;
}

}  // namespace dizava
