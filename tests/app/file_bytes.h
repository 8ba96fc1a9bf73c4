#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTest>

using namespace tally::app;

// A file's bytes as the tests compare them; an unreadable file reads as a marker no text holds.
inline QByteArray fileBytes(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

inline void writeFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}
