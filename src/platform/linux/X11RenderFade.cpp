/*
 * Shows an image in a 32-bit ARGB X window at a given scale and opacity, leaving scaling and
 * blending to the server's RENDER extension. create checks that server and window can do this, and
 * otherwise returns null with a reason. setPicture uploads the changed pixels into a server-side
 * pixmap, and show composites that pixmap into the window, so an animation frame sends a few small
 * requests and no pixels. The opacity is either a window property or blended into the pixels, as
 * chosen at creation. setPicture has to come before show, which does nothing without a picture.
 */
#include "platform/linux/X11RenderFade.h"

#include "platform/linux/XcbConnection.h"

#include <QRect>
#include <QSysInfo>

#include <xcb/render.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace lumrik {

namespace {

// Puts are split into requests of at most this many bytes (and within the server's own limit).
constexpr std::uint32_t kMaxPutBytes = 4 * 1024 * 1024;

void setReason(QString* whyNot, const QString& reason)
{
    if (whyNot)
        *whyNot = reason;
}

// The masks are given before shifting, so 0xff at 24, 16, 8 and 0 means eight bits per channel
// with alpha on top: the layout of a QImage ARGB32 pixel, 0xAARRGGBB.
bool isArgb(const xcb_render_pictforminfo_t& format)
{
    const xcb_render_directformat_t& d = format.direct;
    return format.type == XCB_RENDER_PICT_TYPE_DIRECT && format.depth == 32 && d.alpha_shift == 24 &&
           d.alpha_mask == 0xff && d.red_shift == 16 && d.red_mask == 0xff && d.green_shift == 8 &&
           d.green_mask == 0xff && d.blue_shift == 0 && d.blue_mask == 0xff;
}

bool isAlpha8(const xcb_render_pictforminfo_t& format)
{
    const xcb_render_directformat_t& d = format.direct;
    return format.type == XCB_RENDER_PICT_TYPE_DIRECT && format.depth == 8 && d.alpha_shift == 0 &&
           d.alpha_mask == 0xff && d.red_mask == 0 && d.green_mask == 0 && d.blue_mask == 0;
}

// The picture format the server gives a visual, or 0.
std::uint32_t formatOfVisual(const xcb_render_query_pict_formats_reply_t* formats, xcb_visualid_t visual)
{
    for (auto screen = xcb_render_query_pict_formats_screens_iterator(formats); screen.rem;
         xcb_render_pictscreen_next(&screen))
        for (auto depth = xcb_render_pictscreen_depths_iterator(screen.data); depth.rem;
             xcb_render_pictdepth_next(&depth))
            for (auto v = xcb_render_pictdepth_visuals_iterator(depth.data); v.rem;
                 xcb_render_pictvisual_next(&v))
                if (v.data->visual == visual)
                    return v.data->format;
    // No picture format has the id 0, so create finds no match for the window and refuses it.
    return 0;
}

// Whether the server keeps 32-bit pixels in 32 bits, in this machine's byte order (QImage's ARGB32).
bool pixelsMatchImages(const xcb_setup_t* setup)
{
    const std::uint8_t hostOrder =
        QSysInfo::ByteOrder == QSysInfo::LittleEndian ? XCB_IMAGE_ORDER_LSB_FIRST : XCB_IMAGE_ORDER_MSB_FIRST;
    if (setup->image_byte_order != hostOrder)
        return false;
    for (auto format = xcb_setup_pixmap_formats_iterator(setup); format.rem; xcb_format_next(&format))
        if (format.data->depth == 32)
            return format.data->bits_per_pixel == 32;
    return false;
}

// RENDER's 16.16 fixed point: 1 becomes 65536 and 0.5 becomes 32768.
xcb_render_fixed_t fixed(double value)
{
    return xcb_render_fixed_t(std::lround(value * 65536));
}

} // namespace

std::unique_ptr<X11RenderFade> X11RenderFade::create(xcb_connection_t* c, xcb_window_t window,
                                                     Opacity opacity, QString* whyNot)
{
    if (!c || xcb_connection_has_error(c) || window == XCB_WINDOW_NONE) {
        setReason(whyNot, QStringLiteral("no X connection or window"));
        return nullptr;
    }
    // This answer is cached by the connection and belongs to it, so it is not wrapped in
    // xcb::owned as the replies below are.
    const xcb_query_extension_reply_t* render = xcb_get_extension_data(c, &xcb_render_id);
    if (!render || !render->present) {
        setReason(whyNot, QStringLiteral("the X server has no RENDER extension"));
        return nullptr;
    }
    const auto version =
        xcb::owned(xcb_render_query_version_reply(c, xcb_render_query_version(c, 0, 11), nullptr));
    // Picture transforms and filters came with RENDER 0.6. A server answering 0.5 is refused; 0.6,
    // 0.11 or any 1.x passes.
    if (!version || (version->major_version == 0 && version->minor_version < 6)) {
        setReason(whyNot, QStringLiteral("the X server's RENDER has no transforms"));
        return nullptr;
    }
    const auto geometry = xcb::owned(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
    const auto attributes =
        xcb::owned(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr));
    if (!geometry || !attributes) {
        setReason(whyNot, QStringLiteral("the window is gone"));
        return nullptr;
    }
    // send hands QImage memory to the server as it is, so depth, pixel size and byte order must
    // all agree: there is no converting path.
    if (geometry->depth != 32 || !pixelsMatchImages(xcb_get_setup(c))) {
        setReason(whyNot, QStringLiteral("the window's pixels are not 32-bit ARGB"));
        return nullptr;
    }
    const auto formats =
        xcb::owned(xcb_render_query_pict_formats_reply(c, xcb_render_query_pict_formats(c), nullptr));
    if (!formats) {
        setReason(whyNot, QStringLiteral("the X server lists no picture formats"));
        return nullptr;
    }
    Formats found;
    const std::uint32_t windowFormat = formatOfVisual(formats.get(), attributes->visual);
    for (auto it = xcb_render_query_pict_formats_formats_iterator(formats.get()); it.rem;
         xcb_render_pictforminfo_next(&it)) {
        if (isArgb(*it.data) && !found.argb)
            found.argb = it.data->id;
        if (isAlpha8(*it.data) && !found.alpha)
            found.alpha = it.data->id;
        // A depth of 32 does not tell how the channels lie, so the format of the window's own
        // visual must be ARGB as well.
        if (it.data->id == windowFormat && isArgb(*it.data))
            found.window = windowFormat;
    }
    if (!found.argb || !found.alpha || !found.window) {
        setReason(whyNot, QStringLiteral("the window's picture format is not ARGB"));
        return nullptr;
    }
    return std::unique_ptr<X11RenderFade>(new X11RenderFade(c, window, found, opacity));
}

X11RenderFade::X11RenderFade(xcb_connection_t* connection, xcb_window_t window, const Formats& formats,
                             Opacity opacity)
    : c_(connection), window_(window), formats_(formats), opacity_(opacity)
{
    // The atom is looked up in this mode alone; setWindowOpacity does nothing while it is
    // XCB_ATOM_NONE.
    if (opacity_ == Opacity::OfTheWindow)
        opacityAtom_ = xcb::atom(c_, "_NET_WM_WINDOW_OPACITY");
    windowPicture_ = xcb_generate_id(c_);
    xcb_render_create_picture(c_, windowPicture_, window_, formats_.window, 0, nullptr);
    // The opacity: one alpha pixel, repeated over the whole picture.
    maskPixmap_ = xcb_generate_id(c_);
    xcb_create_pixmap(c_, 8, maskPixmap_, window_, 1, 1);
    mask_ = xcb_generate_id(c_);
    const std::uint32_t repeat = XCB_RENDER_REPEAT_NORMAL;
    xcb_render_create_picture(c_, mask_, maskPixmap_, formats_.alpha, XCB_RENDER_CP_REPEAT, &repeat);
}

X11RenderFade::~X11RenderFade()
{
    // The picture's own resources go first; what follows was made by the constructor and lives
    // through every change of size.
    release();
    if (!xcb_connection_has_error(c_)) {
        setWindowOpacity(1); // the window, if it stays, is seen whole again
        xcb_render_free_picture(c_, mask_);
        xcb_free_pixmap(c_, maskPixmap_);
        xcb_render_free_picture(c_, windowPicture_);
        xcb_flush(c_);
    }
}

void X11RenderFade::release()
{
    // pixmap_ stands for the whole set made by allocate: when it is 0 there is nothing to free, so
    // a second call does no harm.
    if (!pixmap_)
        return;
    if (!xcb_connection_has_error(c_)) {
        // The frame exists only when the fade is done in the pixels.
        if (frame_) {
            xcb_render_free_picture(c_, frame_);
            xcb_free_pixmap(c_, framePixmap_);
        }
        xcb_render_free_picture(c_, picture_);
        xcb_free_gc(c_, gc_);
        xcb_free_pixmap(c_, pixmap_);
    }
    // Cleared on a broken connection too, so that no later call uses the old ids.
    pixmap_ = picture_ = framePixmap_ = frame_ = gc_ = 0;
    size_ = {};
}

void X11RenderFade::allocate(const QSize& size)
{
    release();
    pixmap_ = xcb_generate_id(c_);
    xcb_create_pixmap(c_, 32, pixmap_, window_, std::uint16_t(size.width()), std::uint16_t(size.height()));
    gc_ = xcb_generate_id(c_);
    // A graphics context fits drawables of one depth, so it is made from the 32-bit pixmap it will
    // draw to.
    xcb_create_gc(c_, gc_, pixmap_, 0, nullptr);
    picture_ = xcb_generate_id(c_);
    xcb_render_create_picture(c_, picture_, pixmap_, formats_.argb, 0, nullptr);
    static constexpr char kFilter[] = "bilinear";
    // The length leaves out the closing zero: sizeof gives 9 for "bilinear", and 8 is sent.
    xcb_render_set_picture_filter(c_, picture_, sizeof kFilter - 1, kFilter, 0, nullptr);
    // Only a fade in the pixels draws its frames aside first.
    if (opacity_ == Opacity::InPixels) {
        framePixmap_ = xcb_generate_id(c_);
        xcb_create_pixmap(c_, 32, framePixmap_, window_, std::uint16_t(size.width()),
                          std::uint16_t(size.height()));
        frame_ = xcb_generate_id(c_);
        xcb_render_create_picture(c_, frame_, framePixmap_, formats_.argb, 0, nullptr);
    }
    size_ = size;
    // A new picture has no transform yet. Were an old scale of 0.9 kept, the next show at 0.9
    // would skip the transform and draw at full size.
    scale_ = 1;
}

void X11RenderFade::send(const QImage& picture, const QRect& rect)
{
    // The server states its limit in units of four bytes; 64 bytes are set aside for the request's
    // own fields.
    const std::uint32_t limit =
        std::min<std::uint32_t>(kMaxPutBytes, xcb_get_maximum_request_length(c_) * 4u) - 64;
    const std::uint32_t rowBytes = std::uint32_t(rect.width()) * 4u;
    // For a rectangle 1920 pixels wide, a row is 7680 bytes and the full 4 MiB limit leaves
    // 4194240, so a band has 546 rows: 1080 rows go out as 546 and 534. The minimum of 1 keeps the
    // loop moving when a row exceeds the limit.
    const int bandRows = int(std::max<std::uint32_t>(1, limit / rowBytes));
    // Rows that follow each other in memory without a gap can be sent straight from the image. For
    // a narrower rectangle or padded lines, each row is first copied into band.
    const bool wholeRows =
        rect.left() == 0 && rect.width() == picture.width() && picture.bytesPerLine() == qsizetype(rowBytes);
    std::vector<uchar> band;
    for (int top = rect.top(); top <= rect.bottom(); top += bandRows) {
        const int rows = std::min(bandRows, rect.bottom() + 1 - top);
        const uchar* data = picture.constScanLine(top) + rect.left() * 4;
        if (!wholeRows) {
            band.resize(std::size_t(rows) * rowBytes);
            for (int row = 0; row < rows; ++row)
                std::memcpy(band.data() + std::size_t(row) * rowBytes,
                            picture.constScanLine(top + row) + rect.left() * 4, rowBytes);
            data = band.data();
        }
        const std::uint32_t bytes = std::uint32_t(rows) * rowBytes;
        xcb_put_image(c_, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap_, gc_, std::uint16_t(rect.width()),
                      std::uint16_t(rows), std::int16_t(rect.left()), std::int16_t(top), 0, 32, bytes, data);
        sentBytes_ += bytes;
    }
}

void X11RenderFade::setPicture(const QImage& image, const QRegion& changed)
{
    if (image.isNull() || xcb_connection_has_error(c_))
        return;
    // RENDER blends colours already multiplied by their alpha, so other formats are converted
    // first.
    const QImage picture = image.format() == QImage::Format_ARGB32_Premultiplied
                               ? image
                               : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QRect whole(QPoint(0, 0), picture.size());
    // Clipped to the image, since send reads its rows without checking bounds. With an unchanged
    // size and an empty region, nothing is sent.
    QRegion damage = changed & whole;
    if (picture.size() != size_ || !pixmap_) {
        allocate(picture.size());
        // The new pixmap's content is undefined, so all of it is sent, whatever the caller named
        // as changed.
        damage = whole;
    }
    for (const QRect& rect : damage)
        send(picture, rect);
}

void X11RenderFade::setWindowOpacity(double opacity)
{
    // Repeated values cost no request: during a motion that changes only the scale, the property
    // is left alone.
    if (opacity == windowOpacity_ || opacityAtom_ == XCB_ATOM_NONE)
        return;
    // A window without the property counts as opaque, so it is removed rather than set to its
    // highest value.
    if (opacity >= 1) {
        xcb_delete_property(c_, window_, opacityAtom_);
    } else {
        // The property's scale: 0 is clear, 0xffffffff opaque.
        const auto value = std::uint32_t(std::lround(opacity * double(0xffffffffu)));
        // One 32-bit number: an opacity of 0.5 is stored as 2147483648 (0x80000000).
        xcb_change_property(c_, XCB_PROP_MODE_REPLACE, window_, opacityAtom_, XCB_ATOM_CARDINAL, 32, 1,
                            &value);
    }
    windowOpacity_ = opacity;
}

void X11RenderFade::show(double scale, double opacity)
{
    // Without a picture there is nothing to draw, and a scale of 0 has no inverse.
    if (!pixmap_ || xcb_connection_has_error(c_) || scale <= 0)
        return;
    opacity = std::clamp(opacity, 0.0, 1.0);
    // The server keeps the transform with the picture, so it is sent again only when the scale
    // changes.
    if (scale != scale_) {
        // The transform maps the window's pixels onto the picture's: the inverse of growing the picture
        // about the window's centre.
        const double inverse = 1 / scale;
        const double cx = size_.width() / 2.0;
        const double cy = size_.height() / 2.0;
        // With a width of 200 and a scale of 2, inverse is 0.5 and the offset 100 * 0.5 = 50:
        // window column 0 reads picture column 50, column 100 reads 100 and column 200 reads 150,
        // so the centre stays in place.
        const xcb_render_transform_t transform{
            fixed(inverse), 0, fixed(cx * (1 - inverse)), 0, fixed(inverse), fixed(cy * (1 - inverse)), 0, 0,
            fixed(1)};
        xcb_render_set_picture_transform(c_, picture_, transform);
        scale_ = scale;
    }
    const auto width = std::uint16_t(size_.width());
    const auto height = std::uint16_t(size_.height());
    // The compositor applies the property, so the picture is copied unblended. Below a scale of 1
    // the area around it turns clear, since a picture that does not repeat is transparent outside
    // its bounds.
    if (opacity_ == Opacity::OfTheWindow) {
        setWindowOpacity(opacity);
        // A clear window needs no picture: the next frame that shows any lays it down.
        if (opacity > 0)
            xcb_render_composite(c_, XCB_RENDER_PICT_OP_SRC, picture_, XCB_NONE, windowPicture_, 0, 0, 0, 0,
                                 0, 0, width, height);
    } else if (scale == 1 && opacity == 1) {
        // Source, not over: the window's last frame is replaced.
        xcb_render_composite(c_, XCB_RENDER_PICT_OP_SRC, picture_, XCB_NONE, windowPicture_, 0, 0, 0, 0, 0, 0,
                             width, height);
    } else {
        const xcb_rectangle_t whole{0, 0, width, height};
        // Outside the scaled picture the frame is clear, whatever the last one showed.
        xcb_render_fill_rectangles(c_, XCB_RENDER_PICT_OP_SRC, frame_, xcb_render_color_t{0, 0, 0, 0}, 1,
                                   &whole);
        // Without a mask the picture is drawn at full strength, which is what a frame that is
        // scaled but opaque needs.
        std::uint32_t mask = XCB_NONE;
        if (opacity < 1) {
            // Alpha has 16 bits here: 0.5 becomes 32768 of 65535. The server reduces it to the
            // mask's eight bits.
            const xcb_render_color_t colour{0, 0, 0, std::uint16_t(std::lround(opacity * 0xffff))};
            const xcb_rectangle_t pixel{0, 0, 1, 1};
            xcb_render_fill_rectangles(c_, XCB_RENDER_PICT_OP_SRC, mask_, colour, 1, &pixel);
            mask = mask_;
        }
        // The mask scales all four channels of the premultiplied picture, and over a clear frame
        // the result is the faded picture itself.
        xcb_render_composite(c_, XCB_RENDER_PICT_OP_OVER, picture_, mask, frame_, 0, 0, 0, 0, 0, 0, width,
                             height);
        // The finished frame replaces the window's content in one request, so the cleared or
        // half-drawn state stays out of sight.
        xcb_render_composite(c_, XCB_RENDER_PICT_OP_SRC, frame_, XCB_NONE, windowPicture_, 0, 0, 0, 0, 0, 0,
                             width, height);
    }
    // Sends the whole frame, along with any pixels from setPicture that still wait in xcb's
    // buffer, as that method does not flush.
    xcb_flush(c_);
    ++frames_;
}

} // namespace lumrik
