// The video still module: one frame near a second into a video, decoded in process with libavformat and
// libavcodec and scaled with libswscale, bounded in time and in the bytes read. The program opens it on the
// first video still it needs (platform/VideoStills), so that libav and the hundred libraries under it are
// not loaded at every start.

#include "platform/VideoStillInterface.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/display.h>
#include <libavutil/log.h>
#include <libswscale/swscale.h>
}

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <ctime>
#include <mutex>

namespace lumrik {
namespace {

constexpr int kIoBufferBytes = 64 * 1024;
// Larger pictures are refused before any is decoded (a small file can claim a huge size).
constexpr int kMaxDimension = 8192;
constexpr std::int64_t kMaxPixels = 8192LL * 4608;
// A second in shows the picture rather than a fade from black.
constexpr std::int64_t kStillAt = AV_TIME_BASE;
// Frames decoded past the keyframe before the second to reach it; further away, the keyframe is the still.
constexpr int kCheapFrames = 8;
// Packets read before a frame comes, at most (a stream of undecodable packets ends here).
constexpr int kMaxPackets = 4096;

std::int64_t nowNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

// The file, read through a descriptor of its own: libavformat's protocols never see its name.
struct Source {
    int fd = -1;
    std::int64_t bytesRead = 0;
    std::int64_t maxBytes = 0;
    std::int64_t deadlineNs = 0;
    bool overBudget = false;
    bool late = false;

    ~Source()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

int readSome(void* opaque, std::uint8_t* buffer, int size)
{
    auto* source = static_cast<Source*>(opaque);
    if (source->bytesRead >= source->maxBytes) {
        source->overBudget = true;
        return AVERROR(EFBIG);
    }
    const auto wanted =
        static_cast<size_t>(std::min<std::int64_t>(size, source->maxBytes - source->bytesRead));
    ssize_t got = 0;
    do
        got = ::read(source->fd, buffer, wanted);
    while (got < 0 && errno == EINTR);
    if (got < 0)
        return AVERROR(errno);
    if (got == 0)
        return AVERROR_EOF;
    source->bytesRead += got;
    return static_cast<int>(got);
}

std::int64_t seekTo(void* opaque, std::int64_t offset, int whence)
{
    auto* source = static_cast<Source*>(opaque);
    if (whence & AVSEEK_SIZE) {
        struct stat info {};
        return ::fstat(source->fd, &info) == 0 ? std::int64_t{info.st_size} : AVERROR(errno);
    }
    const off_t at = ::lseek(source->fd, offset, whence & ~AVSEEK_FORCE);
    return at < 0 ? AVERROR(errno) : std::int64_t{at};
}

// Checked by libavformat while it waits on reads and seeks, and by the decoding loop between packets.
int interrupted(void* opaque)
{
    auto* source = static_cast<Source*>(opaque);
    if (nowNs() >= source->deadlineNs)
        source->late = true;
    return source->late || source->overBudget ? 1 : 0;
}

// A still comes from the file alone: the references some formats make to other files or URLs (playlists,
// a movie's external data, concatenation lists) are never opened.
int refuseOtherFiles(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**)
{
    return AVERROR(EPERM);
}

struct Decoding {
    Source source;
    AVIOContext* io = nullptr;
    AVFormatContext* format = nullptr;
    AVCodecContext* decoder = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* frame = nullptr;
    AVFrame* still = nullptr;
    SwsContext* scaler = nullptr;

    ~Decoding()
    {
        sws_freeContext(scaler);
        av_frame_free(&still);
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&decoder);
        avformat_close_input(&format);
        if (io)
            av_freep(&io->buffer);
        avio_context_free(&io);
    }

    VideoStillOutcome failed(VideoStillOutcome otherwise) const
    {
        if (source.late)
            return VideoStillOutcome::TimedOut;
        if (source.overBudget)
            return VideoStillOutcome::TooLarge;
        return otherwise;
    }
};

bool sizeIsSane(int width, int height)
{
    return width > 0 && height > 0 && width <= kMaxDimension && height <= kMaxDimension &&
           std::int64_t{width} * height <= kMaxPixels;
}

// Clockwise degrees to turn the picture by, from the stream's display matrix (phones record turned videos
// upright this way).
int rotationOf(const AVStream* stream)
{
    const std::uint8_t* matrix = av_stream_get_side_data(stream, AV_PKT_DATA_DISPLAYMATRIX, nullptr);
    if (!matrix)
        return 0;
    const double degrees = -av_display_rotation_get(reinterpret_cast<const std::int32_t*>(matrix));
    if (std::isnan(degrees))
        return 0;
    const int quarter = static_cast<int>(std::lround(degrees / 90.0)) % 4;
    return (quarter + 4) % 4 * 90;
}

// Reads and decodes until the still is in decoding.still: the first frame, or with a target, the frame at or
// after it when that lies within kCheapFrames of the first (the keyframe the seek landed on), else that
// first.
VideoStillOutcome decodeStill(Decoding& d, int index, std::int64_t target, bool seeked)
{
    AVStream* stream = d.format->streams[index];
    int decoded = 0;
    bool ended = false;
    const auto take = [&]() -> bool { // true: the still is found
        av_frame_unref(d.still);
        av_frame_move_ref(d.still, d.frame);
        ++decoded;
        const std::int64_t pts = d.still->best_effort_timestamp;
        if (!seeked || pts == AV_NOPTS_VALUE || pts >= target || decoded > 2 * kCheapFrames)
            return true;
        if (decoded == 1) {
            const AVRational rate = av_guess_frame_rate(d.format, stream, d.still);
            if (rate.num <= 0 || rate.den <= 0)
                return true;
            const double frames =
                static_cast<double>(target - pts) * av_q2d(stream->time_base) * av_q2d(rate);
            return !(frames <= kCheapFrames);
        }
        return false;
    };
    if (stream->disposition & AV_DISPOSITION_ATTACHED_PIC) {
        // A cover picture: the one packet the demuxer keeps.
        if (avcodec_send_packet(d.decoder, &stream->attached_pic) < 0)
            return VideoStillOutcome::Damaged;
        avcodec_send_packet(d.decoder, nullptr);
        ended = true;
        seeked = false;
    }
    for (int packets = 0; packets < kMaxPackets; ++packets) {
        if (!ended) {
            if (interrupted(&d.source))
                return d.failed(VideoStillOutcome::TimedOut);
            const int read = av_read_frame(d.format, d.packet);
            if (read == AVERROR(EAGAIN))
                continue;
            if (read < 0) {
                if (d.source.late || d.source.overBudget)
                    return d.failed(VideoStillOutcome::Damaged);
                ended = true;
                avcodec_send_packet(d.decoder, nullptr); // the frames still held
            } else {
                const bool ours = d.packet->stream_index == index;
                // A damaged packet is passed over; the next keyframe may decode.
                if (ours)
                    avcodec_send_packet(d.decoder, d.packet);
                av_packet_unref(d.packet);
                if (!ours)
                    continue;
            }
        }
        int received = 0;
        while ((received = avcodec_receive_frame(d.decoder, d.frame)) == 0) {
            if (!sizeIsSane(d.frame->width, d.frame->height))
                return VideoStillOutcome::TooLarge;
            if (take())
                return VideoStillOutcome::Made;
        }
        if (ended || (received < 0 && received != AVERROR(EAGAIN)))
            break;
    }
    return decoded > 0 ? VideoStillOutcome::Made : d.failed(VideoStillOutcome::Damaged);
}

VideoStillOutcome scaleStill(Decoding& d, const VideoStillRequest& request, VideoStillResult* result)
{
    const AVFrame& still = *d.still;
    double width = still.width;
    if (still.sample_aspect_ratio.num > 0 && still.sample_aspect_ratio.den > 0)
        width *= av_q2d(still.sample_aspect_ratio);
    const double scale = std::min(1.0, request.side / std::max(width, double(still.height)));
    const int outWidth = std::clamp(static_cast<int>(std::lround(width * scale)), 1, request.side);
    const int outHeight = std::clamp(static_cast<int>(std::lround(still.height * scale)), 1, request.side);
    d.scaler = sws_getContext(still.width, still.height, static_cast<AVPixelFormat>(still.format), outWidth,
                              outHeight, AV_PIX_FMT_RGB32, SWS_BICUBIC, nullptr, nullptr, nullptr);
    if (!d.scaler)
        return VideoStillOutcome::Damaged;
    int bytesPerLine = 0;
    unsigned char* pixels = request.allocate(request.context, outWidth, outHeight, &bytesPerLine);
    if (!pixels || bytesPerLine < outWidth * 4)
        return VideoStillOutcome::Refused;
    std::uint8_t* planes[4] = {pixels, nullptr, nullptr, nullptr};
    int strides[4] = {bytesPerLine, 0, 0, 0};
    if (sws_scale(d.scaler, still.data, still.linesize, 0, still.height, planes, strides) != outHeight)
        return VideoStillOutcome::Damaged;
    // Opaque whatever the source's alpha: the tile shows a picture, not a cut-out.
    for (int y = 0; y < outHeight; ++y) {
        auto* line = reinterpret_cast<std::uint32_t*>(pixels + std::ptrdiff_t{y} * bytesPerLine);
        for (int x = 0; x < outWidth; ++x)
            line[x] |= 0xff000000u;
    }
    result->width = outWidth;
    result->height = outHeight;
    return VideoStillOutcome::Made;
}

VideoStillOutcome still(const VideoStillRequest* request, VideoStillResult* result)
{
    if (!request || !result || !request->path || !request->allocate || request->side <= 0 ||
        request->side > kMaxDimension || request->maxBytes <= 0)
        return VideoStillOutcome::Refused;
    *result = {};
    Decoding d;
    d.source.maxBytes = request->maxBytes;
    d.source.deadlineNs = request->deadlineNs;
    if (interrupted(&d.source))
        return VideoStillOutcome::TimedOut;
    // Non-blocking, so that a pipe or device by the name is never waited on; only a regular file is read.
    d.source.fd = ::open(request->path, O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    struct stat info {};
    if (d.source.fd < 0 || ::fstat(d.source.fd, &info) != 0 || !S_ISREG(info.st_mode))
        return VideoStillOutcome::NoVideo;

    auto* buffer = static_cast<std::uint8_t*>(av_malloc(kIoBufferBytes));
    if (!buffer)
        return VideoStillOutcome::Refused;
    d.io = avio_alloc_context(buffer, kIoBufferBytes, 0, &d.source, &readSome, nullptr, &seekTo);
    if (!d.io) {
        av_free(buffer);
        return VideoStillOutcome::Refused;
    }
    d.format = avformat_alloc_context();
    if (!d.format)
        return VideoStillOutcome::Refused;
    d.format->pb = d.io;
    d.format->flags |= AVFMT_FLAG_CUSTOM_IO;
    d.format->interrupt_callback = {&interrupted, &d.source};
    d.format->io_open = &refuseOtherFiles;
    // No protocol at all: the file comes through the descriptor, and the formats that name other files
    // (concatenation lists, playlists) open them through protocols, which this list, naming none, refuses
    // (it is handed down to what they open).
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "none", 0);
    // The name only helps to tell the format; the bytes come from the descriptor.
    const int opened = avformat_open_input(&d.format, request->path, nullptr, &options);
    av_dict_free(&options);
    if (opened < 0)
        return d.failed(VideoStillOutcome::NoVideo);

    int index = av_find_best_stream(d.format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    // Containers whose headers give the stream's codec and size need no probing of packets.
    if (index < 0 || d.format->streams[index]->codecpar->codec_id == AV_CODEC_ID_NONE ||
        d.format->streams[index]->codecpar->width <= 0) {
        if (avformat_find_stream_info(d.format, nullptr) < 0)
            return d.failed(VideoStillOutcome::NoVideo);
        index = av_find_best_stream(d.format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    }
    if (index < 0)
        return d.failed(VideoStillOutcome::NoVideo);
    AVStream* stream = d.format->streams[index];
    if (!sizeIsSane(stream->codecpar->width, stream->codecpar->height))
        return stream->codecpar->width <= 0 || stream->codecpar->height <= 0 ? VideoStillOutcome::Damaged
                                                                             : VideoStillOutcome::TooLarge;
    for (unsigned i = 0; i < d.format->nb_streams; ++i)
        if (int(i) != index)
            d.format->streams[i]->discard = AVDISCARD_ALL;

    const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
    if (!codec)
        return VideoStillOutcome::Damaged;
    d.decoder = avcodec_alloc_context3(codec);
    d.packet = av_packet_alloc();
    d.frame = av_frame_alloc();
    d.still = av_frame_alloc();
    if (!d.decoder || !d.packet || !d.frame || !d.still ||
        avcodec_parameters_to_context(d.decoder, stream->codecpar) < 0)
        return VideoStillOutcome::Refused;
    d.decoder->thread_count = 1; // one still: threads would cost more to start than they save
    d.decoder->pkt_timebase = stream->time_base;
    d.decoder->max_pixels = kMaxPixels;
    if (avcodec_open2(d.decoder, codec, nullptr) < 0)
        return VideoStillOutcome::Damaged;

    // To the keyframe at or before a second in; a video shorter than that, or one that cannot seek, gives its
    // first frame.
    const std::int64_t start = stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time;
    const std::int64_t target =
        start + av_rescale_q(kStillAt, AVRational{1, AV_TIME_BASE}, stream->time_base);
    bool seeked = false;
    if (!(stream->disposition & AV_DISPOSITION_ATTACHED_PIC) &&
        (d.format->duration == AV_NOPTS_VALUE || d.format->duration > kStillAt)) {
        seeked = av_seek_frame(d.format, index, target, AVSEEK_FLAG_BACKWARD) >= 0;
        if (!seeked && (d.source.late || d.source.overBudget))
            return d.failed(VideoStillOutcome::Damaged);
    }
    const VideoStillOutcome decoded = decodeStill(d, index, target, seeked);
    if (decoded != VideoStillOutcome::Made)
        return decoded;
    const VideoStillOutcome scaled = scaleStill(d, *request, result);
    if (scaled == VideoStillOutcome::Made)
        result->rotation = rotationOf(stream);
    return scaled;
}

constexpr VideoStillEntry kEntry{kVideoStillInterfaceVersion, &still};

} // namespace
} // namespace lumrik

extern "C" __attribute__((visibility("default"))) const lumrik::VideoStillEntry*
lumrik_video_still_entry(int interfaceVersion)
{
    // libav's messages about damaged files would go to the program's standard error.
    static std::once_flag quiet;
    std::call_once(quiet, [] { av_log_set_level(AV_LOG_QUIET); });
    return interfaceVersion == lumrik::kVideoStillInterfaceVersion ? &lumrik::kEntry : nullptr;
}
