/*
 * Keeps the window's choices and each form's fields in an INI file through QSettings, and reads
 * them back only when the file read without error. A file that fails to read is renamed aside when
 * possible and replaced by an empty one; otherwise its contents are cleared in memory. Setters
 * write into the QSettings object, and sync rewrites the file with only the window keys and the
 * groups of forms passed to setFields, returning a translated message when the folder or the file
 * cannot be written.
 */
#include "window_settings.h"

#include "stored_values.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace tally::app {

namespace {

// Every window key sits under "window/", the prefix sync keeps with no registration.
constexpr const char *kLanguageKey = "window/language";
constexpr const char *kPageKey = "window/page";
constexpr const char *kGeometryKey = "window/geometry";
constexpr const char *kPreviewKey = "window/previewVisible";
constexpr const char *kSelectionOnlyKey = "window/selectionOnly";
constexpr const char *kFixedWidthFontKey = "window/fixedWidthFont";
constexpr const char *kPreviewHeightKey = "window/previewHeight";
// Bounds the search for a free name in setAside: ".damaged", then ".damaged.2" through
// ".damaged.99" are tried.
constexpr int kMostDamagedCopies = 100;

QString languageCode(InterfaceLanguage language) {
    return language == InterfaceLanguage::Russian ? QStringLiteral("ru") : QStringLiteral("en");
}

} // namespace

WindowSettings::WindowSettings(const QString &filePath) : m_filePath(filePath) {
    // With no path there is no QSettings at all, so setValue, setFields, clear and sync do
    // nothing.
    if (m_filePath.isEmpty())
        return;
    m_settings = std::make_unique<QSettings>(m_filePath, QSettings::IniFormat);
    // The file is read on first use, and only then is its status known.
    (void)m_settings->allKeys();
    m_readable = m_settings->status() == QSettings::NoError;
    // A rename succeeds only once the damaged file has left the path, so the fresh QSettings made
    // on that path starts empty and is readable.
    if (!m_readable && setAside())
        m_readable = true;
    if (!m_readable)
        m_settings->clear(); // nothing of a damaged file is used
}

// A file that cannot be read cleanly goes aside whole, for the user to look into, and the
// window starts from its defaults with a new one. One set aside before is never overwritten:
// the next goes to "<file>.damaged.2", ".3" and on.
bool WindowSettings::setAside() {
    m_settings.reset();
    QString damaged = m_filePath + QStringLiteral(".damaged");
    bool renamed = false;
    for (int number = 2; number <= kMostDamagedCopies && !renamed; ++number) {
        renamed = QFile::rename(m_filePath, damaged); // refuses a name that is taken
        // A failed rename onto a name that is free means the file itself cannot be moved, so no
        // further names are tried.
        if (!renamed && !QFileInfo::exists(damaged))
            break;
        if (!renamed)
            damaged = m_filePath + QStringLiteral(".damaged.%1").arg(number);
    }
    m_settings = std::make_unique<QSettings>(m_filePath, QSettings::IniFormat);
    if (renamed)
        qWarning("Settings file %s could not be read; it is kept as %s", qPrintable(m_filePath),
                 qPrintable(damaged));
    return renamed;
}

WindowSettings::~WindowSettings() = default;

QString WindowSettings::userFilePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/tallyline/settings.ini");
}

QVariant WindowSettings::value(const QString &key) const {
    // An unreadable file answers every key with an empty QVariant, so each getter falls back to
    // its empty or nullopt case.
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
    // Registering the form is what lets sync keep its group; its old keys are removed first, so a
    // field left out of values is gone.
    m_forms.insert(form);
    m_settings->remove(form);
    m_settings->beginGroup(form);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        m_settings->setValue(it.key(), it.value());
    m_settings->endGroup();
}

std::optional<int> WindowSettings::page() const {
    bool ok = false;
    // A missing key or text that is not a whole number fails toInt and gives nullopt.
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

std::optional<bool> WindowSettings::selectionOnly() const {
    return storedTruth(value(QString::fromLatin1(kSelectionOnlyKey)));
}

void WindowSettings::setSelectionOnly(bool selectionOnly) {
    setValue(QString::fromLatin1(kSelectionOnlyKey), selectionOnly);
}

std::optional<bool> WindowSettings::fixedWidthFont() const {
    return storedTruth(value(QString::fromLatin1(kFixedWidthFontKey)));
}

void WindowSettings::setFixedWidthFont(bool fixed) {
    setValue(QString::fromLatin1(kFixedWidthFontKey), fixed);
}

std::optional<int> WindowSettings::previewHeight() const {
    bool ok = false;
    const int height = value(QString::fromLatin1(kPreviewHeightKey)).toString().toInt(&ok);
    // A height of zero or less is refused like a missing one.
    return ok && height > 0 ? std::optional<int>(height) : std::nullopt;
}

void WindowSettings::setPreviewHeight(int height) {
    setValue(QString::fromLatin1(kPreviewHeightKey), height);
}

// Forgetting the forms as well means a following sync keeps only what is set after the clear.
void WindowSettings::clear() {
    if (m_settings)
        m_settings->clear();
    m_forms.clear();
}

// Only what the window keeps is written: keys it does not know, of another program or of a
// damaged file, do not come back on every close.
std::optional<QString> WindowSettings::sync() {
    if (!m_settings)
        return std::nullopt;
    QVariantMap kept;
    // A key is known by its first section: "window/page" by its prefix, "insert/position" only if
    // "insert" went through setFields since construction or the last clear, so a group that is
    // read but not set again is dropped.
    for (const QString &key : m_settings->allKeys()) {
        const bool known =
            key.startsWith(QStringLiteral("window/")) || m_forms.contains(key.section(u'/', 0, 0));
        // While the file is unreadable kept stays empty, so values set into it are not written.
        if (known && m_readable)
            kept.insert(key, m_settings->value(key));
    }
    // A damaged file that could not be set aside is removed here and replaced by a new empty one.
    if (!m_readable) {
        m_settings.reset();
        QFile::remove(m_filePath);
        m_settings = std::make_unique<QSettings>(m_filePath, QSettings::IniFormat);
        m_readable = true;
    }
    m_settings->clear();
    for (auto it = kept.cbegin(); it != kept.cend(); ++it)
        m_settings->setValue(it.key(), it.value());
    const QString folder = QFileInfo(m_filePath).absolutePath();
    // When the folder cannot be made the message is returned and nothing is synced.
    if (!QDir().mkpath(folder))
        return QCoreApplication::translate("WindowSettings", "the folder %1 cannot be made")
            .arg(QDir::toNativeSeparators(folder));
    m_settings->sync();
    // A failed write shows in the status after sync and is returned as a message; nullopt means
    // written.
    if (m_settings->status() != QSettings::NoError)
        return QCoreApplication::translate("WindowSettings",
                                           "%1 cannot be written (is its folder writable?)")
            .arg(QDir::toNativeSeparators(m_filePath));
    return std::nullopt;
}

} // namespace tally::app
