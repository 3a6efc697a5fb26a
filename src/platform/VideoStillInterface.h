#pragma once

// What the program and the video still module (liblumrik-video.so, built from platform/videostill/) hand each
// other: plain C types only, so that the module needs nothing of Qt and the program nothing of libav.

#include <cstdint>

namespace lumrik {

constexpr int kVideoStillInterfaceVersion = 1;
constexpr const char* kVideoStillEntrySymbol = "lumrik_video_still_entry";

struct VideoStillRequest {
    // The file's absolute path; opened as a plain file, never read as a URL.
    const char* path = nullptr;
    // The still fits in side × side pixels (keeping the picture's shape; never enlarged).
    int side = 0;
    // Given up at this time of CLOCK_MONOTONIC, in nanoseconds.
    std::int64_t deadlineNs = 0;
    // Given up once this many bytes of the file were read.
    std::int64_t maxBytes = 0;
    // Pixels for the still, 32-bit 0xffRRGGBB in native order, width × height with bytesPerLine per row;
    // nullptr refuses the still.
    unsigned char* (*allocate)(void* context, int width, int height, int* bytesPerLine) = nullptr;
    void* context = nullptr;
};

enum class VideoStillOutcome : int {
    Made = 0,
    NoVideo = 1,  // no video stream, or not a file a demuxer knows
    Damaged = 2,  // no frame could be decoded
    TooLarge = 3, // absurd dimensions, or the bytes' bound was reached
    TimedOut = 4,
    Refused = 5,     // the request was malformed or the pixels were not given
    Unavailable = 6, // the module could not be opened (told by the program, never by the module)
};

struct VideoStillResult {
    int width = 0;
    int height = 0;
    // Clockwise degrees (0, 90, 180 or 270) the still is to be turned to stand as the video plays.
    int rotation = 0;
};

struct VideoStillEntry {
    int interfaceVersion;
    VideoStillOutcome (*still)(const VideoStillRequest* request, VideoStillResult* result);
};

using VideoStillEntryFunction = const VideoStillEntry* (*)(int interfaceVersion);

} // namespace lumrik
