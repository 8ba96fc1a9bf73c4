#include "window_settings.h"

#include "stored_values.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {

constexpr const char *kLanguageKey = "window/language";
constexpr const char *kPageKey = "window/page";
constexpr const char *kGeometryKey = "window/geometry";
constexpr const char *kPreviewKey = "window/previewVisible";
constexpr const char *kPreviewHeightKey = "window/previewHeight";

QString languageCode(InterfaceLanguage language) {
    return language == InterfaceLanguage::Russian ? QStringLiteral("ru") : QStringLiteral("en");
}

} // namespace

WindowSettings::WindowSettings(const QString &filePath) : m_filePath(filePath) {
    if (m_filePath.isEmpty())
        return;
    m_settings = std::make_unique<QSettings>(m_filePath, QSettings::IniFormat);
    m_readable = m_settings->status() == QSettings::NoError;
    if (!m_readable)
        m_settings->clear(); // nothing of a damaged file is used, nor written back
}

WindowSettings::~WindowSettings() = default;

QString WindowSettings::userFilePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/tallyline/settings.ini");
}

QVariant WindowSettings::value(const QString &key) const {
    return m_readable ? m_settings->value(key) : QVariant();
}

void WindowSettings::setValue(const QString &key, const QVariant &value) {
    if (m_settings)
        m_settings->setValue(key, value);
}

std::optional<InterfaceLanguage> WindowSettings::language() const {
    const QString code = value(QString::fromLatin1(kLanguageKey)).toString();
    for (InterfaceLanguage language : {InterfaceLanguage::Russian, InterfaceLanguage::English}) {
        if (code == languageCode(language))
            return language;
    }
    return std::nullopt;
}

void WindowSettings::setLanguage(InterfaceLanguage language) {
    setValue(QString::fromLatin1(kLanguageKey), languageCode(language));
}

QVariantMap WindowSettings::fields(const QString &form) const {
    QVariantMap values;
    if (!m_readable)
        return values;
    m_settings->beginGroup(form);
    for (const QString &key : m_settings->childKeys())
        values.insert(key, m_settings->value(key));
    m_settings->endGroup();
    return values;
}

void WindowSettings::setFields(const QString &form, const QVariantMap &values) {
    if (!m_settings)
        return;
    m_settings->remove(form);
    m_settings->beginGroup(form);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        m_settings->setValue(it.key(), it.value());
    m_settings->endGroup();
}

std::optional<int> WindowSettings::page() const {
    bool ok = false;
    const int page = value(QString::fromLatin1(kPageKey)).toString().toInt(&ok);
    return ok ? std::optional<int>(page) : std::nullopt;
}

void WindowSettings::setPage(int page) {
    setValue(QString::fromLatin1(kPageKey), page);
}

QByteArray WindowSettings::geometry() const {
    return value(QString::fromLatin1(kGeometryKey)).toByteArray();
}

void WindowSettings::setGeometry(const QByteArray &geometry) {
    setValue(QString::fromLatin1(kGeometryKey), geometry);
}

std::optional<bool> WindowSettings::previewVisible() const {
    return storedTruth(value(QString::fromLatin1(kPreviewKey)));
}

void WindowSettings::setPreviewVisible(bool visible) {
    setValue(QString::fromLatin1(kPreviewKey), visible);
}

std::optional<int> WindowSettings::previewHeight() const {
    bool ok = false;
    const int height = value(QString::fromLatin1(kPreviewHeightKey)).toString().toInt(&ok);
    return ok && height > 0 ? std::optional<int>(height) : std::nullopt;
}

void WindowSettings::setPreviewHeight(int height) {
    setValue(QString::fromLatin1(kPreviewHeightKey), height);
}

void WindowSettings::clear() {
    if (m_settings)
        m_settings->clear();
}

// QSettings leaves a file it could not parse as it is; such a file is replaced by what the
// window keeps now.
void WindowSettings::sync() {
    if (!m_settings)
        return;
    if (!m_readable) {
        const QVariantMap kept = [this] {
            QVariantMap values;
            for (const QString &key : m_settings->allKeys())
                values.insert(key, m_settings->value(key));
            return values;
        }();
        m_settings.reset();
        QFile::remove(m_filePath);
        m_settings = std::make_unique<QSettings>(m_filePath, QSettings::IniFormat);
        for (auto it = kept.cbegin(); it != kept.cend(); ++it)
            m_settings->setValue(it.key(), it.value());
        m_readable = true;
    }
    QDir().mkpath(QFileInfo(m_filePath).absolutePath());
    m_settings->sync();
}
