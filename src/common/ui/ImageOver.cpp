#include "common/ui/ImageOver.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace lumrik {

namespace {

// x's four channels times a / 255, rounded as the raster painter rounds them.
inline QRgb byteMul(QRgb x, uint a)
{
    uint t = (x & 0xff00ff) * a;
    t = ((t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
    uint u = ((x >> 8) & 0xff00ff) * a;
    u = (u + ((u >> 8) & 0xff00ff) + 0x800080) & 0xff00ff00;
    return u | t;
}

#if defined(__SSE2__)
// byteMul() of four pixels, by a factor in each 16-bit lane.
inline __m128i byteMul4(__m128i x, __m128i factor)
{
    const __m128i evenBytes = _mm_set1_epi32(0x00ff00ff);
    const __m128i half = _mm_set1_epi16(0x80);
    __m128i even = _mm_mullo_epi16(_mm_and_si128(x, evenBytes), factor);
    __m128i odd = _mm_mullo_epi16(_mm_srli_epi16(x, 8), factor);
    even = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(even, _mm_srli_epi16(even, 8)), half), 8);
    odd = _mm_andnot_si128(evenBytes, _mm_add_epi16(_mm_add_epi16(odd, _mm_srli_epi16(odd, 8)), half));
    return _mm_or_si128(even, odd);
}
#endif

// A row of premultiplied pixels over another at the painter's opacity (out of 256): each pixel s times
// the opacity, plus what lies under it times what s leaves uncovered.
void blendRow(QRgb* to, const QRgb* from, int count, int opacity)
{
    const uint alpha = opacity >= 256 ? 255 : uint(opacity * 255) >> 8;
    int x = 0;
#if defined(__SSE2__)
    const __m128i factor = _mm_set1_epi16(short(alpha));
    const __m128i full = _mm_set1_epi16(255);
    for (; x + 4 <= count; x += 4) {
        __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(s, _mm_setzero_si128())) == 0xffff)
            continue; // most of a wing: nothing drawn there
        if (opacity < 256)
            s = byteMul4(s, factor);
        const __m128i sa = _mm_srli_epi32(s, 24);
        const __m128i uncovered = _mm_sub_epi16(full, _mm_or_si128(sa, _mm_slli_epi32(sa, 16)));
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to + x));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + x), _mm_add_epi32(s, byteMul4(d, uncovered)));
    }
#endif
    for (; x < count; ++x) {
        if (from[x] == 0)
            continue;
        const QRgb s = opacity >= 256 ? from[x] : byteMul(from[x], alpha);
        to[x] = s + byteMul(to[x], qAlpha(~s));
    }
}

} // namespace

bool laysOver(const QImage& image, const QImage& picture)
{
    const QImage::Format format = image.format();
    return !image.isNull() && image.size() == picture.size() &&
           (format == QImage::Format_ARGB32_Premultiplied || format == QImage::Format_RGB32) &&
           picture.format() == QImage::Format_ARGB32_Premultiplied && image.devicePixelRatio() == 1 &&
           picture.devicePixelRatio() == 1;
}

void layOver(QImage& image, const QImage& picture, int lift, double opacity, const QRegion& parts)
{
    if (!laysOver(image, picture))
        return;
    // The painter keeps its opacity in 256ths, cut down.
    const int level = int(std::clamp(opacity, 0.0, 1.0) * 256);
    if (level <= 0)
        return;
    for (const QRect& rect : parts& image.rect()) {
        const int top = std::max(rect.top(), lift);
        const int bottom = std::min(rect.bottom(), picture.height() - 1 + lift);
        for (int y = top; y <= bottom; ++y) {
            blendRow(reinterpret_cast<QRgb*>(image.scanLine(y)) + rect.x(),
                     reinterpret_cast<const QRgb*>(picture.constScanLine(y - lift)) + rect.x(), rect.width(),
                     level);
        }
    }
}

} // namespace lumrik
