/*
 * Turns the result of a clipboard action into a panel and draws it. content() maps the result to a
 * symbol, title, text or event, note and buttons. The rect functions then work out every place
 * from the panel's rect and that content, keeping no state between calls. paint() and buttonAt()
 * share those functions, so a button is hit where it is drawn, and both must be given the same
 * panel and content. The header is fixed at the top, the footer at the bottom, and the body gets
 * what remains.
 */
#include "clipboard/ui/ClipboardResultPanel.h"

#include "clipboard/ui/ClipboardItemPainter.h"
#include "common/ui/NotchSymbol.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

#include <cmath>

namespace lumrik::ClipboardResultPanel {

namespace {

using ClipboardItemPainter::drawElided;
using ClipboardItemPainter::drawWrapped;
using ClipboardItemPainter::white;

const QColor kAccentRed = QColor::fromRgbF(200 / 255.0f, 36 / 255.0f, 47 / 255.0f);
const QColor kAccentCoral = QColor::fromRgbF(1.0f, 126 / 255.0f, 121 / 255.0f);

QFont titleFont()
{
    QFont font = notchBannerFont(10, QFont::Bold);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.6);
    return font;
}

QFont noteFont()
{
    return notchBannerFont(11, QFont::DemiBold);
}

QFont buttonFont()
{
    return notchBannerFont(11, QFont::DemiBold);
}

// Buttons without a symbol also give up its room in buttonWidth.
std::optional<QString> buttonSymbol(Button button)
{
    switch (button) {
    case Button::Copy:
        return QStringLiteral("doc.on.doc");
    case Button::Add:
        return QStringLiteral("plus");
    default:
        return std::nullopt;
    }
}

// Padding of 9 at each side and, with a symbol, 9 for it and 4 for the gap. A "Copy" 27.3 wide is
// rounded up to 28 and makes a button of 59. paint() insets the label by the same numbers, so
// change them together.
qreal buttonWidth(Button button)
{
    const qreal text = std::ceil(QFontMetricsF(buttonFont()).horizontalAdvance(buttonTitle(button)));
    return 9 + (buttonSymbol(button) ? 9 + 4 : 0) + text + 9;
}

} // namespace

QFont textFont(const Content& content)
{
    return notchBannerFont(11, content.isMessage ? QFont::Medium : QFont::Normal);
}

QColor textColor(const Content& content)
{
    return white(content.isMessage ? 0.62 : 0.88);
}

QString buttonTitle(Button button)
{
    switch (button) {
    case Button::Close:
        return QCoreApplication::translate("ClipboardResultPanel", "Close");
    case Button::Copy:
        return QCoreApplication::translate("ClipboardResultPanel", "Copy");
    case Button::Cancel:
        return QCoreApplication::translate("ClipboardResultPanel", "Cancel");
    case Button::Add:
        return QCoreApplication::translate("ClipboardResultPanel", "Add");
    case Button::OpenSettings:
        return QCoreApplication::translate("ClipboardResultPanel", "Open Settings");
    }
    return {};
}

// A result that matches no branch yields a Content without title, text or buttons.
Content content(const ClipboardActionResult& result)
{
    using R = ClipboardActionResult;
    Content c;
    if (const auto* translation = std::get_if<R::Translation>(&result.value)) {
        c.symbol = QStringLiteral("translate");
        c.title = QCoreApplication::translate("ClipboardResultPanel", "%1 \u2192 %2")
                      .arg(ClipboardActions::languageName(translation->from),
                           ClipboardActions::languageName(translation->to));
        c.text = translation->text;
        c.buttons = {Button::Copy};
    } else if (const auto* summary = std::get_if<R::Summary>(&result.value)) {
        c.symbol = QStringLiteral("text.append");
        c.title = QCoreApplication::translate("ClipboardResultPanel", "Summary");
        c.text = summary->text;
        c.buttons = {Button::Copy};
    } else if (const auto* recognized = std::get_if<R::RecognizedText>(&result.value)) {
        c.symbol = QStringLiteral("text.viewfinder");
        c.title = QCoreApplication::translate("ClipboardResultPanel", "Text in Image");
        c.text = recognized->text;
        // The note makes the panel keep a footer and has to share its line with the button;
        // noteRect settles how.
        c.footerNote = QCoreApplication::translate("ClipboardResultPanel", "Copied");
        c.buttons = {Button::Copy};
    } else if (const auto* event = std::get_if<R::Event>(&result.value)) {
        c.symbol = QStringLiteral("calendar.badge.plus");
        c.title = QCoreApplication::translate("ClipboardResultPanel", "New Event");
        c.event = event->draft;
        c.buttons = {Button::Cancel, Button::Add};
    } else if (const auto* added = std::get_if<R::EventAdded>(&result.value)) {
        c.symbol = QStringLiteral("calendar.badge.plus");
        c.title = QCoreApplication::translate("ClipboardResultPanel", "Event");
        c.event = added->draft;
        // No buttons here, so the note can use the whole footer line.
        c.footerNote = QCoreApplication::translate("ClipboardResultPanel", "Added to Calendar");
    } else if (const auto* message = std::get_if<R::Message>(&result.value)) {
        c.symbol = QStringLiteral("sparkles");
        c.title = QCoreApplication::translate("ClipboardResultPanel", "Suggestion");
        c.text = message->text;
        c.isMessage = true;
        c.settingsURL = message->settingsURL;
        // "Open Settings" is offered just when there is a URL to open. A message without one has
        // neither note nor buttons, and its body reaches down to the panel's bottom.
        if (message->settingsURL)
            c.buttons = {Button::OpenSettings};
    }
    // Done once at the end, so translated titles and language names are covered too: "English →
    // German" becomes "ENGLISH → GERMAN".
    c.title = c.title.toUpper();
    return c;
}

QRectF closeRect(const QRectF& panel)
{
    return QRectF(panel.right() - kCloseSize, panel.top(), kCloseSize, kCloseSize);
}

// Placed from the right edge inwards, while prepend keeps the rects in the order of
// content.buttons, which buttonAt and paint rely on when they index both. With the edge at 300 and
// an "Add" 50 wide, "Add" spans 250 to 300 and "Cancel" ends kSpacing before 250.
QList<QRectF> buttonRects(const QRectF& panel, const Content& content)
{
    QList<QRectF> rects;
    qreal right = panel.right();
    for (qsizetype i = content.buttons.size() - 1; i >= 0; --i) {
        const qreal w = buttonWidth(content.buttons.at(i));
        rects.prepend(QRectF(right - w, panel.bottom() - kButtonHeight, w, kButtonHeight));
        right -= w + kSpacing;
    }
    return rects;
}

std::optional<Button> buttonAt(const QRectF& panel, const Content& content, const QPointF& point)
{
    // Tested first, so the close button wins if a very low panel makes it overlap the footer's
    // buttons.
    if (closeRect(panel).contains(point))
        return Button::Close;
    const QList<QRectF> rects = buttonRects(panel, content);
    for (qsizetype i = 0; i < rects.size(); ++i)
        if (rects.at(i).contains(point))
            return content.buttons.at(i);
    return std::nullopt;
}

QRectF noteRect(const QRectF& panel, const Content& content)
{
    // After the check mark, up to the first button. A note too long for that room (in a wider language)
    // takes a line of its own above the buttons rather than running under them or being cut.
    QRectF note(panel.left() + 16, panel.bottom() - kButtonHeight, panel.width() - 16, kButtonHeight);
    const QList<QRectF> buttons = buttonRects(panel, content);
    // Also avoids calling first() on an empty list below.
    if (buttons.isEmpty())
        return note;
    // The max keeps the width from going negative when the buttons reach back past the note's
    // start; such a note then moves up.
    const QRectF beside(note.topLeft(),
                        QPointF(std::max(note.left(), buttons.first().left() - kSpacing), note.bottom()));
    if (QFontMetricsF(noteFont()).horizontalAdvance(content.footerNote) <= beside.width())
        return beside;
    // The raised line has the full width again, since no button stands beside it.
    return note.translated(0, -kButtonHeight - kSpacing);
}

// Depends on noteRect. A note beside the buttons shares their top, so the min changes nothing; a
// raised note lifts the body's bottom by another kButtonHeight + kSpacing. In a panel too low for
// header and footer the height is 0, not negative.
QRectF bodyRect(const QRectF& panel, const Content& content)
{
    const qreal top = panel.top() + kCloseSize + kSpacing;
    const bool hasFooter = !content.buttons.isEmpty() || !content.footerNote.isEmpty();
    qreal bottom = hasFooter ? panel.bottom() - kButtonHeight - kSpacing : panel.bottom();
    if (!content.footerNote.isEmpty())
        bottom = std::min(bottom, noteRect(panel, content).top() - kSpacing);
    return QRectF(panel.left(), top, panel.width(), std::max<qreal>(0, bottom - top));
}

// withText covers plain text alone: an event is drawn either way. The painter is handed back as it
// came.
void paint(QPainter& painter, const QRectF& panel, const Content& content, std::optional<Button> hovered,
           bool withText, const std::function<qreal(Button)>& hoverAmount)
{
    // A given hoverAmount takes precedence over hovered and may lie between 0 and 1 for a fade. It
    // is clamped because the alphas below are computed from it. Without the function, hovered
    // switches a button fully on or off.
    const auto hover = [&](Button button) -> qreal {
        if (hoverAmount)
            return std::clamp(hoverAmount(button), 0.0, 1.0);
        return hovered == button ? 1 : 0;
    };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);

    // Header: symbol, title, close.
    const QRectF header(panel.left(), panel.top(), panel.width(), kCloseSize);
    NotchSymbol::paint(painter, QRectF(header.left(), header.top(), 12, header.height()), content.symbol,
                       kAccentCoral, 10);
    const QRectF close = closeRect(panel);
    // Starts 17 in, past the symbol's 12 and a gap of 5, and stops 4 short of the close button.
    // With the panel at 0 and the button at 180 that is 17 to 176, a width of 159.
    drawElided(
        painter,
        QRectF(header.left() + 12 + 5, header.top(), close.left() - 4 - header.left() - 17, header.height()),
        content.title, titleFont(), white(0.5));
    // Cleared again in case drawing the title set a pen, which would outline the circle.
    painter.setPen(Qt::NoPen);
    painter.setBrush(white(0.08 + 0.08 * hover(Button::Close)));
    painter.drawEllipse(close);
    NotchSymbol::paint(painter, close, QStringLiteral("xmark"), white(0.5), 8.5);

    // Footer: its note at the left, its buttons at the right.
    const QRectF footer(panel.left(), panel.bottom() - kButtonHeight, panel.width(), kButtonHeight);
    if (!content.footerNote.isEmpty()) {
        const qreal opacity = content.event ? 0.85 : 0.7;
        const QRectF note = noteRect(panel, content);
        // Takes its height from the note and not from the footer, so the check mark moves up with
        // a raised note.
        NotchSymbol::paint(painter, QRectF(footer.left(), note.top(), 12, note.height()),
                           QStringLiteral("checkmark"), white(opacity), 10);
        drawElided(painter, note, content.footerNote, noteFont(), white(opacity));
    }
    const QList<QRectF> buttons = buttonRects(panel, content);
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        const Button button = content.buttons.at(i);
        const QRectF& rect = buttons.at(i);
        const qreal lit = hover(button);
        const bool prominent = button == Button::Add;
        // "Add" is the one filled in red; hovering raises its alpha from 0.8 to 0.95. Other
        // buttons go from a white of 0.09 to 0.16, and their labels brighten from 0.75 to 0.95.
        QColor fill = prominent ? kAccentRed : white(0.09 + 0.07 * lit);
        if (prominent)
            fill.setAlphaF(static_cast<float>(0.8 + 0.15 * lit));
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawRoundedRect(rect, rect.height() / 2, rect.height() / 2);
        const QColor label = white(prominent ? 0.95 : 0.75 + 0.2 * lit);
        QRectF textRect = rect.adjusted(9, 0, -9, 0);
        if (const auto symbol = buttonSymbol(button)) {
            NotchSymbol::paint(painter, QRectF(textRect.left(), rect.top(), 9, rect.height()), *symbol, label,
                               9);
            // The symbol's 9 and the gap of 4, as counted in buttonWidth.
            textRect.setLeft(textRect.left() + 13);
        }
        // Needs no eliding, as the button was made as wide as its title.
        drawElided(painter, textRect, buttonTitle(button), buttonFont(), label, Qt::ElideNone);
    }

    // Body between them.
    const QRectF body = bodyRect(panel, content);
    if (content.event) {
        const QFont eventTitle = notchBannerFont(13, QFont::DemiBold);
        const QFont detail = notchBannerFont(11, QFont::Medium);
        const qreal titleLine = QFontMetricsF(eventTitle).height();
        const qreal detailLine = QFontMetricsF(detail).height();
        QRectF rest = body;
        // Reserves a second line just when the title is wider than the body: 260 in a body of 200
        // takes two. What follows moves down by the lines reserved, so a short title leaves no
        // gap.
        const int titleLines =
            QFontMetricsF(eventTitle).horizontalAdvance(content.event->title) > body.width() ? 2 : 1;
        drawWrapped(painter, QRectF(rest.left(), rest.top(), rest.width(), titleLine * titleLines),
                    content.event->title, eventTitle, white(0.95), 2);
        // setTop moves the top edge alone, so rest shrinks to the room still free above the
        // footer.
        rest.setTop(rest.top() + titleLine * titleLines + 3);
        const QString time = content.event->timeText();
        const int timeLines = QFontMetricsF(detail).horizontalAdvance(time) > body.width() ? 2 : 1;
        drawWrapped(painter, QRectF(rest.left(), rest.top(), rest.width(), detailLine * timeLines), time,
                    detail, white(0.65), 2);
        rest.setTop(rest.top() + detailLine * timeLines + 3);
        // Left out altogether when less than a full line remains, so it can't run into the footer.
        if (content.event->location && rest.height() >= detailLine) {
            NotchSymbol::paint(painter, QRectF(rest.left(), rest.top(), 12, detailLine),
                               QStringLiteral("mappin.and.ellipse"), white(0.55), 10);
            drawElided(painter, QRectF(rest.left() + 15, rest.top(), rest.width() - 15, detailLine),
                       *content.event->location, detail, white(0.55));
        }
    } else if (withText) {
        const QFont font = textFont(content);
        // Counts the lines that fit: a body of 100 with a font height of 14 gives 100 / 15.5, so
        // 6. At least one is asked for, even in an empty body. The 1.5 is the line gap also passed
        // to drawWrapped, and the two must agree.
        const int lines = std::max(1, static_cast<int>(body.height() / (QFontMetricsF(font).height() + 1.5)));
        drawWrapped(painter, body, content.text, font, textColor(content), lines, 1.5);
    }
    painter.restore();
}

} // namespace lumrik::ClipboardResultPanel
