#pragma once

#include "tray/TrayQuickLook.h"

#include <QImage>
#include <QUrl>
#include <QWidget>

namespace lumrik {

class DesktopWindows;

// The tray's preview: a frameless window kept off task bars that shows one of the preview's items at a
// time: a picture, the start of a text (256 KB at most), the first page of a PDF (drawn by a timed
// pdftoppm child), else the type's icon with the file's details. Everything is read off the GUI thread. It
// opens without taking the keyboard; when it has it, its keys browse and close (Space, Escape, arrows).
class TrayPreviewWindow : public QWidget, public TrayQuickLook::Panel {
    Q_OBJECT
public:
    static constexpr qint64 kTextBytes = 256 * 1024;
    static constexpr int kPdfMs = 10'000;

    // What one item shows.
    struct Content {
        QImage image;
        QString text;
        QString title;
        QString details;
    };

    TrayPreviewWindow(TrayQuickLook& model, DesktopWindows& desktop, QWidget* parent = nullptr);
    ~TrayPreviewWindow() override;

    // Makes the program's one preview window on first use and gives it to the preview as its panel, with
    // the window manager it hands the keyboard back through.
    static void attach(TrayQuickLook& model, DesktopWindows& desktop);

    // Reads what a file shows (any thread; a PDF runs pdftoppm).
    static Content read(const QString& path, int side);

    bool isShown() const override { return isVisible(); }
    void present() override;
    void dismiss() override;
    int currentIndex() const override { return m_index; }
    void setCurrentIndex(int index) override;
    void reload() override;
    const Content& content() const { return m_content; }
    bool isLoading() const { return m_loading; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void loadCurrent();

    TrayQuickLook& m_model;
    DesktopWindows& m_desktop;
    int m_index = 0;
    int m_generation = 0;
    bool m_loading = false;
    Content m_content;
};

} // namespace lumrik
