#pragma once

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

namespace lumrik::test {

// The program's font for a test's life: one whose digits differ in width, as many desktop fonts' do
// (tests/fixtures/fonts).
class ProportionalDigitsFont {
public:
    ProportionalDigitsFont()
    {
        m_id = QFontDatabase::addApplicationFont(
            QStringLiteral(LUMRIK_FIXTURES_DIR "/fonts/LumrikTestProportionalDigits.ttf"));
        if (m_id >= 0)
            QGuiApplication::setFont(QFont(QFontDatabase::applicationFontFamilies(m_id).value(0)));
    }
    ~ProportionalDigitsFont()
    {
        QGuiApplication::setFont(m_saved);
        QFontDatabase::removeApplicationFont(m_id);
    }
    ProportionalDigitsFont(const ProportionalDigitsFont&) = delete;
    ProportionalDigitsFont& operator=(const ProportionalDigitsFont&) = delete;
    bool isLoaded() const { return m_id >= 0; }

private:
    QFont m_saved = QGuiApplication::font();
    int m_id = -1;
};

} // namespace lumrik::test
