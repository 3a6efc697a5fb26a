#pragma once

#include "settings/ui/SettingsHoverEase.h"
#include "settings/ui/SettingsRow.h"

#include <QPushButton>
#include <QUrl>

#include <functional>

namespace lumrik {

// A row that opens a web address in the user's browser (its tooltip is the whole address); a trailing
// arrow brightens and shifts while the pointer is over it, eased out over 0.15 s. Tab reaches it, and Space
// or Return opens it.
class SettingsLinkRow : public SettingsRow {
    Q_OBJECT
public:
    SettingsLinkRow(const QString& icon, const QColor& color, const QString& title,
                    const std::optional<QString>& subtitle, const QUrl& url, QWidget* parent = nullptr);
    QUrl url() const { return m_url; }
    bool isHovered() const { return m_hovered; }
    // How far the arrow has brightened and moved: 0 at rest, 1 under the pointer.
    double hoverAmount() const;
    // Opens the address, as a click does.
    void activate();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QUrl m_url;
    bool m_hovered = false;
};

// A row that runs an action of the page; a faint fill and a brighter chevron while the pointer is over it,
// eased in and out over 0.15 s. Tab reaches it, and Space or Return runs the action.
class SettingsNavigationRow : public SettingsRow {
    Q_OBJECT
public:
    SettingsNavigationRow(const QString& icon, const QColor& color, const QString& title,
                          const std::optional<QString>& subtitle, std::function<void()> action,
                          QWidget* parent = nullptr);
    bool isHovered() const { return m_hovered; }
    // How far the fill and the chevron have come: 0 at rest, 1 under the pointer.
    double hoverAmount() const { return m_fill.amount(); }
    // Runs the action, as a click does.
    void activate();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<void()> m_action;
    bool m_hovered = false;
    SettingsHoverEase m_fill{*this, 0.15, [this] { update(); }};
};

// A small text link for footers and credits: it opens an address (tooltip: the address) or runs an
// action, in the surrounding font, white at 60 % (85 % while hovered, eased over 0.12 s).
class SettingsFooterLink : public QPushButton {
    Q_OBJECT
public:
    SettingsFooterLink(const QString& title, const QUrl& url, QWidget* parent = nullptr);
    SettingsFooterLink(const QString& title, std::function<void()> action, QWidget* parent = nullptr);
    QUrl url() const { return m_url; }
    // The opacities of white the link is drawn in at rest and under the pointer (0.6 and 0.85 unless set).
    void setOpacities(double rest, double hover);
    double restOpacity() const { return m_rest; }
    double hoverOpacity() const { return m_hover; }
    // The opacity of white the text is drawn in now.
    double shownOpacity() const;

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void applyOpacity();

    QUrl m_url;
    double m_rest = 0.6;
    double m_hover = 0.85;
    SettingsHoverEase m_ease{*this, 0.12, [this] { applyOpacity(); }};
};

} // namespace lumrik
