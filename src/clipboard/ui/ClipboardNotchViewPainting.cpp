/*
 * Paints the clipboard page. paintEvent asks state() which of three pictures to draw: the colour
 * page, a full-page message, or the selected item's card with its chips beside the header and
 * rows. Fades travel down as the painter's opacity, which paintEvent sets before each group. The
 * pressed look sits in the one shared m_press, and m_pressTarget says which element it belongs to,
 * so each element compares itself with the target before applying it. Rows are first drawn into an
 * image of their own, because the fade at the list's edges has to act on them alone.
 */
#include "clipboard/ui/ClipboardNotchView.h"

#include "clipboard/ClipboardHistory.h"
#include "clipboard/ui/ClipboardItemPainter.h"
#include "common/ui/NotchSymbol.h"
#include "common/ui/RollingText.h"
#include "platform/Clock.h"
#include "platform/Log.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

namespace lumrik {

// Painting.

QRectF ClipboardNotchView::headerRect() const
{
    // The fixed width of 200 bounds the title and the count together, since paintHeader gives the
    // count whatever the title leaves of it.
    return QRectF(kPaddingX + kCardWidth + kColumnSpacing + 8, kPaddingY, 200, kHeaderHeight);
}

// A count of 0 leaves the number out, but the strip and "Clear" are still drawn.
void ClipboardNotchView::paintHeader(QPainter& painter, int count)
{
    QFont font = notchBannerFont(10, QFont::Bold);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    font.setCapitalization(QFont::AllUppercase);
    const QRectF header = headerRect();
    painter.setFont(font);
    painter.setPen(QColor::fromRgbF(1, 1, 1, 0.4f));
    const QString recent = tr("Recent");
    painter.drawText(header, Qt::AlignLeft | Qt::AlignVCenter, recent);
    if (count > 0) {
        // Measured with the very font that drew the word, spacing and capitals included. A word 50
        // wide puts the count 56 from the header's left edge, with 144 left for it.
        const qreal recentWidth = QFontMetricsF(font).horizontalAdvance(recent);
        painter.setPen(QColor::fromRgbF(1, 1, 1, 0.26f));
        const QRectF place = header.adjusted(recentWidth + 6, 0, 0, 0);
        if (m_count && !m_count->text().isEmpty()) {
            painter.save();
            // Keeps what m_count draws inside the header line. The restore lifts the clip again
            // before the strip and "Clear" are painted.
            painter.setClipRect(place);
            m_count->paint(painter, place, Qt::AlignLeft, DigitWidths::tabular);
            painter.restore();
        } else {
            painter.drawText(place, Qt::AlignLeft | Qt::AlignVCenter, QLocale().toString(count));
        }
    }
    paintStrip(painter);
    if (const double alpha = clearButtonAlpha(); alpha > 0) {
        const QRectF clear = clearButtonRect();
        painter.save();
        // Must come before the text is drawn, as it changes the painter's transform and opacity.
        // The press multiplies with the pen's own alpha: an alpha of 0.5 fully pressed at 0.8
        // shows as 0.4.
        if (m_pressTarget == PressTarget{PressTarget::Kind::Clear, {}})
            m_press.apply(painter, clear);
        painter.setFont(notchBannerFont(11, QFont::Medium));
        painter.setPen(QColor::fromRgbF(1, 1, 1, static_cast<float>(alpha)));
        painter.drawText(clear, Qt::AlignCenter, tr("Clear"));
        painter.restore();
    }
}

void ClipboardNotchView::paintStrip(QPainter& painter)
{
    // The dots are the strip's own; the page writes "Copied" beside them.
    const QList<QRectF> rects = swatchRects();
    painter.save();
    // The note hangs off the first dot, so without dots there is nowhere to put it. With that
    // dot's left edge at 100 and a width of 42, the note runs from 52 to 94, leaving a gap of 6.
    if (const QString note = stripNote(); !note.isEmpty() && !rects.isEmpty()) {
        const QFont font = notchBannerFont(11, QFont::Medium);
        const qreal width = QFontMetricsF(font).horizontalAdvance(note) + 2;
        const QRectF first = rects.first();
        painter.setFont(font);
        painter.setPen(QColor::fromRgbF(1, 1, 1, 0.8f));
        painter.drawText(QRectF(first.left() - 6 - width, first.center().y() - 8, width, 16),
                         Qt::AlignRight | Qt::AlignVCenter, note);
    }
    painter.restore();
}

void ClipboardNotchView::paintColorState(QPainter& painter)
{
    // The confirmation shows when it belongs to this colour or when no confirmed colour is
    // recorded. If another colour was the confirmed one, this card gets 0.
    if (const auto color = selectedColor())
        ClipboardItemPainter::paintCard(
            painter, cardRect(), colorItem(color->color), QString(),
            (m_confirmedColor == color->color || !m_confirmedColor) ? colorConfirmation() : 0, m_cardHovered);
    paintHeader(painter, 0);
    QFont font = notchBannerFont(12, QFont::Medium);
    painter.setFont(font);
    painter.setPen(QColor::fromRgbF(1, 1, 1, 0.45f));
    const QRectF list = listRect();
    // Takes the place of the first row at the top of the list.
    painter.drawText(QRectF(list.left() + 8, list.top(), list.width() - 16, kRowHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, tr("Nothing copied yet"));
}

// The row painter starts at full opacity and sets its own values per row. The caller's opacity
// comes in once, when the finished layer is drawn, so the page fade must not be applied to the
// rows here as well.
void ClipboardNotchView::paintRows(QPainter& painter, const QList<ClipboardItem>& items)
{
    const QRectF list = listRect();
    // Rows fade out in a 12-point band at an edge beyond which more rows lie.
    QImage layer(list.size().toSize() * devicePixelRatioF(), QImage::Format_ARGB32_Premultiplied);
    // Lets the drawing below stay in logical units: a list of 300 by 200 at a ratio of 2 has 600
    // by 400 pixels but is still painted as 300 by 200.
    layer.setDevicePixelRatio(devicePixelRatioF());
    // A new QImage holds undefined pixels, which would show between the rows.
    layer.fill(Qt::transparent);
    {
        // The inner block ends this painter before the layer is drawn onto the page.
        QPainter rows(&layer);
        // Maps the list's top left corner to the layer's origin, so rows, gradient and mask can
        // all use the widget's coordinates.
        rows.translate(-list.topLeft());
        const QDateTime now = m_clock.now();
        const std::optional<ClipboardItem> selected = selectedItem();
        const std::optional<QUuid> confirmed = m_history.confirmedItemID();
        // Rows on their way out are painted first and so lie beneath those that stay. They fade as
        // the list moves: a progress of 0.25 leaves them at 0.75. Their look carries just the age,
        // with no hover, focus or press.
        for (const Leaving& row : std::as_const(m_leaving)) {
            rows.setOpacity(1 - std::clamp(m_listProgress, 0.0, 1.0));
            const QRectF rect(list.left(), list.top() - m_offset + row.top, list.width(), kRowHeight);
            ClipboardItemPainter::RowLook look;
            look.age = ClipboardItem::ageText(row.item.date, now);
            ClipboardItemPainter::paintRow(rows, rect, row.item, look);
        }
        for (int i = 0; i < items.size(); ++i) {
            QRectF rect = rowRect(i);
            // rowRect supplies the horizontal place and the size; the top comes from the
            // animation, which is given the resting place i * kRowHeight. The scroll offset is
            // subtracted afterwards, as for the leaving rows.
            rect.moveTop(list.top() - m_offset + animatedTop(items[i].id, i * kRowHeight));
            // Tested after the animated top is set, so a row still sliding through the visible
            // part is drawn even if its resting place is outside.
            if (rect.bottom() < list.top() || rect.top() > list.bottom())
                continue;
            const QUuid& id = items[i].id;
            rows.save();
            // Has to precede m_press.apply, which multiplies the opacity it finds: 0.5 while
            // arriving and 0.8 pressed give 0.4. Set afterwards, it would wipe out the press.
            rows.setOpacity(arrivingOpacity(id));
            // An arriving row grows from its top edge.
            const qreal arriving = arrivingScale(id);
            rows.translate(rect.center().x(), rect.top());
            rows.scale(arriving, arriving);
            rows.translate(-rect.center().x(), -rect.top());
            ClipboardItemPainter::RowLook look;
            look.age = ClipboardItem::ageText(items[i].date, now);
            look.isConfirmed = confirmed == id;
            look.isFocused = selected && selected->id == id;
            look.isHovered = m_hoveredRow == i;
            const ClipboardRowMotion::Look motion = m_rowMotion.look(id);
            look.hover = motion.hover;
            look.confirm = motion.confirm;
            look.pin = motion.pin;
            if (m_pressTarget == PressTarget{PressTarget::Kind::Row, id})
                m_press.apply(rows, rect);
            // A pressed pin is handed over through the look instead of the painter, so the rest of
            // the row keeps its size and opacity.
            if (m_pressTarget == PressTarget{PressTarget::Kind::Pin, id}) {
                look.pinScale = m_press.scale();
                look.pinOpacity = m_press.opacity();
            }
            ClipboardItemPainter::paintRow(rows, rect, items[i], look);
            rows.restore();
        }
        // The leaving rows set an opacity outside any save, and it would otherwise weaken the
        // mask.
        rows.setOpacity(1);
        const double top = std::clamp(topFade(), 0.0, 1.0);
        const double bottom = std::clamp(bottomFade(), 0.0, 1.0);
        if (top > 0 || bottom > 0) {
            // The band as a share of the height: 12 points in a list of 240 give 0.05. The cap of
            // 0.5 keeps the two bands from crossing in a short list, where 12 of 20 would give
            // 0.6.
            const qreal band = list.height() > 1 ? std::min(kFade / list.height(), 0.5) : 0.5;
            QLinearGradient mask(list.topLeft(), list.bottomLeft());
            // A fade of 0 keeps the edge opaque and 1 clears it; 0.4 gives an alpha of 153.
            mask.setColorAt(0, QColor(0, 0, 0, qRound(255 * (1 - top))));
            mask.setColorAt(band, Qt::black);
            mask.setColorAt(1 - band, Qt::black);
            mask.setColorAt(1, QColor(0, 0, 0, qRound(255 * (1 - bottom))));
            // DestinationIn multiplies what the layer already holds by the mask's alpha. The
            // mask's colour plays no part, and nothing new is painted.
            rows.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            rows.fillRect(list, mask);
        }
    }
    painter.drawImage(list.topLeft(), layer);
}

namespace {

struct StateTexts {
    QString icon;
    QString title;
    QString body;
};

// Feeds both the painted page and stateText(), so the two use the same words. Every state but
// Hidden gets the text of the empty page, so callers have to sort out the others first. A free
// function has no tr(), hence the class name spelled out as translation context.
StateTexts stateTexts(ClipboardNotchView::State state)
{
    if (state == ClipboardNotchView::State::Hidden)
        return {
            QStringLiteral("eye.slash"),
            QCoreApplication::translate("lumrik::ClipboardNotchView", "Hidden while your screen is shared"),
            QCoreApplication::translate("lumrik::ClipboardNotchView",
                                        "Your clipboard comes back when sharing or recording stops.")};
    return {QStringLiteral("doc.on.clipboard"),
            QCoreApplication::translate("lumrik::ClipboardNotchView", "Nothing copied yet"),
            QCoreApplication::translate("lumrik::ClipboardNotchView",
                                        "Text, links, images and files you copy show up here.\nCopies "
                                        "marked as secret are never kept.")};
}

} // namespace

QString ClipboardNotchView::stateText() const
{
    const State shown = state();
    // Without this check the item and colour pages would report "Nothing copied yet".
    if (shown != State::Hidden && shown != State::Empty)
        return {};
    const StateTexts texts = stateTexts(shown);
    return texts.title + QStringLiteral("\n") + texts.body;
}

void ClipboardNotchView::paintState(QPainter& painter, State state)
{
    const QRectF area = rect().adjusted(kPaddingX, kPaddingY, -kPaddingX, -kPaddingY);
    const StateTexts texts = stateTexts(state);
    ClipboardItemPainter::paintState(painter, area, texts.icon, texts.title, texts.body);
}

void ClipboardNotchView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setOpacity(m_stateOpacity);
    const State shown = state();
    if (shown == State::Colors) {
        paintColorState(painter);
        return;
    }
    if (shown != State::Items) {
        paintState(painter, shown);
        return;
    }
    const QList<ClipboardItem> items = visibleItems();
    // setOpacity replaces the old value, so the page's fade is multiplied in again: 0.5 and 0.6
    // give 0.3.
    painter.setOpacity(m_stateOpacity * m_cardOpacity);
    // With no selected item the card and chips are left out, while the header and rows are still
    // painted.
    if (const auto item = selectedItem()) {
        const QList<ClipboardAction> actions = chipActions();
        const QList<QRectF> chips = chipRects();
        ClipboardItemPainter::ChipStates states = chipStates();
        for (qsizetype i = 0; i < chips.size(); ++i)
            states.hover.append(chipHover(i));
        // An open result takes the card's place on the same surface, and the chips are painted in
        // either case. The false keeps the panel from drawing its body text; an event's details
        // are drawn regardless.
        if (const auto panel = resultPanel()) {
            ClipboardItemPainter::paintCardSurface(painter, cardRect(), m_cardHovered);
            ClipboardResultPanel::paint(
                painter, resultPanelRect(), *panel, m_hoveredPanelButton, false,
                [this](ClipboardResultPanel::Button button) { return panelButtonHover(button); });
        } else {
            painter.save();
            // The save around the card keeps its press from shrinking or dimming the chips. The
            // hint is drawn before the restore and so moves with the card.
            if (m_pressTarget == PressTarget{PressTarget::Kind::Card, {}})
                m_press.apply(painter, cardRect());
            const QString hint = chipHint();
            const qreal hintHeight = ClipboardItemPainter::chipHintHeight(cardRect(), hint);
            ClipboardItemPainter::paintCard(
                painter, cardRect(), *item, ClipboardItem::ageText(item->date, m_clock.now()),
                m_history.confirmedItemID() == item->id ? 1 : 0, m_cardHovered, !chips.isEmpty(), hintHeight);
            if (!chips.isEmpty() && hintHeight > 0)
                ClipboardItemPainter::paintChipHint(
                    painter, ClipboardItemPainter::chipHintRect(cardRect(), *item, hintHeight), hint);
            painter.restore();
        }
        ClipboardItemPainter::paintChips(painter, chips, actions, m_hoveredChip, states,
                                         ClipboardItemPainter::chipCaptionRect(cardRect(), chips));
        // Logs again when the chips have moved. The rects are remembered just while debug logging
        // is on, so switching it on later still reports the current places. Each chip needs an
        // action at the same index.
        if (chips != m_loggedChips && log::app().isDebugEnabled()) {
            // Where the chips are drawn on the screen (journeys click them).
            m_loggedChips = chips;
            for (qsizetype i = 0; i < chips.size(); ++i) {
                const QPoint centre = mapToGlobal(chips.at(i).center().toPoint());
                qCDebug(log::app).noquote() << QStringLiteral("Clipboard chip %1 at %2 %3")
                                                   .arg(ClipboardActions::rawValue(actions.at(i)))
                                                   .arg(centre.x())
                                                   .arg(centre.y());
            }
        }
    }
    // Takes the card's own fade off again, so that the header and rows follow the page's fade
    // alone.
    painter.setOpacity(m_stateOpacity);
    paintHeader(painter, static_cast<int>(items.size()));
    paintRows(painter, items);
}

} // namespace lumrik
