/*
 * Gives GoogleTest readable text for Qt values in failure messages. The overloads sit in Qt's own
 * namespace, so argument-dependent lookup finds them even where Qt is built inside a custom one.
 */
#pragma once

#include <QByteArray>
#include <QDebug>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>

#include <ostream>

// GoogleTest printers for Qt values, so failures show text rather than bytes.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& value, std::ostream* out)
{
    *out << '"' << value.toStdString() << '"';
}
inline void PrintTo(const QByteArray& value, std::ostream* out)
{
    *out << "QByteArray(\"" << value.toStdString() << "\")";
}
inline void PrintTo(const QStringList& value, std::ostream* out)
{
    *out << '[' << value.join(QStringLiteral(", ")).toStdString() << ']';
}
inline void PrintTo(const QSize& value, std::ostream* out)
{
    *out << value.width() << 'x' << value.height();
}
inline void PrintTo(const QUrl& value, std::ostream* out)
{
    *out << value.toString().toStdString();
}
inline void PrintTo(const QVariant& value, std::ostream* out)
{
    QString text;
    // The temporary QDebug ends with this statement and flushes into text, so the next line reads
    // the whole value.
    QDebug(&text) << value;
    *out << text.toStdString();
}
QT_END_NAMESPACE
